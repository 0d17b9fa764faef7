// Interface tests of the shell pages: the real main window from the program's compiled resources, with the same
// registrations and the same "traducteur" as the program.
#include "../support/notepdf.h"
#include "filesizelimit.h"
#include "startup.h"
#include "translator.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QtQuickTest>

#include <memory>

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
    Q_INVOKABLE QString homeFolder() const { return QDir::homePath(); }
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

    // The colour shown at a point of an item, read back from the window's last drawn frame: what a person sees there,
    // so an item the renderer cannot draw shows whatever lies beneath it. Invalid when the window cannot be read.
    Q_INVOKABLE QColor shownColour(QQuickItem *item, qreal x, qreal y) const
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window || !window->screen())
            return QColor();
        const QImage frame = window->screen()->grabWindow(window->winId()).toImage();
        const QPoint at = item->mapToScene(QPointF(x, y)).toPoint() * frame.devicePixelRatio();
        return frame.valid(at) ? frame.pixelColor(at) : QColor();
    }

    // How many pixels of `area` (in the item's coordinates) the window's last drawn frame shows within `tolerance`
    // (a fraction of each channel's range) of `colour`: a painting read in bulk, where reading it point by point
    // would grab the window once a point. -1 when the window cannot be read.
    Q_INVOKABLE int countShown(QQuickItem *item, const QRectF &area, const QColor &colour, qreal tolerance) const
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window || !window->screen())
            return -1;
        const QImage frame = window->screen()->grabWindow(window->winId()).toImage();
        if (frame.isNull())
            return -1;
        const qreal ratio = frame.devicePixelRatio();
        const QRect pixels = QRectF(item->mapToScene(area.topLeft()) * ratio, area.size() * ratio).toAlignedRect();
        const int limit = qRound(tolerance * 255);
        int n = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (!frame.valid(x, y))
                    continue;
                const QColor c = frame.pixelColor(x, y);
                n += qAbs(c.red() - colour.red()) <= limit && qAbs(c.green() - colour.green()) <= limit &&
                     qAbs(c.blue() - colour.blue()) <= limit;
            }
        }
        return n;
    }

    // A file of that name in the tests' working folder, for the documents a test saves.
    Q_INVOKABLE QUrl workFile(const QString &name) const
    {
        return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
    }

    // A full disk for the files written from now on, until liftFileSizeLimit: no file may grow past bytes.
    Q_INVOKABLE bool limitFileSize(qint64 bytes)
    {
        m_limit.reset(new FileSizeLimit(static_cast<rlim_t>(bytes)));
        return m_limit->active();
    }
    Q_INVOKABLE void liftFileSizeLimit() { m_limit.reset(); }

    // Whether a document handed to the system viewer is shown: without a viewer the pages must say where it went.
    Q_INVOKABLE void setViewerAvailable(bool available)
    {
        if (available)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openDocument");
        else
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    // A fresh account: the test home without its documents folder. Only a folder inside a test home is removed.
    Q_INVOKABLE QString removeDocumentsFolder() const
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString home = QDir::homePath();
        if (!home.contains(QStringLiteral("-home/")) || !documents.startsWith(home + QLatin1Char('/')))
            return QString();
        QDir(documents).removeRecursively();
        return QFileInfo::exists(documents) ? QString() : documents;
    }
    Q_INVOKABLE bool exists(const QString &path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }

    // The file dialog on screen as a user sees it: its title, whether it saves or opens, the folder it shows, its
    // filters and the one in force, its places, and whether the keyboard is in its file-name field. Empty when no
    // file dialog is shown.
    Q_INVOKABLE QVariantMap shownFileDialog() const
    {
        const QFileDialog *dialog = visibleFileDialog();
        if (!dialog)
            return QVariantMap();
        QStringList places;
        for (const QUrl &place : dialog->sidebarUrls())
            places << place.toLocalFile();
        return QVariantMap{{QStringLiteral("title"), dialog->windowTitle()},
                           {QStringLiteral("saves"), dialog->acceptMode() == QFileDialog::AcceptSave},
                           {QStringLiteral("existingOnly"), dialog->fileMode() == QFileDialog::ExistingFile},
                           {QStringLiteral("applicationModal"), dialog->windowModality() == Qt::ApplicationModal},
                           {QStringLiteral("folder"), dialog->directory().absolutePath()},
                           {QStringLiteral("nameFilters"), dialog->nameFilters()},
                           {QStringLiteral("selectedNameFilter"), dialog->selectedNameFilter()},
                           {QStringLiteral("places"), places},
                           {QStringLiteral("nameField"), qobject_cast<QLineEdit *>(dialog->focusWidget()) != nullptr}};
    }

    // Answers the shown file dialog as a user does: the name (plain ASCII) typed into its window, where the keyboard
    // is, then Enter. False when no file dialog is shown.
    Q_INVOKABLE bool typeIntoFileDialog(const QString &name) const { return keysIntoFileDialog(name, Qt::Key_Return); }
    // Closes the shown file dialog with Escape, as a user gives up. False when no file dialog is shown.
    Q_INVOKABLE bool cancelFileDialog() const { return keysIntoFileDialog(QString(), Qt::Key_Escape); }

public slots:
    void openDocument(const QUrl &url) { m_opened << url.toLocalFile(); }

private:
    static bool keysIntoFileDialog(const QString &typed, Qt::Key last)
    {
        QFileDialog *dialog = visibleFileDialog();
        QPointer<QWindow> window = dialog ? dialog->windowHandle() : nullptr;
        if (!window)
            return false;
        for (const QChar c : typed)
            QTest::keyClick(window, c.toLatin1());
        // The last key closes the dialog, which the page then removes while the key is down: it is let go only over a
        // window that is still there.
        QTest::keyPress(window, last);
        if (window)
            QTest::keyRelease(window, last);
        return true;
    }

    static QFileDialog *visibleFileDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    QStringList m_opened;
    std::unique_ptr<FileSizeLimit> m_limit;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Startup::registerInterfaceTypes();
        m_helper.setViewerAvailable(true);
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
    // The program's kind of application, so that the pages open the same file dialogs as for a user.
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "pages", nullptr, &setup);
}

#include "tst_pages.moc"
