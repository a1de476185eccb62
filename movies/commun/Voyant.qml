// Voyant: a round indicator light. allume: lit or not; couleur: its lit colour; u: scene scale.
import QtQuick

Rectangle {
    id: voyant
    property real u: 1
    property bool allume: false
    property color couleur: Theme.voyantAllume
    property real diametre: 9

    width: Theme.px(u, diametre)
    height: width
    radius: width / 2
    color: allume ? couleur : Theme.voyantEteint
    border.color: Theme.toucheBord
    border.width: Math.max(1, Math.round(u))
    // Small highlight so a lit light looks like glass.
    Rectangle {
        visible: voyant.allume
        width: parent.width * 0.35
        height: width
        radius: width / 2
        x: parent.width * 0.2
        y: parent.height * 0.18
        color: Qt.lighter(voyant.couleur, 1.6)
        opacity: 0.8
    }
}
