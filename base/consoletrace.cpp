/*
 * Writes each trace line, newline included, with one fwrite, then flushes standard output.
 */
#include "consoletrace.h"

#include <cstdio>

namespace ConsoleTrace {

void line(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace ConsoleTrace
