// The number a user types into a cell of any page: digits with a decimal point or a decimal comma, a sign and an
// exponent ("1e9", "1,5e3"), read whole or refused with the reason, never read from the part of the text that looks
// like a number. Every number cell of every module asks it, so that one text means one number on every page.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class TypedNumber : public QObject
{
    Q_OBJECT
public:
    // Why a typed text is not a number.
    enum class Fault {
        None,
        Empty,     // nothing but blanks
        NotNumber, // letters, a second decimal mark, an exponent without digits...
        TooLarge,  // a number beyond what a double holds ("1e999")
        TooSmall,  // a number nearer 0 than a double holds, other than 0 itself ("1e-400")
    };

    explicit TypedNumber(QObject *parent = nullptr) : QObject(parent) {}

    // The same in either decimal mark and whatever the locale the program runs in; value is 0 when the text holds
    // no number, and a negative zero is read as 0.
    static Fault read(const QString &text, double &value);
    // The reason a text is refused, as a sentence without its end ("« 2e » n'est pas un nombre"); empty for None.
    static QString reason(Fault fault, const QString &text);

    // {"ok": bool, "value": number, "reason": string} for a cell: the number read, or why the text is none.
    Q_INVOKABLE QVariantMap judge(const QString &text) const;
};
