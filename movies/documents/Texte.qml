// Texte: a paragraph of a documentary page (rich text allowed: <b>, <i>, <br>).
//   sombre: dark ink on paper instead of light ink on the instrument front.
import QtQuick
import "../commun"

Text {
    property bool sombre: false
    property real taille: 15.5
    wrapMode: Text.WordWrap
    // Rich text keeps the non-breaking spaces of French punctuation (styled text would collapse them).
    textFormat: Text.RichText
    font.family: Theme.police
    font.pixelSize: Math.round(taille)
    lineHeight: 1.18
    color: sombre ? Encre.texte : Theme.gravure
}
