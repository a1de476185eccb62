// Dispositif: the stretch device (560 x 360 design pixels): the leg bone held in a clamp, the muscle,
// its tendon hooked to a force transducer, and the transducer carried by a slide that moves along a
// millimetre scale; stretching the muscle moves the slide away from the bone.
import QtQuick
import QtQuick.Shapes

Item {
    width: 560
    height: 360

    // Bench.
    Rectangle { x: 0; y: 300; width: 560; height: 14; color: "#8a7156"; border.color: "#5e4a36" }
    // Clamp holding the bone.
    Trait { d: "M 30,300 L 30,120 L 56,120 L 56,300 Z"; remplissage: Encre.metal; couleur: Encre.metalSombre; epaisseur: 1.2 }
    Trait { d: "M 20,150 L 66,150 L 66,176 L 20,176 Z"; remplissage: Encre.metalSombre; couleur: Encre.trait; epaisseur: 1 }
    Trait { d: "M 34,140 C 44,136 60,136 70,146 L 70,182 C 60,190 44,190 34,186 Z"; remplissage: Encre.os; couleur: Encre.tendonBord; epaisseur: 1.2 }
    // Muscle, tendon.
    Trait {
        d: "M 70,164 C 110,124 190,124 226,164 C 190,204 110,204 70,164 Z"
        remplissage: Encre.muscleClair; couleur: Encre.fibreExtra; epaisseur: 1.5
    }
    Trait { d: "M 100,150 L 200,150 M 86,164 L 214,164 M 100,178 L 200,178"; couleur: Encre.fibreExtra; epaisseur: 2.5 }
    Trait { d: "M 224,160 L 300,161 L 300,167 L 224,168 Z"; remplissage: Encre.tendon; couleur: Encre.tendonBord; epaisseur: 1.2 }
    Trait { d: "M 300,164 L 318,164 M 318,156 C 328,156 328,172 318,172"; couleur: Encre.metalSombre; epaisseur: 2.5 }
    // Force transducer.
    Trait { d: "M 326,144 L 376,144 L 376,184 L 326,184 Z"; remplissage: "#d4dbe0"; couleur: Encre.metalSombre; epaisseur: 1.5 }
    Trait { d: "M 334,160 l 4,-6 l 4,12 l 4,-12 l 4,12 l 4,-12 l 4,12 l 4,-6"; couleur: "#c0392b"; epaisseur: 1.3 }
    Trait { d: "M 351,144 C 351,120 380,96 420,92"; couleur: Encre.trait; epaisseur: 1.4 }
    // Slide on its rail, pushed by a screw.
    Trait { d: "M 376,164 L 420,164"; couleur: Encre.metalSombre; epaisseur: 5 }
    Trait { d: "M 420,140 L 460,140 L 460,286 L 420,286 Z"; remplissage: Encre.metal; couleur: Encre.metalSombre; epaisseur: 1.2 }
    Trait { d: "M 300,286 L 540,286 L 540,300 L 300,300 Z"; remplissage: Encre.metalSombre; couleur: Encre.trait; epaisseur: 1 }
    Trait { d: "M 460,230 L 548,230"; couleur: Encre.metalSombre; epaisseur: 4 }
    Trait { d: "M 548,214 L 548,246"; couleur: Encre.trait; epaisseur: 3 }
    // Millimetre scale under the slide.
    Trait {
        d: {
            var s = ""
            for (var i = 0; i <= 20; ++i) s += "M " + (330 + i * 10) + ",286 l 0," + (i % 5 === 0 ? -12 : -6) + " "
            return s
        }
        couleur: "#f4f0e4"
        epaisseur: 1
    }
    // Stretch arrow.
    Trait { d: "M 420,118 L 520,118 M 508,110 L 520,118 L 508,126"; couleur: "#c0392b"; epaisseur: 2.5 }

    Etiquette { ax: 150; ay: 206; cote: "b"; texte: "muscle"; taille: 13 }
    Etiquette { ax: 43; ay: 110; cote: "h"; texte: "os fixé"; taille: 13 }
    Etiquette { ax: 262; ay: 240; cote: "b"; texte: "tendon"; taille: 13; fleche: true; px: 262; py: 168 }
    Etiquette { ax: 330; ay: 90; cote: "h"; texte: "<b>capteur de force</b><br>tension en newtons (N)"; taille: 13; largeurMax: 200 }
    Etiquette { ax: 470; ay: 112; cote: "h"; texte: "<b>étirement</b> en millimètres"; taille: 13; couleur: "#9d2a20" }
    Etiquette { ax: 430; ay: 318; cote: "b"; texte: "chariot et règle graduée"; taille: 12.5 }
    Etiquette { ax: 424; ay: 76; cote: "d"; texte: "vers l'enregistreur"; taille: 11.5; italique: true }
}
