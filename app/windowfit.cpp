#include "windowfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

WindowFit::WindowFit(QObject *parent) : QObject(parent)
{
    // Until it is given its window, the room is the primary screen's available area.
    followScreen(QGuiApplication::primaryScreen());
}

void WindowFit::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    m_placed = false;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QWindow::screenChanged, this, &WindowFit::followScreen);
    }
    followScreen(m_window ? m_window->screen() : QGuiApplication::primaryScreen());
    emit windowChanged();
}

QSize WindowFit::room(const QRect &available, const QMargins &frame)
{
    return QSize(std::max(0, available.width() - frame.left() - frame.right()),
                 std::max(0, available.height() - frame.top() - frame.bottom()));
}

QPoint WindowFit::framePlaced(const QRect &available, const QRect &frame)
{
    // Past the right or bottom edge it comes back in; then past the left or top edge too, which wins for a frame
    // larger than the area.
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is there once the window manager has shown the window, and may change when it moves it.
    if (watched == m_window && (event->type() == QEvent::Expose || event->type() == QEvent::Move))
        update();
    return QObject::eventFilter(watched, event);
}

void WindowFit::followScreen(QScreen *screen)
{
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (m_screen)
        connect(m_screen, &QScreen::availableGeometryChanged, this, &WindowFit::update);
    update();
}

void WindowFit::update()
{
    const QRect available = m_screen ? m_screen->availableGeometry() : QRect();
    const QMargins frame = m_window ? m_window->frameMargins() : QMargins();
    const QSize room = available.isValid() ? WindowFit::room(available, frame) : QSize();
    if (room != m_room) {
        m_room = room;
        // The window's size follows the room through its bindings.
        emit roomChanged();
    }
    if (!m_window || m_placed || !available.isValid() || !m_window->isExposed() ||
        (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    m_placed = true;
    const QSize size = m_window->size().boundedTo(room);
    const QRect frameRect(m_window->framePosition(), size.grownBy(frame));
    const QPoint at = framePlaced(available, frameRect);
    if (at != frameRect.topLeft())
        m_window->setFramePosition(at);
}
