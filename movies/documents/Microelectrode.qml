// Microelectrode: a glass microelectrode in its holder, its tip at (pointeX, pointeY), pointing along
// `angle` degrees (0: the shaft goes up from the tip; positive turns it clockwise).
import QtQuick

Item {
    id: electrode
    property real pointeX: 0
    property real pointeY: 0
    property real angle: 0
    x: pointeX
    y: pointeY
    width: 1
    height: 1
    Item {
        rotation: electrode.angle
        transformOrigin: Item.TopLeft
        Trait {
            d: "M 0,0 L -2,-40 L -3,-78 L 3,-78 L 2,-40 Z"
            remplissage: "#d7eef5"
            couleur: "#5d7c88"
            epaisseur: 1
        }
        Trait {
            d: "M -6,-78 L 6,-78 L 6,-112 L -6,-112 Z"
            remplissage: Encre.metal
            couleur: Encre.metalSombre
            epaisseur: 1
        }
        Trait { d: "M 0,-112 C 0,-126 10,-132 18,-140"; couleur: Encre.trait; epaisseur: 1.4 }
    }
}
