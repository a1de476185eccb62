import QtQuick

Item {
    property string kind: "thing"
}
