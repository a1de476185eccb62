/*
 * Builds the program's four windows into a WindowSet in a fixed order and runs the event loop once
 * they all exist. Destruction, and any failure during creation, removes the three secondary
 * windows before the main window.
 */
#include "app/windowset.h"

#include "app/formtobrel.h"
#include "app/tobrelapplication.h"
#include "windows/formmistou.h"
#include "windows/formpresentationxp.h"
#include "windows/formschema.h"

#include <QApplication>
#include <QMessageBox>

namespace tobrel
{

WindowSet::WindowSet() = default;

WindowSet::~WindowSet()
{
    // The resets make the teardown order explicit: secondary windows first, the main window last.
    FormSchema.reset();
    FormPresentationXP.reset();
    FormMistou.reset();
    FormTobrel.reset();
}

void createWindows(WindowSet& windows, const PlayerFactory& players,
                   const std::function<void(QWidget*)>& created)
{
    const auto tell = [&created](QWidget* w) {
        if (created) created(w);
    };
    try {
        // The main window receives the set itself while the other three pointers are still empty,
        // and it is shown before they are created.
        windows.FormTobrel = std::make_unique<TFormTobrel>(players, windows);
        windows.FormTobrel->showAndActivate();
        tell(windows.FormTobrel.get());
        windows.FormMistou = std::make_unique<TFormMistou>();
        tell(windows.FormMistou.get());
        windows.FormPresentationXP = std::make_unique<TFormPresentationXP>(players);
        tell(windows.FormPresentationXP.get());
        windows.FormSchema = std::make_unique<TFormSchema>(players);
        tell(windows.FormSchema.get());
    } catch (...) {
        // No window stays on screen after a failed start-up.
        windows.FormSchema.reset();
        // Resetting a pointer that was never filled does nothing, so a failure at any step leaves
        // all four empty.
        windows.FormPresentationXP.reset();
        windows.FormMistou.reset();
        windows.FormTobrel.reset();
        throw;
    }
}

int runTobrel(QApplication& app, const PlayerFactory& players)
{
    WindowSet windows;
    // Only std::exception becomes the error box and status 1; any other exception propagates out
    // of runTobrel.
    try {
        createWindows(windows, players);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Erreur d'application"), QString::fromUtf8(e.what()));
        return 1;
    }
    return app.exec(); // 0: the loop ends when the main window closes
}

} // namespace tobrel
