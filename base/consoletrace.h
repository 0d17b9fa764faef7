// The program's console diagnostics: one line of UTF-8 text on standard output, flushed at once so that the lines
// keep their order with the kernels' own output and survive a crash that follows them. Every module traces through
// here, never through std::cout, printf or qDebug.
#pragma once

#include <QDebug>
#include <QString>

#include <optional>

namespace ConsoleTrace {

void line(const QString &text);

// A line built item by item with QDebug's formatting (items separated by a space, lists printed whole, strings
// unquoted), written when the expression ends: ConsoleTrace::Line() << "zpf :" << index;
class Line
{
public:
    Line() : m_debug(std::in_place, &m_text) { m_debug->noquote(); }
    Line(const Line &) = delete;
    Line &operator=(const Line &) = delete;
    ~Line()
    {
        m_debug.reset();
        line(m_text);
    }

    template <typename T> Line &operator<<(const T &value)
    {
        *m_debug << value;
        return *this;
    }

private:
    QString m_text;
    std::optional<QDebug> m_debug;
};

} // namespace ConsoleTrace
