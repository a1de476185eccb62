// A drawn illustration, not a photograph, of a stained cross-section of skeletal muscle with a
// muscle spindle in its capsule, with an enlarged view of the spindle and a numbered legend.
import QtQuick
import "commun"
import "documents"

Item {
    id: root
    width: 1024
    height: 743

    signal fscommand(string command, string args)
    property bool playing: false

    readonly property var legendes: [
        "Fibre musculaire extrafusale, coupée en travers : section polygonale, cytoplasme rose (éosine).",
        "Noyaux des fibres extrafusales, à la périphérie de la fibre, contre sa membrane.",
        "Endomysium : mince tissu conjonctif entre les fibres.",
        "Périmysium : cloison conjonctive qui sépare les faisceaux de fibres.",
        "Petit vaisseau sanguin, avec des globules rouges.",
        "Capsule du fuseau : lames de cellules aplaties.",
        "Espace périaxial, clair, autour des fibres intrafusales.",
        "Fibres à sac nucléaire : les plus grosses, plusieurs noyaux au centre.",
        "Fibres à chaîne nucléaire : plus petites, un noyau central.",
        "Terminaisons nerveuses sensitives coupées en travers."
    ]

    Scene {
        anchors.fill: parent

        BarreTitre {
            x: 0; y: 0; width: 1024; height: 54
            titre: "Un fuseau dans un muscle, en coupe transversale"
            sousTitre: "Illustration dessinée à la manière d'une coupe colorée, ce n'est pas une photographie"
        }
        Bouton {
            objectName: "revenirSchema"
            x: 1024 - 12 - 110 - 10 - width; y: 14
            width: 180; height: 28
            texte: "Revenir au schéma"
            onClicked: root.fscommand("showschema", "")
        }
        Bouton {
            objectName: "fermer"
            x: 1024 - width - 12; y: 14
            width: 110; height: 28
            texte: "Fermer"
            rouge: true
            onClicked: root.fscommand("fermer_xp", "")
        }

        Rectangle {
            id: cadreCoupe
            x: 16; y: 64
            width: 992; height: 478
            color: "#1b1b1b"
            clip: true
            Ajuste {
                anchors.fill: parent
                anchors.margins: 3
                largeurDessin: 980; hauteurDessin: 472
                Item {
                    width: 980; height: 472
                    clip: true
                    Coupe { id: coupe; y: -10 }
                    // Enlarged spindle.
                    Rectangle {
                        id: loupe
                        x: 700; y: 14; width: 266; height: 230
                        color: "#f3dde4"
                        border.color: "#1b1b1b"
                        border.width: 3
                        clip: true
                        Coupe {
                            dessin: coupe.dessin
                            autourDuFuseau: true
                            scale: 2.6
                            transformOrigin: Item.TopLeft
                            x: loupe.width / 2 - coupe.centreFuseau.x * scale
                            y: loupe.height / 2 - coupe.centreFuseau.y * scale
                        }
                        readonly property real cx: width / 2
                        readonly property real cy: height / 2
                        Repere { numero: 6; mx: 22; my: 26; px: loupe.cx - 64; py: loupe.cy - 64; rayon: 10 }
                        Repere { numero: 7; mx: loupe.cx; my: 22; px: loupe.cx + 6; py: loupe.cy - 36; rayon: 10 }
                        Repere { numero: 8; mx: 26; my: loupe.height - 26; px: loupe.cx - 16 * 2.6; py: loupe.cy - 6 * 2.6; rayon: 10 }
                        Repere { numero: 9; mx: loupe.width - 24; my: loupe.height - 26; px: loupe.cx + 26 * 2.6; py: loupe.cy - 2 * 2.6; rayon: 10 }
                        Repere { numero: 10; mx: loupe.width - 24; my: 26; px: loupe.cx - 2 * 2.6; py: loupe.cy - 18 * 2.6; rayon: 10 }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: loupe.height - 22
                            text: "fuseau agrandi"
                            font.family: Encre.police; font.pixelSize: 13; font.italic: true; font.bold: true
                            color: "#1b1b1b"
                        }
                    }
                    // The spindle in the field, and the path to the enlarged view.
                    Rectangle {
                        x: coupe.centreFuseau.x - 62; y: coupe.centreFuseau.y - 10 - 52
                        width: 124; height: 104
                        color: "transparent"; border.color: "#1b1b1b"; border.width: 2
                    }
                    Repere {
                        numero: 1
                        mx: 120; my: 300
                        px: coupe.plusProche(coupe.dessin.centres, 190, 330).x
                        py: coupe.plusProche(coupe.dessin.centres, 190, 330).y - 10
                    }
                    Repere {
                        numero: 2
                        mx: 300; my: 440
                        px: coupe.plusProche(coupe.dessin.positionsNoyaux, 330, 400).x
                        py: coupe.plusProche(coupe.dessin.positionsNoyaux, 330, 400).y - 10
                    }
                    Repere {
                        numero: 3
                        mx: 60; my: 420
                        px: {
                            var a = coupe.plusProche(coupe.dessin.centres, 110, 380)
                            var b = coupe.plusProche(coupe.dessin.centres.filter(function (c) { return c[0] !== a.x || c[1] !== a.y }), a.x, a.y)
                            return (a.x + b.x) / 2
                        }
                        py: {
                            var a = coupe.plusProche(coupe.dessin.centres, 110, 380)
                            var b = coupe.plusProche(coupe.dessin.centres.filter(function (c) { return c[0] !== a.x || c[1] !== a.y }), a.x, a.y)
                            return (a.y + b.y) / 2 - 10
                        }
                    }
                    Repere { numero: 4; mx: 250; my: 60; px: 250; py: 130; }
                    Repere { numero: 5; mx: 640; my: 420; px: coupe.centreVaisseau.x - 10; py: coupe.centreVaisseau.y - 10 + 8 }
                }
            }
        }

        Text {
            objectName: "mentionIllustration"
            x: 16; y: 548
            width: 992
            text: "<b>Illustration</b> (dessin, pas une photographie) : muscle strié squelettique coupé en travers, " +
                  "coloré à l'hématoxyline-éosine (noyaux violets, cytoplasme rose) ; au milieu, un fuseau " +
                  "neuromusculaire coupé près de son équateur, dans une cloison conjonctive."
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.family: Theme.police; font.pixelSize: 14
            color: Theme.gravure
        }
        Grid {
            x: 16; y: 596
            width: 992
            columns: 2
            columnSpacing: 24
            rowSpacing: 3
            Repeater {
                model: root.legendes
                Row {
                    spacing: 8
                    width: (992 - 24) / 2
                    Rectangle {
                        width: 20; height: 20; radius: 10
                        color: "white"
                        Text {
                            anchors.centerIn: parent
                            text: index + 1
                            font.family: Theme.police; font.pixelSize: 12; font.bold: true
                            color: "#1b1b1b"
                        }
                    }
                    Text {
                        width: (992 - 24) / 2 - 28
                        text: modelData
                        wrapMode: Text.WordWrap
                        font.family: Theme.police; font.pixelSize: 13
                        color: Theme.gravure
                    }
                }
            }
        }
    }
}
