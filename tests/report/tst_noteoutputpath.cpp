// The note's file name: made from the user's text, it can only name a new file inside the project's folder.
#include "noteoutputpath.h"

#include <QtTest>

// Checks how a note's PDF path is built from free text and a folder. The cleaning of the text is
// tested alone first, then through newNotePath(), which joins the cleaned name to the folder,
// numbers it when the name is taken, or returns an empty path with a reason. Each _data() slot
// fills the rows that Qt Test feeds, one at a time, to the slot of the same name without the
// suffix. The slots that need a real folder make their own temporary one, so no row sees the files
// of another.
class TestNoteOutputPath : public QObject
{
    Q_OBJECT

private slots:
    void safeBaseName_data();
    void safeBaseName();
    void newNoteStaysInTheFolder_data();
    void newNoteStaysInTheFolder();
    void existingNoteIsNotReplaced();
    void refusals_data();
    void refusals();
};

void TestNoteOutputPath::safeBaseName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Note RN7"
                           << "Note RN7";
    QTest::newRow("accents kept") << "Étude déviation"
                                  << "Étude déviation";
    QTest::newRow("separators") << "a/b\\c"
                                << "abc";
    // Without its separators the text is "....etcpasswd", so the leading dots have to go as well
    // to leave "etcpasswd".
    QTest::newRow("climbing out") << "../../etc/passwd"
                                  << "etcpasswd";
    // Nothing is left of a text made of dots, and the result is empty rather than a default name;
    // refusals() checks that such a text gets no path.
    QTest::newRow("dots folded") << "...."
                                 << "";
    QTest::newRow("hidden") << ".note"
                            << "note";
    QTest::newRow("control characters") << QString("no\nte\t1") << "note1";
    QTest::newRow("spaces only") << "   "
                                 << "";
    QTest::newRow("absolute") << "/tmp/x"
                              << "tmpx";
    QTest::newRow("dot inside kept") << "note v1.2"
                                     << "note v1.2";
}

void TestNoteOutputPath::safeBaseName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NoteOutputPath::safeBaseName(text), expected);
}

void TestNoteOutputPath::newNoteStaysInTheFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "note"
                           << "note.pdf";
    QTest::newRow("parent folder") << "../note"
                                   << "note.pdf";
    QTest::newRow("absolute path") << "/etc/note"
                                   << "etcnote.pdf";
}

void TestNoteOutputPath::newNoteStaysInTheFolder()
{
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is given here with a trailing slash and in existingNoteIsNotReplaced() without
    // one; both forms must work.
    const QString path = NoteOutputPath::newNotePath(dir.path() + "/", text);
    QCOMPARE(QFileInfo(path).fileName(), fileName);
    // The file name alone would not show a note placed in another folder. Both sides are canonical
    // paths, since the temporary folder may be reached through a symbolic link.
    QCOMPARE(QFileInfo(path).absoluteDir().canonicalPath(), QDir(dir.path()).canonicalPath());
}

void TestNoteOutputPath::existingNoteIsNotReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = NoteOutputPath::newNotePath(dir.path(), "note");
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("note.pdf"));
    // The file is created here so that the next call finds "note.pdf" taken; numbering starts at
    // 2, the first note counting as 1.
    QFile f(first);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString second = NoteOutputPath::newNotePath(dir.path(), "note");
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("note_2.pdf"));
    QFile g(second);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.close();
    QCOMPARE(QFileInfo(NoteOutputPath::newNotePath(dir.path(), "note")).fileName(), QStringLiteral("note_3.pdf"));
}

void TestNoteOutputPath::refusals_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    // "TMP" stands for the temporary folder's path, put in by refusals(), so this row has a valid
    // folder and can fail on its text alone.
    QTest::newRow("empty name") << "TMP"
                                << "";
    QTest::newRow("nothing usable") << "TMP"
                                    << "../..";
    QTest::newRow("no folder") << ""
                               << "note";
    QTest::newRow("relative folder") << "notes/"
                                     << "note";
    // A missing folder is made; one that cannot be made (nothing is made under /proc) refuses the note.
    QTest::newRow("folder that cannot be made") << "/proc/vorel-missing/"
                                                << "note";
}

void TestNoteOutputPath::refusals()
{
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    folder.replace("TMP", dir.path());
    QString why;
    // A refusal shows in two ways that must go together: an empty path and a reason written
    // through the pointer.
    QVERIFY(NoteOutputPath::newNotePath(folder, text, &why).isEmpty());
    QVERIFY(!why.isEmpty());
}

QTEST_GUILESS_MAIN(TestNoteOutputPath)
#include "tst_noteoutputpath.moc"
