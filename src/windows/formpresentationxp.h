#pragma once
// The presentation window: a borderless full-screen window playing one explanatory movie (the
// set-up presentation or the help), held stopped on its first page until the student moves on.
#include "windows/fullscreenframe.h"

namespace tobrel
{

class TFormPresentationXP : public FullScreenFrame
{
    Q_OBJECT
public:
    explicit TFormPresentationXP(const PlayerFactory& factory, QWidget* parent = nullptr);

    // The movie's bare file name, set by the caller before each showing.
    QString FichierFilm;

    MoviePlayer* Flash1 = nullptr;

    void Quitter1Click();
    void Redim1Click();
    void Flash1FSCommand(const QString& command, const QString& args);

protected:
    void FormActivate() override;
};

} // namespace tobrel
