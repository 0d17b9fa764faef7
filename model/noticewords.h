// Words of a notice kept untranslated until they are shown, so that a notice made in one language reads in the one
// shown when it is read: a text of the English catalogue and its arguments, each a plain text (a stored name), a
// number written with the decimal mark of the language shown, or words of their own, or a list of words shown with a
// separator between them.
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
    // A number as the messages write it in the language shown when it is read: with `digits` significant digits, or
    // with exactly `decimals` decimals.
    static NoticeWords significant(double value, int digits);
    static NoticeWords fixed(double value, int decimals);
    // The items that are not empty, shown one after the other with the separator between them.
    static NoticeWords joined(const std::vector<NoticeWords> &items, const NoticeWords &separator);

    // The next argument, %1 first.
    NoticeWords &arg(const QString &text);
    NoticeWords &arg(const NoticeWords &words);

    bool isEmpty() const;
    // The words in the language shown now.
    QString text() const;

private:
    enum class Kind { Empty, Catalogue, Plain, Significant, Fixed, Joined };
    Kind m_kind = Kind::Empty;
    QByteArray m_context;
    QByteArray m_source;
    QString m_plain;
    // A number's value, and its significant digits or decimals.
    double m_value = 0.0;
    int m_digits = 0;
    // The arguments of a catalogue text, or the items of a list.
    std::vector<NoticeWords> m_parts;
    // A list's separator, its one element.
    std::vector<NoticeWords> m_separator;
};

Q_DECLARE_METATYPE(NoticeWords)
