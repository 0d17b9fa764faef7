// Installs or removes the English catalogue on request and tells the interface that the language changed: every text
// of the interface is written as its translation followed by emptyString, so each is evaluated again in place.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTranslator;

class Translator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)

public:
    explicit Translator(QObject *parent = nullptr);
    ~Translator() override;

    // "en" installs the English catalogue, any other value removes it; languageChanged is emitted in every case.
    Q_INVOKABLE void selectLanguage(const QString &language);

    QString emptyString() const { return QString(QLatin1String("")); }

    // Folder the catalogue is loaded from, fixed at construction.
    QString translationDirectory() const { return m_directory; }

    static constexpr const char *CATALOGUE_BASE_NAME = "vorel2_en";
    // The catalogue compiled into the program, used when no folder of the working directory holds one.
    static constexpr const char *EMBEDDED_DIRECTORY = ":/i18n/";

signals:
    void languageChanged();

private:
    QTranslator *m_catalogue;
    // Qt's French catalogues found installed, in force while the interface is in French.
    QList<QTranslator *> m_qtCatalogues;
    QString m_directory;
};
