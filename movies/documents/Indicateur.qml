// Indicateur: where the reader is among `nombre` pages: one dot per page, the current one lit, and
// "n / total". Clicking a dot goes to that page (signal choisi).
import QtQuick
import "../commun"

Row {
    id: indicateur
    property int nombre: 1
    property int courant: 0
    signal choisi(int index)
    spacing: 8
    Repeater {
        model: indicateur.nombre
        Rectangle {
            objectName: "point" + index
            anchors.verticalCenter: parent.verticalCenter
            width: 13; height: 13; radius: 6.5
            color: index === indicateur.courant ? Theme.voyantAllume : Theme.voyantEteint
            border.color: Theme.toucheBord
            MouseArea {
                anchors.fill: parent
                anchors.margins: -3
                cursorShape: Qt.PointingHandCursor
                onClicked: indicateur.choisi(index)
            }
        }
    }
    Text {
        objectName: "numeroPage"
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 8
        text: (indicateur.courant + 1) + " / " + indicateur.nombre
        font.family: Theme.police
        font.pixelSize: 14
        color: Theme.gravure
    }
}
