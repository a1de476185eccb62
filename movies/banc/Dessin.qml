// Dessin: side view of the stretch bench, drawn in a 480 x 300 design box (scale it from outside).
//   preparation: "decerebre", "demedulle" or "vide" (no animal); etirement: stretch in mm (0-12);
//   tension: the transducer's text; patteForcee: the leg is being forced;
//   signal glisse(int mm): the student drags the lever/muscle to a new stretch;
//   signal saisie(bool tenu): the drag starts (true) and ends (false).
import QtQuick
import QtQuick.Shapes
import "../commun"

Item {
    id: dessin
    width: 480
    height: 300

    property string preparation: "decerebre"
    property int etirement: 0
    property string tension: ""
    property bool patteForcee: false
    signal glisse(int mm)
    signal saisie(bool tenu)

    readonly property bool animal: preparation !== "vide"
    readonly property bool decerebre: preparation === "decerebre"
    readonly property real mmPx: 5           // design pixels per mm of stretch (exaggerated to be seen)
    // Shown stretch follows the true one with a short glide, so whole-mm steps do not jerk.
    property real e: Math.max(0, Math.min(12, etirement))
    Behavior on e { NumberAnimation { duration: 90; easing.type: Easing.OutQuad } }
    // The reflex contraction swells and darkens the belly; the cat without a spinal cord only
    // stretches passively, so its muscle never swells.
    readonly property real newtons: {
        const v = parseFloat(tension.replace(",", "."))
        return isNaN(v) ? 0 : v
    }
    property real contraction: decerebre ? Math.max(0, Math.min(1, (newtons - 8) / 60)) : 0
    Behavior on contraction { NumberAnimation { duration: 90 } }
    readonly property real xJonction: 300 + e * mmPx   // end of the muscle belly
    readonly property real xCapteur: xJonction + 52     // hook of the force transducer

    component Trait: ShapePath {
        strokeColor: Theme.encre
        strokeWidth: 1
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
    }
    component Etiquette: Text {
        font.family: Theme.police
        font.pixelSize: 9
        color: Theme.encreDiscrete
    }

    // Wall and bench top.
    Rectangle { anchors.fill: parent; color: Theme.mur }
    Rectangle {
        x: 0; y: 270; width: parent.width; height: 30
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paillasseClaire }
            GradientStop { position: 0.15; color: Theme.paillasse }
            GradientStop { position: 1; color: Qt.darker(Theme.paillasse, 1.3) }
        }
    }

    // The frame: base plate, two uprights, top bar, rail of the transducer.
    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metal
            PathSvg { path: "M 4 262 L 476 262 L 476 270 L 4 270 Z" }
        }
        ShapePath {
            strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metalClair
            PathSvg { path: "M 8 16 L 472 16 L 472 23 L 8 23 Z M 8 23 L 14 23 L 14 262 L 8 262 Z M 466 23 L 472 23 L 472 262 L 466 262 Z" }
        }
        // Rail under the transducer and its graduations (one per mm).
        ShapePath {
            strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metal
            PathSvg { path: "M 350 214 L 466 214 L 466 220 L 350 220 Z M 362 220 L 368 220 L 368 262 L 362 262 Z" }
        }
        ShapePath {
            strokeColor: Theme.encre; strokeWidth: 0.8; fillColor: "transparent"
            PathSvg {
                path: {
                    let p = ""
                    for (let i = 0; i <= 12; ++i) {
                        const x = 354 + i * dessin.mmPx
                        p += "M " + x + " 220 L " + x + " " + (i % 4 === 0 ? 226 : 223) + " "
                    }
                    return p
                }
            }
        }
    }
    Etiquette { x: 352; y: 227; text: "0"; font.pixelSize: 7 }
    Etiquette { x: 409; y: 227; text: "12 mm"; font.pixelSize: 7 }

    // Clamps that hold the animal: head holder, hip pins, knee pin.
    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metal
            PathSvg { path: "M 14 128 L 46 128 L 46 134 L 14 134 Z"
                          + " M 202 186 L 208 186 L 208 262 L 202 262 Z M 196 180 L 214 180 L 214 187 L 196 187 Z"
                          + " M 259 208 L 265 208 L 265 262 L 259 262 Z" }
        }
        ShapePath {
            strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metalClair
            PathSvg { path: "M 41 131 m -5 0 a 5 5 0 1 0 10 0 a 5 5 0 1 0 -10 0"
                          + " M 262 203 m -5 0 a 5 5 0 1 0 10 0 a 5 5 0 1 0 -10 0" }
        }
    }
    Etiquette { x: 18; y: 246; text: "cadre de contention" }

    // The cat, lying prone, head to the left.
    Item {
        anchors.fill: parent
        visible: dessin.animal
        Shape {
            anchors.fill: parent
            antialiasing: true
            // Tail, forelimbs, far hind limb behind the body.
            ShapePath {
                strokeColor: Theme.pelageSombre; strokeWidth: 6; fillColor: "transparent"
                capStyle: ShapePath.RoundCap; joinStyle: ShapePath.RoundJoin
                PathSvg {
                    path: "M 234 148 C 250 160, 256 190, 246 228"
                          + (dessin.decerebre
                             // Rigid extensors: forelimbs straight and stiff.
                             ? " M 98 172 L 74 236 M 112 174 L 92 238 M 212 170 L 226 236"
                             // No tone: limbs fold and hang.
                             : " M 98 172 C 96 200, 100 214, 112 232 M 112 174 C 114 200, 120 212, 132 228 M 212 170 C 214 196, 222 210, 236 226")
                }
            }
            ShapePath {
                strokeColor: Theme.pelageSombre; strokeWidth: 1; fillColor: Theme.pelage
                // Body.
                PathSvg { path: "M 80 150 C 80 122, 120 115, 160 118 C 200 120, 232 122, 240 148 C 244 170, 226 185, 190 185 C 150 187, 110 185, 90 178 C 78 172, 77 160, 80 150 Z" }
            }
            ShapePath {
                strokeColor: Theme.pelageSombre; strokeWidth: 1; fillColor: Theme.pelage
                // Head with ears and muzzle.
                PathSvg { path: "M 92 134 C 82 126, 72 122, 64 121 L 60 106 L 52 119 C 46 119, 42 120, 38 123 L 29 113 L 30 130 C 24 136, 21 142, 23 148 C 25 156, 36 160, 48 161 C 62 162, 80 162, 92 168 Z" }
            }
            // Stripes of the fur.
            ShapePath {
                strokeColor: Theme.pelageSombre; strokeWidth: 2; fillColor: "transparent"; capStyle: ShapePath.RoundCap
                PathSvg { path: "M 130 120 C 128 130, 130 140, 134 146 M 160 119 C 158 130, 160 140, 164 148 M 190 121 C 188 132, 190 142, 194 150" }
            }
            // Closed eye and nose.
            ShapePath {
                strokeColor: Theme.encre; strokeWidth: 1.2; fillColor: "transparent"; capStyle: ShapePath.RoundCap
                PathSvg { path: "M 36 136 C 39 138, 42 138, 45 136 M 23 146 L 26 146" }
            }
        }

        // Nervous system seen through the body: brain, spinal cord, nerve to the muscle.
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeColor: "#b07a78"; strokeWidth: 0.8; fillColor: "#ecc3bd"
                PathSvg { path: "M 46 127 C 48 120, 62 119, 70 125 C 75 129, 72 135, 64 136 C 56 137, 46 134, 46 127 Z" }
            }
            ShapePath {
                strokeColor: dessin.decerebre ? Theme.nerf : "#9a9a8c"
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                strokeStyle: dessin.decerebre ? ShapePath.SolidLine : ShapePath.DashLine
                dashPattern: [1.2, 1.2]
                PathSvg { path: "M 72 131 C 100 126, 150 124, 214 134" }
            }
            // Afferent and motor fibres from the muscle to the cord.
            ShapePath {
                strokeColor: Qt.darker(Theme.nerf, 1.15); strokeWidth: 2.2; fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathSvg { path: "M 280 190 C 262 180, 246 168, 234 158 C 222 148, 214 140, 212 134" }
            }
        }
        // What was done to the animal.
        Shape {
            anchors.fill: parent
            antialiasing: true
            visible: dessin.decerebre
            ShapePath {
                strokeColor: Theme.voyantRouge; strokeWidth: 1.8; fillColor: "transparent"
                strokeStyle: ShapePath.DashLine; dashPattern: [2, 1.5]
                PathSvg { path: "M 66 112 L 76 150" }
            }
        }
        Etiquette {
            visible: dessin.decerebre
            x: 70; y: 96
            text: "section du tronc cérébral"
            color: "#a0281e"
        }
        Shape {
            anchors.fill: parent
            antialiasing: true
            visible: !dessin.decerebre
            ShapePath {
                strokeColor: Theme.voyantRouge; strokeWidth: 1.5; fillColor: "transparent"; capStyle: ShapePath.RoundCap
                PathSvg { path: "M 120 122 l 6 8 m 0 -8 l -6 8 M 150 121 l 6 8 m 0 -8 l -6 8 M 180 123 l 6 8 m 0 -8 l -6 8" }
            }
        }
        Etiquette {
            visible: !dessin.decerebre
            x: 108; y: 104
            text: "moelle épinière détruite"
            color: "#a0281e"
        }

        // Tested hind limb: thigh, shank, paw (the paw turns when forced).
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeColor: Theme.pelageSombre; strokeWidth: 1; fillColor: Theme.pelage
                PathSvg { path: "M 200 150 C 215 140, 240 150, 252 176 L 268 198 L 256 208 L 230 186 C 215 176, 200 170, 200 150 Z" }
            }
            ShapePath {
                strokeColor: Theme.pelageSombre; strokeWidth: 1; fillColor: Theme.pelage
                PathSvg { path: "M 258 197 L 336 201 L 336 210 L 258 209 Z" }
            }
        }
        Item {
            id: patte
            x: 334; y: 205
            rotation: dessin.patteForcee ? 100 : 60
            Behavior on rotation { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            Shape {
                antialiasing: true
                ShapePath {
                    strokeColor: Theme.pelageSombre; strokeWidth: 1; fillColor: Theme.pelage
                    PathSvg { path: "M -2 -5 L 26 -4 C 34 -4, 36 4, 28 5 L -2 5 Z" }
                }
            }
        }

        // Muscle belly, stretched by the transducer, and its tendon.
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeColor: Qt.darker(Theme.muscle, 1.4); strokeWidth: 1
                fillGradient: LinearGradient {
                    x1: 0; y1: 180; x2: 0; y2: 200
                    GradientStop { position: 0; color: Qt.darker(Theme.muscleClair, 1 + 0.25 * dessin.contraction) }
                    GradientStop { position: 1; color: Qt.darker(Theme.muscle, 1 + 0.35 * dessin.contraction) }
                }
                PathSvg {
                    path: {
                        const xj = dessin.xJonction
                        const t = 16 - dessin.e * 0.6 + 6 * dessin.contraction
                        const mid = (262 + xj) / 2
                        return "M 262 197 C 270 " + (196 - t) + ", " + (mid) + " " + (196 - 1.3 * t) + ", "
                               + xj + " 193 L " + xj + " 196 C " + (mid) + " 200, 272 200, 262 199 Z"
                    }
                }
            }
            // Muscle fibres: they thin out as the muscle lengthens.
            ShapePath {
                strokeColor: Qt.darker(Theme.muscle, 1.25); strokeWidth: 0.6; fillColor: "transparent"
                PathSvg {
                    path: {
                        const xj = dessin.xJonction
                        const t = 16 - dessin.e * 0.6 + 6 * dessin.contraction
                        const mid = (262 + xj) / 2
                        return "M 268 195 C 280 " + (194 - 0.6 * t) + ", " + mid + " " + (194 - 0.8 * t) + ", " + (xj - 4) + " 194"
                               + " M 270 197 C 282 " + (196 - 0.3 * t) + ", " + mid + " " + (196 - 0.4 * t) + ", " + (xj - 4) + " 195"
                    }
                }
            }
            ShapePath {
                strokeColor: Theme.tendon; strokeWidth: 2.6; fillColor: "transparent"; capStyle: ShapePath.FlatCap
                PathSvg { path: "M " + (dessin.xJonction - 1) + " 194.5 L " + (dessin.xCapteur + 1) + " 194.5" }
            }
        }
        Etiquette { x: 266; y: 168; text: "muscle"; color: Theme.muscle; font.bold: true }
    }

    // Force transducer on its carriage, with the lever the student pulls.
    Item {
        id: chariot
        objectName: "chariot"
        x: dessin.xCapteur
        y: 0
        Shape {
            antialiasing: true
            ShapePath {
                strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metalSombre
                PathSvg { path: "M 0 190 L 6 190 L 6 199 L 0 199 Z M 2 206 L 40 206 L 40 214 L 2 214 Z" }
            }
            ShapePath {
                strokeColor: Theme.toucheBord; strokeWidth: 1; fillColor: "#3c4a55"
                PathSvg { path: "M 4 176 L 48 176 Q 50 176 50 178 L 50 204 Q 50 206 48 206 L 4 206 Q 2 206 2 204 L 2 178 Q 2 176 4 176 Z" }
            }
            // Lever with its knob.
            ShapePath {
                strokeColor: Theme.metalSombre; strokeWidth: 3; fillColor: "transparent"; capStyle: ShapePath.RoundCap
                PathSvg { path: "M 44 176 L 44 148" }
            }
            ShapePath {
                strokeColor: Theme.toucheBord; strokeWidth: 1
                fillColor: poignee.pressed ? Theme.voyantAllume : Theme.toucheRouge
                PathSvg { path: "M 44 143 m -7 0 a 7 7 0 1 0 14 0 a 7 7 0 1 0 -14 0" }
            }
        }
        Rectangle {
            x: 7; y: 180; width: 39; height: 13
            radius: 1.5
            color: Theme.ecran
            Text {
                objectName: "tensionCapteur"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                text: dessin.tension !== "" ? dessin.tension : "—"
                font.family: Theme.policeMono
                font.pixelSize: 8
                font.bold: true
                color: dessin.tension !== "" ? Theme.ecranTexte : Theme.ecranTexteEteint
            }
        }
        Text {
            x: 7; y: 195
            text: "FORCE"
            font.family: Theme.police
            font.pixelSize: 6
            font.bold: true
            color: Theme.gravureDiscrete
        }
        Text {
            x: 54; y: 136
            text: "⟷"
            font.pixelSize: 12
            color: Theme.encreDiscrete
            visible: !poignee.pressed
        }
    }
    Etiquette { x: 392; y: 232; text: "capteur de force" }
    Etiquette { x: 398; y: 122; text: "levier : tirez"; visible: dessin.animal }

    // Microelectrode on a nerve filament, held by its manipulator from the top bar.
    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: Theme.metalSombre; strokeWidth: 1; fillColor: Theme.metal
            PathSvg { path: "M 314 23 L 320 23 L 320 44 L 314 44 Z M 296 44 L 332 44 L 332 62 L 296 62 Z" }
        }
        // Lead to the amplifier.
        ShapePath {
            strokeColor: Theme.encre; strokeWidth: 1.2; fillColor: "transparent"
            PathSvg { path: "M 332 52 C 360 52, 370 40, 400 40 L 466 40" }
        }
        // Glass pipette, tapering to its tip on the filament.
        ShapePath {
            strokeColor: "#5d7f95"; strokeWidth: 0.8; fillColor: "#cfe6f2"
            PathSvg { path: dessin.animal ? "M 306 62 L 314 62 L 245 163 Z" : "M 306 62 L 314 62 L 292 110 Z" }
        }
    }
    Etiquette { x: 340; y: 26; text: "vers l'amplificateur"; font.pixelSize: 8 }
    Etiquette { x: 282; y: 92; text: "microélectrode" }
    Etiquette { x: 268; y: 146; text: "filet nerveux"; visible: dessin.animal }
    Shape {
        anchors.fill: parent
        antialiasing: true
        visible: dessin.animal
        ShapePath {
            strokeColor: Theme.encreDiscrete; strokeWidth: 0.6; fillColor: "transparent"
            PathSvg { path: "M 272 157 L 250 168" }
        }
    }

    // The student forces the paw: an arrow pushes it.
    Shape {
        anchors.fill: parent
        antialiasing: true
        visible: dessin.animal && dessin.patteForcee
        ShapePath {
            strokeColor: "#7a1c14"; strokeWidth: 1; fillColor: Theme.voyantRouge
            PathSvg { path: "M 318 252 L 326 236 L 321 236 L 333 226 L 335 232 L 330 238 L 336 240 Z" }
        }
    }
    Etiquette {
        visible: dessin.animal && dessin.patteForcee
        x: 276; y: 252
        text: "patte forcée"
        font.bold: true
        color: "#a0281e"
    }

    // Grabbing the lever, the tendon or the muscle stretches by the distance dragged.
    MouseArea {
        id: poignee
        objectName: "poigneeLevier"
        enabled: dessin.animal
        x: 262
        y: 128
        width: 210
        height: 84
        cursorShape: Qt.SizeHorCursor
        preventStealing: true
        property real xDepart: 0
        property int eDepart: 0
        onPressed: mouse => {
            xDepart = mouse.x
            eDepart = dessin.etirement
            dessin.saisie(true)
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const mm = Math.max(0, Math.min(12, eDepart + Math.round((mouse.x - xDepart) / dessin.mmPx)))
            if (mm !== dessin.etirement)
                dessin.glisse(mm)
        }
        onReleased: dessin.saisie(false)
        onCanceled: dessin.saisie(false)
    }
}
