import QtQuick

Item {
    property string name: "other"
}
