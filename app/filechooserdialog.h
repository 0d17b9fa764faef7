// The file dialog as the pages see it: a title, filters, a starting folder and a mode given as properties, shown by
// open() over the page's window, application-modal, and answering with the address of the file chosen. The window
// itself is a FileChooserWidget, made at each opening in the interface's language of the moment.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class FileChooserWidget;

class FileChooserDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(bool selectExisting READ selectExisting WRITE setSelectExisting NOTIFY selectExistingChanged)
    // False where the page asks its own question before replacing a file, once the dialog has closed.
    Q_PROPERTY(bool asksBeforeReplacing READ asksBeforeReplacing WRITE setAsksBeforeReplacing NOTIFY
                   asksBeforeReplacingChanged)
    // True where the file saved is read back only under the extensions of the dialog's own filters: a name ending
    // with another one is given one of them, as a name without any is.
    Q_PROPERTY(bool ownExtensionsOnly READ ownExtensionsOnly WRITE setOwnExtensionsOnly NOTIFY ownExtensionsOnlyChanged)
    // The folder shown at opening; the home folder when none is given, the nearest existing one above a folder that
    // does not exist.
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(Qt::WindowModality modality READ modality WRITE setModality NOTIFY modalityChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY accepted)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    // The usual places, as the pages name them ("home").
    Q_PROPERTY(QVariantMap shortcuts READ shortcuts CONSTANT)

public:
    explicit FileChooserDialog(QObject *parent = nullptr);
    ~FileChooserDialog() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);
    bool selectExisting() const { return m_selectExisting; }
    void setSelectExisting(bool existing);
    bool asksBeforeReplacing() const { return m_asksBeforeReplacing; }
    void setAsksBeforeReplacing(bool asks);
    bool ownExtensionsOnly() const { return m_ownExtensionsOnly; }
    void setOwnExtensionsOnly(bool only);
    QUrl folder() const { return m_folder; }
    void setFolder(const QUrl &folder);
    Qt::WindowModality modality() const { return m_modality; }
    void setModality(Qt::WindowModality modality);
    QUrl fileUrl() const { return m_fileUrl; }
    bool isVisible() const;
    QVariantMap shortcuts() const;

    Q_INVOKABLE void open();
    // Closes the dialog without a choice, as its "Annuler" does.
    Q_INVOKABLE void close();
    Q_INVOKABLE void reject() { close(); }

signals:
    void titleChanged();
    void nameFiltersChanged();
    void selectExistingChanged();
    void asksBeforeReplacingChanged();
    void ownExtensionsOnlyChanged();
    void folderChanged();
    void modalityChanged();
    void visibleChanged();
    void accepted();
    void rejected();

private:
    void finished(int result);
    QString startingFolder() const;
    void place();

    QString m_title;
    QStringList m_nameFilters;
    bool m_selectExisting = true;
    bool m_asksBeforeReplacing = true;
    bool m_ownExtensionsOnly = false;
    QUrl m_folder;
    Qt::WindowModality m_modality = Qt::ApplicationModal;
    QUrl m_fileUrl;
    QPointer<FileChooserWidget> m_widget;
};
