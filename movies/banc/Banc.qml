// Banc: the whole stretch-bench scene (title, drawing, controls, caption), shared by the bench
// scenes. The scene's root owns the variables: it gives `etirement` and `tension` here and applies
// what comes back.
//   preparation: "decerebre", "demedulle" or "vide"; etirement (mm, 0-12); tension (text);
//   signal demandeEtirement(int mm): the student set a new stretch; signal commande(string mot):
//   a command word for the program ("pattetiree", "pattelachee").
import QtQuick
import QtQuick.Layouts
import "../commun"

Item {
    id: banc
    property string preparation: "decerebre"
    property int etirement: 0
    property string tension: ""
    signal demandeEtirement(int mm)
    signal commande(string mot)

    readonly property bool animal: preparation !== "vide"
    readonly property real u: Theme.echelle(width, height, 682, 374)

    // Ramp: one whole mm per step toward `cible`; a fast ramp steps more often than a slow one.
    readonly property int etirementMax: 12
    property int cible: 10
    property string rampe: ""              // "", "lente", "rapide", "relache"
    readonly property var pasRampe: ({ "lente": 400, "rapide": 50, "relache": 50 })
    property bool patteForcee: false

    function fixer(mm) {
        const v = Math.max(0, Math.min(etirementMax, Math.round(mm)))
        if (v !== etirement)
            demandeEtirement(v)
    }
    function lancer(sorte) {
        rampe = sorte
        minuterie.restart()
        // Show the first step at once, as a motor would start moving.
        avancer()
    }
    function arreter() {
        rampe = ""
        minuterie.stop()
    }
    function avancer() {
        const but = rampe === "relache" ? 0 : cible
        if (etirement === but) {
            arreter()
            return
        }
        fixer(etirement + (but > etirement ? 1 : -1))
        if (etirement === but)
            arreter()
    }
    function forcer(tenu) {
        if (tenu === patteForcee || !animal)
            return
        patteForcee = tenu
        commande(tenu ? "pattetiree" : "pattelachee")
    }

    Timer {
        id: minuterie
        interval: banc.pasRampe[banc.rampe] || 400
        repeat: true
        running: false
        onTriggered: banc.avancer()
    }

    Fond {}

    readonly property var titres: ({
        "decerebre": "Chat décérébré",
        "demedulle": "Chat démédullé",
        "vide": "Banc d'étirement sans animal"
    })
    readonly property var sousTitres: ({
        "decerebre": "Préparation de Sherrington : réflexe myotatique exagéré",
        "demedulle": "Moelle épinière détruite : aucun réflexe",
        "vide": "Aucune préparation n'est installée"
    })
    readonly property var notes: ({
        "decerebre": "Le tronc cérébral a été sectionné entre les tubercules quadrijumeaux. "
                     + "Libérés, les muscles extenseurs sont rigides : le moindre étirement déclenche "
                     + "une forte contraction réflexe.",
        "demedulle": "La moelle épinière a été détruite : l'arc réflexe est interrompu. "
                     + "Les fuseaux déchargent encore, mais aucun motoneurone ne répond ; "
                     + "la tension mesurée est purement passive, élastique.",
        "vide": ""
    })
    readonly property string consigne: {
        if (!animal)
            return "Sans animal, le capteur ne mesure rien et l'enregistrement ne démarre pas."
        if (patteForcee)
            return preparation === "decerebre"
                    ? "Patte forcée : la résistance cède d'un coup (réaction d'allongement, attribuée classiquement aux organes tendineux de Golgi). Relâchez : la tension revient."
                    : "Patte forcée : sans moelle, rien ne cède ni ne revient ; seule l'élasticité du muscle compte."
        if (rampe === "lente" || rampe === "rapide")
            return "Rampe " + rampe + " jusqu'à " + cible + " mm : suivez la décharge de la fibre pendant le mouvement."
        if (rampe === "relache")
            return "Relâchement : une fibre Ia se tait pendant que le muscle raccourcit."
        if (etirement === 0)
            return "Tirez le levier rouge (ou le curseur) pour étirer le muscle, ou lancez une rampe ; démarrez l'enregistrement pour voir les tracés."
        return preparation === "decerebre"
                ? "Comparez une rampe lente et une rampe rapide, puis maintenez « Forcer la patte » pendant l'étirement."
                : "Comparez avec le chat décérébré : ici la tension suit simplement l'étirement, 2 N par mm."
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.px(banc.u, 4)
        spacing: Theme.px(banc.u, 4)

        BarreTitre {
            objectName: "titreBanc"
            u: banc.u
            Layout.fillWidth: true
            titre: banc.titres[banc.preparation] || ""
            sousTitre: banc.sousTitres[banc.preparation] || ""
            allume: banc.patteForcee
            avecVoyant: banc.animal
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.px(banc.u, 4)

            // The drawing keeps its proportions and is scaled as a whole.
            Item {
                id: zoneDessin
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                Rectangle {
                    anchors.fill: parent
                    color: Theme.mur
                    radius: Theme.px(banc.u, 3)
                }
                // The bench top runs under the whole zone, whatever its proportions.
                Rectangle {
                    x: 0
                    y: dessin.y + 270 * dessin.k
                    width: parent.width
                    height: parent.height - y
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.paillasseClaire }
                        GradientStop { position: 0.15; color: Theme.paillasse }
                        GradientStop { position: 1; color: Qt.darker(Theme.paillasse, 1.3) }
                    }
                }
                Dessin {
                    id: dessin
                    objectName: "dessin"
                    readonly property real k: Math.min(zoneDessin.width / width, zoneDessin.height / height)
                    transformOrigin: Item.TopLeft
                    scale: k
                    x: Math.round((zoneDessin.width - width * k) / 2)
                    y: Math.round((zoneDessin.height - height * k) / 2)
                    preparation: banc.preparation
                    etirement: banc.etirement
                    tension: banc.tension
                    patteForcee: banc.patteForcee
                    onGlisse: mm => banc.fixer(mm)
                    onSaisie: tenu => { if (tenu) banc.arreter() }
                }
                // What was done to the animal, on a card pinned to the wall.
                Rectangle {
                    visible: banc.animal
                    x: dessin.x + 18 * dessin.k
                    y: dessin.y + 28 * dessin.k
                    width: 250 * dessin.k
                    height: note.implicitHeight + 8 * dessin.k
                    color: "#f6f1e1"
                    border.color: Theme.encreDiscrete
                    border.width: Math.max(1, Math.round(banc.u * 0.6))
                    radius: 2 * dessin.k
                    Text {
                        id: note
                        objectName: "notePreparation"
                        anchors.fill: parent
                        anchors.margins: 4 * dessin.k
                        text: banc.notes[banc.preparation] || ""
                        wrapMode: Text.WordWrap
                        font.family: Theme.policeSerif
                        font.pixelSize: Math.max(6, Math.round(8.6 * dessin.k))
                        color: Theme.encre
                    }
                }
                // No animal: say where to choose one, on the empty wall of the frame.
                Rectangle {
                    visible: !banc.animal
                    x: dessin.x + 24 * dessin.k
                    y: dessin.y + 32 * dessin.k
                    width: 262 * dessin.k
                    height: Math.max(84 * dessin.k, vide.implicitHeight + Theme.px(banc.u, 16))
                    radius: Theme.px(banc.u, 6)
                    color: Theme.facade
                    border.color: Theme.voyantAllume
                    border.width: Theme.px(banc.u, 2)
                    Legende {
                        id: vide
                        objectName: "consigneVide"
                        u: banc.u
                        anchors.centerIn: parent
                        width: parent.width - Theme.px(banc.u, 20)
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.px(banc.u, Theme.tailleTexte)
                        text: "<b>Aucun animal sur le banc.</b><br>Choisissez une préparation sur le "
                              + "panneau de commande, à droite : chat décérébré ou chat démédullé."
                    }
                }
            }

            // Controls of the bench.
            ColumnLayout {
                visible: banc.animal
                Layout.preferredWidth: Theme.px(banc.u, 204)
                Layout.maximumWidth: Theme.px(banc.u, 204)
                Layout.fillHeight: true
                spacing: Theme.px(banc.u, 4)

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.px(banc.u, 4)
                    Afficheur {
                        objectName: "afficheurTension"
                        u: banc.u
                        Layout.fillWidth: true
                        libelle: "Tension"
                        valeur: banc.tension
                        chiffres: 7
                    }
                    Afficheur {
                        objectName: "afficheurEtirement"
                        u: banc.u
                        Layout.fillWidth: true
                        libelle: "Étirement"
                        valeur: banc.etirement + " mm"
                        chiffres: 5
                    }
                }

                Groupe {
                    u: banc.u
                    Layout.fillWidth: true
                    titre: "Étirement du muscle"
                    marge: 5
                    espacement: 3
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.px(banc.u, 2)
                        Bouton {
                            objectName: "moins"
                            u: banc.u
                            texte: "−"
                            Layout.preferredWidth: Theme.px(banc.u, 22)
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            padding: 0
                            onClicked: { banc.arreter(); banc.fixer(banc.etirement - 1) }
                        }
                        Curseur {
                            id: curseur
                            objectName: "curseurEtirement"
                            u: banc.u
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            from: 0
                            to: banc.etirementMax
                            value: banc.etirement
                            onMoved: { banc.arreter(); banc.fixer(value) }
                        }
                        Bouton {
                            objectName: "plus"
                            u: banc.u
                            texte: "+"
                            Layout.preferredWidth: Theme.px(banc.u, 22)
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            padding: 0
                            onClicked: { banc.arreter(); banc.fixer(banc.etirement + 1) }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.px(banc.u, 2)
                        Legende {
                            u: banc.u
                            Layout.fillWidth: true
                            text: "Rampe jusqu'à"
                            font.pixelSize: Theme.px(banc.u, Theme.taillePetit)
                        }
                        Bouton {
                            objectName: "cibleMoins"
                            u: banc.u
                            texte: "−"
                            Layout.preferredWidth: Theme.px(banc.u, 20)
                            Layout.preferredHeight: Theme.px(banc.u, 18)
                            padding: 0
                            onClicked: banc.cible = Math.max(1, banc.cible - 1)
                        }
                        Text {
                            objectName: "cible"
                            text: banc.cible + " mm"
                            horizontalAlignment: Text.AlignHCenter
                            Layout.preferredWidth: Theme.px(banc.u, 36)
                            font.family: Theme.policeMono
                            font.pixelSize: Theme.px(banc.u, Theme.taillePetit + 1)
                            font.bold: true
                            color: Theme.voyantAllume
                        }
                        Bouton {
                            objectName: "ciblePlus"
                            u: banc.u
                            texte: "+"
                            Layout.preferredWidth: Theme.px(banc.u, 20)
                            Layout.preferredHeight: Theme.px(banc.u, 18)
                            padding: 0
                            onClicked: banc.cible = Math.min(banc.etirementMax, banc.cible + 1)
                        }
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        rowSpacing: Theme.px(banc.u, 3)
                        columnSpacing: Theme.px(banc.u, 3)
                        Bouton {
                            objectName: "rampeLente"
                            u: banc.u
                            texte: "Rampe lente"
                            choisi: banc.rampe === "lente"
                            taille: Theme.taillePetit
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            onClicked: banc.lancer("lente")
                        }
                        Bouton {
                            objectName: "rampeRapide"
                            u: banc.u
                            texte: "Rampe rapide"
                            choisi: banc.rampe === "rapide"
                            taille: Theme.taillePetit
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            onClicked: banc.lancer("rapide")
                        }
                        Bouton {
                            objectName: "maintien"
                            u: banc.u
                            texte: "Maintien"
                            taille: Theme.taillePetit
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            onClicked: banc.arreter()
                        }
                        Bouton {
                            objectName: "relacher"
                            u: banc.u
                            texte: "Relâcher"
                            rouge: true
                            taille: Theme.taillePetit
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.px(banc.u, 22)
                            onClicked: banc.lancer("relache")
                        }
                    }
                }

                Bouton {
                    id: boutonForcer
                    objectName: "forcerPatte"
                    u: banc.u
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(banc.u, 30)
                    texte: banc.patteForcee ? "Patte forcée…" : "Forcer la patte"
                    voyant: true
                    choisi: banc.patteForcee
                    onPressed: banc.forcer(true)
                    onReleased: banc.forcer(false)
                    onCanceled: banc.forcer(false)
                }
                Legende {
                    u: banc.u
                    discret: true
                    Layout.fillWidth: true
                    text: "Gardez le bouton enfoncé : la patte reste forcée jusqu'à ce que vous le lâchiez."
                }
                Item { Layout.fillHeight: true }
            }
        }

        Legende {
            objectName: "consigne"
            u: banc.u
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.px(banc.u, 28)
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.0
            text: banc.consigne
        }
    }
    // The scene goes away while the leg is held: let go of it for the program.
    Component.onDestruction: banc.forcer(false)
}
