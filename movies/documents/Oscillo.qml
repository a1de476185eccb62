// Oscillo: the recording screen as the student sees it (black scheme): electroneurogram, tension and
// stretch channels drawn from the simulator's own model for a given stretch sequence, with the
// dotted rows, the second marks and the labels of the real screen.
import QtQuick
import QtQuick.Shapes
import "modele.js" as Modele

Item {
    id: oscillo
    property var etirements: []
    property var tenues: null
    property int preparation: 1
    property string fibre: "Ia"        // "Ia", "II" or "motrice"
    property int pas: 8                // pixels per tick
    property real hauteurVoie: 110
    width: 560
    height: 3 * hauteurVoie + 4

    readonly property var resultat: Modele.simuler(etirements, preparation, tenues)
    readonly property var frequences: fibre === "Ia" ? resultat.ia : (fibre === "II" ? resultat.ii : resultat.motrice)
    readonly property string titreENG: fibre === "Ia" ? "Electroneurogramme (fibre nerveuse de type Ia)"
                                     : (fibre === "II" ? "Electroneurogramme (fibre nerveuse de type II)"
                                                        : "Electroneurogramme (fibre motrice)")

    function trace(valeurs, yDe) {
        var s = ""
        for (var i = 0; i < valeurs.length; ++i) {
            var x = 8 + (i + 1) * pas
            if (x > width) break
            s += (i === 0 ? "M " : " L ") + x + "," + yDe(valeurs[i])
        }
        return s
    }
    function pointilles(nombre, ecart) {
        var s = ""
        var h = hauteurVoie
        for (var k = 0; k < nombre; ++k) {
            var y = Math.floor(3 * h / 4) - k * ecart + 0.5
            for (var x = 16; x <= width; x += 8) s += "M " + x + "," + y + " l 1,0 "
        }
        return s
    }
    function marques() {
        var s = ""
        for (var x = 0.5; x <= width; x += 10 * pas) s += "M " + x + "," + hauteurVoie + " l 0,-15 "
        return s
    }
    function pointes() {
        var s = ""
        var h = hauteurVoie
        var f = frequences
        for (var t = 1; t < f.length; ++t) {
            var absc = (t + 1) * pas
            if (absc + 8 > width) break
            if (f[t] <= 0) continue
            var d = Math.max(1, Math.floor(10 * pas / f[t]))
            for (var i = -pas; i <= 0; ++i)
                if ((absc + i) % d === 0)
                    s += "M " + (absc + 8 + i + 0.5) + "," + Math.floor(3 * h / 4) + " L " + (absc + 8 + i + 0.5) + "," + (Math.floor(h / 4) + 1) + " "
        }
        return s
    }

    Rectangle { anchors.fill: parent; color: "black" }
    Repeater {
        model: [
            { y: 0, couleur: "#008080", titre: oscillo.titreENG, rangs: 0 },
            { y: oscillo.hauteurVoie + 2, couleur: "#ffff00", titre: "Tension (une graduation = 10 N)", rangs: 6 },
            { y: 2 * (oscillo.hauteurVoie + 2), couleur: "#ff0000", titre: "Etirement (une graduation = 1 mm)", rangs: 5 }
        ]
        Item {
            y: modelData.y
            width: oscillo.width
            height: oscillo.hauteurVoie
            clip: true
            Shape {
                ShapePath {
                    strokeColor: modelData.couleur
                    strokeWidth: 1
                    fillColor: "transparent"
                    PathSvg {
                        path: oscillo.marques() +
                              (index === 1 ? oscillo.pointilles(6, oscillo.hauteurVoie / 10)
                                           : (index === 2 ? oscillo.pointilles(5, oscillo.hauteurVoie / 8) : ""))
                    }
                }
                ShapePath {
                    strokeColor: modelData.couleur
                    strokeWidth: 1.2
                    fillColor: "transparent"
                    PathSvg {
                        path: index === 0 ? oscillo.pointes() + oscillo.trace(oscillo.frequences, function (v) { return Math.floor(3 * oscillo.hauteurVoie / 4) })
                            : (index === 1 ? oscillo.trace(oscillo.resultat.tension, function (v) { return Math.floor(3 * oscillo.hauteurVoie / 4) - oscillo.hauteurVoie * v / 100 })
                                           : oscillo.trace(oscillo.etirements, function (v) { return Math.floor(3 * oscillo.hauteurVoie / 4) - oscillo.hauteurVoie * v / 16 }))
                    }
                }
            }
            Text {
                x: 2; y: 6
                text: modelData.titre
                color: modelData.couleur
                font.family: "DejaVu Sans"
                font.pixelSize: 11
            }
            Text {
                visible: index > 0
                x: 2; y: Math.floor(3 * oscillo.hauteurVoie / 4) - 8
                text: "0"
                color: modelData.couleur
                font.family: "DejaVu Sans"
                font.pixelSize: 11
            }
            Text {
                visible: index === 2
                x: 2; y: oscillo.hauteurVoie - 26
                text: "Echelle temporelle : 1 graduation = 1 seconde"
                color: modelData.couleur
                font.family: "DejaVu Sans"
                font.pixelSize: 11
            }
        }
    }
}
