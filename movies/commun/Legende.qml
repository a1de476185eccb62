// Legende: a caption or hint, wrapped to its width. u: scene scale; sombre: on a light ground
// (dark ink) instead of on the instrument front; discret: smaller and greyer.
import QtQuick

Text {
    property real u: 1
    property bool sombre: false
    property bool discret: false
    wrapMode: Text.WordWrap
    font.family: Theme.police
    font.pixelSize: Theme.px(u, discret ? Theme.taillePetit : Theme.tailleLegende)
    font.italic: discret
    color: sombre ? (discret ? Theme.encreDiscrete : Theme.encre)
                  : (discret ? Theme.gravureDiscrete : Theme.gravure)
    lineHeight: 1.1
}
