import QtQuick

// A scene that keeps Enter for itself and leaves every other key to the window.
Rectangle {
    color: "navy"
    focus: true
    property int entrees: 0
    Keys.onReturnPressed: (event) => { entrees += 1; event.accepted = true }
}
