/*
 * Builds the main window and runs the experiment from it: a client area with two bevelled panels,
 * each filled by a movie player, a menu bar built from the table below with handlers bound by item
 * name, and a 100 ms timer. Activation, once after the first show, lays out the panels, resets and
 * loads both scenes. Each tick reads the stretch from the scene, steps the model and sends the
 * tension back. While recording it also advances the sweep, plots one step and copies the three
 * channel images onto the client surface. Menu check marks hold the fibre, colour and time scale.
 */
#include "app/formtobrel.h"

#include "app/clientarea.h"
#include "app/tobrelapplication.h"
#include "app/windowset.h"
#include "menu/menutree.h"
#include "model/screengeometry.h"
#include "windows/formmistou.h"
#include "windows/formpresentationxp.h"
#include "windows/formschema.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <array>

namespace tobrel
{

namespace
{

// Shortcut codes the menu table attaches to items; keyPressEvent compares them with the code it
// derives from each key press.
constexpr quint16 KeyEnter = 13, KeyEsc = 27, KeySpace = 32, KeyF5 = 116;
constexpr quint16 KeyCtrlShiftS = 24659, KeyCtrlShiftF = 24646;

// The menu tree in menu order. Hidden menus still carry their items' shortcuts.
const std::array<MenuEntry, 32> mainMenu{{
    {"Fichier1", "&Fichier", nullptr, true},
    {"Quitter1", "&Quitter", "Fichier1", true},
    {"Dispositif1", "Dispositif", nullptr, false},
    {"Chat1", "Chat", "Dispositif1", true},
    {"Retirerlechat1", "Retirer le chat", "Chat1", true, Mark::Radio, false},
    {"Utiliserunchatdcrbr1", "Utiliser un chat décérébré", "Chat1", true, Mark::Radio, true},
    {"Utiliserunchatdmdull1", "Utiliser un chat démédullé", "Chat1", true, Mark::Radio, false},
    {"Microlectrodes1", "Microélectrodes", "Dispositif1", true},
    {"fibreIa", "placées sur une fibre Ia", "Microlectrodes1", true, Mark::Radio, false},
    {"fibreII", "placées sur une fibre II", "Microlectrodes1", true, Mark::Radio, true},
    {"fibrem", "placées sur une fibre motrice", "Microlectrodes1", true, Mark::Radio, false},
    {"Ecran1", "Ecran", nullptr, true},
    {"Reset1", "Reset", "Ecran1", false},
    {"EffacerEcran1", "EffacerEcran", "Ecran1", false},
    {"Fonddelcran1", "Couleur de l'écran", "Ecran1", true},
    {"blanc1", "blanc", "Fonddelcran1", true, Mark::Check, false, 1},
    {"noir1", "noir", "Fonddelcran1", true, Mark::Check, true, 1},
    {"Echelletemporelle1", "Echelle temporelle", "Ecran1", true},
    {"tlarge1", "Très large", "Echelletemporelle1", true, Mark::Radio, false},
    {"Large1", "Large", "Echelletemporelle1", true, Mark::Radio, false},
    {"Normale1", "Normale", "Echelletemporelle1", true, Mark::Radio, true},
    {"Etroite1", "Etroite", "Echelletemporelle1", true, Mark::Radio, false},
    {"Tampon1", "Tampon", "Ecran1", false, Mark::None, false, 0, KeyF5},
    {"Demarrer1", "Demarrer l'enregistrement", "Ecran1", true, Mark::None, false, 0, KeyEnter},
    {"stop1", "Arrêter l'enregistrement", "Ecran1", true, Mark::None, false, 0, KeyEsc},
    {"Reprendrelenregistrement1", "Pause / Reprendre", "Ecran1", true, Mark::None, false, 0, KeySpace},
    {"Cobaye1", "Cobaye", nullptr, false},
    {"Montrer1", "Montrer", "Cobaye1", true, Mark::None, false, 0, KeyCtrlShiftS},
    {"Aide1", "&Aide", nullptr, false},
    {"Ensavoirplus1", "En savoir plus", "Aide1", false},
    {"N001", "00", nullptr, false},
    {"afficherN0011", "afficherN001", "N001", true, Mark::None, false, 0, KeyCtrlShiftF},
}};

// A raised frame with a one-pixel bevel, named as its component.
QFrame* makePanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// The player fills its panel one pixel inside the bevel.
MoviePlayer* makePlayer(const PlayerFactory& players, QFrame* panel, const char* name)
{
    // The factory gets the panel; the player is still reparented to it explicitly and named, then
    // laid out with no margin so it fills whatever the panel is given.
    MoviePlayer* player = players(panel);
    player->setParent(panel);
    player->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0); // the bevel is the frame's own contents margin
    layout->addWidget(player);
    return player;
}

void place(QWidget* widget, const Box& box)
{
    // Layout boxes are absolute pixel rectangles within the parent; the panels are placed by hand,
    // not by a layout.
    widget->setGeometry(box.left, box.top, box.width, box.height);
}

} // namespace

