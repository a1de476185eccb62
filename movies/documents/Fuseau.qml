// Fuseau: a muscle spindle drawn enlarged, lengthwise (600 x 220 design pixels): the capsule, two
// nuclear bag fibres and three nuclear chain fibres, the primary (annulospiral, Ia) ending around
// the equator of every intrafusal fibre, the secondary (flower-spray, II) ending beside the
// equator, mostly on the chain fibres, and the gamma motor fibres on the striated polar ends.
// The parent may place hover zones with the coordinates exported below.
import QtQuick
import QtQuick.Shapes

Item {
    id: fuseau
    width: 600
    height: 220

    // Intrafusal fibres: y of the axis, half-thickness, extent.
    readonly property var fibres: [
        { y: 80, e: 7, x0: 8, x1: 592, sac: true },
        { y: 104, e: 7, x0: 18, x1: 582, sac: true },
        { y: 124, e: 4, x0: 168, x1: 432, sac: false },
        { y: 136, e: 4, x0: 176, x1: 424, sac: false },
        { y: 148, e: 4, x0: 184, x1: 416, sac: false }
    ]
    readonly property real equateur: 300

    function fibrePath(f) {
        // A fibre swollen at its equator where the nuclei gather (bag), straight for the chain.
        var b = f.sac ? 3 : 0
        var c = fuseau.equateur
        return "M " + f.x0 + "," + (f.y - f.e) +
               " L " + (c - 55) + "," + (f.y - f.e) +
               " C " + (c - 30) + "," + (f.y - f.e - b) + " " + (c + 30) + "," + (f.y - f.e - b) + " " + (c + 55) + "," + (f.y - f.e) +
               " L " + f.x1 + "," + (f.y - f.e) +
               " L " + f.x1 + "," + (f.y + f.e) +
               " L " + (c + 55) + "," + (f.y + f.e) +
               " C " + (c + 30) + "," + (f.y + f.e + b) + " " + (c - 30) + "," + (f.y + f.e + b) + " " + (c - 55) + "," + (f.y + f.e) +
               " L " + f.x0 + "," + (f.y + f.e) + " Z"
    }
    function toutesFibres() {
        var s = ""
        for (var i = 0; i < fibres.length; ++i) s += fibrePath(fibres[i]) + " "
        return s
    }
    // Cross-striation of the contractile polar parts.
    function stries() {
        var s = ""
        for (var i = 0; i < fibres.length; ++i) {
            var f = fibres[i]
            for (var x = f.x0 + 5; x < f.x1 - 3; x += 5) {
                if (Math.abs(x - equateur) < (f.sac ? 95 : 80)) continue
                s += "M " + x + "," + (f.y - f.e + 1) + " L " + x + "," + (f.y + f.e - 1) + " "
            }
        }
        return s
    }
    // Nuclei: a heap in the bag fibres, a single row in the chain fibres.
    function noyaux() {
        var s = ""
        for (var i = 0; i < fibres.length; ++i) {
            var f = fibres[i]
            if (f.sac) {
                for (var k = -4; k <= 4; ++k) {
                    var x = equateur + k * 7
                    var rows = Math.abs(k) <= 2 ? [-4, 4] : [0]
                    for (var r = 0; r < rows.length; ++r)
                        s += ellipse(x + (r * 3), f.y + rows[r] * (Math.abs(k) <= 2 ? 1.1 : 0), 3.2, 2.6)
                }
            } else {
                for (var n = -6; n <= 6; ++n)
                    s += ellipse(equateur + n * 8, f.y, 3.4, 2.2)
            }
        }
        return s
    }
    function ellipse(cx, cy, rx, ry) {
        return "M " + (cx - rx) + "," + cy + " A " + rx + "," + ry + " 0 1 0 " + (cx + rx) + "," + cy +
               " A " + rx + "," + ry + " 0 1 0 " + (cx - rx) + "," + cy + " Z "
    }
    // Primary ending: spirals wound around the equator of each fibre, and their branches to the Ia axon.
    function spirales() {
        var s = ""
        for (var i = 0; i < fibres.length; ++i) {
            var f = fibres[i]
            var h = f.e + (f.sac ? 6 : 2)
            s += "M " + (equateur - 18) + "," + (f.y - h)
            for (var t = 0; t < 4; ++t) {
                var x = equateur - 18 + t * 9
                s += " L " + (x + 4.5) + "," + (f.y + h) + " L " + (x + 9) + "," + (f.y - h)
            }
            s += " "
        }
        return s
    }
    function branchesIa() {
        var s = ""
        for (var i = 0; i < fibres.length; ++i) {
            var f = fibres[i]
            var h = f.e + (f.sac ? 6 : 2)
            s += "M " + equateur + ",56 L " + (equateur - 18) + "," + (f.y - h) + " "
        }
        return s
    }
    // Secondary ending: short branches with knobs beside the equator, on chain fibres and one bag.
    function bouquet() {
        var s = ""
        var cibles = [1, 2, 3, 4]
        for (var j = 0; j < cibles.length; ++j) {
            var f = fibres[cibles[j]]
            for (var k = 0; k < 2; ++k) {
                var x = 352 + k * 16 + (j % 2) * 6
                s += "M 372,56 L " + x + "," + (f.y - f.e - 1) + " " +
                     "M " + x + "," + (f.y - f.e - 1) + " L " + (x - 4) + "," + (f.y - 1) + " " +
                     "M " + x + "," + (f.y - f.e - 1) + " L " + (x + 4) + "," + (f.y + 1) + " "
            }
        }
        return s
    }
    function boutonsBouquet() {
        var s = ""
        var cibles = [1, 2, 3, 4]
        for (var j = 0; j < cibles.length; ++j) {
            var f = fibres[cibles[j]]
            for (var k = 0; k < 2; ++k) {
                var x = 352 + k * 16 + (j % 2) * 6
                s += ellipse(x - 4, f.y - 1, 1.8, 1.8) + ellipse(x + 4, f.y + 1, 1.8, 1.8)
            }
        }
        return s
    }

    // Capsule around the equatorial region, fluid-filled.
    Trait {
        d: "M 88,114 C 160,44 440,44 512,114 C 440,184 160,184 88,114 Z"
        couleur: Encre.capsuleBord
        remplissage: Encre.capsule
        epaisseur: 2
    }
    Trait { d: fuseau.toutesFibres(); couleur: "#9b5a52"; remplissage: Encre.intrafusale; epaisseur: 1 }
    Trait { d: fuseau.stries(); couleur: "#b26f66"; epaisseur: 0.8 }
    Trait { d: fuseau.noyaux(); couleur: Encre.noyau; remplissage: "#6a5ab0"; epaisseur: 0.6 }

    // Primary ending and Ia axon.
    Trait { d: fuseau.branchesIa(); couleur: Encre.ia; epaisseur: 1.6 }
    Trait { d: fuseau.spirales(); couleur: Encre.ia; epaisseur: 2 }
    Trait { d: "M 300,56 C 300,30 300,16 300,0"; couleur: Encre.ia; epaisseur: 4.5 }

    // Secondary ending and II axon.
    Trait { d: fuseau.bouquet(); couleur: Encre.ii; epaisseur: 1.4 }
    Trait { d: fuseau.boutonsBouquet(); couleur: Encre.ii; remplissage: Encre.ii; epaisseur: 0.5 }
    Trait { d: "M 372,56 C 380,30 384,14 388,0"; couleur: Encre.ii; epaisseur: 3 }

    // Gamma motor fibres to both polar ends (plate endings on the bags, trail endings on the chains).
    Trait {
        d: "M 150,0 C 140,30 120,50 100,70 M 126,46 C 140,70 150,88 150,95 M 138,36 C 175,70 195,106 200,118 " +
           "M 470,0 C 468,30 484,50 500,70 M 478,40 C 462,70 452,88 452,95 M 472,26 C 440,70 410,106 402,118"
        couleur: Encre.gamma
        epaisseur: 1.6
    }
    Trait {
        d: fuseau.ellipse(100, 72, 5, 2.5) + fuseau.ellipse(150, 96, 5, 2.5) + fuseau.ellipse(500, 72, 5, 2.5) +
           fuseau.ellipse(452, 96, 5, 2.5)
        couleur: Encre.gamma
        remplissage: Encre.gamma
        epaisseur: 0.5
    }
    Trait {
        d: "M 200,118 l 3,4 l -4,3 l 4,3 M 402,118 l -3,4 l 4,3 l -4,3"
        couleur: Encre.gamma
        epaisseur: 1.2
    }
}
