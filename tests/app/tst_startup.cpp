#include "pictureprovider.h"
#include "startup.h"
#include "translator.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QTimer>
#include <QtTest>

#include <memory>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registeredTypesImportable_data();
    void registeredTypesImportable();
    void documentsSeeTheCLocale();
    void brokenMainDocumentEndsWithMinusOne();
    void otherDocumentFailureIgnored();
    void resourcesPresent_data();
    void resourcesPresent();
    void picturesDecodedOnce();
    void picturesDrawnAsTheEngineDrawsTheirFiles_data();
    void picturesDrawnAsTheEngineDrawsTheirFiles();
    void documentsCompile_data();
    void documentsCompile();
};

void tst_Startup::initTestCase()
{
    Startup::registerInterfaceTypes();
}

void tst_Startup::registeredTypesImportable_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("Session") << "import QtQuick 2.15\nimport Session 1.0\nSession {}";
    QTest::newRow("ProjectDB") << "import QtQuick 2.15\nimport ProjectDB 1.0\nProjectDB {}";
}

void tst_Startup::registeredTypesImportable()
{
    QFETCH(QString, source);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(source.toUtf8(), QUrl("qrc:/test.qml"));
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
}

void tst_Startup::documentsSeeTheCLocale()
{
    // The process default is set before the application exists; here the application exists already, which does not
    // matter for the locale.
    QLocale::setDefault(QLocale::French);
    QLocale::setDefault(QLocale::c());
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { property string name: Qt.locale().name;"
                      " property string number: Number(1234.5).toLocaleString(Qt.locale(), 'f', 1) }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY(object);
    QCOMPARE(object->property("name").toString(), QString("C"));
    QCOMPARE(object->property("number").toString(), QString("1234.5"));
}

void tst_Startup::brokenMainDocumentEndsWithMinusOne()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    QQmlApplicationEngine engine;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*broken_main.qml.*"));
    // Should the handler not end the loop, the guard ends it with another code, late enough for a busy machine.
    QTimer::singleShot(60000, app, [] { QCoreApplication::exit(99); });
    const int code = Startup::loadAndRun(*app, engine, QUrl::fromLocalFile(TEST_DATA_DIR "/broken_main.qml"));
    QCOMPARE(code, -1);
    QVERIFY(engine.rootObjects().isEmpty());
}

void tst_Startup::otherDocumentFailureIgnored()
{
    // A failure reported for another document, or a created main document, leaves the loop running.
    const QUrl main("qrc:/main.qml");
    QTimer::singleShot(0, [main] {
        Startup::onRootObjectCreated(nullptr, QUrl("qrc:/other.qml"), main);
        QObject created;
        Startup::onRootObjectCreated(&created, main, main);
    });
    QTimer::singleShot(100, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);
}

void tst_Startup::resourcesPresent_data()
{
    QTest::addColumn<QString>("path");
    for (const char *p : {":/ihm/images/icon_Vo.ico", ":/ihm/images/fond.png", ":/ihm/images/titreVorel.png",
                          ":/ihm/images/MM.jpg", ":/ihm/images/MA.jpg", ":/ihm/images/fwd.jpg", ":/ihm/images/MBDD.jpg",
                          ":/ihm/images/wmenu.png", ":/ihm/images/traceContinu.png", ":/ihm/images/tracePointille.png",
                          ":/ihm/images/wtraceContinu.png", ":/ihm/images/wtracePointille.png"})
        QTest::newRow(p) << QString(p);
}

void tst_Startup::resourcesPresent()
{
    QFETCH(QString, path);
    QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
}

