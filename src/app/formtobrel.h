#pragma once
// The main window: the recording screen's three channels above the experiment scene, the control
// panel on the right, the menu bar, the 100 ms tick, and the experiment's state.
#include "display/oscilloscope.h"
#include "model/layout.h"
#include "model/tickmodel.h"
#include "player/movieplayer.h"

#include <QMainWindow>

#include <cstdint>

class QDialog;
class QFrame;
class QTimer;

namespace tobrel
{

class ClientArea;
class MenuTree;
struct WindowSet;

class TFormTobrel : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the components and arms the timer; `windows` gives the handlers the other windows.
    TFormTobrel(const PlayerFactory& players, WindowSet& windows, QWidget* parent = nullptr);
    ~TFormTobrel() override;

    // The end of creation: shown over the whole screen, focused, and activated there, once.
    void showAndActivate();

    // --- state -------------------------------------------------------------------------------
    QString Repertoire;           // working directory captured at activation: prefix of movie paths
    ModelState modele;            // Etirement, EtirementPrecedent, Raideur, TensionMuscle, ...
    std::int32_t Abscisse = 0;    // sweep offset; the current point lies at Abscisse + 8
    std::int32_t DernierY = 0;    // stretch row of the last plotted point; below 1: none
    std::int32_t Preparation = 0; // PasDAnimal, ChatDecerebre or ChatDemedulle
    bool Enregistrement = false;  // recording on
    std::int32_t PasTemporel = 0; // sweep pixels per tick: 4, 8, 12 or 16
    std::int32_t Frequence = 0;   // firing rate of the latest working tick

    // --- components --------------------------------------------------------------------------
    ClientArea* client = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    MoviePlayer* FlashXP = nullptr;
    MoviePlayer* FlashMenu = nullptr;
    Oscilloscope ecran;     // ImageOscilloE, ImageOscilloT, ImageOscilloN
    MainLayout disposition; // where the components were placed at activation
    MenuTree* MainMenu1 = nullptr;
    QTimer* Timer1 = nullptr;

    Fibre fibre() const; // the checked item of the fibre group

    // --- handlers ----------------------------------------------------------------------------
    void FormActivate();
    void FormClose();
    void Quitter1Click();
    void Timer1Timer();
    void FlashXPFSCommand(const QString& command, const QString& args);
    void FlashMenuFSCommand(const QString& command, const QString& args);

    void fibreIaClick();
    void fibreIIClick();
    void fibremClick();
    void Reset1Click();
    void EffacerEcran1Click();
    void Tampon1Click();

    void Demarrer1Click();
    void stop1Click();
    void Reprendrelenregistrement1Click();

    void Retirerlechat1Click();
    void Utiliserunchatdcrbr1Click();
    void Utiliserunchatdmdull1Click();

    void blanc1Click();
    void noir1Click();
    void tlarge1Click();
    void Large1Click();
    void Normale1Click();
    void Etroite1Click();

    void Montrer1Click();
    void Ensavoirplus1Click();
    void afficherN0011Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeFibre(const char* item);
    void installPreparation(std::int32_t preparation, const char* item, const char* movie);
    void setTimeScale(const char* item, std::int32_t pas, const char* panelWord);
    void loadMovie(MoviePlayer* player, const char* fileName);
    void showPresentation(const char* fileName);
    void showModal(QDialog& window);
    char decimalSeparator() const;

    WindowSet& windows_;
    bool activated_ = false;
};

} // namespace tobrel
