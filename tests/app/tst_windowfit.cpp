// The main window's fit within its screen: the room its contents have once the window manager's frame is drawn
// around them, and where a frame that reaches past the available area is put back.
#include "windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

class tst_WindowFit : public QObject
{
    Q_OBJECT

private slots:
    void room_data();
    void room();
    void framePlaced_data();
    void framePlaced();
    void followsTheWindowsScreen();
};

void tst_WindowFit::room_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("room");
    QTest::newRow("no frame") << QRect(0, 0, 905, 560) << QMargins() << QSize(905, 560);
    // A title bar of 20 pixels and a border of 1 (and a foot of 4): the contents are that much lower.
    QTest::newRow("title bar and borders") << QRect(0, 0, 905, 560) << QMargins(1, 20, 1, 4) << QSize(903, 536);
    QTest::newRow("a panel at the top") << QRect(0, 32, 1280, 768) << QMargins(2, 24, 2, 2) << QSize(1276, 742);
    QTest::newRow("a frame larger than the area") << QRect(0, 0, 30, 20) << QMargins(20, 20, 20, 20) << QSize(0, 0);
}

void tst_WindowFit::room()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, room);
    QCOMPARE(WindowFit::room(available, frame), room);
}

void tst_WindowFit::framePlaced_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 905, 560);
    QTest::newRow("within: stays") << screen << QRect(10, 10, 800, 500) << QPoint(10, 10);
    QTest::newRow("filling the area: stays") << screen << QRect(0, 0, 905, 560) << QPoint(0, 0);
    QTest::newRow("foot past the bottom") << screen << QRect(0, 24, 905, 560) << QPoint(0, 0);
    QTest::newRow("past the right edge") << screen << QRect(300, 0, 800, 500) << QPoint(105, 0);
    QTest::newRow("above the top, left of the left edge") << screen << QRect(-50, -30, 800, 500) << QPoint(0, 0);
    // Larger than the area: its title bar stays in reach.
    QTest::newRow("larger than the area") << screen << QRect(40, 40, 1000, 700) << QPoint(0, 0);
    QTest::newRow("below a panel") << QRect(0, 32, 1280, 768) << QRect(100, 0, 1000, 700) << QPoint(100, 32);
    QTest::newRow("second screen") << QRect(1280, 0, 905, 560) << QRect(1200, 100, 800, 500) << QPoint(1280, 60);
}

void tst_WindowFit::framePlaced()
{
    QFETCH(QRect, available);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    QCOMPARE(WindowFit::framePlaced(available, frame), placed);
}

// Without a window manager (offscreen) a window has no frame: the room is the screen's available area.
void tst_WindowFit::followsTheWindowsScreen()
{
    WindowFit fit;
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(QSize(fit.roomWidth(), fit.roomHeight()), screen->availableGeometry().size());
    QWindow window;
    window.resize(screen->availableGeometry().size() + QSize(100, 100));
    fit.setWindow(&window);
    QCOMPARE(fit.window(), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QSize(fit.roomWidth(), fit.roomHeight()),
             screen->availableGeometry().size().shrunkBy(window.frameMargins()));
    // Opened larger than the area, its corner is put within it.
    QTRY_VERIFY(screen->availableGeometry().contains(window.framePosition()));
}

QTEST_MAIN(tst_WindowFit)
#include "tst_windowfit.moc"
