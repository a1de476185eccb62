// Trait: an open stroke through SVG path data (`d`), in one colour; the common brick of the drawings.
import QtQuick
import QtQuick.Shapes

Shape {
    id: trait
    property string d: ""
    property color couleur: Encre.trait
    property real epaisseur: 2
    property color remplissage: "transparent"
    property int style: ShapePath.SolidLine
    anchors.fill: parent
    ShapePath {
        strokeColor: trait.couleur
        strokeWidth: trait.epaisseur
        fillColor: trait.remplissage
        strokeStyle: trait.style
        fillRule: ShapePath.WindingFill
        dashPattern: [4, 3]
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathSvg { path: trait.d }
    }
}
