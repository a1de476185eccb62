#pragma once
// The schema window: a borderless full-screen window playing the muscle-spindle schema, which can
// swap itself for the photograph movie and back.
#include "windows/fullscreenframe.h"

namespace tobrel
{

class TFormSchema : public FullScreenFrame
{
    Q_OBJECT
public:
    explicit TFormSchema(const PlayerFactory& factory, QWidget* parent = nullptr);

    // The working directory captured at the latest showing; the movies' commands reuse it.
    QString RepertoireSchema;

    MoviePlayer* Flash = nullptr;

    void Quitter1Click();
    void FlashFSCommand(const QString& command, const QString& args);

protected:
    void FormActivate() override;

private:
    void showMovie(const QString& fileName);
};

} // namespace tobrel
