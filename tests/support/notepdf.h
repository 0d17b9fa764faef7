// Reading back the PDF notes in tests through poppler's command-line tools (pdfinfo, pdftotext, pdffonts), and a
// stand-in for the system viewer that records what the desktop service was asked to open instead of opening it.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace notepdf {

inline bool toolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty();
}

inline QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString &pdf)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Width and height of every page in points, in page order.
inline QList<QSizeF> pageSizes(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"),
                                  QRegularExpression::MultilineOption);
    QList<QSizeF> sizes;
    auto it = size.globalMatch(info);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}

// Text of the pages first..last (1-based; 0 for all) laid out as on the page; pages are separated by form feeds.
inline QString text(const QString &pdf, int first = 0, int last = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

inline QStringList pages(const QString &pdf)
{
    QStringList list = text(pdf).split(QLatin1Char('\f'));
    if (!list.isEmpty() && list.last().trimmed().isEmpty())
        list.removeLast();
    return list;
}

// What is wrong with the fonts of a note, or an empty string: every font that pdffonts lists must be a face of the
// notes' serif, Liberation Serif, embedded in the file, whatever other fonts the machine has installed.
inline QString fontFault(const QString &pdf)
{
    const QString listing = run(QStringLiteral("pdffonts"), {pdf});
    const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.size() < 3)
        return QStringLiteral("no font listed:\n") + listing;
    // The dashed line under the head gives the columns: name, type, encoding, embedded, ...
    QList<int> starts;
    for (int i = 0; i < lines.at(1).size(); ++i)
        if (lines.at(1).at(i) == QLatin1Char('-') && (i == 0 || lines.at(1).at(i - 1) == QLatin1Char(' ')))
            starts.append(i);
    if (starts.size() < 4)
        return QStringLiteral("unexpected listing:\n") + listing;
    const QRegularExpression serif(QStringLiteral("^([A-Z]{6}\\+)?LiberationSerif(-Bold|-Italic|-BoldItalic)?$"));
    for (const QString &row : lines.mid(2)) {
        const QString name = row.left(starts.at(1)).trimmed();
        const QString embedded = row.mid(starts.at(3), 3);
        if (!serif.match(name).hasMatch() || embedded != QLatin1String("yes"))
            return QStringLiteral("font %1 (embedded: %2) in:\n%3").arg(name, embedded, listing);
    }
    return QString();
}

} // namespace notepdf

// While it lives, the desktop service hands file addresses to this object instead of the system viewer.
class ViewerStub : public QObject
{
    Q_OBJECT
public:
    ViewerStub() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~ViewerStub() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};
