// Etiquette: a label of a drawing, placed by its anchor point (ax, ay) with the text on the side
// given by `cote` ("g", "d", "h", "b": left, right, above, below of the anchor), and an optional
// leader line from (ax, ay) to a point of the drawing (px, py).
import QtQuick
import QtQuick.Shapes

Item {
    id: etiquette
    property real ax: 0
    property real ay: 0
    property string cote: "d"
    property string texte: ""
    property real taille: 12.5
    property color couleur: Encre.texte
    property bool gras: false
    property bool italique: false
    property real largeurMax: 220
    property bool fleche: false
    property real px: NaN
    property real py: NaN

    Shape {
        visible: etiquette.fleche && !isNaN(etiquette.px)
        ShapePath {
            strokeColor: Encre.traitDiscret
            strokeWidth: 1
            fillColor: "transparent"
            startX: etiquette.ax; startY: etiquette.ay
            PathLine { x: isNaN(etiquette.px) ? etiquette.ax : etiquette.px
                       y: isNaN(etiquette.py) ? etiquette.ay : etiquette.py }
        }
    }
    Rectangle {
        visible: etiquette.fleche && !isNaN(etiquette.px)
        x: etiquette.px - 2; y: etiquette.py - 2; width: 4; height: 4; radius: 2
        color: Encre.traitDiscret
    }
    Text {
        id: libelle
        text: etiquette.texte
        textFormat: Text.StyledText
        font.family: Encre.police
        font.pixelSize: Math.round(etiquette.taille)
        font.bold: etiquette.gras
        font.italic: etiquette.italique
        color: etiquette.couleur
        wrapMode: Text.WordWrap
        width: Math.min(implicitWidth, etiquette.largeurMax)
        horizontalAlignment: etiquette.cote === "g" ? Text.AlignRight
                             : (etiquette.cote === "d" ? Text.AlignLeft : Text.AlignHCenter)
        x: etiquette.cote === "g" ? etiquette.ax - width - 4
           : (etiquette.cote === "d" ? etiquette.ax + 4 : etiquette.ax - width / 2)
        y: etiquette.cote === "h" ? etiquette.ay - height - 2
           : (etiquette.cote === "b" ? etiquette.ay + 2 : etiquette.ay - height / 2)
    }
}
