// Inks of the drawings: one colour per kind of nerve fibre, the same on every page and on the schema.
pragma Singleton
import QtQuick

QtObject {
    readonly property color papier: "#f4f0e4"
    readonly property color papierBord: "#b9ad92"
    readonly property color trait: "#2a2f33"
    readonly property color traitDiscret: "#6b7378"
    readonly property color texte: "#20262b"

    readonly property color ia: "#1f5fd0"       // primary ending and its Ia afferent
    readonly property color ii: "#238a45"       // secondary ending and its II afferent
    readonly property color ib: "#d9791f"       // Golgi tendon organ and its Ib afferent
    readonly property color alpha: "#c62828"    // alpha motoneurone and its axon
    readonly property color gamma: "#8e3fb0"    // gamma (fusimotor) fibres
    readonly property color inter: "#30363b"    // interneurones

    readonly property color muscle: "#c9524a"
    readonly property color muscleClair: "#e48c80"
    readonly property color fibreExtra: "#a63a33"
    readonly property color tendon: "#efe6cf"
    readonly property color tendonBord: "#a89a78"
    readonly property color intrafusale: "#e7a39a"
    readonly property color noyau: "#4a3a8c"
    readonly property color capsule: "#dfe9f2"
    readonly property color capsuleBord: "#6f8497"
    readonly property color nerf: "#f6e6a6"
    readonly property color nerfBord: "#c9b45a"
    readonly property color substanceBlanche: "#f7f3ea"
    readonly property color substanceGrise: "#c9bfd3"
    readonly property color os: "#e9e2cc"
    readonly property color metal: "#8e9aa3"
    readonly property color metalSombre: "#58636b"
    readonly property color surbrillance: "#ffb42e"

    readonly property string police: "DejaVu Sans"
    readonly property string policeSerif: "DejaVu Serif"
}
