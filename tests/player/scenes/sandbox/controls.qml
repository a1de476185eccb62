import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes

// Qt's own modules must work inside the sandbox.
Item {
    id: root
    width: 300; height: 200
    property bool ready: false

    ColumnLayout {
        anchors.fill: parent
        RowLayout {
            Button { text: "Démarrer"; focusPolicy: Qt.NoFocus }
            CheckBox { checked: true }
            Slider { value: 0.5 }
        }
        Shape {
            width: 100; height: 50
            ShapePath {
                strokeColor: "black"
                fillColor: "orange"
                startX: 0; startY: 0
                PathLine { x: 100; y: 50 }
                PathLine { x: 0; y: 50 }
            }
        }
    }
    Component.onCompleted: ready = true
}
