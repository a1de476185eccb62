// The stretch bench with no animal on it: nothing to read or write, nothing to send.
import QtQuick
import "banc"

Item {
    id: root
    signal fscommand(string command, string args)
    property bool playing: false

    implicitWidth: 682
    implicitHeight: 374

    Banc {
        anchors.fill: parent
        preparation: "vide"
    }
}
