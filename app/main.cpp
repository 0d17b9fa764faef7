// Program entry: process-wide settings, the application, the translator and the interface engine, then the main
// window. The engine is destroyed first at the end (and the session with it, which writes the configuration), then
// the translator, then the application.
#include "startup.h"
#include "translator.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    Startup::prepareProcess();
    // A widgets application, so that the interface's file dialogs are the desktop's own or the widget dialog, with a
    // file-name field, the filters and the usual places, rather than a plain drawn list with only a path field.
    QApplication app(argc, argv);
    Translator translator;
    QQmlApplicationEngine engine;

    Startup::registerInterfaceTypes();
    Startup::publishTranslator(engine, translator);
    Startup::publishPictures(engine);
    QGuiApplication::setWindowIcon(QIcon(QLatin1String(Startup::WINDOW_ICON)));

    return Startup::loadAndRun(app, engine, QUrl(QLatin1String(Startup::MAIN_DOCUMENT)));
}
