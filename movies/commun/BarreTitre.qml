// BarreTitre: the title strip at the top of a scene: title, optional subtitle, a light at the right.
//   u: scene scale; titre; sousTitre; allume: the light (e.g. recording); avecVoyant: show the light;
//   serif: title in serif.
import QtQuick

Rectangle {
    id: barre
    property real u: 1
    property string titre: ""
    property string sousTitre: ""
    property bool allume: false
    property bool avecVoyant: true
    property bool serif: true

    implicitHeight: colonne.implicitHeight + 2 * Theme.px(u, 6)
    color: Theme.ombre
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(1, Math.round(barre.u * 2))
        color: Theme.voyantAllume
        opacity: 0.8
    }
    Column {
        id: colonne
        anchors.left: parent.left
        anchors.right: voyant.visible ? voyant.left : parent.right
        anchors.leftMargin: Theme.px(barre.u, Theme.marge + 2)
        anchors.rightMargin: Theme.px(barre.u, 6)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.px(barre.u, 1)
        Text {
            width: parent.width
            text: barre.titre
            elide: Text.ElideRight
            font.family: barre.serif ? Theme.policeSerif : Theme.police
            font.pixelSize: Theme.px(barre.u, Theme.tailleTitre)
            font.bold: true
            color: Theme.gravure
        }
        Text {
            width: parent.width
            visible: barre.sousTitre !== ""
            text: barre.sousTitre
            elide: Text.ElideRight
            font.family: Theme.police
            font.pixelSize: Theme.px(barre.u, Theme.taillePetit)
            font.italic: true
            color: Theme.gravureDiscrete
        }
    }
    Voyant {
        id: voyant
        visible: barre.avecVoyant
        u: barre.u
        diametre: 11
        allume: barre.allume
        couleur: Theme.voyantVert
        anchors.right: parent.right
        anchors.rightMargin: Theme.px(barre.u, Theme.marge + 2)
        anchors.verticalCenter: parent.verticalCenter
    }
}
