import QtQuick

// A control panel that starts a recording, then quits: the real program must end with status 0.
Rectangle {
    signal fscommand(string command, string args)
    property bool playing: false
    color: "darkslategray"
    Timer {
        interval: 300
        running: true
        onTriggered: { fscommand("startrecord", ""); fscommand("quitter", "") }
    }
}
