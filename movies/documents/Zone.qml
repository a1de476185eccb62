// Zone: a part of a drawing that explains itself. Hovering shows its explanation in the schema's
// panel, clicking keeps it there; `schema` is the object that holds `survolee` and `epinglee`.
import QtQuick

Item {
    id: zone
    property string titre: ""
    property string texte: ""
    property var schema: null
    property bool rond: false
    property bool cadre: true
    readonly property bool active: schema !== null
                                   && (schema.survolee === zone || (schema.survolee === null && schema.epinglee === zone))

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: zone.rond ? Math.min(width, height) / 2 : 5
        color: Qt.rgba(1, 0.7, 0.2, 0.12)
        border.color: Encre.surbrillance
        border.width: 2.5
        visible: zone.active && zone.cadre
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: if (zone.schema) zone.schema.survolee = zone
        onExited: if (zone.schema && zone.schema.survolee === zone) zone.schema.survolee = null
        onClicked: if (zone.schema) zone.schema.epinglee = zone
    }
}
