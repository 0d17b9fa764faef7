// Collects what the code under test writes on standard output, at the file-descriptor level. The test framework
// writes there too: a check that fails while the capture runs leaves the test function at once, and its message, with
// all that was captured before it, is passed on to the real standard output rather than lost with the capture.
#ifndef STDOUTCAPTURE_H
#define STDOUTCAPTURE_H

#include <QByteArray>
#include <QString>
#include <QTest>
#include <cstdio>
#include <unistd.h>

class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        if (m_file) {
            dup2(fileno(m_file), STDOUT_FILENO);
        }
    }
    ~StdoutCapture()
    {
        const bool capturing = m_saved >= 0;
        finish();
        if (capturing && QTest::currentTestFailed()) {
            std::fwrite(m_text.constData(), 1, size_t(m_text.size()), stdout);
            std::fflush(stdout);
        }
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Restores standard output and returns what was written meanwhile.
    QByteArray finish()
    {
        if (m_saved < 0) {
            return m_text;
        }
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
        if (m_file) {
            std::rewind(m_file);
            char buffer[4096];
            size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0) {
                m_text.append(buffer, static_cast<int>(n));
            }
            std::fclose(m_file);
            m_file = nullptr;
        }
        return m_text;
    }

    // The same, as text (the program writes its traces in UTF-8).
    QString text() { return QString::fromUtf8(finish()); }

private:
    int m_saved = -1;
    std::FILE *m_file = nullptr;
    QByteArray m_text;
};

#endif
