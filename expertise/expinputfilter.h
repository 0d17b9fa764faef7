// The edit filter of every numeric field of the expertise vehicle page: keeps a field a number within its bounds and
// with no more than its decimals, edit by edit, the way the user types.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class ExpInputFilter : public QObject
{
    Q_OBJECT
public:
    explicit ExpInputFilter(QObject *parent = nullptr) : QObject(parent) {}

    struct Result
    {
        QString text;
        int cursor = 0;
        bool refused = false; // the edit was corrected: the page marks the field
    };

    // cursor: the position just after the character typed last. The text left has the decimal mark of the language
    // shown, whichever mark was typed.
    static Result apply(const QString &text, int cursor, double lower, double upper, int decimals);
    // A text that does not read as a number (C locale) counts as 0.
    static double number(const QString &text);

    // {"text", "cursor", "refused"} for the page.
    Q_INVOKABLE QVariantMap filter(const QString &text, int cursor, double lower, double upper, int decimals) const;
    Q_INVOKABLE double toNumber(const QString &text) const { return number(text); }
    // Whether a field's text is a number read whole (an exponent left without its digits is not).
    static bool isNumber(const QString &text);
    Q_INVOKABLE bool holdsNumber(const QString &text) const { return isNumber(text); }
    // Whole repetition counts from 0; anything else is 0.
    Q_INVOKABLE int toCount(const QString &text) const;
};
