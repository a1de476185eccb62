// Coupe: a drawing, in the manner of a section stained with haematoxylin and eosin, of a skeletal
// muscle cut across (980 x 520 design pixels): polygonal extrafusal fibres with peripheral nuclei,
// connective septa (perimysium) with a small vessel, and a muscle spindle cut near its equator:
// layered capsule, clear periaxial space, two large nuclear bag fibres and four small chain fibres.
// Everything is computed once, from a fixed seed, so the drawing is always the same.
import QtQuick
import QtQuick.Shapes

Item {
    id: coupe
    width: 980
    height: 520

    readonly property point centreFuseau: Qt.point(610, 268)
    readonly property real rxCapsule: 50
    readonly property real ryCapsule: 40
    readonly property point centreVaisseau: Qt.point(700, 330)

    // Computed once; an enlarged copy of the same section takes the drawing of the first one.
    property var dessin: calculer()
    // Draw only the fibres around the spindle (for an enlarged view, which need not paint the rest).
    property bool autourDuFuseau: false
    readonly property var teintes: autourDuFuseau ? dessin.proches : dessin.teintes
    readonly property string noyaux: autourDuFuseau ? dessin.noyauxProches : dessin.noyaux

    function calculer() {
        var graine = 20240917
        function hasard() {
            graine |= 0; graine = graine + 0x6D2B79F5 | 0
            var t = Math.imul(graine ^ graine >>> 15, 1 | graine)
            t = t + Math.imul(t ^ t >>> 7, 61 | t) ^ t
            return ((t ^ t >>> 14) >>> 0) / 4294967296
        }
        var W = coupe.width, H = coupe.height, pas = 27
        // Septa of perimysium: polylines between fascicles.
        var septa = [
            [[0, 120], [160, 150], [330, 130], [470, 190], [560, 232]],
            [[660, 300], [760, 360], [880, 350], [980, 390]],
            [[470, 190], [520, 40], [560, 0]],
            [[330, 520], [360, 400], [470, 330], [560, 300]],
            [[760, 360], [790, 520]]
        ]
        function distSegment(p, a, b) {
            var dx = b[0] - a[0], dy = b[1] - a[1]
            var t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)
            t = Math.max(0, Math.min(1, t))
            var x = a[0] + t * dx - p[0], y = a[1] + t * dy - p[1]
            return Math.sqrt(x * x + y * y)
        }
        function distSepta(p) {
            var d = 1e9
            for (var i = 0; i < septa.length; ++i)
                for (var j = 0; j + 1 < septa[i].length; ++j)
                    d = Math.min(d, distSegment(p, septa[i][j], septa[i][j + 1]))
            return d
        }
        function dansFuseau(p, marge) {
            var x = (p[0] - centreFuseau.x) / (rxCapsule + marge), y = (p[1] - centreFuseau.y) / (ryCapsule + marge)
            return x * x + y * y < 1
        }
        function dansVaisseau(p, marge) {
            var x = p[0] - centreVaisseau.x, y = p[1] - centreVaisseau.y
            return x * x + y * y < (16 + marge) * (16 + marge)
        }
        // Jittered hexagonal grid of fibre centres.
        var sites = []
        var lignes = Math.ceil(H / (pas * 0.866)) + 2
        var colonnes = Math.ceil(W / pas) + 2
        for (var r = -1; r < lignes; ++r)
            for (var c = -1; c < colonnes; ++c) {
                var x = c * pas + (r % 2 ? pas / 2 : 0) + (hasard() - 0.5) * pas * 0.55
                var y = r * pas * 0.866 + (hasard() - 0.5) * pas * 0.55
                sites.push([x, y, r + 1, c + 1])
            }
        var largeurGrille = colonnes + 1
        function site(r, c) {
            if (r < 0 || c < 0 || c >= largeurGrille || r > lignes) return null
            return sites[r * largeurGrille + c] || null
        }
        function couper(poly, m, n) {
            // Keep the part of poly where (p - m).n <= 0.
            var res = []
            for (var i = 0; i < poly.length; ++i) {
                var a = poly[i], b = poly[(i + 1) % poly.length]
                var da = (a[0] - m[0]) * n[0] + (a[1] - m[1]) * n[1]
                var db = (b[0] - m[0]) * n[0] + (b[1] - m[1]) * n[1]
                if (da <= 0) res.push(a)
                if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
                    var t = da / (da - db)
                    res.push([a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])])
                }
            }
            return res
        }
        var teintes = ["", "", ""], noyaux = "", fibroblastes = ""
        var centres = [], positionsNoyaux = []
        var proches = ["", "", ""], noyauxProches = ""
        function ellipse(cx, cy, rx, ry) {
            return "M " + (cx - rx).toFixed(1) + "," + cy.toFixed(1) + " a " + rx + "," + ry + " 0 1 0 " + (2 * rx) + ",0 a " +
                   rx + "," + ry + " 0 1 0 " + (-2 * rx) + ",0 Z "
        }
        for (var i = 0; i < sites.length; ++i) {
            var s = sites[i]
            if (s[0] < -pas || s[0] > W + pas || s[1] < -pas || s[1] > H + pas) continue
            var dsep = distSepta(s)
            if (dsep < 15 || dansFuseau(s, 22) || dansVaisseau(s, 20)) continue
            var poly = [[s[0] - pas * 1.5, s[1] - pas * 1.5], [s[0] + pas * 1.5, s[1] - pas * 1.5],
                        [s[0] + pas * 1.5, s[1] + pas * 1.5], [s[0] - pas * 1.5, s[1] + pas * 1.5]]
            // Only the grid neighbours can share an edge with this cell.
            for (var j = 0; j < 25; ++j) {
                var q = site(s[2] + Math.floor(j / 5) - 2, s[3] + j % 5 - 2)
                if (q === null || q === s) continue
                var dx = q[0] - s[0], dy = q[1] - s[1]
                if (dx * dx + dy * dy > 4 * pas * pas) continue
                poly = couper(poly, [(s[0] + q[0]) / 2, (s[1] + q[1]) / 2], [dx, dy])
            }
            // Fibres next to a septum stop short of it.
            var retrait = 1.8 + (dsep < 26 ? 4 : 0)
            var gx = 0, gy = 0
            for (var k = 0; k < poly.length; ++k) { gx += poly[k][0]; gy += poly[k][1] }
            gx /= poly.length; gy /= poly.length
            var chemin = ""
            var reduit = []
            for (k = 0; k < poly.length; ++k) {
                var vx = poly[k][0] - gx, vy = poly[k][1] - gy
                var l = Math.sqrt(vx * vx + vy * vy)
                var f = Math.max(0.2, (l - retrait) / l)
                reduit.push([gx + vx * f, gy + vy * f])
                chemin += (k === 0 ? "M " : " L ") + (gx + vx * f).toFixed(1) + "," + (gy + vy * f).toFixed(1)
            }
            // Slivers left against a septum are dropped.
            var aire = 0
            for (k = 0; k < reduit.length; ++k) {
                var k2 = (k + 1) % reduit.length
                aire += reduit[k][0] * reduit[k2][1] - reduit[k2][0] * reduit[k][1]
            }
            if (Math.abs(aire) / 2 < 200) continue
            centres.push([gx, gy])
            var teinte = Math.floor(hasard() * 3)
            var proche = Math.abs(gx - centreFuseau.x) < 120 && Math.abs(gy - centreFuseau.y) < 100
            teintes[teinte] += chemin + " Z "
            if (proche) proches[teinte] += chemin + " Z "
            // Peripheral nuclei: one or two against the membrane, not in every section.
            var n = hasard() < 0.35 ? 0 : (hasard() < 0.7 ? 1 : 2)
            for (var m = 0; m < n; ++m) {
                var v = poly[Math.floor(hasard() * poly.length)]
                var w = poly[(Math.floor(hasard() * poly.length) + 1) % poly.length]
                var px = (v[0] + w[0]) / 2, py = (v[1] + w[1]) / 2
                px = px + (gx - px) * 0.2; py = py + (gy - py) * 0.2
                noyaux += ellipse(px, py, 3.0, 2.0)
                if (proche) noyauxProches += ellipse(px, py, 3.0, 2.0)
                positionsNoyaux.push([px, py])
            }
        }
        // Flat fibroblast nuclei along the septa.
        for (var a = 0; a < septa.length; ++a)
            for (var b = 0; b + 1 < septa[a].length; ++b) {
                var p0 = septa[a][b], p1 = septa[a][b + 1]
                for (var t = 0.1; t < 1; t += 0.22) {
                    var fx = p0[0] + t * (p1[0] - p0[0]) + (hasard() - 0.5) * 10
                    var fy = p0[1] + t * (p1[1] - p0[1]) + (hasard() - 0.5) * 10
                    fibroblastes += ellipse(fx, fy, 3.6, 1.3)
                }
            }
        // Septa as thick pale bands.
        var bandes = ""
        for (a = 0; a < septa.length; ++a) {
            bandes += "M " + septa[a][0][0] + "," + septa[a][0][1]
            for (b = 1; b < septa[a].length; ++b) bandes += " L " + septa[a][b][0] + "," + septa[a][b][1]
            bandes += " "
        }
        return { teintes: teintes, noyaux: noyaux, fibroblastes: fibroblastes, bandes: bandes,
                 centres: centres, positionsNoyaux: positionsNoyaux, proches: proches, noyauxProches: noyauxProches }
    }

    // The point of `liste` nearest to (x, y), for pointing labels at real details of the drawing.
    function plusProche(liste, x, y) {
        var meilleur = [x, y], d = 1e9
        for (var i = 0; i < liste.length; ++i) {
            var dx = liste[i][0] - x, dy = liste[i][1] - y
            if (dx * dx + dy * dy < d) { d = dx * dx + dy * dy; meilleur = liste[i] }
        }
        return Qt.point(meilleur[0], meilleur[1])
    }

    function ellipse(cx, cy, rx, ry) {
        return "M " + (cx - rx) + "," + cy + " a " + rx + "," + ry + " 0 1 0 " + (2 * rx) + ",0 a " + rx + "," + ry +
               " 0 1 0 " + (-2 * rx) + ",0 Z "
    }

    // Ground: connective tissue, pale.
    Rectangle { anchors.fill: parent; color: "#f3dde4" }
    Trait { d: coupe.dessin.bandes; couleur: "#f6e6eb"; epaisseur: 20 }
    Trait { d: coupe.teintes[0]; remplissage: "#e58fae"; couleur: "#c86e92"; epaisseur: 0.6 }
    Trait { d: coupe.teintes[1]; remplissage: "#dc7ea1"; couleur: "#c0668a"; epaisseur: 0.6 }
    Trait { d: coupe.teintes[2]; remplissage: "#eba0bb"; couleur: "#cd7a9a"; epaisseur: 0.6 }
    Trait { d: coupe.noyaux; remplissage: "#4b2a78"; couleur: "#3a1f60"; epaisseur: 0.4 }
    Trait { d: coupe.dessin.fibroblastes; remplissage: "#5a3a86"; couleur: "#5a3a86"; epaisseur: 0.4 }

    // Small vessel in a septum, with red cells.
    Trait {
        d: coupe.ellipse(coupe.centreVaisseau.x, coupe.centreVaisseau.y, 16, 13) + coupe.ellipse(coupe.centreVaisseau.x, coupe.centreVaisseau.y, 11, 8.5)
        remplissage: "#d77b9c"; couleur: "#b45c80"; epaisseur: 0.8
    }
    Trait {
        d: coupe.ellipse(coupe.centreVaisseau.x, coupe.centreVaisseau.y, 10, 7.5)
        remplissage: "#fbf1f4"; couleur: "transparent"; epaisseur: 0
    }
    Trait {
        d: coupe.ellipse(coupe.centreVaisseau.x - 4, coupe.centreVaisseau.y - 2, 2.6, 2.6) +
           coupe.ellipse(coupe.centreVaisseau.x + 3, coupe.centreVaisseau.y + 1, 2.6, 2.6) +
           coupe.ellipse(coupe.centreVaisseau.x - 1, coupe.centreVaisseau.y + 4, 2.6, 2.6)
        remplissage: "#e0553a"; couleur: "#b9432c"; epaisseur: 0.4
    }

    // The spindle: capsule in layers, clear periaxial space, intrafusal fibres.
    Trait {
        d: coupe.ellipse(coupe.centreFuseau.x, coupe.centreFuseau.y, coupe.rxCapsule + 6, coupe.ryCapsule + 5)
        remplissage: "#eab0c4"; couleur: "#c77d99"; epaisseur: 1
    }
    Trait {
        d: coupe.ellipse(coupe.centreFuseau.x, coupe.centreFuseau.y, coupe.rxCapsule + 2, coupe.ryCapsule + 1.5) +
           coupe.ellipse(coupe.centreFuseau.x, coupe.centreFuseau.y, coupe.rxCapsule - 2, coupe.ryCapsule - 2)
        couleur: "#c77d99"; epaisseur: 1
    }
    Trait {
        d: coupe.ellipse(coupe.centreFuseau.x, coupe.centreFuseau.y, coupe.rxCapsule - 4, coupe.ryCapsule - 4)
        remplissage: "#f8eef4"; couleur: "#d59ab2"; epaisseur: 1
    }
    // Capsule cell nuclei (flat, in the layers).
    Trait {
        d: {
            var s = ""
            for (var a = 0; a < 360; a += 40) {
                var r = a * Math.PI / 180
                s += coupe.ellipse(coupe.centreFuseau.x + (coupe.rxCapsule + 2) * Math.cos(r),
                                   coupe.centreFuseau.y + (coupe.ryCapsule + 1.5) * Math.sin(r), 2.6, 1.1)
            }
            return s
        }
        remplissage: "#5a3a86"; couleur: "#5a3a86"; epaisseur: 0.3
    }
    // Intrafusal fibres: two bags (nuclei heaped in the middle), four chains (one central nucleus).
    readonly property var intrafusales: [
        { x: -16, y: -6, r: 10.5, sac: true }, { x: 12, y: 8, r: 9.5, sac: true },
        { x: 14, y: -14, r: 5.5, sac: false }, { x: 26, y: -2, r: 5, sac: false },
        { x: -8, y: 16, r: 5.5, sac: false }, { x: -28, y: 10, r: 5, sac: false }
    ]
    Trait {
        d: {
            var s = ""
            for (var i = 0; i < coupe.intrafusales.length; ++i) {
                var f = coupe.intrafusales[i]
                s += coupe.ellipse(coupe.centreFuseau.x + f.x, coupe.centreFuseau.y + f.y, f.r, f.r * 0.92)
            }
            return s
        }
        remplissage: "#e07fa3"; couleur: "#b85c82"; epaisseur: 0.8
    }
    Trait {
        d: {
            var s = ""
            for (var i = 0; i < coupe.intrafusales.length; ++i) {
                var f = coupe.intrafusales[i]
                var cx = coupe.centreFuseau.x + f.x, cy = coupe.centreFuseau.y + f.y
                if (f.sac)
                    s += coupe.ellipse(cx - 3, cy - 2, 2.4, 2.2) + coupe.ellipse(cx + 2.5, cy - 2.5, 2.4, 2.2) +
                         coupe.ellipse(cx, cy + 2.5, 2.4, 2.2) + coupe.ellipse(cx + 3.5, cy + 2.5, 2, 1.9)
                else
                    s += coupe.ellipse(cx, cy, 2.2, 2)
            }
            return s
        }
        remplissage: "#4b2a78"; couleur: "#3a1f60"; epaisseur: 0.3
    }
    // Sensory nerve endings cut across beside the fibres (small pale rings).
    Trait {
        d: coupe.ellipse(coupe.centreFuseau.x - 2, coupe.centreFuseau.y - 18, 2.2, 2.2) +
           coupe.ellipse(coupe.centreFuseau.x + 3, coupe.centreFuseau.y + 21, 2, 2) +
           coupe.ellipse(coupe.centreFuseau.x - 30, coupe.centreFuseau.y - 4, 2, 2)
        remplissage: "#f3c6d6"; couleur: "#9a5c7d"; epaisseur: 0.7
    }
}
