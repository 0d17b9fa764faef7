// The messages of the frost structure import, by code: the success lines, the errors and warnings of the structure
// file formats, the wrong-extension line and the end mark. Translated in the frost project's context.
#pragma once

#include <QString>

namespace FrostLoadMessages {

constexpr int COUNT = 45;

// Entry `code` built with the layer or line number n and the texts p and q; empty for a code outside 0 .. 44.
QString message(int code, int n, const QString &p, const QString &q);

} // namespace FrostLoadMessages
