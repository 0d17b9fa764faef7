// The file dialog window the pages open: the toolkit's widget dialog, with the program deciding what it answers. A
// name typed without an extension is given one when saving (as listed again under the dialog's filters) and looked
// for with the dialog's extensions when opening, and a file to be replaced is asked about once, in the program's
// words, unless the page asks its own question after the dialog has closed. The window is wide enough for its title
// where the screen allows.
#pragma once

#include <QAbstractButton>
#include <QFileDialog>
#include <QPointer>

class FileChooserWidget : public QFileDialog
{
    Q_OBJECT

public:
    explicit FileChooserWidget(QWidget *parent = nullptr);

    // Whether the dialog asks before an existing file is chosen to be written (true by default).
    void setAsksBeforeReplacing(bool asks) { m_asksBeforeReplacing = asks; }
    bool asksBeforeReplacing() const { return m_asksBeforeReplacing; }
    // Whether the file saved is read back only under the extensions of the dialog's own filters, so that a name
    // ending with another one is given one of them as well (false by default).
    void setOwnExtensionsOnly(bool only) { m_ownExtensionsOnly = only; }
    bool ownExtensionsOnly() const { return m_ownExtensionsOnly; }

    // The file the dialog was accepted with; empty before.
    QString chosenPath() const { return m_chosenPath; }

    // Width for the title to read whole in a title bar, within the available area; the height is kept.
    void fitTitle(const QRect &available);
    // Once shown: the places' names and the list's headings read whole.
    void fitTexts();

    // Once shown: the button that answers the dialog stays offered for a name that stands for a file to open under the
    // filter in force, which the toolkit greys, knowing only the name as typed.
    void keepAnswerOffered();

public slots:
    void accept() override;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offerAnswer();
    void askBeforeReplacing(const QString &path);
    void finish(const QString &path);
    QString meant(const QString &typed) const;

    bool m_asksBeforeReplacing = true;
    bool m_ownExtensionsOnly = false;
    QPointer<QAbstractButton> m_answer;
    QString m_chosenPath;
};
