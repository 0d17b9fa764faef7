#include "typednumber.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

TypedNumber::Fault TypedNumber::read(const QString &text, double &value)
{
    value = 0.0;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Fault::Empty;
    // One decimal mark at most, digits on at least one side of it, and an exponent only with its digits: what is
    // not read whole is not read at all, since a number made of what is left ("1e9" read as 19) is one never typed.
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    if (!form.match(trimmed).hasMatch())
        return Fault::NotNumber;
    QString plain = trimmed;
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    const int mark = plain.indexOf(QRegularExpression(QStringLiteral("[eE]")));
    const bool negativeExponent = mark >= 0 && plain.at(mark + 1) == QLatin1Char('-');
    // The C conventions whatever the program's locale: the text was already made into them.
    bool ok = false;
    const double read = QLocale::c().toDouble(plain, &ok);
    // The form is a number's: only its size can fail, one way or the other.
    if (!ok || !std::isfinite(read))
        return negativeExponent ? Fault::TooSmall : Fault::TooLarge;
    // A value nearer 0 than a double keeps with all its digits ("1e-320", or "1e-400" read as 0) is not the number
    // typed.
    const bool zeroTyped =
        !plain.left(mark < 0 ? plain.size() : mark).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if ((read == 0.0 && !zeroTyped) || (read != 0.0 && std::fabs(read) < std::numeric_limits<double>::min()))
        return Fault::TooSmall;
    // "-0" is 0: a cell never shows a negative zero, nor hands one to a calculation.
    value = read == 0.0 ? 0.0 : read;
    return Fault::None;
}

QString TypedNumber::reason(Fault fault, const QString &text)
{
    switch (fault) {
    case Fault::None:
        return QString();
    case Fault::Empty:
        return QCoreApplication::translate("TypedNumber", "Un nombre est attendu");
    case Fault::NotNumber:
        return QCoreApplication::translate("TypedNumber", "« %1 » n'est pas un nombre").arg(text.trimmed());
    case Fault::TooLarge:
        return QCoreApplication::translate("TypedNumber", "« %1 » est trop grand pour être un nombre")
            .arg(text.trimmed());
    case Fault::TooSmall:
        return QCoreApplication::translate("TypedNumber", "« %1 » est trop près de 0 pour être un nombre")
            .arg(text.trimmed());
    }
    return QString();
}

QVariantMap TypedNumber::judge(const QString &text) const
{
    double value = 0.0;
    const Fault fault = read(text, value);
    return {{QStringLiteral("ok"), fault == Fault::None},
            {QStringLiteral("value"), value},
            {QStringLiteral("reason"), reason(fault, text)}};
}