TFormTobrel::TFormTobrel(const PlayerFactory& players, WindowSet& windows, QWidget* parent)
    : QMainWindow(parent), windows_(windows)
{
    setObjectName(QStringLiteral("FormTobrel"));
    setWindowTitle(QStringLiteral("Dispositif de Tobrel"));
    setWindowFlag(Qt::FramelessWindowHint);
    // This point size later reaches every clear as one of its arguments.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Closing shrinks the window to 50 x 50, below what the menu bar would ask for.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // The client area is the central widget and the panels are its children, placed only at
    // activation, so nothing is positioned yet here.
    client = new ClientArea(this);
    setCentralWidget(client);
    Panel1 = makePanel(client, "Panel1");
    Panel2 = makePanel(client, "Panel2");
    FlashXP = makePlayer(players, Panel1, "FlashXP");
    FlashMenu = makePlayer(players, Panel2, "FlashMenu");
    // The scene's commands track the leg; the control panel's commands become menu clicks.
    connect(FlashXP, &MoviePlayer::OnFSCommand, this, &TFormTobrel::FlashXPFSCommand);
    connect(FlashMenu, &MoviePlayer::OnFSCommand, this, &TFormTobrel::FlashMenuFSCommand);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);
    MainMenu1 = new MenuTree(bar, mainMenu, this);
    const std::pair<const char*, void (TFormTobrel::*)()> handlers[] = {
        {"Quitter1", &TFormTobrel::Quitter1Click},
        {"Retirerlechat1", &TFormTobrel::Retirerlechat1Click},
        {"Utiliserunchatdcrbr1", &TFormTobrel::Utiliserunchatdcrbr1Click},
        {"Utiliserunchatdmdull1", &TFormTobrel::Utiliserunchatdmdull1Click},
        {"fibreIa", &TFormTobrel::fibreIaClick},
        {"fibreII", &TFormTobrel::fibreIIClick},
        {"fibrem", &TFormTobrel::fibremClick},
        {"Reset1", &TFormTobrel::Reset1Click},
        {"EffacerEcran1", &TFormTobrel::EffacerEcran1Click},
        {"blanc1", &TFormTobrel::blanc1Click},
        {"noir1", &TFormTobrel::noir1Click},
        {"tlarge1", &TFormTobrel::tlarge1Click},
        {"Large1", &TFormTobrel::Large1Click},
        {"Normale1", &TFormTobrel::Normale1Click},
        {"Etroite1", &TFormTobrel::Etroite1Click},
        {"Tampon1", &TFormTobrel::Tampon1Click},
        {"Demarrer1", &TFormTobrel::Demarrer1Click},
        {"stop1", &TFormTobrel::stop1Click},
        {"Reprendrelenregistrement1", &TFormTobrel::Reprendrelenregistrement1Click},
        {"Montrer1", &TFormTobrel::Montrer1Click},
        {"Ensavoirplus1", &TFormTobrel::Ensavoirplus1Click},
        {"afficherN0011", &TFormTobrel::afficherN0011Click},
    };
    // Each lambda captures its own copy of the member pointer and calls it on this window.
    for (const auto& [name, handler] : handlers)
        MainMenu1->setHandler(QString::fromLatin1(name), [this, h = handler] { (this->*h)(); });

    // Armed from creation on; a tick does nothing until the activation has installed an animal.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is read back and passed to every clear.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFormTobrel::Timer1Timer);
    Timer1->start();
}

TFormTobrel::~TFormTobrel() = default;

void TFormTobrel::showAndActivate()
{
    // Covering the screen by geometry: a maximize request is not honoured without a window manager.
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    // Activating the layout before FormActivate gives the client area its final size, which the
    // layout computation reads.
    layout()->activate();
    show();
    activateWindow();
    // Later calls only show and focus the window again; the activation itself never repeats.
    if (activated_) return;
    activated_ = true;
    // Preparation is set only after both movies load, so a throw here leaves it at its earlier
    // value.
    try {
        FormActivate();
    } catch (const std::exception& e) {
        // A failing player call abandons the rest of the sequence; the program goes on without an animal.
        reportError(QString::fromUtf8(e.what()));
    }
}

