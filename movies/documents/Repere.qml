// Repere: a numbered marker of an illustration, at (mx, my), pointing at (px, py).
import QtQuick
import QtQuick.Shapes

Item {
    id: repere
    property int numero: 1
    property real mx: 0
    property real my: 0
    property real px: 0
    property real py: 0
    property real rayon: 11

    Shape {
        ShapePath {
            strokeColor: "#1b1b1b"
            strokeWidth: 1.6
            fillColor: "transparent"
            startX: repere.mx; startY: repere.my
            PathLine { x: repere.px; y: repere.py }
        }
        ShapePath {
            strokeColor: "white"
            strokeWidth: 0.8
            fillColor: "transparent"
            startX: repere.mx; startY: repere.my
            PathLine { x: repere.px; y: repere.py }
        }
    }
    Rectangle {
        x: repere.px - 2.5; y: repere.py - 2.5; width: 5; height: 5; radius: 2.5
        color: "#1b1b1b"; border.color: "white"; border.width: 0.8
    }
    Rectangle {
        x: repere.mx - repere.rayon; y: repere.my - repere.rayon
        width: 2 * repere.rayon; height: width; radius: repere.rayon
        color: "white"
        border.color: "#1b1b1b"
        border.width: 1.5
        Text {
            anchors.centerIn: parent
            text: repere.numero
            font.family: Encre.police
            font.pixelSize: Math.round(repere.rayon * 1.2)
            font.bold: true
            color: "#1b1b1b"
        }
    }
}
