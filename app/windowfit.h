// Keeps the main window, its frame included, within the available area of its screen (the screen less its panels).
// The window manager's frame is known only once the window is shown: a window as large as the available area would
// then reach past it by the height of its title bar, its foot out of sight until maximised.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWindow>

class WindowFit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    // The largest size of the window's contents whose frame still lies within the available area.
    Q_PROPERTY(int roomWidth READ roomWidth NOTIFY roomChanged)
    Q_PROPERTY(int roomHeight READ roomHeight NOTIFY roomChanged)

public:
    explicit WindowFit(QObject *parent = nullptr);

    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    int roomWidth() const { return m_room.width(); }
    int roomHeight() const { return m_room.height(); }

    // The room for a window's contents in the available area once its frame is drawn around them.
    static QSize room(const QRect &available, const QMargins &frame);
    // Where a frame goes to lie within the available area, moved as little as possible; a frame larger than the area
    // keeps its top left corner in it, so that its title bar stays within reach.
    static QPoint framePlaced(const QRect &available, const QRect &frame);

signals:
    void windowChanged();
    void roomChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followScreen(QScreen *screen);
    void update();

    QPointer<QWindow> m_window;
    QPointer<QScreen> m_screen;
    QSize m_room;
    // The window is put within the area once, when it opens: a window the user moves later stays where it is put.
    bool m_placed = false;
};
