// The main window's fit within its screen: the room its contents have once the window manager's frame is drawn
// around them, and where a frame that reaches past the available area is put back. Run on a virtual X display whose
// available area the suite sets smaller than the screen.
#include "windowfit.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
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

namespace {

// The display is another process, as xprop is: on a busy machine their answers take their time, which the waits
// leave them.
constexpr int WAIT_MS = 20000;

// Sets the available area of the virtual display, as a desktop's panels do: the work area the window manager
// publishes on the root window, which the X platform reads for each screen.
bool setWorkArea(const QRect &area)
{
    const QString value =
        QStringLiteral("%1, %2, %3, %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    return QProcess::execute(QStringLiteral("xprop"),
                             {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                              QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"), value}) ==
           0;
}

} // namespace

// On a display with panels, the room is the available area, not the whole screen, and follows it when the panels
// change. Without a window manager a window has no frame.
void tst_WindowFit::followsTheWindowsScreen()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "runs on a virtual X display, where the available area can differ from the screen");
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect panels(0, 32, screen->geometry().width() - 119, screen->geometry().height() - 240);
    QVERIFY2(setWorkArea(panels), "xprop sets the display's work area");
    QTRY_COMPARE_WITH_TIMEOUT(screen->availableGeometry(), panels, WAIT_MS);
    QVERIFY(screen->availableGeometry() != screen->geometry());

    WindowFit fit;
    QCOMPARE(QSize(fit.roomWidth(), fit.roomHeight()), panels.size());
    QWindow window;
    window.resize(screen->geometry().size());
    fit.setWindow(&window);
    QCOMPARE(fit.window(), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, WAIT_MS));
    QCOMPARE(QSize(fit.roomWidth(), fit.roomHeight()), panels.size().shrunkBy(window.frameMargins()));
    // Opened larger than the area, its corner is put within it: below the top panel, not at the screen's corner.
    QTRY_COMPARE_WITH_TIMEOUT(window.framePosition(), panels.topLeft(), WAIT_MS);

    // A panel added at the bottom: the room shrinks with the area.
    const QRect fewer = panels.adjusted(0, 0, 0, -50);
    QSignalSpy changed(&fit, &WindowFit::roomChanged);
    QVERIFY2(setWorkArea(fewer), "xprop sets the display's work area");
    QTRY_COMPARE_WITH_TIMEOUT(QSize(fit.roomWidth(), fit.roomHeight()), fewer.size().shrunkBy(window.frameMargins()),
                              WAIT_MS);
    QVERIFY(changed.count() >= 1);
}

QTEST_MAIN(tst_WindowFit)
#include "tst_windowfit.moc"
