// Console diagnostics of the road module: one line of UTF-8 text on standard output, flushed at once so that the
// lines keep their order with the kernel's own output and survive a crash that follows them.
#pragma once

#include <QString>

namespace ConsoleTrace {

void line(const QString &text);

} // namespace ConsoleTrace
