import QtQuick

Item {
    property int count: 7
    Rectangle { width: }
}
