// ArcReflexe: the muscle, its nerve and the lumbar spinal cord in cross-section (1000 x 400 design
// pixels): extrafusal fibres, a spindle lying among them, a Golgi tendon organ at the
// muscle-tendon junction, the dorsal root with its ganglion and the ventral root; the Ia afferent
// reaching the alpha motoneurone directly (one synapse), the II afferent, the Ib afferent acting
// through an inhibitory interneurone, the alpha and gamma motor axons leaving by the ventral root.
//   legendes: draw the labels; electrodes: draw the two recording sites.
import QtQuick
import QtQuick.Shapes

Item {
    id: arc
    width: 1000
    height: 400
    property bool legendes: true
    property bool electrodes: false
    property real tailleLegende: 13
    property bool cle: false

    // Points that the schema's hover zones use.
    readonly property point moelle: Qt.point(830, 200)
    readonly property point ganglion: Qt.point(640, 98)
    readonly property point motoneurone: Qt.point(786, 252)
    readonly property point gammaMn: Qt.point(812, 266)
    readonly property point interneurone: Qt.point(806, 214)
    readonly property point organeGolgi: Qt.point(356, 300)
    readonly property point petitFuseau: Qt.point(205, 300)

    // Bone and tendons.
    Trait { d: "M 6,250 L 22,250 L 22,350 L 6,350 Z"; remplissage: Encre.os; couleur: Encre.tendonBord; epaisseur: 1.2 }
    Trait { d: "M 22,296 L 64,294 L 64,306 L 22,304 Z"; remplissage: Encre.tendon; couleur: Encre.tendonBord; epaisseur: 1.2 }
    Trait { d: "M 336,294 L 420,296 L 420,304 L 336,306 Z"; remplissage: Encre.tendon; couleur: Encre.tendonBord; epaisseur: 1.2 }
    // Muscle belly and its extrafusal fibres.
    Trait {
        d: "M 60,300 C 110,236 290,236 340,300 C 290,364 110,364 60,300 Z"
        remplissage: Encre.muscleClair
        couleur: Encre.fibreExtra
        epaisseur: 1.5
    }
    Trait {
        d: "M 120,262 L 282,262 M 96,274 L 306,274 M 78,287 L 324,287 M 72,300 L 150,300 M 262,300 L 330,300 " +
           "M 78,313 L 324,313 M 96,326 L 306,326 M 120,338 L 282,338"
        couleur: Encre.fibreExtra
        epaisseur: 3
    }
    // Small spindle among the fibres (in parallel with them).
    Trait {
        d: "M 150,300 C 180,286 230,286 260,300 C 230,314 180,314 150,300 Z"
        remplissage: Encre.capsule
        couleur: Encre.capsuleBord
        epaisseur: 1.2
    }
    Trait { d: "M 140,297 L 270,297 M 140,303 L 270,303"; couleur: "#9b5a52"; epaisseur: 2.2 }
    Trait { d: "M 196,293 l 3,14 l 3,-14 l 3,14 l 3,-14 l 3,14"; couleur: Encre.ia; epaisseur: 1.4 }
    // Golgi tendon organ at the muscle-tendon junction (in series).
    Trait {
        d: "M 344,296 C 350,290 364,290 370,296 L 370,304 C 364,310 350,310 344,304 Z"
        remplissage: "#fbe3c4"
        couleur: Encre.ib
        epaisseur: 1.2
    }
    Trait { d: "M 357,292 L 350,300 M 357,292 L 357,306 M 357,292 L 364,302"; couleur: Encre.ib; epaisseur: 1.2 }

    // Nerve trunk, dorsal and ventral roots (pale sheath under the fibres).
    Trait {
        d: "M 236,246 L 520,186 L 600,112 L 640,98 L 744,128 M 520,186 L 620,240 L 744,262"
        couleur: Encre.nerf
        epaisseur: 30
    }
    Trait {
        d: "M 640,98 m -22,0 a 22,15 0 1 0 44,0 a 22,15 0 1 0 -44,0"
        remplissage: "#f1d98a"
        couleur: Encre.nerfBord
        epaisseur: 1.2
    }

    // Spinal cord: white matter, grey matter (butterfly), central canal.
    Trait {
        d: "M 830,105 C 900,105 948,150 948,200 C 948,250 900,295 830,295 C 760,295 712,250 712,200 C 712,150 760,105 830,105 Z"
        remplissage: Encre.substanceBlanche
        couleur: Encre.trait
        epaisseur: 1.5
    }
    Trait {
        d: "M 822,188 C 812,170 796,140 782,116 L 794,112 C 806,136 820,160 830,176 C 840,160 854,136 866,112 " +
           "L 878,116 C 864,140 848,170 838,188 C 858,200 884,222 890,252 C 892,272 870,282 852,276 " +
           "C 842,262 836,246 832,232 L 828,232 C 824,246 818,262 808,276 C 790,282 768,272 770,252 " +
           "C 776,222 802,200 822,188 Z"
        remplissage: Encre.substanceGrise
        couleur: "#8b7f99"
        epaisseur: 1
    }
    Trait { d: "M 830,204 m -4,0 a 4,4 0 1 0 8,0 a 4,4 0 1 0 -8,0"; couleur: Encre.trait; epaisseur: 1 }

    // Ia: spindle equator -> nerve -> dorsal root -> ganglion -> dorsal horn -> alpha motoneurone.
    Trait {
        d: "M 205,293 C 215,270 226,254 238,244 L 520,180 L 600,106 L 640,92 L 744,122 C 770,130 782,150 784,180 " +
           "C 786,205 784,226 782,244"
        couleur: Encre.ia
        epaisseur: 3
    }
    // II: beside the equator -> dorsal horn.
    Trait {
        d: "M 222,292 C 230,272 236,258 240,248 L 522,185 L 604,110 L 640,97 L 744,127 C 772,134 790,146 800,158"
        couleur: Encre.ii
        epaisseur: 2.2
    }
    // Ib: tendon organ -> nerve -> dorsal root -> inhibitory interneurone -> alpha motoneurone.
    Trait {
        d: "M 357,292 C 340,270 316,248 300,236 L 524,190 L 608,114 L 640,102 L 744,132 C 780,150 800,180 804,206"
        couleur: Encre.ib
        epaisseur: 2.4
    }
    Trait { d: "M 800,220 C 796,232 792,240 792,244 M 786,243 L 798,247"; couleur: Encre.inter; epaisseur: 1.8 }
    // Ganglion cell bodies (T-shaped stems of the sensory neurones).
    Trait {
        d: "M 628,94 L 626,86 M 640,98 L 640,88 M 652,102 L 654,92"
        couleur: Encre.trait
        epaisseur: 1
    }
    Trait { d: "M 626,83 m -4,0 a 4,4 0 1 0 8,0 a 4,4 0 1 0 -8,0"; remplissage: Encre.ia; couleur: Encre.ia; epaisseur: 0.5 }
    Trait { d: "M 640,85 m -3.5,0 a 3.5,3.5 0 1 0 7,0 a 3.5,3.5 0 1 0 -7,0"; remplissage: Encre.ii; couleur: Encre.ii; epaisseur: 0.5 }
    Trait { d: "M 654,89 m -3.5,0 a 3.5,3.5 0 1 0 7,0 a 3.5,3.5 0 1 0 -7,0"; remplissage: Encre.ib; couleur: Encre.ib; epaisseur: 0.5 }

    // Alpha: motoneurone -> ventral root -> nerve -> end plates on extrafusal fibres.
    Trait {
        d: "M 780,256 L 744,258 L 620,236 L 520,192 L 244,252 C 200,258 160,262 130,274 M 180,258 C 160,272 130,290 110,313"
        couleur: Encre.alpha
        epaisseur: 3
    }
    Trait {
        d: "M 130,274 m -4,0 a 4,2.5 0 1 0 8,0 a 4,2.5 0 1 0 -8,0 M 110,313 m -4,0 a 4,2.5 0 1 0 8,0 a 4,2.5 0 1 0 -8,0"
        remplissage: Encre.alpha
        couleur: Encre.alpha
        epaisseur: 0.5
    }
    // Gamma: small motoneurone -> ventral root -> nerve -> both polar ends of the spindle.
    Trait {
        d: "M 808,268 C 790,272 760,266 744,266 L 620,244 L 520,198 L 248,258 C 220,270 190,280 160,296 M 230,264 C 240,280 250,290 254,296"
        couleur: Encre.gamma
        epaisseur: 1.6
    }
    // Cell bodies in the ventral horn and the interneurone.
    Trait {
        d: "M 786,252 m -9,0 a 9,8 0 1 0 18,0 a 9,8 0 1 0 -18,0"
        remplissage: Encre.alpha
        couleur: "#7d1b1b"
        epaisseur: 1
    }
    Trait {
        d: "M 812,266 m -5,0 a 5,4.5 0 1 0 10,0 a 5,4.5 0 1 0 -10,0"
        remplissage: Encre.gamma
        couleur: "#5a2672"
        epaisseur: 1
    }
    Trait {
        d: "M 804,212 m -5,0 a 5,5 0 1 0 10,0 a 5,5 0 1 0 -10,0"
        remplissage: Encre.inter
        couleur: Encre.inter
        epaisseur: 1
    }
    // Synaptic knobs.
    Trait {
        d: "M 782,243 m -2.5,0 a 2.5,2.5 0 1 0 5,0 a 2.5,2.5 0 1 0 -5,0 M 800,158 m -2.5,0 a 2.5,2.5 0 1 0 5,0 a 2.5,2.5 0 1 0 -5,0"
        remplissage: Encre.trait
        couleur: Encre.trait
        epaisseur: 0.5
    }

    // Recording sites: a dorsal-root filament between ganglion and cord, and the ventral root.
    Microelectrode { visible: arc.electrodes; pointeX: 700; pointeY: 112; angle: 50 }
    Microelectrode { visible: arc.electrodes; pointeX: 690; pointeY: 253; angle: 200 }

    Item {
        anchors.fill: parent
        visible: arc.legendes
        Etiquette { ax: 200; ay: 372; cote: "b"; texte: "muscle (fibres extrafusales)"; taille: arc.tailleLegende }
        Etiquette { ax: 150; ay: 222; cote: "h"; texte: "fuseau neuromusculaire"; fleche: true; px: 190; py: 294; taille: arc.tailleLegende }
        Etiquette { ax: 400; ay: 340; cote: "b"; texte: "organe tendineux de Golgi"; fleche: true; px: 360; py: 306; taille: arc.tailleLegende }
        Etiquette { ax: 390; ay: 190; cote: "h"; texte: "nerf du muscle"; taille: arc.tailleLegende }
        Etiquette { ax: 560; ay: 60; cote: "h"; texte: "ganglion spinal"; fleche: true; px: 632; py: 86; taille: arc.tailleLegende }
        Etiquette { ax: 700; ay: 78; cote: "h"; texte: "racine dorsale"; taille: arc.tailleLegende }
        Etiquette { ax: 660; ay: 300; cote: "b"; texte: "racine ventrale"; taille: arc.tailleLegende }
        Etiquette { ax: 905; ay: 96; cote: "h"; texte: "moelle épinière"; taille: arc.tailleLegende }
        Etiquette { ax: 940; ay: 140; cote: "d"; texte: "corne<br>dorsale"; taille: arc.tailleLegende - 1; fleche: true; px: 870; py: 126 }
        Etiquette { ax: 940; ay: 262; cote: "d"; texte: "corne<br>ventrale"; taille: arc.tailleLegende - 1; fleche: true; px: 878; py: 258 }
        Etiquette { ax: 860; ay: 330; cote: "b"; texte: "motoneurone α"; couleur: Encre.alpha; gras: true; fleche: true; px: 788; py: 258; taille: arc.tailleLegende }
        Etiquette { ax: 930; ay: 300; cote: "b"; texte: "γ"; couleur: Encre.gamma; gras: true; fleche: true; px: 814; py: 270; taille: arc.tailleLegende }
    }

    // Colour key of the fibres.
    Column {
        visible: arc.cle
        x: 8; y: 6
        spacing: 3
        Repeater {
            model: [
                { c: Encre.ia, t: "fibre Ia (terminaison primaire du fuseau)" },
                { c: Encre.ii, t: "fibre II (terminaison secondaire du fuseau)" },
                { c: Encre.ib, t: "fibre Ib (organe tendineux de Golgi)" },
                { c: Encre.alpha, t: "axone de motoneurone α (fibres extrafusales)" },
                { c: Encre.gamma, t: "axone de motoneurone γ (fibres intrafusales)" },
                { c: Encre.inter, t: "interneurone inhibiteur" }
            ]
            Row {
                spacing: 6
                Rectangle { width: 26; height: 4; color: modelData.c; anchors.verticalCenter: parent.verticalCenter }
                Text { text: modelData.t; font.family: Encre.police; font.pixelSize: 12; color: Encre.texte }
            }
        }
    }
}
