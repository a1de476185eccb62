// Courbes: the stretch and the tension of the two preparations for one stretch sequence, computed by
// the simulator's model (560 x 380 design pixels): the decerebrate cat resists with a reflex
// contraction, the "chat démédullé" with its passive elasticity only.
import QtQuick
import QtQuick.Shapes
import "modele.js" as Modele

Item {
    id: courbes
    width: 560
    height: 380
    property var etirements: Modele.rampe(10, 10, 1, 40, 20)
    readonly property var decerebre: Modele.simuler(etirements, 1, null)
    readonly property var demedulle: Modele.simuler(etirements, 2, null)
    readonly property real x0: 70
    readonly property real pasX: (width - x0 - 20) / Math.max(1, etirements.length - 1)

    function courbe(valeurs, yBas, yHaut, max) {
        var s = ""
        for (var i = 0; i < valeurs.length; ++i)
            s += (i === 0 ? "M " : " L ") + (x0 + i * pasX) + "," + (yBas - (yBas - yHaut) * valeurs[i] / max)
        return s
    }
    function axes(yBas, yHaut, max, pas) {
        var s = "M " + x0 + "," + yHaut + " L " + x0 + "," + yBas + " L " + (width - 14) + "," + yBas + " "
        for (var v = 0; v <= max; v += pas) {
            var y = yBas - (yBas - yHaut) * v / max
            s += "M " + (x0 - 5) + "," + y + " L " + x0 + "," + y + " "
        }
        for (var t = 0; t < etirements.length; t += 10)
            s += "M " + (x0 + t * pasX) + "," + yBas + " l 0,5 "
        return s
    }

    Trait { d: courbes.axes(130, 20, 12, 2) + courbes.axes(340, 180, 80, 10); couleur: Encre.trait; epaisseur: 1.2 }
    Trait { d: courbes.courbe(courbes.etirements, 130, 20, 12); couleur: "#c0392b"; epaisseur: 2.5 }
    Trait { d: courbes.courbe(courbes.demedulle.tension, 340, 180, 80); couleur: Encre.traitDiscret; epaisseur: 2.2; style: ShapePath.DashLine }
    Trait { d: courbes.courbe(courbes.decerebre.tension, 340, 180, 80); couleur: "#1f5fd0"; epaisseur: 2.5 }

    Text { x: 4; y: 4; text: "étirement (mm)"; font.family: Encre.police; font.pixelSize: 13; color: "#9d2a20" }
    Text { x: 4; y: 162; text: "tension (N)"; font.family: Encre.police; font.pixelSize: 13; color: Encre.texte }
    Repeater {
        model: [0, 4, 8, 12]
        Text { x: courbes.x0 - 10 - width; y: 130 - 110 * modelData / 12 - 8; text: modelData; font.pixelSize: 11; font.family: Encre.police; color: Encre.texte }
    }
    Repeater {
        model: [0, 20, 40, 60, 80]
        Text { x: courbes.x0 - 10 - width; y: 340 - 160 * modelData / 80 - 8; text: modelData; font.pixelSize: 11; font.family: Encre.police; color: Encre.texte }
    }
    Text { x: courbes.width - 80; y: 362; text: "temps (s)"; font.family: Encre.police; font.pixelSize: 12; color: Encre.texte }
    Repeater {
        model: Math.ceil(courbes.etirements.length / 10)
        Text { x: courbes.x0 + index * 10 * courbes.pasX - 4; y: 348; text: index; font.pixelSize: 11; font.family: Encre.police; color: Encre.texte }
    }
    Etiquette { ax: 250; ay: 214; cote: "d"; texte: "<b>chat décérébré</b> : contraction réflexe"; couleur: "#1f5fd0"; taille: 13; largeurMax: 300 }
    Etiquette { ax: 250; ay: 272; cote: "d"; texte: "<b>chat démédullé</b> : élasticité passive seule"; couleur: Encre.traitDiscret; taille: 13; largeurMax: 300 }
}
