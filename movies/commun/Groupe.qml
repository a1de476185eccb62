// Groupe: a titled group of controls, engraved title then a column of children
// (children are laid out in a ColumnLayout: use Layout.fillWidth on them).
//   u: scene scale; titre: engraved title; etat: short text at the right of the title (current choice);
//   espacement: spacing between children in design pixels; marge: inner margin in design pixels.
import QtQuick
import QtQuick.Layouts

Cadre {
    id: groupe
    property string titre: ""
    property string etat: ""
    property real espacement: 4
    property real marge: Theme.marge
    default property alias contenu: colonne.data

    implicitWidth: colonne.implicitWidth + 2 * Theme.px(u, marge)
    implicitHeight: entete.height + colonne.implicitHeight + 2 * Theme.px(u, marge)
                    + Theme.px(u, 4)

    Item {
        id: entete
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.px(groupe.u, groupe.marge)
        height: titreTexte.implicitHeight
        Text {
            id: titreTexte
            anchors.left: parent.left
            text: groupe.titre.toUpperCase()
            font.family: Theme.police
            font.pixelSize: Theme.px(groupe.u, Theme.taillePetit + 0.5)
            font.bold: true
            font.letterSpacing: groupe.u * 0.8
            color: Theme.gravure
        }
        Text {
            anchors.right: parent.right
            anchors.left: titreTexte.right
            anchors.leftMargin: Theme.px(groupe.u, 6)
            anchors.baseline: titreTexte.baseline
            horizontalAlignment: Text.AlignRight
            text: groupe.etat
            elide: Text.ElideLeft
            font.family: Theme.police
            font.pixelSize: Theme.px(groupe.u, Theme.taillePetit)
            color: Theme.voyantAllume
        }
    }
    Rectangle {
        id: filetTitre
        anchors.left: entete.left
        anchors.right: entete.right
        anchors.top: entete.bottom
        anchors.topMargin: Theme.px(groupe.u, 2)
        height: Math.max(1, Math.round(groupe.u))
        color: Theme.filet
    }
    ColumnLayout {
        id: colonne
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: filetTitre.bottom
        anchors.margins: Theme.px(groupe.u, groupe.marge)
        anchors.topMargin: Theme.px(groupe.u, 5)
        spacing: Theme.px(groupe.u, groupe.espacement)
    }
}
