// Interface tests of the shell pages: the real main window from the program's compiled resources, with the same
// registrations and the same "traducteur" as the program.
#include "../support/notepdf.h"
#include "startup.h"
#include "translator.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QtQuickTest>

// Lets a test start from a first run (no configuration file), as a new user would, write and read the files a page
// opens, and see the documents the pages hand to the system viewer (which the tests replace).
class TestHelper : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool removeConfiguration() const
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/user.conf";
        return !QFile::exists(path) || QFile::remove(path);
    }
    Q_INVOKABLE QString workDir() const { return QDir::currentPath(); }
    Q_INVOKABLE bool writeText(const QString &path, const QString &text) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
    }
    Q_INVOKABLE QString readText(const QString &path) const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        // The whole file, binary project files included: the QByteArray overload would stop at the first zero byte.
        const QByteArray bytes = f.readAll();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    Q_INVOKABLE bool removeFile(const QString &path) const { return !QFile::exists(path) || QFile::remove(path); }
    // The text of a PDF note as poppler lays it out, pages separated by form feeds; empty without poppler's tools.
    Q_INVOKABLE QString pdfText(const QString &path) const
    {
        return notepdf::toolsPresent() ? notepdf::text(path) : QString();
    }
    Q_INVOKABLE QStringList openedDocuments() const { return m_opened; }

    // A file of that name in the tests' working folder, for the documents a test saves.
    Q_INVOKABLE QUrl workFile(const QString &name) const
    {
        return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
    }

public slots:
    void openDocument(const QUrl &url) { m_opened << url.toLocalFile(); }

private:
    QStringList m_opened;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Startup::registerInterfaceTypes();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_helper, "openDocument");
        // The working directory holds the session's "UserLog.out": keep it in the build tree.
        QDir().mkpath(QStringLiteral("pages-work"));
        QDir::setCurrent(QStringLiteral("pages-work"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Startup::publishTranslator(*engine, m_translator);
        engine->rootContext()->setContextProperty(QStringLiteral("testHelper"), &m_helper);
    }

private:
    Translator m_translator;
    TestHelper m_helper;
};

int main(int argc, char **argv)
{
    Startup::prepareProcess();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "pages", nullptr, &setup);
}

#include "tst_pages.moc"
