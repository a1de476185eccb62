// Scene: every documentary page is laid out once on a fixed design area (1024 x 720) and scaled as a
// whole to the largest size that fits the scene, centred on the instrument's dark background; so the
// layout is the same at every screen size and only its scale changes.
import QtQuick
import "../commun"

Item {
    id: scene
    property real largeurDessin: 1024
    property real hauteurDessin: 720
    readonly property real echelle: Math.max(0.2, Math.min(width / largeurDessin, height / hauteurDessin))
    default property alias contenu: plan.data

    Fond {}
    Item {
        id: plan
        width: scene.largeurDessin
        height: scene.hauteurDessin
        transformOrigin: Item.TopLeft
        scale: scene.echelle
        x: Math.round((scene.width - width * scale) / 2)
        y: Math.round((scene.height - height * scale) / 2)
    }
}
