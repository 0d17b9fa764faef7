// One line of the notice a structure hand-over leaves on the road structure page: what a layer got that nobody chose,
// in parts that hold wherever the layer goes, parts that hold only while it is, or is not, the platform, and a part
// about its base-course mark that holds while the mark is as it was; or, row -1, what of the structure replaced was
// not taken. The words are put in the language shown when the line is shown.
#pragma once

#include "noticewords.h"

#include <QString>

class Layer;

struct HandOverLine
{
    // The row of the layer it is about, from 0; -1 for layers of the structure replaced that none took the place of,
    // which the text numbers as they were there.
    int row = -1;
    // True of the layer wherever it goes.
    NoticeWords said;
    // True only while the layer lies above the platform (its bond with the layer below, a base-course mark to give it
    // again): a road "−" of the platform makes it the platform, where neither means anything.
    NoticeWords aboveOnly;
    // True only while the layer is the platform.
    NoticeWords platformOnly;
    // True only while the layer lies above the platform with the base-course mark it had (that it left the base
    // course): once the user marks it again, or not, it was said.
    NoticeWords baseCourse;

    // The layer's name as a line shows it: its material; a free layer named "autre", as a new one is in French and as
    // the files keep it, is named in the language of the interface.
    static QString layerName(const Layer &layer);
    // The same, to be put in the language shown when the line is shown.
    static NoticeWords layerWords(const Layer &layer);
};
