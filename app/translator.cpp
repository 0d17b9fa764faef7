#include "translator.h"

#include "consoletrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

Translator::Translator(QObject *parent)
    : QObject(parent), m_catalogue(new QTranslator(this)), m_qtCatalogue(new QTranslator(this))
{
    // Qt's own texts (the standard Yes/No/Cancel buttons of the dialogs) come in English unless Qt's French
    // catalogue is installed beside ours. Without the file the buttons simply stay in English.
    if (!m_qtCatalogue->load(QStringLiteral("qt_fr"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        ConsoleTrace::line(QStringLiteral("Catalogue Qt français absent"));
    const QString fileName = QLatin1String(CATALOGUE_BASE_NAME) + QLatin1String(".qm");
    const QString cwd = QDir::currentPath();
    m_directory = QLatin1String(EMBEDDED_DIRECTORY);
    for (const char *sub : {"/debug/", "/release/", "/translations/"}) {
        const QString dir = cwd + QLatin1String(sub);
        if (QFileInfo(dir + fileName).isFile()) {
            m_directory = QFileInfo(dir).absoluteFilePath();
            if (!m_directory.endsWith(QLatin1Char('/')))
                m_directory += QLatin1Char('/');
            break;
        }
    }
}

Translator::~Translator()
{
    delete m_catalogue;
    delete m_qtCatalogue;
}

void Translator::selectLanguage(const QString &language)
{
    if (language == QLatin1String("en")) {
        ConsoleTrace::line(QStringLiteral("en"));
        // A catalogue that cannot be loaded is installed empty: the interface simply stays in French.
        m_catalogue->load(QLatin1String(CATALOGUE_BASE_NAME), m_directory);
        // Installing twice would list the catalogue twice, and one removal would then leave it in force.
        QCoreApplication::removeTranslator(m_catalogue);
        QCoreApplication::installTranslator(m_catalogue);
        QCoreApplication::removeTranslator(m_qtCatalogue);
    } else {
        QCoreApplication::removeTranslator(m_catalogue);
        if (!m_qtCatalogue->isEmpty()) {
            QCoreApplication::removeTranslator(m_qtCatalogue);
            QCoreApplication::installTranslator(m_qtCatalogue);
        }
    }
    emit languageChanged();
}
