/*
 * Holds words as a small tree and turns them into a string only in text(), which walks the tree
 * recursively, so the language is settled at that call. The factories set a kind and the fields
 * that kind reads. arg() appends children to m_parts, which a catalogue text uses as arguments and
 * a list as items.
 */
#include "noticewords.h"

#include "messagenumber.h"

#include <QCoreApplication>

NoticeWords::NoticeWords(const char *context, const char *source)
    : m_kind(Kind::Catalogue), m_context(context), m_source(source)
{}

NoticeWords NoticeWords::plain(const QString &text)
{
    NoticeWords w;
    w.m_kind = Kind::Plain;
    w.m_plain = text;
    return w;
}

NoticeWords NoticeWords::significant(double value, int digits)
{
    NoticeWords w;
    w.m_kind = Kind::Significant;
    w.m_value = value;
    w.m_digits = digits;
    return w;
}

NoticeWords NoticeWords::fixed(double value, int decimals)
{
    NoticeWords w;
    w.m_kind = Kind::Fixed;
    w.m_value = value;
    w.m_digits = decimals;
    return w;
}

NoticeWords NoticeWords::joined(const std::vector<NoticeWords> &items, const NoticeWords &separator)
{
    NoticeWords w;
    w.m_kind = Kind::Joined;
    for (const NoticeWords &item : items) {
        // Dropping empty items keeps separators from doubling; a list left with none is itself
        // empty, so an enclosing list drops it too.
        if (!item.isEmpty())
            w.m_parts.push_back(item);
    }
    w.m_separator.push_back(separator);
    return w;
}

NoticeWords &NoticeWords::arg(const QString &text)
{
    return arg(plain(text));
}

NoticeWords &NoticeWords::arg(const NoticeWords &words)
{
    m_parts.push_back(words);
    return *this;
}

bool NoticeWords::isEmpty() const
{
    switch (m_kind) {
    case Kind::Catalogue:
        // Judged on the source, not on the shown result: a "%1" pattern with an empty argument
        // counts as not empty.
        return m_source.isEmpty();
    case Kind::Plain:
        return m_plain.isEmpty();
    case Kind::Significant:
    case Kind::Fixed:
        return false;
    case Kind::Joined:
        return m_parts.empty();
    case Kind::Empty:
        break;
    }
    return true;
}

QString NoticeWords::text() const
{
    switch (m_kind) {
    case Kind::Plain:
        return m_plain;
    case Kind::Significant:
        return MessageNumber::significant(m_value, m_digits);
    case Kind::Fixed:
        return MessageNumber::fixed(m_value, m_digits);
    case Kind::Joined: {
        QStringList items;
        for (const NoticeWords &item : m_parts)
            items << item.text();
        return items.join(m_separator.empty() ? QString() : m_separator.front().text());
    }
    case Kind::Catalogue:
        break;
    case Kind::Empty:
        return QString();
    }
    const QString pattern = m_context.isNull()
                                ? QString::fromUtf8(m_source)
                                : QCoreApplication::translate(m_context.constData(), m_source.constData());
    // Each %1 to %9 in one pass: an argument that itself holds "%2" (a name as typed) is shown as it is.
    QString out;
    out.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Only one digit is read, so "%12" is argument 1 followed by a "2". With two arguments,
        // "%3" and "%0" have no match and stay as written, as does a "%" that ends the pattern.
        const int n = c == QLatin1Char('%') && i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() : -1;
        if (n >= 1 && n <= int(m_parts.size())) {
            out += m_parts.at(std::size_t(n - 1)).text();
            // Steps over the digit, which would otherwise be copied after the argument.
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}
