// Ajuste: shows one drawing made at a fixed size (largeurDessin x hauteurDessin) as large as it fits
// in this item, centred, keeping its proportions.
import QtQuick

Item {
    id: ajuste
    property real largeurDessin: 600
    property real hauteurDessin: 400
    readonly property real facteur: Math.min(width / largeurDessin, height / hauteurDessin)
    default property alias dessin: cadre.data

    Item {
        id: cadre
        width: ajuste.largeurDessin
        height: ajuste.hauteurDessin
        transformOrigin: Item.TopLeft
        scale: ajuste.facteur
        x: (ajuste.width - width * scale) / 2
        y: (ajuste.height - height * scale) / 2
    }
}
