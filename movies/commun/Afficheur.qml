// Afficheur: a numeric display behind glass, with an engraved label above.
//   u: scene scale; libelle: label ("Tension"); valeur: the text shown ("73,6 N"); vide: shown when
//   valeur is empty; chiffres: width in characters.
import QtQuick

Rectangle {
    id: afficheur
    property real u: 1
    property string libelle: ""
    property string valeur: ""
    property string vide: "—"
    property int chiffres: 8
    property alias texteValeur: valeurTexte   // the Text item showing the value

    implicitWidth: Math.max(etiquette.implicitWidth, mesure.implicitWidth) + 2 * Theme.px(u, 8)
    implicitHeight: etiquette.implicitHeight + verre.height + 3 * Theme.px(u, 4)
    radius: Theme.px(u, Theme.rayon)
    color: Theme.facade
    border.color: Theme.ombre
    border.width: Math.max(1, Math.round(u))

    Text {
        id: etiquette
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.px(afficheur.u, 4)
        text: afficheur.libelle
        font.family: Theme.police
        font.pixelSize: Theme.px(afficheur.u, Theme.taillePetit)
        font.bold: true
        color: Theme.gravure
    }
    Text {
        id: mesure
        visible: false
        text: "8".repeat(afficheur.chiffres)
        font: valeurTexte.font
    }
    Rectangle {
        id: verre
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: etiquette.bottom
        anchors.margins: Theme.px(afficheur.u, 4)
        height: valeurTexte.implicitHeight + Theme.px(afficheur.u, 6)
        radius: Theme.px(afficheur.u, 2)
        color: Theme.ecran
        border.color: Theme.ombre
        border.width: Math.max(1, Math.round(afficheur.u))
        clip: true // an over-long value stays behind the glass
        Text {
            id: valeurTexte
            anchors.right: parent.right
            anchors.rightMargin: Theme.px(afficheur.u, 5)
            anchors.verticalCenter: parent.verticalCenter
            text: afficheur.valeur !== "" ? afficheur.valeur : afficheur.vide
            font.family: Theme.policeMono
            font.pixelSize: Theme.px(afficheur.u, 16)
            font.bold: true
            color: afficheur.valeur !== "" ? Theme.ecranTexte : Theme.ecranTexteEteint
        }
    }
}
