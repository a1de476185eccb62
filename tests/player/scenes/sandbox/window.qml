import QtQuick
import QtQuick.Window

// Opens top-level windows: one declared, one made without a parent when asked.
Item {
    id: root

    property bool createWindow: false
    property bool created: false
    property var made: null

    Window { visible: true; width: 120; height: 80 }

    Component {
        id: maker
        Window { visible: true; width: 90; height: 60 }
    }

    onCreateWindowChanged: {
        made = maker.createObject(null);
        created = made !== null;
    }
}