void TFormTobrel::FormActivate()
{
    Repertoire = QDir::currentPath();
    PasTemporel = 8;
    // The boxes come from the client's size, the menu bar already taken off, and the screen's
    // width.
    disposition = computeLayout(client->width(), client->height(),
                                QGuiApplication::primaryScreen()->geometry().width());
    place(Panel1, disposition.panel1);
    place(Panel2, disposition.panel2);
    Enregistrement = false;
    // Must follow the layout: the clear creates the channel images with the boxes just computed,
    // and with Enregistrement false nothing is plotted until a start.
    Reset1Click();
    loadMovie(FlashMenu, "/menu_panel2.swf");
    loadMovie(FlashXP, "/tobrel_decerebre.swf");
    Preparation = ChatDecerebre;
}

void TFormTobrel::loadMovie(MoviePlayer* player, const char* fileName)
{
    // Movie names begin with a slash, so the path is the working directory plus the name.
    player->setMovie(Repertoire + QString::fromUtf8(fileName));
    player->Play();
    // The scene loaded last holds the keyboard focus.
    player->setFocus();
}

void TFormTobrel::FormClose()
{
    resize(50, 50);
}

void TFormTobrel::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    // The main window's close ends the program, hidden secondary windows or not.
    QCoreApplication::exit(0);
}

void TFormTobrel::Quitter1Click()
{
    // Goes through closeEvent, which shrinks the window and ends the program.
    close();
}

