// Bouton: a key of an instrument front. Never takes the keyboard focus.
//   u: scene scale; texte: label; touche: key shown at the right ("Entrée"), empty for none;
//   choisi: lights its light (current choice); voyant: shows the light at the left;
//   rouge: red key (Quitter, relâcher); signals: clicked(), pressed(), released() as any button.
import QtQuick
import QtQuick.Templates as T

T.Button {
    id: bouton
    property real u: 1
    property string texte: ""
    property string touche: ""
    property bool choisi: false
    property bool voyant: false
    property bool rouge: false
    property real taille: Theme.tailleTexte

    text: texte
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitWidth: Theme.px(u, 120)
    implicitHeight: Theme.px(u, Theme.hauteurBouton)
    padding: Theme.px(u, 6)
    leftPadding: Theme.px(u, voyant ? 22 : 8)
    rightPadding: Theme.px(u, touche !== "" ? 11 : 8)

    background: Rectangle {
        radius: Theme.px(bouton.u, Theme.rayon)
        border.color: Theme.toucheBord
        border.width: Math.max(1, Math.round(bouton.u))
        gradient: Gradient {
            GradientStop {
                position: 0
                color: bouton.down ? Theme.toucheEnfoncee
                                   : (bouton.rouge ? Qt.lighter(Theme.toucheRouge, 1.25) : Theme.toucheHaut)
            }
            GradientStop {
                position: 1
                color: bouton.down ? Theme.toucheBas
                                   : (bouton.rouge ? Theme.toucheRouge : Theme.toucheBas)
            }
        }
        opacity: bouton.enabled ? 1 : 0.45
        // Hover rim.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.color: Theme.voyantAllume
            border.width: Math.max(1, Math.round(bouton.u))
            visible: bouton.hovered && bouton.enabled && !bouton.down
            opacity: 0.7
        }
        Voyant {
            u: bouton.u
            visible: bouton.voyant
            allume: bouton.choisi
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.px(bouton.u, 7)
        }
    }

    contentItem: Item {
        implicitHeight: libelle.implicitHeight
        implicitWidth: libelle.implicitWidth + (cle.visible ? cle.implicitWidth + Theme.px(bouton.u, 8) : 0)
        Text {
            id: libelle
            anchors.left: parent.left
            anchors.right: cle.visible ? cle.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: bouton.down ? Math.max(1, Math.round(bouton.u)) : 0
            text: bouton.texte
            font.family: Theme.police
            font.pixelSize: Theme.px(bouton.u, bouton.taille)
            font.bold: bouton.choisi
            color: bouton.rouge ? "white" : Theme.toucheTexte
            elide: Text.ElideRight
            horizontalAlignment: bouton.voyant ? Text.AlignLeft : Text.AlignHCenter
        }
        Text {
            id: cle
            visible: bouton.touche !== ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: bouton.touche
            font.family: Theme.police
            font.pixelSize: Theme.px(bouton.u, Theme.taillePetit)
            color: bouton.rouge ? "white" : Theme.encreDiscrete
            // A key cap around the key name.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -Theme.px(bouton.u, 2)
                anchors.leftMargin: -Theme.px(bouton.u, 4)
                anchors.rightMargin: -Theme.px(bouton.u, 4)
                z: -1
                radius: Theme.px(bouton.u, 2)
                color: "transparent"
                border.color: bouton.rouge ? "white" : Theme.encreDiscrete
                border.width: Math.max(1, Math.round(bouton.u * 0.8))
                opacity: 0.7
            }
        }
    }
}
