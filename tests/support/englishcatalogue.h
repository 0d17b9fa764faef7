// A text as the English interface shows it: the English catalogue built from the translation file (BUILT_CATALOGUE,
// given by the suite's CMake) is installed while the text is made.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <QtTest>

template <class MakeText> QString inEnglish(MakeText makeText)
{
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(BUILT_CATALOGUE))) {
        QTest::qFail("the English catalogue " BUILT_CATALOGUE " does not load", __FILE__, __LINE__);
        return QString();
    }
    QCoreApplication::installTranslator(&catalogue);
    const QString text = makeText();
    QCoreApplication::removeTranslator(&catalogue);
    return text;
}