void TFormTobrel::keyPressEvent(QKeyEvent* event)
{
    // Only the keys the focused scene left arrive here.
    if (MainMenu1->dispatchShortcut(shortcutCode(*event)))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// --- electrodes and model reset ------------------------------------------------------------------

Fibre TFormTobrel::fibre() const
{
    // The fibre lives only in the menu's check marks; with neither Ia nor II checked, the motor
    // fibre is assumed.
    if (MainMenu1->isChecked(QStringLiteral("fibreIa"))) return Fibre::Ia;
    if (MainMenu1->isChecked(QStringLiteral("fibreII"))) return Fibre::II;
    return Fibre::Motrice;
}

void TFormTobrel::placeFibre(const char* item)
{
    // The reset clears the screen, and the clear takes the fibre from these marks, so the check
    // must come first.
    MainMenu1->setChecked(QString::fromLatin1(item), true);
    Reset1Click();
}

void TFormTobrel::fibreIaClick()
{
    placeFibre("fibreIa");
}
void TFormTobrel::fibreIIClick()
{
    placeFibre("fibreII");
}
void TFormTobrel::fibremClick()
{
    placeFibre("fibrem");
}

void TFormTobrel::FlashXPFSCommand(const QString& command, const QString&)
{
    // Any other command from the scene is ignored.
    if (command == QLatin1String("pattetiree")) modele.PatteEtiree = true;
    if (command == QLatin1String("pattelachee")) modele.PatteEtiree = false;
}

void TFormTobrel::Reset1Click()
{
    // The clear reads none of the model's values, so resetting them all before it is the same.
    resetModel(modele);
    EffacerEcran1Click();
}

// --- recording screen ------------------------------------------------------------------------------

void TFormTobrel::EffacerEcran1Click()
{
    // DernierY below 1 leaves the first point after a clear unjoined to anything.
    Abscisse = 0;
    DernierY = -1;
    // The bitmaps come into being at the first clear with the sizes of the activation's layout.
    ecran.ImageOscilloE.create(disposition.imageE.width, disposition.imageE.height);
    ecran.ImageOscilloT.create(disposition.imageT.width, disposition.imageT.height);
    ecran.ImageOscilloN.create(disposition.imageN.width, disposition.imageN.height);
    // The clear takes the colour mark, the fibre, the time step, the tick interval and the font
    // size, all read at this moment.
    ecran.clear(MainMenu1->isChecked(QStringLiteral("noir1")), fibre(), PasTemporel, Timer1->interval(),
                font().pointSize());
    Tampon1Click();
}

void TFormTobrel::Tampon1Click()
{
    const auto at = [](const Box& b) { return QPoint(b.left, b.top); };
    // Each image lands at its box's top-left corner on the client surface, which is rebuilt first
    // if the widget's size changed.
    ecran.copyTo(client->surface(), at(disposition.imageE), at(disposition.imageT), at(disposition.imageN));
    // Only the three channel rectangles are repainted, not the whole client area.
    for (const Box& b : {disposition.imageE, disposition.imageT, disposition.imageN})
        client->update(b.left, b.top, b.width, b.height);
}

// --- the tick --------------------------------------------------------------------------------------

char TFormTobrel::decimalSeparator() const
{
    const QString point = QLocale().decimalPoint();
    // A multi-character or non-ASCII decimal point falls back to '.'; a French locale gives ','.
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? char(point.at(0).unicode()) : '.';
}

void TFormTobrel::Timer1Timer()
{
    // With no animal the scene is neither read nor written, and nothing is plotted.
    if (Preparation == PasDAnimal) return;

    // The model half. A failing player call raises here and skips the rest of the tick.
    const QString etirement = FlashXP->GetVariable(QStringLiteral("etirement"));
    // The model gets the last plotted row as well; its result is the fibre's firing rate for this
    // tick.
    Frequence = stepModel(modele, etirement.toStdString(), fibre(), Preparation, DernierY);
    // The tension goes back to the scene as text with the locale's decimal separator.
    FlashXP->SetVariable(QStringLiteral("tension"),
                         QString::fromStdString(tensionText(modele.TensionMuscle, decimalSeparator())));

    // The plotting half.
    const SweepHeights h = ecran.heights(modele.Etirement, modele.TensionMuscle);
    // Not recording: the scene still follows the model, but the sweep stays where it is.
    if (!Enregistrement) return;
    Abscisse += PasTemporel;
    // Wraps when the point would fall within 8 pixels of the right edge: with a 600-pixel image
    // and PasTemporel 8, Abscisse 600 exceeds 592, so the screen clears and this tick plots at 0.
    if (Abscisse > ecran.ImageOscilloE.width() - 8) {
        Abscisse = 0;
        DernierY = -1;
        EffacerEcran1Click();
    }
    // The frequency shows as the caption of the N001 menu, hidden until afficherN0011 reveals it.
    MainMenu1->setCaption(QStringLiteral("N001"), QString::number(Frequence));
    // A segment joins the previous point only when one was plotted since the last clear, that is
    // when DernierY is at least 1.
    ecran.plotStep(Abscisse, h, DernierY >= 1, Frequence, PasTemporel);
    // Kept for the next tick's join and for the next model step.
    DernierY = h.yE;
    Tampon1Click();
}

// --- recording commands ----------------------------------------------------------------------------

void TFormTobrel::Demarrer1Click()
{
    if (Preparation == PasDAnimal) return;
    // The reset that follows clears model and screen, so each recording starts from the left edge.
    Enregistrement = true;
    Reset1Click();
}

void TFormTobrel::stop1Click()
{
    // Stopping also resets the model and clears the screen.
    Enregistrement = false;
    Reset1Click();
    Abscisse = 0;
    Tampon1Click();
}

void TFormTobrel::Reprendrelenregistrement1Click()
{
    if (Preparation == PasDAnimal) return;
    // Pause and resume only flip the flag; the sweep carries on from the same Abscisse with no
    // clear.
    Enregistrement = !Enregistrement;
    Tampon1Click();
}

// --- preparation -----------------------------------------------------------------------------------

void TFormTobrel::installPreparation(std::int32_t preparation, const char* item, const char* movie)
{
    // Recording stops and the screen clears before the scene changes; if loadMovie throws,
    // Preparation and the check mark keep their old values.
    stop1Click();
    loadMovie(FlashXP, movie);
    Preparation = preparation;
    MainMenu1->setChecked(QString::fromLatin1(item), true);
}

void TFormTobrel::Retirerlechat1Click()
{
    installPreparation(PasDAnimal, "Retirerlechat1", "/tobrel_vide.swf");
}
void TFormTobrel::Utiliserunchatdcrbr1Click()
{
    installPreparation(ChatDecerebre, "Utiliserunchatdcrbr1", "/tobrel_decerebre.swf");
}
void TFormTobrel::Utiliserunchatdmdull1Click()
{
    installPreparation(ChatDemedulle, "Utiliserunchatdmdull1", "/tobrel_demedulle.swf");
}

// --- screen colour and time scale ------------------------------------------------------------------

void TFormTobrel::blanc1Click()
{
    // White takes effect at once through the reset's clear.
    MainMenu1->setChecked(QStringLiteral("blanc1"), true);
    MainMenu1->setChecked(QStringLiteral("noir1"), false);
    Reset1Click();
}

void TFormTobrel::noir1Click()
{
    // Only the marks change; black shows from the next clear, which reads noir1.
    MainMenu1->setChecked(QStringLiteral("blanc1"), false);
    MainMenu1->setChecked(QStringLiteral("noir1"), true);
}

void TFormTobrel::setTimeScale(const char* item, std::int32_t pas, const char* panelWord)
{
    MainMenu1->setChecked(QString::fromLatin1(item), true);
    // Pixels per tick: with 4 (Etroite) a 600-pixel sweep lasts about 150 ticks, 15 s at 100 ms;
    // with 16 (Très large) about a quarter of that.
    PasTemporel = pas;
    EffacerEcran1Click();
    // The scale can also be chosen from the "Ecran" menu: the control panel then lights the same one.
    FlashMenu->SetVariable(QStringLiteral("echelle"), QString::fromLatin1(panelWord));
}

void TFormTobrel::tlarge1Click()
{
    setTimeScale("tlarge1", 16, "echelle4");
}
void TFormTobrel::Large1Click()
{
    setTimeScale("Large1", 12, "echelle3");
}
void TFormTobrel::Normale1Click()
{
    setTimeScale("Normale1", 8, "echelle2");
}
void TFormTobrel::Etroite1Click()
{
    setTimeScale("Etroite1", 4, "echelle1");
}

// --- secondary windows -----------------------------------------------------------------------------

void TFormTobrel::showModal(QDialog& window)
{
    // exec runs a local event loop, so the timer keeps ticking while the window is open.
    window.exec();
    // Back to the main window's input, also where no window manager hands the focus back.
    activateWindow();
}

void TFormTobrel::Montrer1Click()
{
    showModal(*windows_.FormMistou);
    // Recopies the channel images once the window is gone.
    Tampon1Click();
}

void TFormTobrel::Ensavoirplus1Click()
{
    showModal(*windows_.FormSchema);
    Tampon1Click();
}

void TFormTobrel::afficherN0011Click()
{
    // Reveals the menu whose caption each recording tick sets to the frequency.
    MainMenu1->setShown(QStringLiteral("N001"), true);
}

void TFormTobrel::showPresentation(const char* fileName)
{
    // The movie name goes to the presentation window before it opens; these names carry no leading
    // slash.
    windows_.FormPresentationXP->FichierFilm = QString::fromLatin1(fileName);
    showModal(*windows_.FormPresentationXP);
    Tampon1Click();
}

// --- control panel ---------------------------------------------------------------------------------

void TFormTobrel::FlashMenuFSCommand(const QString& command, const QString&)
{
    // Whole, case-sensitive words; every comparison is made, and the words all differ. Most words
    // click a menu item; the two documents have no item and open the presentation window.
    struct Word {
        // The control panel's command word.
        const char* word;
        // Menu item to click, or null when the word opens a movie instead.
        const char* item;
        // Presentation movie, used only when item is null.
        const char* movie;
    };
    static constexpr Word words[] = {
        {"fibreIa", "fibreIa", nullptr},
        {"plus_fuseau", "Ensavoirplus1", nullptr},
        {"fibreII", "fibreII", nullptr},
        {"fibreM", "fibrem", nullptr},
        {"echelle1", "Etroite1", nullptr},
        {"echelle2", "Normale1", nullptr},
        {"echelle3", "Large1", nullptr},
        {"echelle4", "tlarge1", nullptr},
        {"stoprecord", "stop1", nullptr},
        {"startrecord", "Demarrer1", nullptr},
        {"pauserecord", "Reprendrelenregistrement1", nullptr},
        {"quitter", "Quitter1", nullptr},
        {"presenter_dispositif", nullptr, "tobrel_xp.swf"},
        {"aide", nullptr, "aide.swf"},
        {"retirer_chat", "Retirerlechat1", nullptr},
        {"utiliser_chat_decerebre", "Utiliserunchatdcrbr1", nullptr},
        {"utiliser_chat_demedulle", "Utiliserunchatdmdull1", nullptr},
    };
    for (const Word& w : words) {
        if (command != QLatin1String(w.word)) continue;
        // A word with an item clicks it through the menu tree; one without opens the presentation
        // window on its movie.
        if (w.item)
            MainMenu1->click(QString::fromLatin1(w.item));
        else
            showPresentation(w.movie);
    }
}

} // namespace tobrel
