import QtQuick

// Takes longer to start than a running scene may keep the loop waiting, as a big scene does on a slow
// machine; it must not be taken for a runaway.
Item {
    property bool started: false

    Component.onCompleted: {
        const end = Date.now() + 1500;
        while (Date.now() < end) {}
        started = true;
    }
}
