// The two read-only design guides of the road window: the nature of the interfaces by pavement family, and the rules
// for pavements outside the main carriageway. Texts are returned untranslated (context "DesignGuides") for the windows
// to translate in place.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

class DesignGuides : public QObject
{
    Q_OBJECT

public:
    explicit DesignGuides(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QStringList interfaceFamilies();
    // Rows {contact, nature (1 "Glissante", 2 "Collée", 3 "1/2 Collée", 4 none), natureText, active} of a family.
    Q_INVOKABLE static QVariantList interfaceRows(int family);
    // The section of the standard that a family's rows come from.
    Q_INVOKABLE static QString interfaceReference(int family);
    Q_INVOKABLE static QStringList offCarriagewayCases();
    // Rows {parameter, rule} of a case.
    Q_INVOKABLE static QVariantList offCarriagewayRows(int index);
};
