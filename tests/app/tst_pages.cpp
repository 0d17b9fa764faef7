// Interface tests of the shell pages: the real main window from the program's compiled resources, with the same
// registrations and the same "traducteur" as the program.
#include "../support/notepdf.h"
#include "filedialoguser.h"
#include "filesizelimit.h"
#include "pageclock.h"
#include "qmlwarninggate.h"
#include "startup.h"
#include "stringitems.h"
#include "stringitemwriter.h"
#include "translator.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtQuickTest>

#include <algorithm>
#include <functional>
#include <memory>

// Lets a test start from a first run (no configuration file), as a new user would, write and read the files a page
// opens, and see the documents the pages hand to the system viewer (which the tests replace).
class TestHelper : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool removeConfiguration() const
    {
        const QString path = configurationFile();
        return !QFile::exists(path) || QFile::remove(path);
    }
    // The configuration file the session reads at start and writes at the end.
    Q_INVOKABLE QString configurationFile() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/user.conf";
    }
    Q_INVOKABLE QString workDir() const { return QDir::currentPath(); }
    Q_INVOKABLE QString homeFolder() const { return QDir::homePath(); }
    Q_INVOKABLE bool writeText(const QString &path, const QString &text) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
    }
    // Adds text at the end of a file, which is made when missing.
    Q_INVOKABLE bool appendText(const QString &path, const QString &text) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(text.toUtf8()) == text.toUtf8().size();
    }
    // The value of a variable of the suite's environment; empty when it is not set.
    Q_INVOKABLE QString environment(const QString &name) const { return qEnvironmentVariable(name.toLocal8Bit()); }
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
    // The items of a project file, keys and values in the order written.
    Q_INVOKABLE QStringList fileItems(const QString &path) const { return stringitems::ofFile(path); }
    // The value item after the first item key of a project file becomes value, as a file edited or damaged outside the
    // program would hold it; false when the key is not there or the file cannot be rewritten.
    Q_INVOKABLE bool setItemValue(const QString &path, const QString &key, const QString &value) const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = f.readAll();
        f.close();
        // The items, and what follows the last whole one (the end marker of an airfield project), kept as it was.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        StringItemReader reader(&buffer);
        QStringList items;
        QString item;
        qint64 end = 0;
        while (reader.readItem(item)) {
            items << item;
            end = buffer.pos();
        }
        const QByteArray rest = bytes.mid(int(end));
        const int at = items.indexOf(key) + 1;
        if (at < 1 || at >= items.size())
            return false;
        items[at] = value;
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        StringItemWriter w(&f);
        for (const QString &i : items)
            w << i;
        return w.ok() && f.write(rest) == rest.size();
    }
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

    // A window's frame, title bar and borders included, and the available area of its screen.
    Q_INVOKABLE QRect frameOf(QWindow *window) const { return window ? window->frameGeometry() : QRect(); }
    Q_INVOKABLE QRect availableArea(QWindow *window) const
    {
        return window && window->screen() ? window->screen()->availableGeometry() : QRect();
    }

    // The window resized as the window system resizes it when the user drags its border: through the platform, the
    // bindings of the window's size left in place.
    Q_INVOKABLE void resizeWindow(QWindow *window, int width, int height) const
    {
        if (window)
            window->resize(width, height);
    }

    // Whether the window has the keyboard. A window that merely stands in the chain of the one that has it (the
    // main window under a library window) says it is active, yet keys go to the other.
    Q_INVOKABLE bool hasKeyboard(QWindow *window) const { return window && QGuiApplication::focusWindow() == window; }

    // Whether a modal window shown keeps the window from the user: an application-modal window blocks every other
    // window, a window-modal one the windows it stands over; neither blocks the windows opened over it.
    Q_INVOKABLE bool blockedByModal(QWindow *window) const
    {
        const auto over = [](const QWindow *upper, const QWindow *lower) {
            for (const QWindow *w = upper->transientParent(); w; w = w->transientParent()) {
                if (w == lower)
                    return true;
            }
            return false;
        };
        for (QWindow *modal : QGuiApplication::topLevelWindows()) {
            if (!window || modal == window || !modal->isVisible() || modal->modality() == Qt::NonModal ||
                over(window, modal))
                continue;
            if (modal->modality() == Qt::ApplicationModal || over(modal, window))
                return true;
        }
        return false;
    }

    // Whether a press at the point (x, y) of the item would reach the item or something it holds, as the window
    // delivers a press: to the topmost item there that takes the mouse, in the order the items are drawn. A control
    // under a message, a blocking area or another control is drawn but cannot be used.
    Q_INVOKABLE bool reachable(QQuickItem *item, qreal x, qreal y) const
    {
        if (!item || !item->window())
            return false;
        const QQuickItem *top = receiverAt(item->window()->contentItem(), item->mapToScene(QPointF(x, y)));
        for (const QQuickItem *i = top; i; i = i->parentItem()) {
            if (i == item)
                return true;
        }
        return false;
    }

    // What a test's findChild finds, found as QtTest's own finds it: first among the items an object holds (its
    // "children"), each level's names before the level below, depth first; then among every object below it. The
    // script's walk made two new lists of an item's children at every step, and with their garbage was an eighth of a
    // page suite's time.
    Q_INVOKABLE QObject *findChild(QObject *parent, const QString &name) const
    {
        if (!parent)
            return nullptr;
        if (QObject *found = findHeldItem(parent, name))
            return found;
        return parent->findChild<QObject *>(name);
    }

    // Asks the window of an item for a frame: a window with nothing changed draws none, and a test that waits for
    // the next frame would wait out its time. False when the item is in no window.
    Q_INVOKABLE bool requestFrame(QQuickItem *item) const
    {
        if (!item || !item->window())
            return false;
        item->window()->update();
        return true;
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
    // file dialog is shown. Its width beside the room its title takes in a title bar (the title in bold, with the
    // window's icon and three buttons beside it) and the width of its screen.
    Q_INVOKABLE QVariantMap shownFileDialog() const
    {
        const QFileDialog *dialog = visibleFileDialog();
        if (!dialog)
            return QVariantMap();
        QStringList places;
        for (const QUrl &place : dialog->sidebarUrls())
            places << place.toLocalFile();
        QFont titleFont = dialog->font();
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        const QScreen *screen = dialog->screen();
        return QVariantMap{
            {QStringLiteral("title"), dialog->windowTitle()},
            {QStringLiteral("width"), dialog->frameGeometry().width()},
            {QStringLiteral("titleRoom"), title.horizontalAdvance(dialog->windowTitle()) + 4 * title.height()},
            {QStringLiteral("screenWidth"), screen ? screen->availableGeometry().width() : 0},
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
    Q_INVOKABLE bool typeIntoFileDialog(const QString &name) { return keysIntoFileDialog(name, Qt::Key_Return); }
    // The same, the dialog answered with a click on its "Open" (or "Save") button once that button is offered. False
    // when no file dialog is shown or the button stays greyed.
    Q_INVOKABLE bool typeIntoFileDialogThenClick(const QString &name)
    {
        QFileDialog *dialog = visibleFileDialog();
        auto *buttons = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr;
        QPointer<QPushButton> answer = !buttons ? nullptr
                                       : dialog->acceptMode() == QFileDialog::AcceptOpen
                                           ? buttons->button(QDialogButtonBox::Open)
                                           : buttons->button(QDialogButtonBox::Save);
        if (!answer)
            return false;
        return keysIntoFileDialog(name, [answer] {
            if (!QTest::qWaitFor([answer] { return !answer || answer->isEnabled(); }, 20000) || !answer)
                return false;
            QTest::mouseClick(answer, Qt::LeftButton);
            return true;
        });
    }
    // Closes the shown file dialog with Escape, as a user gives up. False when no file dialog is shown.
    Q_INVOKABLE bool cancelFileDialog() { return keysIntoFileDialog(QString(), Qt::Key_Escape); }
    // The questions that held the program in a loop of their own while the last name was typed into a file dialog
    // ("title: text"), each answered with its "Yes" (or its only button) as a user who reads no further would.
    Q_INVOKABLE QStringList heldQuestions() const { return m_heldQuestions; }

    // Picks a filter of the shown file dialog with the mouse: its list of filters opened, then the filter clicked,
    // then a click back into the field that had the keyboard (the file name's), for the name to be typed there.
    // False when no file dialog is shown or it has no such filter.
    Q_INVOKABLE bool pickFileDialogFilter(const QString &filter) const
    {
        return filedialoguser::pickFilter(visibleFileDialog(), filter);
    }

    // The message box shown over the program's windows (a question a file dialog asks, say): its title and text.
    // Empty when none is shown.
    Q_INVOKABLE QVariantMap shownQuestion() const
    {
        const QMessageBox *box = visibleMessageBox();
        if (!box)
            return QVariantMap();
        return QVariantMap{{QStringLiteral("title"), box->windowTitle()}, {QStringLiteral("text"), box->text()}};
    }
    // Answers the message box shown with the mouse on its "Yes" (or "No") button. False when none is shown.
    Q_INVOKABLE bool answerQuestion(bool yes) const
    {
        QMessageBox *box = visibleMessageBox();
        QAbstractButton *button = box ? box->button(yes ? QMessageBox::Yes : QMessageBox::No) : nullptr;
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // The QML errors and warnings the engine reported since the suite started, in order: a test that reads how many
    // there are before a step of its own tells which came with it.
    Q_INVOKABLE QStringList qmlWarnings() const { return m_qmlWarnings; }

    // Every line the program prints through Qt's messages (a qDebug, a document's console.debug or console.log, a
    // warning: what goes to the error output) from watchMessages until stopWatchingMessages, each as it reads; the
    // suite's own handler still gets them all. A step of normal use prints none.
    Q_INVOKABLE void watchMessages()
    {
        s_watched.clear();
        if (!s_watching)
            s_beforeWatching = qInstallMessageHandler(&TestHelper::watch);
        s_watching = true;
    }
    Q_INVOKABLE QStringList watchedMessages() const { return s_watched; }
    Q_INVOKABLE void stopWatchingMessages()
    {
        if (s_watching)
            qInstallMessageHandler(s_beforeWatching);
        s_watching = false;
    }

    // The content of every program window shown besides the one `except` is in (the test's own): the main window and
    // the windows the pages open (a library, a catalogue, a guide, a graph).
    Q_INVOKABLE QVariantList shownWindows(QQuickItem *except) const
    {
        QVariantList items;
        const QWindow *own = except ? except->window() : nullptr;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (quick && quick != own && quick->isVisible() && quick->contentItem())
                items << QVariant::fromValue<QObject *>(quick->contentItem());
        }
        return items;
    }

    // The texts every window of the program shows, the main one and those the pages open, each as "name: text": the
    // text of every text item in sight (a label, a field, the editor of a spin box or of a list), in the window's
    // pages and in its popups. For the checks of how the pages write their numbers.
    Q_INVOKABLE QStringList shownTexts() const
    {
        QStringList texts;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick || !quick->isVisible() || !quick->contentItem())
                continue;
            // The popups lie on the window's overlay, beside its content item.
            QQuickItem *top =
                quick->contentItem()->parentItem() ? quick->contentItem()->parentItem() : quick->contentItem();
            collectTexts(top, texts);
        }
        return texts;
    }

    // Whether what the window of `item` shows has come to rest: no popup, dialog or drawer on its way in or out, no
    // view still moving after a wheel or a flick. A user acting at random acts on what is there once it stays there, so
    // that a seed plays the same steps on a busy machine as on an idle one.
    Q_INVOKABLE bool settled(QQuickItem *item) const
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return true;
        const QList<QObject *> objects = window->contentItem()->parentItem()
                                             ? window->contentItem()->parentItem()->findChildren<QObject *>()
                                             : window->contentItem()->findChildren<QObject *>();
        for (const QObject *object : objects) {
            const QMetaObject *meta = object->metaObject();
            if (meta->indexOfProperty("opened") >= 0 && meta->indexOfProperty("enter") >= 0 &&
                object->property("visible").toBool() != object->property("opened").toBool())
                return false;
            if (meta->indexOfProperty("flickableDirection") >= 0 && object->property("moving").toBool())
                return false;
        }
        return true;
    }

    // Closes every dialog of the system's kind shown over the program (a file, colour or message dialog) with Escape,
    // as a user gives up, or as its window's close button does where Escape does nothing; returns their titles.
    Q_INVOKABLE QStringList dismissDialogs() const
    {
        QStringList titles;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            QPointer<QDialog> dialog = qobject_cast<QDialog *>(widget);
            if (!dialog || !dialog->isVisible() || !dialog->windowHandle())
                continue;
            titles << dialog->windowTitle();
            // The dialog may go, and its window with it, while the key is down.
            keyOver(dialog->windowHandle(), Qt::Key_Escape);
            if (dialog && dialog->isVisible())
                dialog->reject();
        }
        return titles;
    }

    // Whether the keyboard is in the file dialog shown.
    Q_INVOKABLE bool focusWindowIsFileDialog() const
    {
        const QFileDialog *dialog = visibleFileDialog();
        return dialog && dialog->windowHandle() && dialog->windowHandle() == QGuiApplication::focusWindow();
    }

    // A key pressed and let go where the keyboard is, as the test's own key click sends it, except that the key is let
    // go only over a window that is still there: a key that closes a dialog may take its window away while it is down
    // (the test's key click lets go over the window it pressed on, gone or not; a user's keyboard never does).
    // `text` is the character typed, or empty for a key named by `key`. Returns false when no window has the keyboard.
    Q_INVOKABLE bool keyClick(int key, const QString &text = QString()) const
    {
        QWindow *window = QGuiApplication::focusWindow();
        if (!window)
            return false;
        if (text.size() == 1 && text.at(0).unicode() < 0x80)
            keyOver(window, text.at(0).toLatin1());
        else
            keyOver(window, Qt::Key(key));
        return true;
    }

