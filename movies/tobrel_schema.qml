// Schema of the muscle spindle and of the stretch-reflex arc. Every part explains itself in one
// sentence when hovered or clicked.
import QtQuick
import "commun"
import "documents"

Item {
    id: root
    width: 1024
    height: 743

    signal fscommand(string command, string args)
    property bool playing: false
    // The part under the mouse, and the part last clicked (shown when the mouse is elsewhere).
    property var survolee: null
    property var epinglee: null
    readonly property var montree: survolee !== null ? survolee : epinglee

    Scene {
        anchors.fill: parent

        BarreTitre {
            x: 0; y: 0; width: 1024; height: 54
            titre: "Le fuseau neuromusculaire et l'arc réflexe myotatique"
            sousTitre: "Survolez une partie du schéma pour la voir expliquée ; cliquez pour garder l'explication."
        }
        Bouton {
            objectName: "voirPhoto"
            x: 1024 - 12 - 110 - 10 - width; y: 14
            width: 220; height: 28
            texte: "Voir une coupe (illustration)"
            onClicked: root.fscommand("showphoto", "")
        }
        Bouton {
            objectName: "fermer"
            x: 1024 - width - 12; y: 14
            width: 110; height: 28
            texte: "Fermer"
            rouge: true
            onClicked: root.fscommand("fermer_xp", "")
        }

        Papier {
            x: 16; y: 64; width: 992; height: 340
            Ajuste {
                anchors.fill: parent
                anchors.margins: 6
                largeurDessin: 1000; hauteurDessin: 400
                Item {
                    width: 1000; height: 400
                    ArcReflexe { tailleLegende: 14 }

                    // Broad parts first, so that the small ones lying on them stay reachable.
                    Zone {
                        objectName: "zoneMuscle"; schema: root
                        x: 62; y: 238; width: 276; height: 124; rond: true
                        titre: "Fibres extrafusales"
                        texte: "Les fibres extrafusales font la masse du muscle : commandées par les motoneurones α, " +
                               "ce sont elles qui développent la force que mesure le capteur."
                    }
                    Zone {
                        objectName: "zoneMoelle"; schema: root
                        x: 714; y: 106; width: 232; height: 188; rond: true
                        titre: "Moelle épinière"
                        texte: "Dans la substance grise de la moelle, la fibre Ia excite directement les motoneurones " +
                               "α du même muscle : l'arc réflexe myotatique ne compte qu'une synapse."
                    }
                    Zone {
                        objectName: "zoneNerf"; schema: root
                        x: 378 - 150; y: 216 - 18; width: 300; height: 36; rotation: -11.9
                        titre: "Nerf du muscle"
                        texte: "Le nerf du muscle est mixte : il porte vers la moelle les fibres sensitives (Ia, II, " +
                               "Ib) et en ramène les fibres motrices (α et γ)."
                    }
                    Zone {
                        objectName: "zoneRacineDorsaleProche"; schema: root
                        x: 560 - 55; y: 149 - 15; width: 110; height: 30; rotation: -43
                        titre: "Racine dorsale"
                        texte: "Les fibres sensitives entrent dans la moelle par la racine dorsale : c'est dans un " +
                               "filament de cette racine qu'on enregistre une fibre Ia ou II."
                    }
                    Zone {
                        objectName: "zoneRacineDorsale"; schema: root
                        x: 694 - 50; y: 114 - 15; width: 100; height: 30; rotation: 16
                        titre: "Racine dorsale"
                        texte: "Les fibres sensitives entrent dans la moelle par la racine dorsale : c'est dans un " +
                               "filament de cette racine qu'on enregistre une fibre Ia ou II."
                    }
                    Zone {
                        objectName: "zoneRacineVentrale"; schema: root
                        x: 682 - 66; y: 251 - 16; width: 132; height: 32; rotation: 10
                        titre: "Racine ventrale"
                        texte: "Les axones des motoneurones α et γ quittent la moelle par la racine ventrale : c'est " +
                               "là qu'on enregistre une fibre motrice."
                    }
                    Zone {
                        objectName: "zoneGanglion"; schema: root
                        x: 614; y: 76; width: 52; height: 38; rond: true
                        titre: "Ganglion spinal"
                        texte: "Le ganglion spinal contient les corps cellulaires des neurones sensitifs, dont l'axone " +
                               "se partage entre une branche vers le muscle et une branche vers la moelle."
                    }
                    Zone {
                        objectName: "zoneFuseau"; schema: root
                        x: 148; y: 284; width: 114; height: 32; rond: true
                        titre: "Fuseau neuromusculaire"
                        texte: "Couché en parallèle avec les fibres extrafusales, le fuseau s'allonge avec le muscle et " +
                               "en informe la moelle (il est agrandi en bas de l'écran)."
                    }
                    Zone {
                        objectName: "zoneGolgi"; schema: root
                        x: 340; y: 284; width: 36; height: 30; rond: true
                        titre: "Organe tendineux de Golgi"
                        texte: "À la jonction du muscle et du tendon, en série avec le muscle, l'organe tendineux de " +
                               "Golgi signale la tension du muscle par une fibre Ib."
                    }
                    Zone {
                        objectName: "zoneInterneurone"; schema: root
                        x: 795; y: 203; width: 20; height: 20; rond: true
                        titre: "Interneurone inhibiteur"
                        texte: "Par cet interneurone inhibiteur, les fibres Ib venues des organes de Golgi freinent les " +
                               "motoneurones α du muscle (inhibition autogénique)."
                    }
                    Zone {
                        objectName: "zoneAlpha"; schema: root
                        x: 774; y: 241; width: 24; height: 22; rond: true
                        titre: "Motoneurone α"
                        texte: "Dans la corne ventrale, le motoneurone α reçoit directement les fibres Ia du fuseau et " +
                               "commande la contraction des fibres extrafusales du muscle."
                    }
                    Zone {
                        objectName: "zoneGammaMn"; schema: root
                        x: 803; y: 258; width: 18; height: 16; rond: true
                        titre: "Motoneurone γ"
                        texte: "Plus petit que le motoneurone α, le motoneurone γ innerve les pôles contractiles des " +
                               "fibres intrafusales et règle ainsi la sensibilité du fuseau."
                    }
                }
            }
            // Fibre key: each line explains its fibre.
            Column {
                x: 12; y: 10
                spacing: 2
                Repeater {
                    model: [
                        { c: Encre.ia, t: "fibre Ia", n: "Fibre Ia",
                          x: "La fibre Ia va de la terminaison primaire du fuseau à la moelle, où elle fait synapse " +
                             "directement sur les motoneurones α du muscle." },
                        { c: Encre.ii, t: "fibre II", n: "Fibre II",
                          x: "La fibre II va de la terminaison secondaire du fuseau à la moelle et renseigne surtout " +
                             "sur la longueur du muscle." },
                        { c: Encre.ib, t: "fibre Ib", n: "Fibre Ib",
                          x: "La fibre Ib va de l'organe tendineux de Golgi à un interneurone inhibiteur de la moelle " +
                             "et renseigne sur la tension du muscle." },
                        { c: Encre.alpha, t: "axone α", n: "Axone du motoneurone α",
                          x: "L'axone α va du motoneurone α aux fibres extrafusales, qu'il fait contracter." },
                        { c: Encre.gamma, t: "axone γ", n: "Axone du motoneurone γ",
                          x: "L'axone γ va du motoneurone γ aux pôles contractiles des fibres intrafusales du fuseau." }
                    ]
                    Zone {
                        objectName: "cle" + index
                        schema: root
                        width: 120; height: 20
                        titre: modelData.n
                        texte: modelData.x
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            Rectangle { width: 26; height: 4; color: modelData.c; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: modelData.t; font.family: Encre.police; font.pixelSize: 13; color: Encre.texte }
                        }
                    }
                }
            }
        }

        Papier {
            x: 16; y: 412; width: 580; height: 300
            Ajuste {
                anchors.fill: parent
                anchors.margins: 6
                largeurDessin: 620; hauteurDessin: 330
                Item {
                    width: 620; height: 330
                    FuseauLegende {}
                    Zone {
                        objectName: "zoneCapsule"; schema: root
                        x: 98; y: 114; width: 424; height: 140; rond: true
                        titre: "Capsule"
                        texte: "Une capsule conjonctive enveloppe la partie centrale du fuseau et ses fibres " +
                               "intrafusales : c'est un récepteur encapsulé."
                    }
                    Zone {
                        objectName: "zoneSac"; schema: root
                        x: 18; y: 140; width: 584; height: 42
                        titre: "Fibres à sac nucléaire"
                        texte: "Les fibres à sac nucléaire (une dynamique, une statique) ont leurs noyaux groupés en " +
                               "amas à l'équateur et dépassent la capsule de part et d'autre."
                    }
                    Zone {
                        objectName: "zoneChaine"; schema: root
                        x: 178; y: 188; width: 264; height: 36
                        titre: "Fibres à chaîne nucléaire"
                        texte: "Les fibres à chaîne nucléaire, plus courtes et plus fines, ont leurs noyaux alignés en " +
                               "file à l'équateur."
                    }
                    Zone {
                        objectName: "zoneGammaG"; schema: root
                        x: 80; y: 40; width: 140; height: 90
                        titre: "Fibres γ (fusimotrices)"
                        texte: "Les fibres γ se terminent sur les pôles striés, contractiles, des fibres intrafusales : " +
                               "les γ dynamiques accroissent la sensibilité de la terminaison primaire à la vitesse, " +
                               "les γ statiques élèvent la décharge des deux terminaisons."
                    }
                    Zone {
                        objectName: "zoneGammaD"; schema: root
                        x: 420; y: 40; width: 130; height: 90
                        titre: "Fibres γ (fusimotrices)"
                        texte: "Les fibres γ se terminent sur les pôles striés, contractiles, des fibres intrafusales : " +
                               "les γ dynamiques accroissent la sensibilité de la terminaison primaire à la vitesse, " +
                               "les γ statiques élèvent la décharge des deux terminaisons."
                    }
                    Zone {
                        objectName: "zoneII"; schema: root
                        x: 352; y: 40; width: 62; height: 190
                        titre: "Terminaison secondaire (en bouquet) et fibre II"
                        texte: "La terminaison secondaire, en bouquet, se trouve à côté de l'équateur, surtout sur les " +
                               "fibres à chaîne ; sa fibre II signale surtout la longueur du muscle."
                    }
                    Zone {
                        objectName: "zoneIa"; schema: root
                        x: 284; y: 40; width: 54; height: 190
                        titre: "Terminaison primaire (annulo-spiralée) et fibre Ia"
                        texte: "La terminaison primaire s'enroule autour de l'équateur de toutes les fibres " +
                               "intrafusales ; sa fibre Ia signale la longueur et surtout la vitesse d'étirement."
                    }
                }
            }
        }

        Cadre {
            objectName: "panneauExplication"
            x: 612; y: 412; width: 396; height: 300
            Column {
                x: 16; y: 14
                width: parent.width - 32
                spacing: 10
                Text {
                    objectName: "titreExplication"
                    width: parent.width
                    text: root.montree ? root.montree.titre : "Explorer le schéma"
                    wrapMode: Text.WordWrap
                    font.family: Theme.policeSerif; font.pixelSize: 19; font.bold: true
                    color: Theme.voyantAllume
                }
                Texte {
                    objectName: "texteExplication"
                    width: parent.width
                    taille: 15.5
                    text: root.montree ? root.montree.texte
                        : "En haut, le muscle, son nerf et la moelle épinière en coupe : l'arc réflexe myotatique. " +
                          "En bas, un fuseau neuromusculaire agrandi.<br><br>Passez la souris sur une partie du " +
                          "dessin, ou sur une ligne de la légende des fibres, pour lire ce qu'elle fait."
                }
            }
        }
    }
}
