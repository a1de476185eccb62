// Papier: the light drawing board on which the illustrations are drawn.
import QtQuick

Rectangle {
    color: Encre.papier
    radius: 6
    border.color: Encre.papierBord
    border.width: 1
}
