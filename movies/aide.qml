// Help: how to use the simulator (control panel, bench, keys and the "Ecran" menu, reading the
// screen), then a worksheet of guided exercises whose answers stay hidden until the reader asks.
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
    property int rubrique: 0
    property int exercice: 0
    // Answers the reader has revealed, one flag per exercise.
    property var revelees: []

    function reveler(n, oui) {
        var r = revelees.slice()
        r[n] = oui
        revelees = r
    }

    readonly property var rubriques: ["Le panneau de commande", "Le banc d'étirement", "Clavier et menu « Ecran »",
                                      "Lire l'écran", "Exercices"]

    readonly property var exercices: [
        { titre: "Ia et II pendant une rampe et un maintien",
          question: "Chat décérébré. Enregistrez une fibre Ia pendant une « Rampe rapide » jusqu'à 10 mm, " +
                    "un maintien de quelques secondes, puis « Relâcher ». Recommencez avec une fibre II. " +
                    "Comparez les deux décharges pendant la rampe, le maintien et le relâchement.",
          reponse: "La <b>fibre Ia</b> décharge très vite pendant la rampe, puis retombe pendant le maintien à " +
                   "une fréquence à peine plus élevée qu'au repos (7 impulsions par seconde à 10 mm, contre 5 au " +
                   "repos) ; pendant le relâchement rapide, elle se tait. Elle signale surtout la <b>vitesse</b> " +
                   "d'étirement : c'est la réponse dynamique de la terminaison primaire.<br>" +
                   "La <b>fibre II</b> accélère à mesure que le muscle s'allonge et garde sa fréquence pendant " +
                   "tout le maintien (25 impulsions par seconde à 10 mm) ; elle ralentit quand le muscle " +
                   "raccourcit. Elle signale surtout la <b>longueur</b> : c'est la réponse statique de la " +
                   "terminaison secondaire." },
        { titre: "Rampe lente, rampe rapide",
          question: "Fibre Ia, chat décérébré. Étirez jusqu'à 10 mm, une fois avec la « Rampe lente », une " +
                    "fois avec la « Rampe rapide ». Qu'est-ce qui change dans la décharge, et qu'est-ce qui ne " +
                    "change pas ?",
          reponse: "Pendant la rampe, la fréquence est d'autant plus haute que l'étirement est rapide : la " +
                   "terminaison primaire est sensible à la <b>vitesse</b>. Pendant le maintien, la fréquence ne " +
                   "dépend plus que de la longueur atteinte : elle est la même après les deux rampes." },
        { titre: "La fibre motrice du chat décérébré",
          question: "Chat décérébré, microélectrodes sur une fibre motrice. Comment la fibre répond-elle au " +
                    "repos, puis à un étirement maintenu ? Comparez sa fréquence avec la tension.",
          reponse: "Au repos, elle décharge déjà lentement (environ 2 impulsions par seconde pour 8 N) : c'est " +
                   "le tonus de la rigidité de décérébration. À l'étirement, sa fréquence monte avec un pic, " +
                   "puis redescend vers un niveau maintenu, exactement comme la tension : ce motoneurone α " +
                   "commande la contraction réflexe. Dans le simulateur, la fréquence vaut environ une impulsion " +
                   "par seconde pour 5 N de tension." },
        { titre: "La fibre motrice du chat démédullé",
          question: "Chat démédullé, fibre motrice. Que voit-on sur l'électroneurogramme quand on étire la " +
                    "patte ? Pourquoi ? Que font les fibres Ia et II de la même préparation ?",
          reponse: "Rien : la fibre motrice reste muette. La moelle épinière est détruite, aucun motoneurone ne " +
                   "peut plus être excité : l'<b>arc réflexe est interrompu</b>.<br>" +
                   "Les fibres Ia et II, elles, déchargent toujours à l'étirement : le fuseau et ses fibres " +
                   "afférentes sont intacts. Le message sensoriel part donc bien, mais plus aucun motoneurone ne " +
                   "peut y répondre. (Chez un animal réel, privé de l'activité des motoneurones γ, les fuseaux " +
                   "déchargeraient un peu moins que chez le chat décérébré ; le simulateur ne représente pas " +
                   "cette différence.)" },
        { titre: "Tension réflexe et tension passive",
          question: "Pour un même étirement maintenu de 10 mm, relevez la tension du chat décérébré puis celle " +
                    "du chat démédullé, ainsi que leurs tensions de repos. Que représente la différence ?",
          reponse: "Chat décérébré : 8 N au repos, environ 45 N à 10 mm maintenus (après un pic d'environ " +
                   "74 N). Chat démédullé : 0 N au repos et 20 N à 10 mm (2 N par millimètre), sans pic.<br>" +
                   "Chez le chat démédullé, seule l'élasticité du muscle résiste. Chez le chat décérébré s'y " +
                   "ajoute la <b>contraction réflexe</b> des fibres extrafusales, commandée par les motoneurones " +
                   "α qu'excitent les afférences des fuseaux : c'est le réflexe myotatique." },
        { titre: "Forcer la patte : la réaction d'allongement",
          question: "Chat décérébré. Étirez la patte, puis tenez « Forcer la patte » enfoncé une à deux " +
                    "secondes, et lâchez. Que devient la tension pendant que vous forcez ? Et quand vous lâchez ?",
          reponse: "En quelques dixièmes de seconde, la tension s'effondre jusqu'à environ 4 N : la résistance " +
                   "du muscle cède brusquement. C'est la <b>réaction d'allongement</b> décrite par Sherrington ; " +
                   "en clinique, on retrouve ce relâchement soudain dans la spasticité, sous le nom de phénomène " +
                   "« en lame de canif ». Les manuels français l'appellent aussi réflexe myotatique inverse et " +
                   "l'attribuent classiquement aux <b>organes tendineux de Golgi</b> (fibres Ib) ; des travaux " +
                   "chez le chat montrent que d'autres récepteurs musculaires y participent.<br>" +
                   "Quand vous lâchez, la tension revient, avec un nouveau pic." },
        { titre: "Mesurer une fréquence de décharge",
          question: "Comment mesurer sur l'écran la fréquence de décharge d'une fibre ? Quelle échelle " +
                    "temporelle choisir pour une décharge rapide ?",
          reponse: "Comptez les traits verticaux de l'électroneurogramme entre deux marques de seconde " +
                   "consécutives (les petits traits au bas des voies) : ce nombre est la fréquence, en " +
                   "impulsions par seconde.<br>" +
                   "L'écran place les potentiels d'action sur des colonnes de pixels entières : plus l'échelle " +
                   "est étroite, plus une fréquence élevée est arrondie (vers le haut), et l'échelle « Etroite » " +
                   "(40 pixels par seconde) ne peut pas séparer plus de 40 impulsions par seconde. Pour une " +
                   "décharge rapide, choisissez « Très large » (160 pixels par seconde)." }
    ]

    Scene {
        anchors.fill: parent

        BarreTitre {
            x: 0; y: 0; width: 1024; height: 54
            titre: "Expérience de Tobrel — aide"
            sousTitre: "Utiliser le simulateur, puis s'exercer"
        }
        Bouton {
            objectName: "quitterAide"
            x: 1024 - 12 - 110 - 10 - 140; y: 14
            width: 140; height: 28
            texte: "Quitter l'aide"
            onClicked: root.fscommand("quitter", "")
        }
        Bouton {
            objectName: "fermer"
            x: 1024 - width - 12; y: 14
            width: 110; height: 28
            texte: "Fermer"
            rouge: true
            onClicked: root.fscommand("fermer_xp", "")
        }

        Column {
            x: 20; y: 76
            width: 230
            spacing: 8
            Repeater {
                model: root.rubriques
                Bouton {
                    objectName: "rubrique" + index
                    width: 230; height: 34
                    texte: modelData
                    voyant: true
                    choisi: root.rubrique === index
                    onClicked: root.rubrique = index
                }
            }
            Item { width: 1; height: 14 }
            Legende {
                width: 230
                discret: true
                text: "Dans cette fenêtre, la touche Echap la ferme. Les touches de l'enregistrement agissent " +
                      "dans la fenêtre principale."
            }
        }

        Loader {
            objectName: "contenuRubrique"
            x: 272; y: 76
            width: 1024 - 272 - 20
            height: 720 - 76 - 16
            sourceComponent: [rubriquePanneau, rubriqueBanc, rubriqueClavier, rubriqueEcran, rubriqueExercices][root.rubrique]
        }
    }

    component Carte: Cadre {
        id: carte
        property string titre: ""
        property string texte: ""
        property real largeur: 350
        width: largeur
        height: colonneCarte.implicitHeight + 24
        Column {
            id: colonneCarte
            x: 12; y: 10
            width: carte.width - 24
            spacing: 6
            Text {
                width: parent.width
                text: carte.titre
                wrapMode: Text.WordWrap
                font.family: Theme.police; font.pixelSize: 15; font.bold: true
                color: Theme.voyantAllume
            }
            Texte { width: parent.width; text: carte.texte; taille: 14 }
        }
    }

    Component {
        id: rubriquePanneau
        Flow {
            spacing: 12
            Carte {
                titre: "Préparation"
                texte: "« Chat décérébré », « Chat démédullé » ou « Retirer le chat » installe la préparation " +
                       "sur le banc d'étirement. Changer de préparation arrête l'enregistrement et efface " +
                       "l'écran. Sans animal, rien n'est mesuré et l'enregistrement ne démarre pas."
            }
            Carte {
                titre: "Microélectrodes"
                texte: "« Sur une fibre Ia », « Sur une fibre II » ou « Sur une fibre motrice » choisit la fibre " +
                       "enregistrée sur la voie du haut ; l'étiquette de la voie la nomme. Au démarrage du " +
                       "programme, c'est une fibre II. Changer de fibre efface l'écran ; un enregistrement en cours " +
                       "reprend au bord gauche."
            }
            Carte {
                titre: "Enregistrement"
                texte: "« Démarrer » (Entrée) efface l'écran et lance le tracé au bord gauche. « Pause / " +
                       "Reprendre » (Espace) fige le tracé, puis le continue là où il s'était arrêté. « Arrêter » " +
                       "(Echap) arrête et efface l'écran."
            }
            Carte {
                titre: "Échelle temporelle"
                texte: "Vitesse du balayage : « Étroite » 40, « Normale » 80, « Large » 120, « Très large » 160 " +
                       "pixels par seconde. Changer d'échelle efface l'écran ; un enregistrement en cours continue " +
                       "au bord gauche, à la nouvelle vitesse."
            }
            Carte {
                titre: "Documents"
                texte: "« Présentation du dispositif », « Le fuseau neuromusculaire » (schéma et illustration " +
                       "d'une coupe) et « Aide ». Ils s'ouvrent en plein écran ; pendant ce temps, l'expérience et " +
                       "l'enregistrement continuent derrière."
            }
            Carte {
                titre: "Quitter"
                texte: "Ferme le simulateur (comme « Quitter » du menu « Fichier »)."
            }
        }
    }

    Component {
        id: rubriqueBanc
        Column {
            spacing: 12
            Carte {
                largeur: 712
                titre: "Étirer le muscle"
                texte: "Dans la scène de l'expérience, tirez le levier rouge ou le curseur, ou utilisez « − » " +
                       "et « + » : l'étirement va de 0 à 12 mm, par millimètre. Vous pouvez aussi choisir une " +
                       "longueur (« Rampe jusqu'à ») et lancer une « Rampe lente » ou une « Rampe rapide » ; " +
                       "« Maintien » arrête la rampe où elle en est, « Relâcher » ramène vite le muscle à sa " +
                       "longueur de repos."
            }
            Carte {
                largeur: 712
                titre: "Forcer la patte"
                texte: "Tant que vous tenez le bouton « Forcer la patte » enfoncé, la patte étirée est forcée ; " +
                       "lâchez le bouton pour la relâcher. Chez le chat décérébré, c'est ainsi qu'on observe la " +
                       "réaction d'allongement."
            }
            Carte {
                largeur: 712
                titre: "Lire la tension"
                texte: "Le capteur de force affiche la tension du muscle en newtons, mise à jour dix fois par " +
                       "seconde, que l'enregistrement soit lancé ou non. L'étirement et la tension ne sont tracés " +
                       "à l'écran que pendant l'enregistrement."
            }
        }
    }

    Component {
        id: rubriqueClavier
        Column {
            spacing: 12
            Carte {
                largeur: 712
                titre: "Touches de la fenêtre principale"
                texte: "<b>Entrée</b> : démarrer l'enregistrement (une nouvelle pression le relance au bord " +
                       "gauche).<br>" +
                       "<b>Echap</b> : arrêter l'enregistrement.<br>" +
                       "<b>Espace</b> : pause, puis reprise.<br>" +
                       "<b>F5</b> : redessiner l'écran (les trois voies)."
            }
            Carte {
                largeur: 712
                titre: "Menu « Ecran »"
                texte: "<b>Couleur de l'écran</b> : « noir » (au démarrage : étirement en rouge, tension en " +
                       "jaune, électroneurogramme en bleu-vert) ou « blanc » (tracés noirs). « blanc » s'applique " +
                       "aussitôt : l'écran est effacé. « noir » s'applique au prochain effacement de l'écran.<br>" +
                       "<b>Echelle temporelle</b> : « Etroite », « Normale » (au démarrage), « Large », « Très " +
                       "large » : 40, 80, 120 ou 160 pixels par seconde.<br>" +
                       "On y trouve aussi « Demarrer l'enregistrement », « Arrêter l'enregistrement » et « Pause / " +
                       "Reprendre », avec leurs touches."
            }
            Carte {
                largeur: 712
                titre: "Menu « Fichier »"
                texte: "« Quitter » ferme le simulateur."
            }
        }
    }

    Component {
        id: rubriqueEcran
        Item {
            Papier {
                id: papierEcran
                width: parent.width
                height: 300
                Oscillo {
                    x: 8; y: 8
                    width: parent.width - 16
                    hauteurVoie: 93
                    etirements: Modele.rampe(5, 8, 1, 24, 60)
                    fibre: "II"
                }
            }
            Legende {
                id: legendeEcran
                anchors.top: papierEcran.bottom
                anchors.topMargin: 4
                width: parent.width
                discret: true
                horizontalAlignment: Text.AlignHCenter
                text: "Fibre II, chat décérébré, écran noir, échelle « Normale » : rampe de 8 mm, maintien, " +
                      "relâchement (tracé du simulateur)."
            }
            Row {
                anchors.top: legendeEcran.bottom
                anchors.topMargin: 10
                spacing: 12
                Carte {
                    largeur: 250
                    titre: "Trois voies, de haut en bas"
                    texte: "<b>Électroneurogramme</b> de la fibre enregistrée : un trait vertical par " +
                           "potentiel d'action.<br>" +
                           "<b>Tension</b> : une graduation = 10 N (pointillés à 0, 10, 20… 50 N).<br>" +
                           "<b>Étirement</b>, en millimètres (étiquette « une graduation = 1 mm ») : les " +
                           "pointillés marquent 0, 2, 4, 6 et 8 mm.<br>" +
                           "Le zéro de chaque voie est aux trois quarts de sa hauteur."
                }
                Carte {
                    largeur: 220
                    titre: "Le temps"
                    texte: "Le tracé avance de gauche à droite, d'un pas tous les dixièmes de seconde. Les " +
                           "petits traits au bas des voies marquent les secondes. Au bord droit, l'écran " +
                           "s'efface et le tracé repart à gauche."
                }
                Carte {
                    largeur: 218
                    titre: "La fréquence"
                    texte: "Comptez les potentiels d'action entre deux marques de seconde : c'est la " +
                           "fréquence de décharge, en impulsions par seconde. Pour une décharge rapide, " +
                           "choisissez une échelle large (voir l'exercice 7)."
                }
            }
        }
    }

    Component {
        id: rubriqueExercices
        Item {
            Row {
                id: numeros
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Exercice"
                    rightPadding: 4
                    font.family: Theme.police; font.pixelSize: 15
                    color: Theme.gravure
                }
                Repeater {
                    model: root.exercices.length
                    Bouton {
                        objectName: "exercice" + (index + 1)
                        width: 44; height: 32
                        texte: String(index + 1)
                        choisi: root.exercice === index
                        onClicked: root.exercice = index
                    }
                }
            }
            Cadre {
                anchors.top: numeros.bottom
                anchors.topMargin: 14
                width: parent.width
                height: parent.height - y
                Column {
                    x: 20; y: 16
                    width: parent.width - 40
                    spacing: 14
                    Text {
                        objectName: "titreExercice"
                        width: parent.width
                        text: (root.exercice + 1) + ". " + root.exercices[root.exercice].titre
                        wrapMode: Text.WordWrap
                        font.family: Theme.policeSerif; font.pixelSize: 21; font.bold: true
                        color: Theme.voyantAllume
                    }
                    Texte {
                        objectName: "question"
                        width: parent.width
                        text: root.exercices[root.exercice].question
                        taille: 16
                    }
                    Bouton {
                        objectName: "voirReponse"
                        width: 220; height: 32
                        readonly property bool ouverte: root.revelees[root.exercice] === true
                        texte: ouverte ? "Masquer la réponse" : "Voir la réponse"
                        onClicked: root.reveler(root.exercice, !ouverte)
                    }
                    Rectangle {
                        objectName: "cadreReponse"
                        width: parent.width
                        height: reponse.implicitHeight + 24
                        visible: root.revelees[root.exercice] === true
                        radius: 6
                        color: Theme.facadeClaire
                        border.color: Theme.voyantAllume
                        Texte {
                            id: reponse
                            objectName: "reponse"
                            x: 12; y: 12
                            width: parent.width - 24
                            text: root.exercices[root.exercice].reponse
                            taille: 15.5
                        }
                    }
                }
            }
        }
    }
}
