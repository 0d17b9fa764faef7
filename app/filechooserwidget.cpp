#include "filechooserwidget.h"

#include "fileaddress.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>

namespace {
// A title bar holds the window's icon and its buttons beside the title, and the desktop often draws it in a larger,
// bold font: the room kept for them, in heights of the dialog's own font.
constexpr int TITLE_BAR_EXTRA_LINES = 8;
constexpr qreal TITLE_FONT_SCALE = 1.2;
} // namespace

FileChooserWidget::FileChooserWidget(QWidget *parent) : QFileDialog(parent)
{
    // The widget dialog on every desktop, so that the program decides the name and asks the question itself; the
    // toolkit's own question would come on top of the program's.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
}

void FileChooserWidget::fitTitle(const QRect &available)
{
    QFont titleFont = font();
    titleFont.setBold(true);
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * TITLE_FONT_SCALE);
    else
        titleFont.setPixelSize(qRound(titleFont.pixelSize() * TITLE_FONT_SCALE));
    const QFontMetrics metrics(titleFont);
    const int wanted = metrics.horizontalAdvance(windowTitle()) + TITLE_BAR_EXTRA_LINES * metrics.height();
    int w = qMax(width(), wanted);
    if (available.isValid())
        w = qMin(w, available.width());
    resize(w, height());
}

// The dialog lays its places beside the folder's list in a splitter, and its detailed list under headings; both are
// given the width of their texts where the dialog has room for it.
void FileChooserWidget::fitTexts()
{
    const QFontMetrics metrics(font());
    if (auto *splitter = findChild<QSplitter *>(); splitter && splitter->count() == 2) {
        int names = 0;
        for (const QUrl &place : sidebarUrls()) {
            const QString name = QFileInfo(place.toLocalFile()).fileName();
            names = qMax(names, metrics.horizontalAdvance(name.isEmpty() ? place.toLocalFile() : name));
        }
        // The place's icon and the list's margins and scroll bar beside the name.
        const int wanted = names + 4 * metrics.height();
        QList<int> sizes = splitter->sizes();
        if (sizes.at(0) < wanted && sizes.at(1) > 2 * wanted) {
            sizes[1] -= wanted - sizes.at(0);
            sizes[0] = wanted;
            splitter->setSizes(sizes);
        }
    }
    // The names' column gives up what the other columns take, down to its heading's width.
    for (QTreeView *list : findChildren<QTreeView *>()) {
        QHeaderView *header = list->header();
        if (header->count() < 2)
            continue;
        int others = 0;
        for (int i = 1; i < header->count(); ++i) {
            header->resizeSection(i, qMax(header->sectionSize(i), header->sectionSizeHint(i)));
            others += header->sectionSize(i);
        }
        header->resizeSection(0, qMax(header->sectionSizeHint(0), list->viewport()->width() - others));
    }
}

void FileChooserWidget::keepAnswerOffered()
{
    auto *buttons = findChild<QDialogButtonBox *>();
    QAbstractButton *answer = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!answer || answer == m_answer)
        return;
    m_answer = answer;
    // The toolkit greys the button as the name is typed, and again on other changes (a folder entered, a filter
    // picked): after each, the button is given back when the name stands for a file, as Enter would open it. Queued,
    // to come after the toolkit's own look at the name.
    answer->installEventFilter(this);
    for (QLineEdit *field : findChildren<QLineEdit *>())
        connect(field, &QLineEdit::textChanged, this, &FileChooserWidget::offerAnswer, Qt::QueuedConnection);
    connect(this, &QFileDialog::filterSelected, this, &FileChooserWidget::offerAnswer, Qt::QueuedConnection);
    connect(this, &QFileDialog::directoryEntered, this, &FileChooserWidget::offerAnswer, Qt::QueuedConnection);
}

void FileChooserWidget::offerAnswer()
{
    if (!m_answer || m_answer->isEnabled() || acceptMode() != QFileDialog::AcceptOpen)
        return;
    const QStringList typed = selectedFiles();
    if (typed.size() == 1 && QFileInfo(meant(typed.first())).isFile())
        m_answer->setEnabled(true);
}

bool FileChooserWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_answer && event->type() == QEvent::EnabledChange)
        offerAnswer();
    return QFileDialog::eventFilter(watched, event);
}

void FileChooserWidget::accept()
{
    const QStringList typed = selectedFiles();
    if (typed.size() != 1) {
        QFileDialog::accept();
        return;
    }
    const QString path = meant(typed.first());
    const QFileInfo info(path);
    // A folder typed is entered, and a file to open that is not there is refused with the dialog's own message: the
    // toolkit does both from the name typed.
    if (info.isDir() || (acceptMode() == QFileDialog::AcceptOpen && !info.exists())) {
        QFileDialog::accept();
        return;
    }
    if (acceptMode() == QFileDialog::AcceptSave && m_asksBeforeReplacing && info.exists()) {
        askBeforeReplacing(path);
        return;
    }
    finish(path);
}

// The question stays over the dialog without holding the program in a loop of its own: "Non" leaves the user in the
// dialog with the name typed, to choose another.
void FileChooserWidget::askBeforeReplacing(const QString &path)
{
    // The dialog's own title may be long: the question, a window of its own, bears the short one.
    auto *question =
        new QMessageBox(QMessageBox::Question, tr("Enregistrer sous"),
                        tr("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("replaceQuestion"));
    question->setDefaultButton(QMessageBox::No);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this, path](int answer) {
        if (answer == QMessageBox::Yes)
            finish(path);
    });
    question->open();
}

QString FileChooserWidget::meant(const QString &typed) const
{
    return acceptMode() == QFileDialog::AcceptOpen
               ? FileAddress::forOpening(typed, selectedNameFilter(), nameFilters())
               : FileAddress::forSaving(typed, selectedNameFilter(), nameFilters(), m_ownExtensionsOnly);
}

// Accepted by the toolkit's own reading of the name (a case the program's does not decide): the file it chose is the
// answer, so that the dialog never closes accepted with nothing chosen.
void FileChooserWidget::done(int result)
{
    if (result == QDialog::Accepted && m_chosenPath.isEmpty())
        m_chosenPath = selectedFiles().value(0);
    QFileDialog::done(result);
}

void FileChooserWidget::finish(const QString &path)
{
    m_chosenPath = path;
    // The toolkit's own acceptance would read the name typed again, without the extension added.
    QDialog::accept();
}
