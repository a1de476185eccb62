// FuseauLegende: the enlarged spindle with its labels (620 x 330 design pixels).
import QtQuick

Item {
    width: 620
    height: 330
    Fuseau { x: 10; y: 70 }
    Etiquette { ax: 310; ay: 62; cote: "h"; texte: "fibre Ia"; couleur: Encre.ia; gras: true; taille: 14 }
    Etiquette { ax: 400; ay: 62; cote: "h"; texte: "fibre II"; couleur: Encre.ii; gras: true; taille: 14 }
    Etiquette { ax: 110; ay: 62; cote: "h"; texte: "fibres γ"; couleur: Encre.gamma; gras: true; taille: 14 }
    Etiquette { ax: 500; ay: 62; cote: "h"; texte: "fibres γ"; couleur: Encre.gamma; gras: true; taille: 14 }
    Etiquette { ax: 40; ay: 250; cote: "b"; texte: "fibres à sac nucléaire"; taille: 13; fleche: true; px: 60; py: 174; largeurMax: 120 }
    Etiquette { ax: 190; ay: 262; cote: "b"; texte: "fibres à chaîne nucléaire"; taille: 13; fleche: true; px: 200; py: 210; largeurMax: 130 }
    Etiquette { ax: 310; ay: 262; cote: "b"; texte: "terminaison primaire (annulo-spiralée)"; couleur: Encre.ia; taille: 13; fleche: true; px: 310; py: 222; largeurMax: 130 }
    Etiquette { ax: 440; ay: 262; cote: "b"; texte: "terminaison secondaire (en bouquet)"; couleur: Encre.ii; taille: 13; fleche: true; px: 386; py: 210; largeurMax: 130 }
    Etiquette { ax: 570; ay: 250; cote: "b"; texte: "capsule"; taille: 13; fleche: true; px: 500; py: 205 }
    Etiquette { ax: 310; ay: 318; cote: "b"; texte: "équateur"; taille: 12; italique: true }
}
