#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Every text the program shows in French has its English: the translation tool is run over the program's sources
// into a copy of the English catalogue, as a developer updating the catalogue would, and the copy must then hold a
// finished English text for every source text it found. A text the tool cannot file under a context (a call to a
// translating helper of the file's own, outside any class) would be shown in French whatever the language: the
// tool's words about it fail the check too.
class tst_EnglishCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextFoundInTheSources();
    void everySourceTextHasItsEnglish();
    void checkSeesWhatIsMissing();

private:
    struct Findings
    {
        // Where the tool could not tell the context of a text, as it says it.
        QStringList unplaced;
        // "Context: « source » (file:line)" for each source text without a finished English text.
        QStringList untranslated;
        QString failure;
    };
    static Findings scan(const QStringList &sources, const QString &catalogue);

    Findings m_program;
};

tst_EnglishCatalogue::Findings tst_EnglishCatalogue::scan(const QStringList &sources, const QString &catalogue)
{
    Findings found;
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("copy.ts"));
    if (!work.isValid() || !QFile::copy(catalogue, copy)) {
        found.failure = QStringLiteral("no copy of %1").arg(catalogue);
        return found;
    }
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{QStringLiteral("-locations"), QStringLiteral("absolute"), QStringLiteral("-no-obsolete")};
    args << sources << QStringLiteral("-ts") << copy;
    tool.start(QStringLiteral(LUPDATE), args);
    // The tool reads some thousand files in a second or two; a loaded machine is given far more.
    if (!tool.waitForFinished(300000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        found.failure =
            QStringLiteral("%1 failed: %2").arg(QStringLiteral(LUPDATE), QString::fromLocal8Bit(tool.readAll()));
        return found;
    }
    // The tool's remarks about a source line: "<file>:<line>: <what>".
    static const QRegularExpression remark(QStringLiteral("^(/.*):(\\d+): (.*)$"));
    for (const QString &line : QString::fromLocal8Bit(tool.readAll()).split(QLatin1Char('\n'))) {
        if (remark.match(line.trimmed()).hasMatch())
            found.unplaced << line.trimmed();
    }
    QFile updated(copy);
    if (!updated.open(QIODevice::ReadOnly)) {
        found.failure = QStringLiteral("the updated copy does not open");
        return found;
    }
    QXmlStreamReader xml(&updated);
    QString context;
    QString source;
    QString where;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            source.clear();
            where.clear();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("location") && where.isEmpty()) {
            // The tool gives the file relative to the catalogue's folder.
            const QString file = QDir::cleanPath(
                QDir(work.path()).absoluteFilePath(xml.attributes().value(QLatin1String("filename")).toString()));
            where = QStringLiteral("%1:%2").arg(file, xml.attributes().value(QLatin1String("line")).toString());
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Only the texts the sources hold are shown: a vanished or obsolete one is not.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.skipCurrentElement();
                continue;
            }
            // A plain text, or one form per plural: each must be there.
            bool missing = type == QLatin1String("unfinished");
            QString text;
            int forms = 0;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.atEnd())
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    ++forms;
                    missing = missing || xml.readElementText().trimmed().isEmpty();
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (missing || (forms == 0 && text.trimmed().isEmpty()))
                found.untranslated << QStringLiteral("%1: « %2 » (%3)").arg(context, source, where);
        }
    }
    if (xml.hasError())
        found.failure = QStringLiteral("the updated copy is no catalogue: %1").arg(xml.errorString());
    return found;
}

void tst_EnglishCatalogue::initTestCase()
{
    QVERIFY2(QFileInfo(QStringLiteral(LUPDATE)).isExecutable(), LUPDATE " is not there to run");
    QStringList sources;
    for (const QString &dir : QStringLiteral(TRANSLATED_SOURCES).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        sources << dir;
    m_program = scan(sources, QStringLiteral(SOURCE_CATALOGUE));
    QVERIFY2(m_program.failure.isEmpty(), qPrintable(m_program.failure));
}

// Each finding on a line of its own, however many: a failure message is cut after a few hundred characters.
static void sayEach(const QStringList &lines)
{
    for (const QString &line : lines)
        qWarning().noquote() << line;
}

void tst_EnglishCatalogue::everyTextFoundInTheSources()
{
    sayEach(m_program.unplaced);
    QVERIFY2(m_program.unplaced.isEmpty(),
             qPrintable(QStringLiteral("%1 translated text(s), listed above, that the tool cannot file under a context")
                            .arg(m_program.unplaced.size())));
}

void tst_EnglishCatalogue::everySourceTextHasItsEnglish()
{
    sayEach(m_program.untranslated);
    QVERIFY2(m_program.untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 source text(s), listed above, without a finished English text in %2")
                            .arg(m_program.untranslated.size())
                            .arg(QStringLiteral(SOURCE_CATALOGUE))));
}

// The check on a small source folder: a text the catalogue has passes; a text it lacks, a text it holds unfinished
// and a text a file's own helper translates outside any class are each named.
void tst_EnglishCatalogue::checkSeesWhatIsMissing()
{
    const QString dir = QStringLiteral(TEST_DATA_DIR "/catalogue");
    const Findings found = scan({dir + QStringLiteral("/sources")}, dir + QStringLiteral("/vorel2_en.ts"));
    QVERIFY2(found.failure.isEmpty(), qPrintable(found.failure));
    const QString untranslated = found.untranslated.join(QLatin1Char('\n'));
    QCOMPARE(found.untranslated.size(), 2);
    QVERIFY2(untranslated.contains(QStringLiteral("Page: « Texte sans anglais »")), qPrintable(untranslated));
    QVERIFY2(untranslated.contains(QStringLiteral("Page: « Texte à finir »")), qPrintable(untranslated));
    QVERIFY2(untranslated.contains(QStringLiteral("page.cpp:")), qPrintable(untranslated));
    QCOMPARE(found.unplaced.size(), 1);
    QVERIFY2(found.unplaced.first().contains(QStringLiteral("helper.cpp:")), qPrintable(found.unplaced.first()));
}

QTEST_GUILESS_MAIN(tst_EnglishCatalogue)
#include "tst_englishcatalogue.moc"
