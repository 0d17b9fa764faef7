// The numbers of the lines a reader passed over, as a page lists them in a sentence: "4, 9, 12", the first few only
// when there are many, since the sentence gives their count.
#pragma once

#include <QList>
#include <QString>

namespace LineList {

// How many line numbers a sentence lists before an ellipsis.
constexpr int LISTED = 10;

// "4, 9, 12"; past LISTED numbers, the first LISTED followed by ", …".
QString text(const QList<int> &lines);

} // namespace LineList
