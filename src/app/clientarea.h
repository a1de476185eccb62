#pragma once
// The main window's client area. It keeps the picture that the last copy of the channel images
// put on it, so a window that was covered or repainted shows the channels again instead of a hole.
#include <QImage>
#include <QWidget>

namespace tobrel
{

class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent = nullptr);

    // The window's surface, the size of the client area; paint on it, then call update().
    QImage& surface();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage surface_;
};

} // namespace tobrel
