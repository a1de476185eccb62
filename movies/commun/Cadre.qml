// Cadre: a raised plate of the instrument front (rounded, bevelled). Put anything inside.
//   u: scene scale; teinte: plate colour.
import QtQuick

Rectangle {
    id: cadre
    property real u: 1
    property color teinte: Theme.facade
    color: teinte
    radius: Theme.px(u, Theme.rayon + 2)
    border.color: Theme.ombre
    border.width: Math.max(1, Math.round(u))
    // Light upper edge, as on a machined plate.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: parent.radius
        anchors.topMargin: Math.max(1, Math.round(cadre.u))
        height: Math.max(1, Math.round(cadre.u))
        color: Qt.lighter(cadre.teinte, 1.5)
        opacity: 0.6
    }
}
