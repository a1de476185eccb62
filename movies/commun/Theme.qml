// Theme: colours, fonts and base sizes shared by every scene (singleton: `Theme.facade`, ...).
// Sizes are design pixels at the reference size of a scene (1024x768 screen); a scene computes its
// own scale factor `u` with Theme.echelle(width, height, refWidth, refHeight) and gives it to each
// component (`u: root.u`); Theme.px(u, n) rounds n design pixels to whole device pixels.
pragma Singleton
import QtQuick

QtObject {
    // Fonts (installed with the program's dependencies).
    readonly property string police: "DejaVu Sans"
    readonly property string policeSerif: "DejaVu Serif"
    readonly property string policeMono: "DejaVu Sans Mono"

    // Instrument front: dark blue-grey panel, cream engraving.
    readonly property color fond: "#1f2a33"          // behind everything
    readonly property color facade: "#2e3c47"        // instrument front panel
    readonly property color facadeClaire: "#3b4b58"  // raised parts of the front
    readonly property color gravure: "#e9e2cf"       // engraved labels on the front
    readonly property color gravureDiscrete: "#a9b4bb"
    readonly property color filet: "#55677a"         // frame lines on the front
    readonly property color ombre: "#141b21"

    // Keys of the front.
    readonly property color toucheHaut: "#dfe3e6"
    readonly property color toucheBas: "#b9c0c6"
    readonly property color toucheEnfoncee: "#9aa3ab"
    readonly property color toucheTexte: "#1b2329"
    readonly property color toucheBord: "#0f1418"
    readonly property color toucheRouge: "#b8473c"   // Quitter, relâcher

    // Lights and displays.
    readonly property color voyantAllume: "#ffb42e"  // amber: current choice
    readonly property color voyantEteint: "#4a3b22"
    readonly property color voyantVert: "#5fe07a"    // running
    readonly property color voyantRouge: "#ff5a4a"
    readonly property color ecran: "#0d1a12"         // numeric display glass
    readonly property color ecranTexte: "#7dff9a"
    readonly property color ecranTexteEteint: "#244a30"

    // Laboratory drawing (benches, schemas).
    readonly property color mur: "#d9dccf"
    readonly property color paillasse: "#6d5842"
    readonly property color paillasseClaire: "#8a7156"
    readonly property color metal: "#8e9aa3"
    readonly property color metalClair: "#c6ced4"
    readonly property color metalSombre: "#58636b"
    readonly property color pelage: "#b98a5a"
    readonly property color pelageSombre: "#7d5a38"
    readonly property color muscle: "#b33a3a"
    readonly property color muscleClair: "#d8605a"
    readonly property color tendon: "#efe6cf"
    readonly property color nerf: "#f3d34a"
    readonly property color encre: "#20262b"        // drawing outlines and text on light ground
    readonly property color encreDiscrete: "#4d5961"

    // Base sizes (design pixels).
    readonly property real tailleTitre: 17
    readonly property real tailleTexte: 12.5
    readonly property real taillePetit: 10.5
    readonly property real tailleLegende: 11.5
    readonly property real rayon: 4
    readonly property real marge: 8
    readonly property real hauteurBouton: 26

    // Scale factor of a scene of size (w, h) drawn for (refW, refH); never below a quarter.
    function echelle(w, h, refW, refH) {
        if (!(w > 0) || !(h > 0))
            return 1
        return Math.max(0.25, Math.min(w / refW, h / refH))
    }
    // n design pixels at scale u, in whole device pixels (at least 1).
    function px(u, n) {
        return Math.max(1, Math.round(n * u))
    }
}
