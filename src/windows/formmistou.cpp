#include "windows/formmistou.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace tobrel
{

TFormMistou::TFormMistou(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormMistou"));
    setWindowTitle(QStringLiteral("Message du cobaye"));
    setFixedSize(235, 359);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 200, 340);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap(QStringLiteral(":/mistou.bmp")));
}

void TFormMistou::showEvent(QShowEvent* event)
{
    // Centred on the screen the first time only; afterwards the window comes back where it was
    // closed, including where the user dragged it.
    if (!placed_) {
        placed_ = true;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect outer = frameGeometry();
        move(std::max(0, (screen.width() - outer.width()) / 2),
             std::max(0, (screen.height() - outer.height()) / 2));
    }
    QDialog::showEvent(event);
}

void TFormMistou::keyPressEvent(QKeyEvent* event)
{
    // Nothing here takes a key: Esc must not reject and Enter has no default button to press.
    event->ignore();
}

} // namespace tobrel
