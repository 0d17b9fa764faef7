// Fails a page suite on every QML error or warning line printed while it runs (a TypeError or ReferenceError in a
// binding or handler, a binding or polish loop, a warning located in a document, a canvas refusing its font), which
// the pages print and carry on after, so that a suite whose checks all pass would not show them. Lines a test expects
// (QtTest's ignoreWarning) and the platform's own remarks do not count. Each line is named with the test function
// that printed it.
//
// While the tests run, QtTest's message handler takes every message and hands it to its loggers only: the gate adds a
// structured log of its own (the suite's output stays as it was) and reads it once the tests are over. Before the
// first test starts and after the last one ends (a document loading, the program's windows going away), the gate's
// handler sees the messages itself.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QVector>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

class QmlWarningGate
{
public:
    // Whether a message of that type and text is a QML error or warning line. Debug and info lines are a test's or
    // the program's traces, whatever they say.
    static bool isQmlWarning(QtMsgType type, const QString &text)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return false;
        static const QRegularExpression line(
            // Located in a document, or in code the engine runs without a document.
            QStringLiteral("^(qrc:|file:|<Unknown File>)"
                           // Errors of the script engine, wherever they are reported from.
                           "|\\b(TypeError|ReferenceError|SyntaxError|RangeError|URIError|EvalError):"
                           "|Binding loop detected|Polish loop detected"
                           // The engine's and Qt Quick's own warnings, a canvas's, and a document's console.warn.
                           "|^(QML |QQml|QQuick|Qt Quick|Context2D:|qml:)"));
        return line.match(text).hasMatch();
    }

    QmlWarningGate(int argc, char **argv)
    {
        s_gate = this;
        m_log.setFileTemplate(QDir::tempPath() + QStringLiteral("/qmlwarninggate-XXXXXX.xml"));
        const bool open = m_log.open();
        m_logName = m_log.fileName().toLocal8Bit();
        m_log.close();
        bool ownOutput = false;
        for (int i = 0; i < argc; ++i) {
            m_args.push_back(argv[i]);
            if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
                ownOutput = true;
                // The older "-o file" form cannot stand beside another logger: it is given its format.
                const QByteArray value(argv[i + 1]);
                m_args.push_back(m_owned.emplace_back(value.contains(',') ? value : value + ",txt").data());
                ++i;
            }
        }
        // Without a log of its own the gate could not see what the tests printed: the suite fails rather than pass
        // unchecked.
        if (!open)
            m_unreadable = true;
        if (!ownOutput) {
            m_args.push_back(m_owned.emplace_back("-o").data());
            m_args.push_back(m_owned.emplace_back("-,txt").data());
        }
        m_args.push_back(m_owned.emplace_back("-o").data());
        m_args.push_back(m_owned.emplace_back(m_logName + ",xml").data());
        m_args.push_back(nullptr);
        m_previous = qInstallMessageHandler(&QmlWarningGate::handle);
    }

    ~QmlWarningGate()
    {
        qInstallMessageHandler(m_previous);
        s_gate = nullptr;
    }

    QmlWarningGate(const QmlWarningGate &) = delete;
    QmlWarningGate &operator=(const QmlWarningGate &) = delete;

    // The suite's arguments with the gate's log added.
    int argc() const { return int(m_args.size()) - 1; }
    char **argv() { return m_args.data(); }

    // Once the tests and the application are over: prints every QML error or warning line with the function that
    // printed it, and returns the suite's exit code, the tests' failures plus one per line.
    int verdict(int failures)
    {
        QVector<Line> lines = readLog();
        {
            QMutexLocker lock(&m_mutex);
            lines += m_outside;
        }
        // Each line once per function, with how often it came.
        QVector<Line> distinct;
        QVector<int> times;
        for (const Line &l : qAsConst(lines)) {
            int at = 0;
            while (at < distinct.size() && !(distinct[at].function == l.function && distinct[at].text == l.text))
                ++at;
            if (at == distinct.size()) {
                distinct << l;
                times << 0;
            }
            ++times[at];
        }
        for (int i = 0; i < distinct.size(); ++i) {
            std::printf("FAIL!  : %s a QML error or warning line was printed%s: %s\n",
                        distinct[i].function.toLocal8Bit().constData(),
                        times[i] > 1 ? QByteArray(" " + QByteArray::number(times[i]) + " times").constData() : "",
                        distinct[i].text.toLocal8Bit().constData());
        }
        if (m_unreadable)
            std::printf("FAIL!  : the QML warning gate could not read the suite's log %s\n", m_logName.constData());
        if (m_overflow)
            std::printf("FAIL!  : the suite printed more warnings than QtTest logs (-maxwarnings): the lines past the "
                        "limit went unseen\n");
        if (!distinct.isEmpty())
            std::printf("QML error or warning lines printed while the suite ran: %d\n", int(distinct.size()));
        std::fflush(stdout);
        return qMin(127, failures + int(distinct.size()) + (m_unreadable ? 1 : 0) + (m_overflow ? 1 : 0));
    }

