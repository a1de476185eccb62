// Fond: the background of a whole scene (fills its parent): the instrument's dark front.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: Theme.fond
}
