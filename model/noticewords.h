// Words of a notice kept untranslated until they are shown, so that a notice made in one language reads in the one
// shown when it is read: a text of the English catalogue and its arguments, each a plain text (a number, a stored
// name) or words of their own, or a list of words shown with a separator between them.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <vector>

class NoticeWords
{
public:
    NoticeWords() = default;
    // The catalogue's text `source` under `context`, as QT_TRANSLATE_NOOP marks it; a null context shows the source as
    // it is (a pattern of arguments only, such as "%1 %2").
    NoticeWords(const char *context, const char *source);
    // A text shown as it is.
    static NoticeWords plain(const QString &text);
    // The items that are not empty, shown one after the other with the separator between them.
    static NoticeWords joined(const std::vector<NoticeWords> &items, const NoticeWords &separator);

    // The next argument, %1 first.
    NoticeWords &arg(const QString &text);
    NoticeWords &arg(const NoticeWords &words);

    bool isEmpty() const;
    // The words in the language shown now.
    QString text() const;

private:
    enum class Kind { Empty, Catalogue, Plain, Joined };
    Kind m_kind = Kind::Empty;
    QByteArray m_context;
    QByteArray m_source;
    QString m_plain;
    // The arguments of a catalogue text, or the items of a list.
    std::vector<NoticeWords> m_parts;
    // A list's separator, its one element.
    std::vector<NoticeWords> m_separator;
};

Q_DECLARE_METATYPE(NoticeWords)
