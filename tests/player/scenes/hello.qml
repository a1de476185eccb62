import QtQuick

// Sends a command as soon as it starts.
Item {
    signal fscommand(string command, string args)

    Component.onCompleted: fscommand("bonjour", "au chargement")
}
