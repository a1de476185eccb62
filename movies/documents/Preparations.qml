// Preparations: the cat's central nervous system seen from the side (front to the left), twice:
// the decerebrate cat, cut through the midbrain between the superior and inferior colliculi, and
// the "chat démédullé", whose spinal cord is destroyed. 520 x 400 design pixels.
import QtQuick
import QtQuick.Shapes

Item {
    id: preparations
    width: 520
    height: 400

    component Nevraxe: Item {
        id: nevraxe
        property bool decerebre: true
        width: 520
        height: 190
        // Spinal cord (with the lumbar enlargement), destroyed or not.
        Trait {
            d: "M 262,118 C 320,122 360,124 400,126 C 430,124 450,122 470,128 C 490,132 500,136 512,138 " +
               "L 512,146 C 500,146 488,144 470,142 C 450,140 430,142 400,142 C 360,140 320,136 262,134 Z"
            remplissage: nevraxe.decerebre ? "#f3e9c8" : "#d8d2c4"
            couleur: nevraxe.decerebre ? Encre.nerfBord : Encre.traitDiscret
            epaisseur: 1.2
        }
        Trait {
            visible: !nevraxe.decerebre
            d: "M 280,120 l 10,14 M 300,121 l 10,14 M 320,122 l 10,14 M 340,123 l 10,14 M 360,124 l 10,14 " +
               "M 380,125 l 10,14 M 400,126 l 10,14 M 420,125 l 10,15 M 440,124 l 10,16 M 460,125 l 10,16 M 480,130 l 10,14"
            couleur: "#7b2a2a"
            epaisseur: 1.5
        }
        // Brainstem, cerebellum, hemispheres.
        Trait {
            d: "M 168,96 C 190,92 220,96 240,104 C 252,110 260,114 264,118 L 264,134 C 240,134 214,128 196,122 " +
               "C 182,118 172,112 166,108 Z"
            remplissage: "#eadfc4"
            couleur: Encre.tendonBord
            epaisseur: 1.2
        }
        Trait {
            d: "M 224,74 C 246,66 268,80 266,98 C 264,112 246,116 232,110 C 218,104 212,84 224,74 Z"
            remplissage: "#e4d2b4"
            couleur: Encre.tendonBord
            epaisseur: 1.2
        }
        Trait {
            d: "M 40,84 C 40,44 110,30 160,44 C 196,54 208,76 200,92 C 190,110 150,120 110,118 C 70,116 40,108 40,84 Z"
            remplissage: nevraxe.decerebre ? "#e6e3dc" : "#efd9c2"
            couleur: nevraxe.decerebre ? "#a9a49a" : Encre.tendonBord
            epaisseur: 1.2
            style: nevraxe.decerebre ? ShapePath.DashLine : ShapePath.SolidLine
        }
        Trait {
            d: "M 60,70 C 80,60 100,78 120,66 M 70,94 C 96,84 120,100 150,86 M 140,56 C 160,66 176,62 186,76"
            couleur: nevraxe.decerebre ? "#bdb8ad" : "#c9a98a"
            epaisseur: 1.2
        }
        // Colliculi on the roof of the midbrain: superior (front), inferior (back).
        Trait {
            d: "M 188,95 C 188,86 200,86 200,94 M 204,97 C 204,89 216,89 216,98"
            couleur: Encre.tendonBord
            remplissage: "#eadfc4"
            epaisseur: 1.2
        }
        // The cut between the two colliculi.
        Trait {
            visible: nevraxe.decerebre
            d: "M 196,70 L 210,140"
            couleur: "#c62828"
            epaisseur: 3
            style: ShapePath.DashLine
        }
        Etiquette {
            ax: 92; ay: 124; cote: "b"
            texte: nevraxe.decerebre ? "hémisphères cérébraux<br><i>(déconnectés)</i>" : "encéphale"
            taille: 12
        }
        Etiquette { ax: 262; ay: 70; cote: "h"; texte: "cervelet"; taille: 12 }
        Etiquette { ax: 415; ay: 150; cote: "b"; texte: nevraxe.decerebre ? "moelle épinière intacte" : "<b>moelle épinière détruite</b>"; taille: 12.5; couleur: nevraxe.decerebre ? Encre.texte : "#7b2a2a" }
        Etiquette {
            visible: nevraxe.decerebre
            ax: 250; ay: 150; cote: "b"; largeurMax: 170
            texte: "section entre les tubercules quadrijumeaux supérieurs et inférieurs"
            taille: 11.5; couleur: "#c62828"
            fleche: true; px: 208; py: 132
        }
        Etiquette {
            visible: !nevraxe.decerebre
            ax: 212; ay: 150; cote: "b"; largeurMax: 180
            texte: "tronc cérébral"
            taille: 11.5
            fleche: true; px: 220; py: 122
        }
    }

    Text {
        x: 10; y: 4
        text: "Chat décérébré"
        font.family: Encre.police; font.pixelSize: 16; font.bold: true; color: Encre.texte
    }
    Nevraxe { y: 12; decerebre: true }
    Rectangle { x: 10; y: 204; width: 500; height: 1; color: Encre.papierBord }
    Text {
        x: 10; y: 212
        text: "Chat démédullé"
        font.family: Encre.police; font.pixelSize: 16; font.bold: true; color: Encre.texte
    }
    Nevraxe { y: 220; decerebre: false }
}
