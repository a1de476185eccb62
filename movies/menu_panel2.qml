// Control panel of the experiment: the right column of the main window. Each key sends one command
// word with empty args; the panel lights the current choice of each group from what it sent itself.
// It takes no keyboard focus and accepts no key, so Enter, Space, Esc and F5 reach the window.
import QtQuick
import QtQuick.Layouts
import "commun"

Item {
    id: root
    signal fscommand(string command, string args)
    property bool playing: false

    // Current choices, as the window starts: decerebrate cat, fibre II, normal time scale. The panel
    // sets them from what it sends; the program may also write them (a word of the group) when a
    // choice is made elsewhere, e.g. the time scale from the menu bar.
    property string preparation: "utiliser_chat_decerebre"
    property string fibre: "fibreII"
    property string echelle: "echelle2"

    // Explanation shown under a group: the hovered key's, else the current choice's.
    property string survol: ""
    property string groupeSurvol: ""

    readonly property real u: Theme.echelle(width, height, 341, 748)
    implicitWidth: 341
    implicitHeight: 748

    readonly property var aides: ({
        "retirer_chat": "Le banc reste vide : rien n'est mesuré ni enregistré.",
        "utiliser_chat_decerebre": "Tronc cérébral sectionné : les extenseurs sont rigides, le réflexe myotatique est fort.",
        "utiliser_chat_demedulle": "Moelle détruite : plus de réflexe, la tension est seulement élastique.",
        "fibreIa": "Terminaison primaire du fuseau : sensible à la longueur et surtout à la vitesse d'étirement.",
        "fibreII": "Terminaison secondaire du fuseau : renseigne surtout sur la longueur du muscle.",
        "fibreM": "Axone d'un motoneurone alpha : sa décharge commande la contraction réflexe.",
        "startrecord": "Efface l'écran et lance un nouveau balayage.",
        "pauserecord": "Fige le tracé, puis le reprend là où il s'était arrêté.",
        "stoprecord": "Arrête l'enregistrement et efface l'écran.",
        "echelle1": "Une seconde sur 40 pixels : balayage lent, plusieurs essais tiennent sur un écran.",
        "echelle2": "Une seconde sur 80 pixels : le balayage habituel.",
        "echelle3": "Une seconde sur 120 pixels : une rampe s'étale mieux.",
        "echelle4": "Une seconde sur 160 pixels : balayage rapide, le détail des décharges.",
        "presenter_dispositif": "Visite guidée de l'expérience.",
        "aide": "Comment se servir du simulateur.",
        "plus_fuseau": "En savoir plus sur le fuseau neuromusculaire et ses terminaisons.",
        "quitter": "Fermer le simulateur."
    })
    readonly property var noms: ({
        "retirer_chat": "aucune",
        "utiliser_chat_decerebre": "chat décérébré",
        "utiliser_chat_demedulle": "chat démédullé",
        "fibreIa": "fibre Ia",
        "fibreII": "fibre II",
        "fibreM": "fibre motrice",
        "echelle1": "étroite",
        "echelle2": "normale",
        "echelle3": "large",
        "echelle4": "très large"
    })

    function envoyer(mot) {
        if (mot.startsWith("utiliser_chat") || mot === "retirer_chat")
            preparation = mot
        else if (mot.startsWith("fibre"))
            fibre = mot
        else if (mot.startsWith("echelle"))
            echelle = mot
        fscommand(mot, "")
    }
    function aideDe(groupe, courant) {
        return (groupeSurvol === groupe && survol !== "" ? aides[survol] : aides[courant]) || ""
    }

    // One key of the panel; its objectName is the word it sends.
    component Touche: Bouton {
        id: touche
        property string groupe: ""
        objectName: mot
        property string mot: ""
        u: root.u
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.px(root.u, 23)
        taille: Theme.tailleTexte - 0.5
        onClicked: root.envoyer(mot)
        onHoveredChanged: {
            if (hovered) {
                root.survol = mot
                root.groupeSurvol = groupe
            } else if (root.survol === mot) {
                root.survol = ""
                root.groupeSurvol = ""
            }
        }
    }
    component Aide: Legende {
        u: root.u
        discret: true
        Layout.fillWidth: true
        lineHeight: 1.0
        Layout.preferredHeight: Theme.px(root.u, 27)
        verticalAlignment: Text.AlignTop
        elide: Text.ElideRight
        maximumLineCount: 2
    }

    Fond {}

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.px(root.u, 5)
        spacing: Theme.px(root.u, 5)

        BarreTitre {
            u: root.u
            Layout.fillWidth: true
            titre: "Expérience de Tobrel"
            sousTitre: "Réflexe myotatique chez le chat"
            avecVoyant: false
        }

        Groupe {
            objectName: "groupePreparation"
            u: root.u
            Layout.fillWidth: true
            titre: "Préparation"
            etat: root.noms[root.preparation] || ""
            espacement: 3
            marge: 6
            Touche { groupe: "prep"; mot: "utiliser_chat_decerebre"; texte: "Chat décérébré"; voyant: true; choisi: root.preparation === mot }
            Touche { groupe: "prep"; mot: "utiliser_chat_demedulle"; texte: "Chat démédullé"; voyant: true; choisi: root.preparation === mot }
            Touche { groupe: "prep"; mot: "retirer_chat"; texte: "Retirer le chat"; voyant: true; choisi: root.preparation === mot }
            Aide { objectName: "aidePreparation"; text: root.aideDe("prep", root.preparation) }
        }

        Groupe {
            objectName: "groupeFibre"
            u: root.u
            Layout.fillWidth: true
            titre: "Microélectrodes"
            etat: root.noms[root.fibre] || ""
            espacement: 3
            marge: 6
            Touche { groupe: "fibre"; mot: "fibreIa"; texte: "Sur une fibre Ia"; voyant: true; choisi: root.fibre === mot }
            Touche { groupe: "fibre"; mot: "fibreII"; texte: "Sur une fibre II"; voyant: true; choisi: root.fibre === mot }
            Touche { groupe: "fibre"; mot: "fibreM"; texte: "Sur une fibre motrice"; voyant: true; choisi: root.fibre === mot }
            Aide { objectName: "aideFibre"; text: root.aideDe("fibre", root.fibre) }
        }

        Groupe {
            objectName: "groupeEnregistrement"
            u: root.u
            Layout.fillWidth: true
            titre: "Enregistrement"
            espacement: 3
            marge: 6
            Touche { groupe: "rec"; mot: "startrecord"; texte: "Démarrer"; touche: "Entrée" }
            Touche { groupe: "rec"; mot: "pauserecord"; texte: "Pause / Reprendre"; touche: "Espace" }
            Touche { groupe: "rec"; mot: "stoprecord"; texte: "Arrêter"; touche: "Échap" }
            Aide {
                text: root.groupeSurvol === "rec" && root.survol !== "" ? root.aides[root.survol]
                      : "Les touches du clavier font de même."
            }
        }

        Groupe {
            objectName: "groupeEchelle"
            u: root.u
            Layout.fillWidth: true
            titre: "Échelle temporelle"
            etat: root.noms[root.echelle] || ""
            espacement: 3
            marge: 6
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: Theme.px(root.u, 3)
                columnSpacing: Theme.px(root.u, 3)
                Touche { groupe: "ech"; mot: "echelle1"; texte: "Étroite"; voyant: true; choisi: root.echelle === mot }
                Touche { groupe: "ech"; mot: "echelle2"; texte: "Normale"; voyant: true; choisi: root.echelle === mot }
                Touche { groupe: "ech"; mot: "echelle3"; texte: "Large"; voyant: true; choisi: root.echelle === mot }
                Touche { groupe: "ech"; mot: "echelle4"; texte: "Très large"; voyant: true; choisi: root.echelle === mot }
            }
            Aide { objectName: "aideEchelle"; text: root.aideDe("ech", root.echelle) }
        }

        Groupe {
            u: root.u
            Layout.fillWidth: true
            titre: "Documents"
            espacement: 3
            marge: 6
            Touche { groupe: "doc"; mot: "presenter_dispositif"; texte: "Présentation du dispositif" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.px(root.u, 3)
                Touche { groupe: "doc"; mot: "plus_fuseau"; texte: "Le fuseau neuromusculaire"; Layout.preferredWidth: 2 }
                Touche { groupe: "doc"; mot: "aide"; texte: "Aide"; Layout.preferredWidth: 1 }
            }
            Aide {
                text: root.groupeSurvol === "doc" && root.survol !== "" ? root.aides[root.survol]
                      : "S'ouvrent en plein écran ; on y revient ensuite."
            }
        }

        Item { Layout.fillHeight: true }

        Touche {
            groupe: "fin"
            mot: "quitter"
            texte: "Quitter"
            rouge: true
            Layout.preferredHeight: Theme.px(root.u, 27)
        }
    }
}
