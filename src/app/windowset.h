#pragma once
// The program's four windows, one instance each, created in a fixed order and living until exit.
#include "player/movieplayer.h"

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace tobrel
{

class TFormTobrel;
class TFormMistou;
class TFormPresentationXP;
class TFormSchema;

struct WindowSet {
    WindowSet();
    ~WindowSet(); // the secondary windows go first, the main window last
    std::unique_ptr<TFormTobrel> FormTobrel;
    std::unique_ptr<TFormMistou> FormMistou;
    std::unique_ptr<TFormPresentationXP> FormPresentationXP;
    std::unique_ptr<TFormSchema> FormSchema;
};

// Creates the windows in order: the main window, which shows itself and runs its activation at the
// end of its creation, then the message, presentation and schema windows, hidden. `created` hears
// of each window as it comes into being. Throws, with nothing left on screen, if one cannot be made.
void createWindows(WindowSet& windows, const PlayerFactory& players,
                   const std::function<void(QWidget*)>& created = {});

// Start-up, event loop and exit status: 0 after the main window closed, 1 when a window could not
// be created (after the "Erreur d'application" box).
int runTobrel(QApplication& app, const PlayerFactory& players);

} // namespace tobrel