public slots:
    void openDocument(const QUrl &url) { m_opened << url.toLocalFile(); }
    void noteQmlWarnings(const QList<QQmlError> &warnings)
    {
        for (const QQmlError &warning : warnings)
            m_qmlWarnings << warning.toString();
    }

private:
    bool keysIntoFileDialog(const QString &typed, Qt::Key last)
    {
        QFileDialog *dialog = visibleFileDialog();
        QPointer<QWindow> window = dialog ? dialog->windowHandle() : nullptr;
        if (!keysIntoFileDialog(typed, [window, last] {
                QTest::keyPress(window, last);
                return true;
            }))
            return false;
        // The last key closes the dialog, which the page then removes while the key is down: it is let go only over a
        // window that is still there.
        if (window)
            QTest::keyRelease(window, last);
        return true;
    }

    // Types into the shown file dialog, then answers it with `answer`, reading and answering any question that holds
    // the program in a loop of its own meanwhile.
    bool keysIntoFileDialog(const QString &typed, const std::function<bool()> &answer)
    {
        m_heldQuestions.clear();
        QFileDialog *dialog = visibleFileDialog();
        QPointer<QWindow> window = dialog ? dialog->windowHandle() : nullptr;
        if (!window)
            return false;
        for (const QChar c : typed)
            QTest::keyClick(window, c.toLatin1());
        // A question that holds the program in a loop of its own would hold this call too: while the answer is being
        // handled in such a loop, the message box shown is read and answered. A question that leaves the
        // program free is left for the test to read.
        const int level = QThread::currentThread()->loopLevel();
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [this, level] {
            if (QThread::currentThread()->loopLevel() > level)
                answerHeldQuestion();
        });
        watch.start();
        const bool answered = answer();
        watch.stop();
        return answered;
    }

    void answerHeldQuestion()
    {
        QMessageBox *box = visibleMessageBox();
        if (!box)
            return;
        m_heldQuestions << box->windowTitle() + QStringLiteral(": ") + box->text();
        QAbstractButton *button = box->button(QMessageBox::Yes);
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // The texts of item and the items in it that are in sight, named by the nearest object name up the tree.
    static void collectTexts(QQuickItem *item, QStringList &texts, const QString &named = QString())
    {
        if (!item || !item->isVisible() || item->opacity() <= 0.0)
            return;
        const QString name = item->objectName().isEmpty() ? named : item->objectName();
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
            const QString text = item->property("text").toString();
            if (!text.trimmed().isEmpty())
                texts << (name.isEmpty() ? QString() : name + QStringLiteral(": ")) + text;
        }
        for (QQuickItem *child : item->childItems())
            collectTexts(child, texts, name);
    }

    // An object without a "children" list holds no item to look at (the script found that property undefined).
    static QObject *findHeldItem(QObject *parent, const QString &name)
    {
        QQmlListReference children(parent, "children");
        if (!children.isValid() || !children.canCount() || !children.canAt())
            return nullptr;
        const int count = children.count();
        for (int i = 0; i < count; ++i) {
            QObject *child = children.at(i);
            if (child && child->objectName() == name)
                return child;
        }
        for (int i = 0; i < count; ++i) {
            QObject *child = children.at(i);
            if (QObject *found = child ? findHeldItem(child, name) : nullptr)
                return found;
        }
        return nullptr;
    }

    // The item a press at a point of the scene goes to: children before their parent, the last drawn first, nothing
    // outside an item that clips, nothing hidden or disabled.
    static QQuickItem *receiverAt(QQuickItem *item, const QPointF &scene)
    {
        if (!item->isVisible() || !item->isEnabled())
            return nullptr;
        const QPointF at = item->mapFromScene(scene);
        if (item->clip() && !item->contains(at))
            return nullptr;
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        for (auto c = children.crbegin(); c != children.crend(); ++c) {
            if (QQuickItem *hit = receiverAt(*c, scene))
                return hit;
        }
        // The layer of the popups passes a press on unless a modal popup is shown, which the test sees for itself. A
        // mouse area has an "enabled" of its own, which only stops its own clicks.
        if (item->inherits("QQuickOverlay") || !item->property("enabled").toBool())
            return nullptr;
        return (item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(at) ? item : nullptr;
    }

    static QMessageBox *visibleMessageBox()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    static QFileDialog *visibleFileDialog() { return filedialoguser::shown(); }

    // A key (a key code or a character) pressed over `target` and let go only if the window is still there: a key
    // that closes a dialog can take its window away while it is down.
    template <typename Key> static void keyOver(QWindow *target, Key key)
    {
        QPointer<QWindow> window = target;
        QTest::keyPress(window, key);
        if (window)
            QTest::keyRelease(window, key);
    }

    static void watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        s_watched << text;
        if (s_beforeWatching)
            s_beforeWatching(type, context, text);
    }

    QStringList m_opened;
    QStringList m_heldQuestions;
    QStringList m_qmlWarnings;
    std::unique_ptr<FileSizeLimit> m_limit;
    static inline QStringList s_watched;
    static inline bool s_watching = false;
    static inline QtMessageHandler s_beforeWatching = nullptr;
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
        Startup::publishPictures(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testHelper"), &m_helper);
        m_clock.setEngine(engine);
        m_clock.setDialogCloser([this] { return m_helper.dismissDialogs(); });
        engine->rootContext()->setContextProperty(QStringLiteral("pageClock"), &m_clock);
        QObject::connect(engine, &QQmlEngine::warnings, &m_helper, &TestHelper::noteQmlWarnings);
    }

private:
    Translator m_translator;
    TestHelper m_helper;
    PageClock m_clock;
};

int main(int argc, char **argv)
{
    Startup::prepareProcess();
    QmlWarningGate gate(argc, argv);
    int failures = 0;
    {
        int count = gate.argc();
        // The program's kind of application, so that the pages open the same file dialogs as for a user.
        QApplication app(count, gate.argv());
        QTEST_SET_MAIN_SOURCE_PATH
        Setup setup;
        failures = quick_test_main_with_setup(count, gate.argv(), "pages", nullptr, &setup);
    }
    // The windows and the application are gone: what they printed on the way out is counted too.
    return gate.verdict(failures);
}

#include "tst_pages.moc"
