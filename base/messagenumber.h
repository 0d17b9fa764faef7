// A number as the messages of the interface write it, in the language the interface shows: that language's decimal
// mark (a comma in French, a point in English, as the catalogue of the language says), and the whole part in groups
// of three digits parted by a space that does not break, which neither language reads as a decimal mark. Every
// message built with a number writes it here, so that no message shows the other language's mark beside its words.
// The cells of the pages, their tables, captions and the calculation notes write their numbers here too, with the
// same mark and no groups: a cell is typed back and read whole (either mark), and a column keeps its width. Only the
// files keep the C conventions.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>

class MessageNumber : public QObject
{
    Q_OBJECT

public:
    explicit MessageNumber(QObject *parent = nullptr) : QObject(parent) {}

    // The decimal mark of the language shown.
    static QChar decimalMark();

    // value with at most `decimals` decimals, the zeros ending them dropped ("999 999", "0,001", "7,5").
    Q_INVOKABLE static QString text(double value, int decimals = 6);
    // value with exactly `decimals` decimals ("0,000", "1,0").
    Q_INVOKABLE static QString fixed(double value, int decimals);
    // value with `digits` significant digits, written out in full ("0,000312", "1 230").
    Q_INVOKABLE static QString significant(double value, int digits);
    // value with the digits it holds, up to twelve significant ones: a value named as it is held ("676,07025"), not
    // rounded to one it is not.
    Q_INVOKABLE static QString held(double value);
    // A text typed (or shown in a cell), as a message names it: the number it is read as (either decimal mark, an
    // exponent) with the decimals it was written with, or with its digits where an exponent made it; or the text
    // itself, trimmed, when it holds no number.
    Q_INVOKABLE static QString typed(const QString &text);

    // The same for a cell, a table, a caption or a note: the language's decimal mark, no groups ("100443,427").
    // value with at most `decimals` decimals, the zeros ending them dropped.
    Q_INVOKABLE static QString cellText(double value, int decimals = 6);
    // value with exactly `decimals` decimals.
    Q_INVOKABLE static QString cellFixed(double value, int decimals);
    // value with the digits it holds, up to twelve significant ones ("0,55", never "0,550000000001").
    Q_INVOKABLE static QString cellHeld(double value);
    // A number, or a text of numbers, as another rule of digits wrote it in the C conventions ("-1234.50",
    // "1.5e-05", "Nc"), with the decimal mark of the language shown: every point between a digit (or a sign, a space or
    // the start) and a digit becomes that mark; nothing else changes.
    Q_INVOKABLE static QString marked(const QString &digits);
};
