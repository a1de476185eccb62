// PageDoc: one page of a document: a heading and its text on the left, an illustration on paper on
// the right with its caption. The illustration is drawn at its own design size and fitted.
import QtQuick
import "../commun"

Item {
    id: page
    property string titre: ""
    property string texte: ""
    property real largeurTexte: 440
    property string legende: ""
    property real largeurDessin: 600
    property real hauteurDessin: 400
    // Wide drawings go under the text, across the whole page.
    property bool dessous: false
    default property alias dessin: ajuste.dessin

    Text {
        id: entete
        x: 0; y: 0
        width: page.dessous ? page.width : page.largeurTexte
        text: page.titre
        wrapMode: Text.WordWrap
        font.family: Theme.policeSerif
        font.pixelSize: 23
        font.bold: true
        color: Theme.voyantAllume
    }
    Texte {
        id: corps
        objectName: "textePage"
        anchors.top: entete.bottom
        anchors.topMargin: 12
        width: page.dessous ? page.width : page.largeurTexte
        text: page.texte
    }
    Papier {
        id: papier
        x: page.dessous ? 0 : page.largeurTexte + 24
        y: page.dessous ? corps.y + corps.height + 12 : 0
        width: page.width - x
        height: page.height - y - (page.legende !== "" ? legendeTexte.height + 8 : 0)
        Ajuste {
            id: ajuste
            anchors.fill: parent
            anchors.margins: 10
            largeurDessin: page.largeurDessin
            hauteurDessin: page.hauteurDessin
        }
    }
    Legende {
        id: legendeTexte
        visible: page.legende !== ""
        x: papier.x
        width: papier.width
        anchors.top: papier.bottom
        anchors.topMargin: 6
        text: page.legende
        discret: true
        horizontalAlignment: Text.AlignHCenter
    }
}
