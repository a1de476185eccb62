#pragma once
// The animal message window: a small dialog in which the cat reassures the student. It has no
// behaviour of its own; only its close button and the system's close command shut it.
#include <QDialog>

class QLabel;

namespace tobrel
{

class TFormMistou : public QDialog
{
    Q_OBJECT
public:
    explicit TFormMistou(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace tobrel
