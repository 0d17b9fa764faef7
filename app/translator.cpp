#include "translator.h"

#include "consoletrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Qt's own French catalogues: the standard buttons, the interface engine's messages, and the file, colour and message
// dialogs that the interface engine draws itself.
const char *const QT_CATALOGUES[] = {"qt_fr", "qtdeclarative_fr", "qtquickcontrols_fr"};
} // namespace

Translator::Translator(QObject *parent) : QObject(parent), m_catalogue(new QTranslator(this))
{
    // Qt's own texts (the standard Yes/No/Cancel buttons, the file dialogs' "Open", "Filename"...) come in English
    // unless Qt's French catalogues are installed beside ours. Without the files those texts simply stay in English.
    const QString qtDirectory = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const char *name : QT_CATALOGUES) {
        auto *catalogue = new QTranslator(this);
        if (catalogue->load(QLatin1String(name), qtDirectory)) {
            m_qtCatalogues << catalogue;
        } else {
            ConsoleTrace::line(QStringLiteral("Catalogue Qt français absent : ") + QLatin1String(name));
            delete catalogue;
        }
    }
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
    qDeleteAll(m_qtCatalogues);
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
        for (QTranslator *qt : qAsConst(m_qtCatalogues))
            QCoreApplication::removeTranslator(qt);
    } else {
        QCoreApplication::removeTranslator(m_catalogue);
        for (QTranslator *qt : qAsConst(m_qtCatalogues)) {
            QCoreApplication::removeTranslator(qt);
            QCoreApplication::installTranslator(qt);
        }
    }
    emit languageChanged();
}