private:
    struct Line
    {
        QString function;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (QmlWarningGate *gate = s_gate) {
            if (isQmlWarning(type, text)) {
                QMutexLocker lock(&gate->m_mutex);
                gate->m_outside << Line{QStringLiteral("(outside the tests)"), text};
            }
            gate->m_previous(type, context, text);
        }
    }

    // The messages of the tests' log, each with the function it came in; the part read of a log cut short by a
    // crash (the suite has failed then anyway).
    QVector<Line> readLog()
    {
        QVector<Line> lines;
        QFile file(QString::fromLocal8Bit(m_logName));
        if (!file.open(QIODevice::ReadOnly)) {
            m_unreadable = true;
            return lines;
        }
        QXmlStreamReader xml(&file);
        QString suite;
        QString function;
        QString type;
        QString tag;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("TestCase")) {
                suite = xml.attributes().value(QLatin1String("name")).toString();
            } else if (xml.name() == QLatin1String("TestFunction")) {
                // Named as the suite's own output names it.
                function = suite + QStringLiteral("::") + xml.attributes().value(QLatin1String("name")).toString() +
                           QStringLiteral("()");
            } else if (xml.name() == QLatin1String("Message")) {
                type = xml.attributes().value(QLatin1String("type")).toString();
                tag.clear();
            } else if (xml.name() == QLatin1String("DataTag")) {
                tag = xml.readElementText();
            } else if (xml.name() == QLatin1String("Description") && !type.isEmpty()) {
                const QString text = xml.readElementText();
                if (text.startsWith(QLatin1String("Maximum amount of warnings exceeded")))
                    m_overflow = true;
                if (isQmlWarning(messageType(type), text)) {
                    QString where = function;
                    if (!tag.isEmpty())
                        where.insert(where.size() - 1, tag);
                    lines << Line{where, text};
                }
                type.clear();
            }
        }
        return lines;
    }

    static QtMsgType messageType(const QString &logged)
    {
        if (logged == QLatin1String("qdebug"))
            return QtDebugMsg;
        if (logged == QLatin1String("qinfo"))
            return QtInfoMsg;
        if (logged == QLatin1String("qwarn") || logged == QLatin1String("warn"))
            return QtWarningMsg;
        if (logged == QLatin1String("qfatal"))
            return QtFatalMsg;
        return QtCriticalMsg;
    }

    static inline QmlWarningGate *s_gate = nullptr;
    QtMessageHandler m_previous = nullptr;
    QTemporaryFile m_log;
    QByteArray m_logName;
    bool m_unreadable = false;
    bool m_overflow = false;
    // The added arguments, kept where they are as more are added.
    std::deque<QByteArray> m_owned;
    std::vector<char *> m_args;
    QMutex m_mutex;
    QVector<Line> m_outside;
};