// The pictures the pages ask for by name: the resource's pixels as the engine makes them of the file itself (the
// background, with an alpha channel but every pixel opaque, as an opaque picture; a picture with transparent pixels as
// decoded), decoded once and shared by every request and engine, scaled only when a size is asked for; nothing for a
// name of no picture or out of the pictures' folder. An engine the pictures were published to shows them.
void tst_Startup::picturesDecodedOnce()
{
    PictureProvider provider;
    QSize size;
    const QImage first = provider.requestImage(QStringLiteral("fond.png"), &size, QSize());
    QCOMPARE(size, QSize(1600, 1000));
    QCOMPARE(first.format(), QImage::Format_RGB32);
    QCOMPARE(first, QImage(":/ihm/images/fond.png").convertToFormat(QImage::Format_RGB32));
    const QImage glow = provider.requestImage(QStringLiteral("glow.png"), nullptr, QSize());
    QVERIFY(glow.hasAlphaChannel());
    QCOMPARE(glow, QImage(":/ihm/images/glow.png"));

    const QImage again = PictureProvider().requestImage(QStringLiteral("fond.png"), nullptr, QSize(-1, -1));
    QCOMPARE(again.constBits(), first.constBits());

    QCOMPARE(provider.requestImage(QStringLiteral("fond.png"), &size, QSize(800, 0)).size(), QSize(800, 500));
    QCOMPARE(provider.requestImage(QStringLiteral("fond.png"), &size, QSize(0, 250)).size(), QSize(400, 250));
    QCOMPARE(provider.requestImage(QStringLiteral("fond.png"), &size, QSize(160, 160)).size(), QSize(160, 160));
    QCOMPARE(size, QSize(1600, 1000));

    for (const char *name : {"", "none.png", "../images/fond.png", "/ihm/images/fond.png", "..\\fond.png"}) {
        size = QSize(1, 1);
        QVERIFY2(provider.requestImage(QString::fromLatin1(name), &size, QSize()).isNull(), name);
        QVERIFY(size.isEmpty());
    }

    QQmlEngine engine;
    Startup::publishPictures(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nImage { source: \"image://pictures/fond.png\" }", QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> image(component.create());
    QVERIFY2(image, qPrintable(component.errorString()));
    QCOMPARE(image->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(image->property("sourceSize").toSize(), QSize(1600, 1000));
}

void tst_Startup::picturesDrawnAsTheEngineDrawsTheirFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the background, every pixel opaque") << QStringLiteral("fond.png");
    QTest::newRow("a picture with transparent pixels") << QStringLiteral("glow.png");
}

// A picture served by name and the same picture's file, each in an Image of a window, are drawn from textures of the
// same size and the same opacity: the engine draws an opaque picture without blending it with what lies under it.
void tst_Startup::picturesDrawnAsTheEngineDrawsTheirFiles()
{
    QFETCH(QString, name);
    QQuickView view;
    Startup::publishPictures(*view.engine());
    QQmlComponent component(view.engine());
    component.setData(QStringLiteral("import QtQuick 2.15\nRow {\n"
                                     "    Image { objectName: \"served\"; source: \"image://pictures/%1\" }\n"
                                     "    Image { objectName: \"file\"; source: \"qrc:/ihm/images/%1\" }\n}")
                          .arg(name)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/test.qml")));
    QQuickItem *row = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(row, qPrintable(component.errorString()));
    view.setContent(QUrl(QStringLiteral("qrc:/test.qml")), &component, row);
    // What each texture is, read where the scene graph draws, once a frame is drawn.
    QMap<QString, std::pair<QSize, bool>> textures;
    connect(
        &view, &QQuickWindow::afterRendering, &view,
        [&] {
            for (const char *item : {"served", "file"}) {
                const auto *image = row->findChild<QQuickItem *>(QLatin1String(item));
                const QSGTexture *texture =
                    image && image->textureProvider() ? image->textureProvider()->texture() : nullptr;
                if (texture)
                    textures.insert(QLatin1String(item), {texture->textureSize(), texture->hasAlphaChannel()});
            }
        },
        Qt::DirectConnection);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(textures.size() == 2, 60000);
    QVERIFY(!textures.value(QStringLiteral("file")).first.isEmpty());
    QCOMPARE(textures.value(QStringLiteral("served")), textures.value(QStringLiteral("file")));
}

// Every document the program carries compiles: a page that does not is only found when it is opened, and some pages
// are opened only once a check that they load has passed, so that the button then does nothing.
void tst_Startup::documentsCompile_data()
{
    QTest::addColumn<QString>("document");
    QDir dir(QStringLiteral(QML_SOURCE_DIR));
    const QStringList collections = dir.entryList({QStringLiteral("*.qrc")}, QDir::Files);
    QVERIFY(!collections.isEmpty());
    const QRegularExpression entry(QStringLiteral("<file>([^<]+\\.qml)</file>"));
    for (const QString &name : collections) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        auto it = entry.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext()) {
            const QString document = it.next().captured(1);
            QTest::newRow(qPrintable(document)) << document;
        }
    }
}

void tst_Startup::documentsCompile()
{
    QFETCH(QString, document);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/") + document), QQmlComponent::PreferSynchronous);
    QTRY_VERIFY_WITH_TIMEOUT(!component.isLoading(), 20000);
    QVERIFY2(!component.isError(), qPrintable(component.errorString()));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
