// Stretch bench with the decerebrate cat.
// The program reads `etirement` (whole mm) and writes `tension` ("73,6 N") every tick; the scene
// sends "pattetiree" when the student starts forcing the leg and "pattelachee" when it is let go.
import QtQuick
import "banc"

Item {
    id: root
    signal fscommand(string command, string args)
    property bool playing: false
    property int etirement: 0
    property string tension: ""

    implicitWidth: 682
    implicitHeight: 374

    Banc {
        anchors.fill: parent
        preparation: "decerebre"
        etirement: root.etirement
        tension: root.tension
        onDemandeEtirement: mm => root.etirement = mm
        onCommande: mot => root.fscommand(mot, "")
    }
}
