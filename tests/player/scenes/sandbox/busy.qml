import QtQuick

// A script that never ends by itself, started inside the player's call or from the scene's own timer.
Item {
    id: root

    property bool runaway: false
    property bool runawayLater: false
    property bool entered: false
    property bool escaped: false
    property int beats: 0

    function spin() {
        entered = true;
        while (true) {}
        escaped = true;
    }

    onRunawayChanged: spin()
    onRunawayLaterChanged: later.start()

    Timer { id: later; interval: 10; onTriggered: root.spin() }
    Timer { interval: 20; repeat: true; running: true; onTriggered: root.beats++ }
}
