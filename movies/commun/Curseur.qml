// Curseur: a slider of the instrument front (whole steps by default). Never takes the keyboard focus.
//   u: scene scale; from, to, value, stepSize, moved() as any Slider; graduations: draws a tick
//   per step.
import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: curseur
    property real u: 1
    property bool graduations: true

    focusPolicy: Qt.NoFocus
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    implicitWidth: Theme.px(u, 160)
    implicitHeight: Theme.px(u, 26)
    padding: Theme.px(u, 8)

    background: Item {
        x: curseur.leftPadding
        y: curseur.topPadding
        width: curseur.availableWidth
        height: curseur.availableHeight
        Rectangle {
            id: rainure
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.px(curseur.u, 4)
            radius: height / 2
            color: Theme.ombre
            border.color: Theme.filet
            border.width: Math.max(1, Math.round(curseur.u * 0.6))
            Rectangle {
                width: curseur.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: Theme.voyantAllume
                opacity: 0.85
            }
        }
        Repeater {
            model: curseur.graduations && curseur.stepSize > 0
                   ? Math.floor((curseur.to - curseur.from) / curseur.stepSize) + 1 : 0
            Rectangle {
                required property int index
                width: Math.max(1, Math.round(curseur.u))
                height: Theme.px(curseur.u, 4)
                color: Theme.gravureDiscrete
                x: Math.round(index / Math.max(1, (curseur.to - curseur.from) / curseur.stepSize)
                              * (parent.width - width))
                y: rainure.y + rainure.height + Theme.px(curseur.u, 2)
            }
        }
    }

    handle: Rectangle {
        x: curseur.leftPadding + curseur.visualPosition * (curseur.availableWidth - width)
        y: curseur.topPadding + (curseur.availableHeight - height) / 2
        width: Theme.px(curseur.u, 12)
        height: Theme.px(curseur.u, 20)
        radius: Theme.px(curseur.u, 2)
        border.color: Theme.toucheBord
        border.width: Math.max(1, Math.round(curseur.u))
        gradient: Gradient {
            GradientStop { position: 0; color: curseur.pressed ? Theme.toucheEnfoncee : Theme.toucheHaut }
            GradientStop { position: 1; color: Theme.toucheBas }
        }
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(1, Math.round(curseur.u))
            height: parent.height * 0.6
            color: Theme.encre
        }
    }
}
