/*
 * Turns stored properties into one file dialog at a time, and its answer into signals. The setters
 * only keep values; open() copies them into a new widget, ties it to the page's window and shows
 * it without waiting. An answer, or close(), comes back through the widget's finished signal to
 * finished(), which drops the widget and emits accepted or rejected. A null m_widget therefore
 * means that no dialog is open.
 */
#include "filechooserdialog.h"

#include "filechooserwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

namespace {
// The window the dialog stands over: the page's, or the one with the keyboard.
QWindow *ownerWindow(QObject *parent)
{
    for (QObject *o = parent; o; o = o->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(o); item && item->window())
            return item->window();
        if (auto *window = qobject_cast<QWindow *>(o))
            return window;
    }
    return QGuiApplication::focusWindow();
}

QList<QUrl> places()
{
    QList<QUrl> out{QUrl::fromLocalFile(QDir::homePath())};
    for (const auto location : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        const QUrl url = QUrl::fromLocalFile(path);
        // A place missing on disk is left out, and so is one that is the home folder again.
        if (!path.isEmpty() && QFileInfo(path).isDir() && !out.contains(url))
            out << url;
    }
    out << QUrl::fromLocalFile(QDir::rootPath());
    return out;
}
} // namespace

FileChooserDialog::FileChooserDialog(QObject *parent) : QObject(parent) {}

FileChooserDialog::~FileChooserDialog()
{
    if (m_widget) {
        // Disconnected first, so that hiding the widget cannot call back into an object being
        // destroyed.
        m_widget->disconnect(this);
        m_widget->hide();
        m_widget->deleteLater();
    }
}

void FileChooserDialog::setTitle(const QString &title)
{
    // As in the setters below, an unchanged value emits nothing; a dialog already open keeps the
    // value it was made with.
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void FileChooserDialog::setNameFilters(const QStringList &filters)
{
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    emit nameFiltersChanged();
}

void FileChooserDialog::setSelectExisting(bool existing)
{
    if (existing == m_selectExisting)
        return;
    m_selectExisting = existing;
    emit selectExistingChanged();
}

void FileChooserDialog::setAsksBeforeReplacing(bool asks)
{
    if (asks == m_asksBeforeReplacing)
        return;
    m_asksBeforeReplacing = asks;
    emit asksBeforeReplacingChanged();
}

void FileChooserDialog::setOwnExtensionsOnly(bool only)
{
    if (only == m_ownExtensionsOnly)
        return;
    m_ownExtensionsOnly = only;
    emit ownExtensionsOnlyChanged();
}

void FileChooserDialog::setFolder(const QUrl &folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    emit folderChanged();
}

void FileChooserDialog::setModality(Qt::WindowModality modality)
{
    if (modality == m_modality)
        return;
    m_modality = modality;
    emit modalityChanged();
}

bool FileChooserDialog::isVisible() const
{
    return m_widget && m_widget->isVisible();
}

QVariantMap FileChooserDialog::shortcuts() const
{
    return QVariantMap{{QStringLiteral("home"), QUrl::fromLocalFile(QDir::homePath())}};
}

QString FileChooserDialog::startingFolder() const
{
    // An address without a scheme, such as /data/plans, is read as the path it spells; a web
    // address falls back to home.
    QString folder = m_folder.isLocalFile() ? m_folder.toLocalFile() : m_folder.toString();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QDir::homePath();
    folder = QDir::cleanPath(folder);
    // With only /data on disk, /data/plans/old goes to /data/plans and then stops at /data.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

void FileChooserDialog::open()
{
    if (m_widget) {
        m_widget->raise();
        return;
    }
    // Emptied here, so that a rejected dialog does not leave the previous choice to be read.
    m_fileUrl.clear();
    auto *widget = new FileChooserWidget;
    m_widget = widget;
    widget->setWindowTitle(m_title);
    widget->setAcceptMode(m_selectExisting ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    widget->setFileMode(m_selectExisting ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!m_nameFilters.isEmpty())
        widget->setNameFilters(m_nameFilters);
    widget->setDirectory(startingFolder());
    widget->setSidebarUrls(places());
    widget->setAsksBeforeReplacing(m_asksBeforeReplacing);
    widget->setOwnExtensionsOnly(m_ownExtensionsOnly);
    widget->setWindowModality(m_modality);
    connect(widget, &QDialog::finished, this, &FileChooserDialog::finished);
    // The dialog belongs to the page's window: the desktop keeps it above that window and centres it there.
    widget->winId();
    // windowHandle() is null until the winId() call above has made the native window.
    QWindow *owner = ownerWindow(parent());
    if (owner && widget->windowHandle())
        widget->windowHandle()->setTransientParent(owner);
    // Before show(), so that the dialog appears already in its position.
    place();
    widget->show();
    widget->fitTexts();
    widget->keepAnswerOffered();
    emit visibleChanged();
}

void FileChooserDialog::close()
{
    // reject() leads to finished(), so rejected is emitted; without an open dialog nothing is.
    if (m_widget)
        m_widget->reject();
}

// Wide enough for the title where the screen allows, and centred over the page's window.
void FileChooserDialog::place()
{
    QWindow *owner = ownerWindow(parent());
    QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    m_widget->fitTitle(available);
    if (!owner)
        return;
    QRect frame(QPoint(), m_widget->size());
    frame.moveCenter(owner->geometry().center());
    if (available.isValid()) {
        // On a screen from 0 to 1919, a frame 600 wide starting at -200 is moved to 0, and one at
        // 1500 to 1319. The inner qMax keeps the bounds in order when the frame is larger than the
        // screen.
        frame.moveLeft(
            qBound(available.left(), frame.left(), qMax(available.left(), available.right() - frame.width())));
        frame.moveTop(qBound(available.top(), frame.top(), qMax(available.top(), available.bottom() - frame.height())));
    }
    m_widget->move(frame.topLeft());
}

void FileChooserDialog::finished(int result)
{
    FileChooserWidget *widget = m_widget;
    // Let go before any signal, so that a handler calling open() gets a new dialog instead of
    // raising the old one.
    m_widget = nullptr;
    const QString path = widget ? widget->chosenPath() : QString();
    if (widget) {
        widget->disconnect(this);
        widget->hide();
        widget->deleteLater();
    }
    emit visibleChanged();
    // An acceptance without a path counts as a rejection; otherwise fileUrl is set before
    // accepted, its notify signal, goes out.
    if (result == QDialog::Accepted && !path.isEmpty()) {
        m_fileUrl = QUrl::fromLocalFile(path);
        emit accepted();
    } else {
        emit rejected();
    }
}
