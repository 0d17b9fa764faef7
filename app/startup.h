// The steps of the program's start that follow the creation of the application, the translator and the engine:
// registering the interface types, publishing the translator, loading the main window and running the event loop.
#pragma once

#include <QUrl>

class QGuiApplication;
class QObject;
class QQmlApplicationEngine;
class QQmlEngine;
class Translator;

class Startup
{
public:
    static constexpr const char *MAIN_DOCUMENT = "qrc:/main.qml";
    static constexpr const char *WINDOW_ICON = ":/ihm/images/icon_Vo.ico";
    static constexpr const char *TRANSLATOR_PROPERTY = "traducteur";

    // Process-wide settings made before the application exists: the C locale as the default of every locale object
    // (numbers read and shown with a point) and high-DPI scaling.
    static void prepareProcess();

    // Makes every program class the documents use known to the engine, each as "import <Class> 1.0". Stops the
    // program when a registration fails: the documents could not load without it.
    static void registerInterfaceTypes();

    // Publishes the translator to the documents as "traducteur".
    static void publishTranslator(QQmlEngine &engine, Translator &translator);

    // Serves the pictures the pages show again and again, decoded once a run, as "image://pictures/<name>".
    static void publishPictures(QQmlEngine &engine);

    // Loads the main document and runs the event loop; returns -1 when the main document cannot be created. The
    // organisation and application names are set only after loading: the session computes its configuration path
    // while the document loads, and that path must not move between the read at start and the write at exit.
    static int loadAndRun(QGuiApplication &app, QQmlApplicationEngine &engine, const QUrl &mainDocument);

    // Ends the event loop with -1 when the main document could not be created; any other object is ignored.
    static void onRootObjectCreated(QObject *object, const QUrl &url, const QUrl &mainDocument);
};
