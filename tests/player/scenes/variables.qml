import QtQuick
import "lib"

// Exchanges variables and commands with the player; draws on the shared component library.
Rectangle {
    id: root
    color: "lightsteelblue"

    property bool playing: false
    property int count: 7
    property bool flag: false
    property real ratio: 0.5
    property string tension: ""
    property string say: ""
    property string trigger: ""
    property string badgeText: badge.text

    signal fscommand(string command, string args)

    onTriggerChanged: fscommand(trigger, "args of " + trigger)
    onSayChanged: console.warn(say)

    Badge { id: badge }
}
