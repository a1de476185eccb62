import QtQuick

// Tries to reach what the test names: an image, a text read with XMLHttpRequest, a scene in a Loader,
// a page opened through the desktop.
Item {
    id: root

    property string imageUrl: ""
    property string xhrUrl: ""
    property string loaderUrl: ""
    property string externalUrl: ""
    property int imageStatus: image.status
    property bool loaded: loader.status === Loader.Ready
    property string readText: ""
    property bool readDone: false

    Image { id: image; source: root.imageUrl }
    Loader { id: loader; source: root.loaderUrl }

    onExternalUrlChanged: Qt.openUrlExternally(externalUrl)
    onXhrUrlChanged: {
        const request = new XMLHttpRequest();
        request.onreadystatechange = function() {
            if (request.readyState === XMLHttpRequest.DONE) {
                root.readText = request.responseText;
                root.readDone = true;
            }
        };
        try {
            request.open("GET", xhrUrl);
            request.send();
        } catch (error) {
            root.readDone = true;
        }
    }
}
