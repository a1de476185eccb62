// Presentation of the set-up: illustrated pages turned by the reader. While the scene is stopped it
// stays where the reader put it (the first page after loading); while it plays, the pages turn by
// themselves and stop at the last one.
import QtQuick
import "commun"
import "documents"
import "documents/modele.js" as Modele

Item {
    id: root
    width: 1024
    height: 743

    signal fscommand(string command, string args)
    property bool playing: false
    property int page: 0
    readonly property int nombrePages: pages.length
    // Reading time of a page while playing.
    property int dureePage: 20000

    function allerA(n) {
        page = Math.max(0, Math.min(nombrePages - 1, n))
    }

    Timer {
        interval: root.dureePage
        repeat: true
        running: root.playing && root.page < root.nombrePages - 1
        onTriggered: root.allerA(root.page + 1)
    }

    readonly property var pages: [pageQuestion, pagePreparation, pageNerf, pageFuseau, pageElectrodes,
                                  pageDispositif, pageEcran, pageExperiences, pageSources]

    Scene {
        anchors.fill: parent

        BarreTitre {
            x: 0; y: 0; width: 1024; height: 54
            titre: "Expérience de Tobrel — présentation du dispositif"
            sousTitre: "Le réflexe myotatique chez le chat"
        }
        Bouton {
            objectName: "fermer"
            x: 1024 - width - 12; y: 14
            width: 110; height: 28
            texte: "Fermer"
            rouge: true
            onClicked: root.fscommand("fermer_xp", "")
        }

        Loader {
            id: contenu
            objectName: "contenuPage"
            x: 28; y: 72
            width: 1024 - 56
            height: 720 - 72 - 62
            sourceComponent: root.pages[root.page]
        }

        Rectangle { x: 0; y: 720 - 54; width: 1024; height: 1; color: Theme.filet }
        Bouton {
            objectName: "precedent"
            x: 28; y: 720 - 42; width: 150; height: 30
            texte: "◀  Précédent"
            enabled: root.page > 0
            onClicked: root.allerA(root.page - 1)
        }
        Indicateur {
            objectName: "indicateur"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 720 - 36
            nombre: root.nombrePages
            courant: root.page
            onChoisi: function (index) { root.allerA(index) }
        }
        Bouton {
            objectName: "suivant"
            x: 1024 - 28 - width; y: 720 - 42; width: 150; height: 30
            texte: "Suivant  ▶"
            enabled: root.page < root.nombrePages - 1
            onClicked: root.allerA(root.page + 1)
        }
    }

    Component {
        id: pageQuestion
        PageDoc {
            titre: "Comment un muscle résiste-t-il à son propre étirement ?"
            texte: "Étirez un muscle extenseur de la patte postérieure d'un chat décérébré : il ne se laisse pas " +
                   "allonger comme un simple ressort. Il se contracte, et sa tension monte bien au-delà de ce que " +
                   "donnerait sa seule élasticité. C'est le <b>réflexe myotatique</b> (réflexe d'étirement), " +
                   "étudié par Sherrington à la fin du XIXᵉ siècle.<br><br>" +
                   "Le capteur de ce réflexe est dans le muscle lui-même : le <b>fuseau neuromusculaire</b>. " +
                   "Il renseigne la moelle épinière sur la longueur du muscle et sur sa vitesse d'allongement ; " +
                   "la moelle renvoie l'ordre de contraction par les <b>motoneurones α</b>.<br><br>" +
                   "Dans cette expérience simulée, vous étirez la patte, vous mesurez la tension du muscle et " +
                   "vous enregistrez l'activité d'une seule fibre nerveuse."
            legende: "Étirement de 10 mm maintenu 4 secondes : tension calculée par le simulateur pour les deux préparations."
            largeurDessin: 560; hauteurDessin: 380
            Courbes {}
        }
    }

    Component {
        id: pagePreparation
        PageDoc {
            titre: "La préparation"
            largeurTexte: 470
            texte: "<b>Chat décérébré.</b> Le tronc cérébral est sectionné entre les tubercules quadrijumeaux " +
                   "supérieurs et inférieurs. Les centres situés en avant de la section ne contrôlent plus la " +
                   "moelle ; les voies vestibulospinales et réticulospinales, qui facilitent les motoneurones " +
                   "des extenseurs, agissent sans contrepoids. Les muscles antigravitaires deviennent rigides " +
                   "(<b>rigidité de décérébration</b>) et leurs réflexes d'étirement sont exagérés. Cette " +
                   "rigidité disparaît quand on coupe les racines dorsales : elle dépend des afférences des " +
                   "fuseaux (rigidité « gamma »).<br><br>" +
                   "<b>Chat démédullé.</b> La moelle épinière a été détruite (démédullation) : " +
                   "l'<b>arc réflexe est interrompu</b>. Les récepteurs du muscle et leurs fibres afférentes " +
                   "fonctionnent encore, si bien que les fibres Ia et II déchargent à l'étirement, mais aucun " +
                   "motoneurone ne répond : la fibre motrice reste muette et le capteur ne mesure plus que la " +
                   "tension élastique passive du muscle.<br>" +
                   "Ce n'est pas une simple section de la moelle, avec son « choc spinal » (réflexes déprimés " +
                   "puis revenus) : sans moelle, aucun réflexe spinal n'est possible.<br><br>" +
                   "Sans animal, le banc est vide et rien n'est enregistré."
            largeurDessin: 520; hauteurDessin: 400
            Preparations {}
        }
    }

    Component {
        id: pageNerf
        PageDoc {
            titre: "Le muscle et son nerf"
            dessous: true
            texte: "Le nerf du muscle est <b>mixte</b>.<br>" +
                   "• Ses fibres <b>afférentes</b> (sensitives) ont leur corps cellulaire dans le ganglion spinal " +
                   "et entrent dans la moelle par la <b>racine dorsale</b> : fibres <b>Ia</b> (terminaisons " +
                   "primaires des fuseaux), <b>II</b> (terminaisons secondaires), <b>Ib</b> (organes tendineux " +
                   "de Golgi).<br>" +
                   "• Ses fibres <b>efférentes</b> (motrices) sortent par la <b>racine ventrale</b> : axones des " +
                   "motoneurones <b>α</b>, qui font contracter les fibres extrafusales, celles qui produisent la " +
                   "force, et axones des motoneurones <b>γ</b>, destinés aux fibres intrafusales des fuseaux.<br>" +
                   "Chaque fibre Ia fait synapse directement sur les motoneurones α du muscle dont elle vient : " +
                   "le réflexe myotatique est <b>monosynaptique</b>. Par un interneurone inhibiteur, elle inhibe " +
                   "aussi les motoneurones des muscles antagonistes (innervation réciproque, non dessinée)."
            legende: "Moelle épinière en coupe transversale, face dorsale en haut."
            largeurDessin: 1000; hauteurDessin: 400
            ArcReflexe { cle: true; tailleLegende: 15 }
        }
    }

    Component {
        id: pageFuseau
        PageDoc {
            titre: "Le fuseau neuromusculaire"
            largeurTexte: 400
            texte: "Récepteur encapsulé de quelques millimètres de long, le fuseau est couché <b>en parallèle</b> " +
                   "avec les fibres extrafusales : quand le muscle s'allonge, il s'allonge aussi. Sa capsule " +
                   "contient des fibres musculaires <b>intrafusales</b> : fibres à <b>sac nucléaire</b> (noyaux " +
                   "groupés à l'équateur ; une dynamique, une statique) et fibres à <b>chaîne nucléaire</b> " +
                   "(noyaux en file).<br>" +
                   "• La <b>terminaison primaire</b> (annulo-spiralée) s'enroule autour de l'équateur de chaque " +
                   "fibre intrafusale ; sa fibre <b>Ia</b> signale la longueur et surtout la <b>vitesse</b> " +
                   "d'étirement, et peut se taire net quand le muscle étiré est relâché.<br>" +
                   "• La <b>terminaison secondaire</b> (en bouquet) est à côté de l'équateur, surtout sur les " +
                   "fibres à chaîne ; sa fibre <b>II</b> signale surtout la <b>longueur</b>, avec une décharge " +
                   "plus régulière.<br>" +
                   "• Les fibres <b>γ</b> innervent les pôles striés, contractiles, des fibres intrafusales et " +
                   "règlent la sensibilité du fuseau.<br>" +
                   "L'<b>organe tendineux de Golgi</b>, lui, est <b>en série</b> avec le muscle : il signale sa " +
                   "tension (fibres Ib)."
            legende: "Fuseau agrandi, vu en long (schéma, proportions non respectées)."
            largeurDessin: 620; hauteurDessin: 330
            FuseauLegende {}
        }
    }

    Component {
        id: pageElectrodes
        PageDoc {
            titre: "Où placer les microélectrodes"
            dessous: true
            texte: "On enregistre l'activité d'<b>une seule fibre</b> nerveuse.<br>" +
                   "• <b>Fibre Ia ou fibre II</b> : on divise la <b>racine dorsale</b>, entre le ganglion spinal " +
                   "et la moelle, en filaments de plus en plus fins, jusqu'à ce qu'un filament ne contienne plus " +
                   "qu'une fibre active venant d'un fuseau du muscle. Sa vitesse de conduction et sa réponse à " +
                   "l'étirement disent s'il s'agit d'une fibre Ia ou II.<br>" +
                   "• <b>Fibre motrice</b> : de même, dans un filament de <b>racine ventrale</b>, on recueille " +
                   "l'axone d'un motoneurone α du muscle.<br>" +
                   "Chaque potentiel d'action de la fibre s'inscrit à l'écran comme un trait vertical : c'est " +
                   "l'<b>électroneurogramme</b>. Tous les potentiels d'action d'une fibre ont la même " +
                   "amplitude (loi du tout ou rien) : l'information est dans leur <b>fréquence</b>, en " +
                   "impulsions par seconde."
            largeurDessin: 1000; hauteurDessin: 400
            Item {
                width: 1000; height: 400
                ArcReflexe { electrodes: true; tailleLegende: 15 }
                Etiquette { ax: 830; ay: 26; cote: "d"; texte: "<b>microélectrode</b> : fibre Ia ou II"; taille: 15; largeurMax: 165; fleche: true; px: 792; py: 36 }
                Etiquette { ax: 690; ay: 384; cote: "d"; texte: "<b>microélectrode</b> : fibre motrice"; taille: 15; largeurMax: 300; fleche: true; px: 648; py: 352 }
            }
        }
    }

    Component {
        id: pageDispositif
        PageDoc {
            titre: "Étirer le muscle, mesurer sa tension"
            largeurTexte: 400
            texte: "Le tendon du muscle est relié à un dispositif qui l'allonge d'une longueur connue : " +
                   "l'<b>étirement</b>, en millimètres, compté à partir de la longueur de repos. Entre le " +
                   "tendon et le dispositif, un <b>capteur de force</b> mesure la <b>tension</b> du muscle, en " +
                   "newtons.<br><br>" +
                   "Dans le simulateur, vous étirez la patte dans la scène de l'expérience. L'étirement est lu " +
                   "dix fois par seconde ; la tension est calculée à chaque fois, affichée dans la scène et " +
                   "tracée à l'écran.<br><br>" +
                   "Repères du simulateur : au repos, le chat décérébré a une tension de 8 N, due au tonus de sa rigidité ; " +
                   "le chat démédullé a une tension nulle au repos, qui augmente de 2 N par millimètre " +
                   "d'étirement."
            largeurDessin: 560; hauteurDessin: 360
            Dispositif {}
        }
    }

    Component {
        id: pageEcran
        PageDoc {
            titre: "L'écran : trois voies"
            largeurTexte: 380
            texte: "De haut en bas :<br>" +
                   "• <b>Électroneurogramme</b> de la fibre enregistrée : un trait vertical par potentiel " +
                   "d'action.<br>" +
                   "• <b>Tension</b> du muscle : une graduation = 10 N ; les lignes pointillées marquent 0, 10, " +
                   "20, 30, 40 et 50 N.<br>" +
                   "• <b>Étirement</b> du muscle, en millimètres (étiquette « une graduation = 1 mm ») ; ses " +
                   "lignes pointillées marquent 0, 2, 4, 6 et 8 mm.<br><br>" +
                   "Le zéro de chaque voie est aux trois quarts de sa hauteur. Le tracé avance de gauche à " +
                   "droite ; les petits traits verticaux en bas des voies marquent les <b>secondes</b> (une " +
                   "marque par seconde). Au bord droit, l'écran s'efface et le tracé repart à gauche."
            legende: "Fibre Ia, chat décérébré : étirement de 8 mm en 0,8 s, maintenu, puis relâché (tracé du simulateur)."
            largeurDessin: 560; hauteurDessin: 376
            Oscillo {
                hauteurVoie: 122
                etirements: Modele.rampe(6, 8, 1, 28, 30)
                fibre: "Ia"
            }
        }
    }

    Component {
        id: pageExperiences
        Item {
            Text {
                id: titreExp
                width: parent.width
                text: "Trois expériences à faire"
                font.family: Theme.policeSerif
                font.pixelSize: 23
                font.bold: true
                color: Theme.voyantAllume
            }
            Row {
                anchors.top: titreExp.bottom
                anchors.topMargin: 16
                spacing: 18
                Repeater {
                    model: [
                        { n: "1", t: "Ia et II : vitesse ou longueur ?",
                          x: "<b>Chat décérébré</b>, microélectrodes sur une <b>fibre Ia</b>. Démarrez " +
                             "l'enregistrement, lancez une « Rampe rapide » jusqu'à 10 mm, laissez l'étirement " +
                             "maintenu quelques secondes, puis « Relâcher ».<br><br>Recommencez avec une " +
                             "<b>fibre II</b>, puis avec une « Rampe lente ».<br><br>" +
                             "<i>Laquelle des deux fibres signale la vitesse d'étirement ? Laquelle signale la " +
                             "longueur ? Que fait chacune au relâchement ?</i>" },
                        { n: "2", t: "Le réflexe a-t-il besoin de la moelle ?",
                          x: "Microélectrodes sur une <b>fibre motrice</b>. Faites le même étirement chez le " +
                             "<b>chat décérébré</b>, puis chez le <b>chat démédullé</b>.<br><br>" +
                             "Comparez la décharge motrice et la tension, au repos et pendant l'étirement. " +
                             "Enregistrez aussi une fibre Ia chez le chat démédullé.<br><br>" +
                             "<i>Qu'est-ce qui disparaît sans moelle ? Qu'est-ce qui reste ?</i>" },
                        { n: "3", t: "Forcer la patte étirée",
                          x: "<b>Chat décérébré</b>. Étirez la patte de quelques millimètres, puis tenez le " +
                             "bouton « Forcer la patte » enfoncé une à deux secondes, et lâchez-le.<br><br>" +
                             "Suivez la tension pendant que vous forcez la patte, puis au moment où vous la lâchez.<br><br>" +
                             "<i>La résistance du muscle tient-elle ? Que se passe-t-il quand vous lâchez ?</i>" }
                    ]
                    Cadre {
                        width: (1024 - 56 - 36) / 3
                        height: carte.implicitHeight + 32
                        Column {
                            id: carte
                            anchors.fill: parent
                            anchors.margins: 16
                            spacing: 12
                            Row {
                                spacing: 12
                                Rectangle {
                                    width: 40; height: 40; radius: 20
                                    color: Theme.voyantAllume
                                    Text {
                                        anchors.centerIn: parent
                                        text: modelData.n
                                        font.family: Theme.policeSerif; font.pixelSize: 22; font.bold: true
                                        color: Theme.toucheTexte
                                    }
                                }
                                Text {
                                    width: (1024 - 56 - 36) / 3 - 32 - 52
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.t
                                    wrapMode: Text.WordWrap
                                    font.family: Theme.police; font.pixelSize: 17; font.bold: true
                                    color: Theme.gravure
                                }
                            }
                            Texte {
                                width: parent.width
                                text: modelData.x
                                taille: 15
                            }
                        }
                    }
                }
            }
            Legende {
                anchors.bottom: parent.bottom
                width: parent.width
                text: "Les réponses, et d'autres exercices, sont dans l'aide, que l'on ouvre depuis le panneau de commande."
                discret: true
            }
        }
    }

    Component {
        id: pageSources
        Item {
            Text {
                id: titreSrc
                text: "Sources"
                font.family: Theme.policeSerif
                font.pixelSize: 23
                font.bold: true
                color: Theme.voyantAllume
            }
            Texte {
                anchors.top: titreSrc.bottom
                anchors.topMargin: 16
                width: parent.width
                taille: 15.5
                text: "• Sherrington C. S. — <i>Decerebrate rigidity, and reflex coordination of movements</i>. " +
                      "Journal of Physiology, 1898.<br>" +
                      "• Sherrington C. S. — Notes <i>On reciprocal innervation of antagonistic muscles</i>. " +
                      "Proceedings of the Royal Society B, 1908.<br>" +
                      "• Matthews P. B. C. — <i>Mammalian muscle receptors and their central actions</i>. 1972.<br>" +
                      "• Burke D., Knowles L., Andrews C., Ashby P. — Travaux sur le phénomène « en lame de " +
                      "canif », 1972.<br>" +
                      "• Cleland C. L., Rymer W. Z. — Travaux sur la réaction d'allongement chez le chat, 1990.<br>" +
                      "• Kandel E. R. et al. — <i>Principles of Neural Science</i>, chapitre des réflexes " +
                      "spinaux.<br>" +
                      "• Purves D. et al. — <i>Neuroscience</i>.<br><br>" +
                      "Les textes et les dessins de ces documents ont été rédigés et dessinés pour ce simulateur. " +
                      "Les courbes et les valeurs chiffrées (tensions, fréquences) sont celles que calcule son " +
                      "modèle : elles ont l'allure des résultats expérimentaux, pas leur précision."
            }
        }
    }
}
