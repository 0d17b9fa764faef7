#include "frostnotesections.h"

#include "calculationnotehandler.h"
#include "layer.h"
#include "structure.h"

#include <QPainter>

#include <cmath>

namespace {

using NoteStyle::times;

QPen tablePen()
{
    return NoteStyle::pen(Qt::black, 15);
}

QString g6(double v)
{
    return QString::number(v, 'g', 6);
}

QString f(double v, int n)
{
    return QString::number(v, 'f', n);
}

const int LEFT = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

QString FrostNoteSections::urbanText(double ki)
{
    if (std::fabs(ki - 1.0) < 1e-6)
        return CalculationNoteHandler::tr("Hors agglomération ou agglomération de moins de 100 000 habitants.");
    if (std::fabs(ki - 0.9) < 1e-6)
        return CalculationNoteHandler::tr("Agglomération comprenant entre 100 000 et 1 000 000 d'habitants.");
    return CalculationNoteHandler::tr("Agglomération de plus de 1 000 000 d'habitants.");
}

QString FrostNoteSections::classification(const QString &materialText, bool *mtlh)
{
    QStringList parts = materialText.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool treated = false;
    for (int i = parts.size() - 1; i >= 0; --i) {
        if (parts.at(i).contains(QLatin1String("mtlh"))) {
            parts.removeAt(i);
            treated = true;
        }
    }
    if (mtlh)
        *mtlh = treated;
    if (parts.isEmpty())
        return QString();
    if (parts.size() == 1)
        return parts.first();
    return QLatin1Char('(') + parts.at(0) + QLatin1Char(')') + parts.at(1);
}

QString FrostNoteSections::noQngLine(int platformConfig)
{
    // The spaces line the two values of the part up under each other in the proportional font.
    const int spaces = platformConfig == 5 ? 20 : 22;
    return CalculationNoteHandler::tr("Il n'y a pas de partie non gélive :") + QString(spaces, QLatin1Char(' ')) +
           QStringLiteral("Qng = 0.000 ") + unitQ();
}

QString FrostNoteSections::resultsText(int platformConfig, const Result &r, const QString &stationName, double ir)
{
    QString p1 = CalculationNoteHandler::tr("Caractéristiques calculées :\n");
    QString p2 = CalculationNoteHandler::tr("\t- Quantité de gel admissible au niveau de la plateforme : Qpf = ") +
                 f(r.qpf, 2) + QStringLiteral(" (°C.j)^(1/2)\n");
    QString p3 = CalculationNoteHandler::tr("\t- Temps = ") + f(r.time, 2) + QStringLiteral(" j\n");
    QString p4 = CalculationNoteHandler::tr("\t- Profondeur de gel : Zgel = ") + f(r.depth, 2) + QStringLiteral(" m\n");
    QString p5 = CalculationNoteHandler::tr("\t- Indice de gel atmosphérique admissible : Ia = ") + f(r.ia, 2) +
                 QStringLiteral(" °C.j\n\n");
    const QString p6 =
        CalculationNoteHandler::tr("Référence choisie :\n\t- Valeur de l'indice de gel de référence Ir = ") + g6(ir) +
        CalculationNoteHandler::tr(" °C.j\n\t- Station météorologique correspondante : ") + stationName;
    QString p7 = CalculationNoteHandler::tr(
        "\n\nPour que la vérification au gel-dégel soit satisfaite, il faut que la valeur de l’indice de gel "
        "atmosphérique admissible Ia soit supérieure ou égale à celle de l’indice de gel Ir choisie.\n\n");
    QString p8;
    const QString noRisk = CalculationNoteHandler::tr(
        "\n\nEn conséquence, la vérification est inutile dans ce cas : pour ce qui concerne le gel-dégel, la "
        "structure est automatiquement validée.");
    if (platformConfig == 2) {
        p1 = CalculationNoteHandler::tr("Caractéristique calculée :\n");
        p2 = QStringLiteral(" ");
        p3 = QStringLiteral(" ");
        p4 = CalculationNoteHandler::tr("Aucune\n\n");
        p5.clear();
        p7 = CalculationNoteHandler::tr(
            "\n\nLa configuration choisie correspond à une plateforme non gélive ; le gel et le dégel ne risquent pas "
            "de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.");
        p8 = noRisk;
    } else if (std::fabs(ir) >= 0.01 && r.ia >= ir) {
        p8 = QStringLiteral("Ia = ") + f(r.ia, 2) + QStringLiteral(" °C.j   ≥   Ir = ") + g6(ir) +
             CalculationNoteHandler::tr(" °C.j\n\nVérification satisfaite.\nLa capacité de l'ensemble du sol et de la "
                                        "structure à résister aux cycles de gel-dégel est vérifiée dans la limite des "
                                        "hypothèses émises.");
    } else if (std::fabs(ir) < 0.01 && r.ia >= 0.01) {
        p7 = CalculationNoteHandler::tr(
            "\n\nLa référence choisie correspond à un endroit où il ne gèle pratiquement pas ; le gel et le dégel ne "
            "risquent pas de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.");
        p8 = noRisk;
    } else if (r.ia > 0.01 && r.ia < ir) {
        p8 = QStringLiteral("Ia = ") + f(r.ia, 2) + QStringLiteral(" °C.j   <   Ir = ") + g6(ir) +
             CalculationNoteHandler::tr(" °C.j\n\nVérification rejetée.\nLa capacité de l'ensemble du sol et de la "
                                        "structure à résister aux cycles de gel-dégel n'est pas vérifiée vis-à-vis des "
                                        "hypothèses émises.");
    } else {
        p2 = CalculationNoteHandler::tr(
            "\tLe traitement implémenté ne permet pas de calculer l'indice de gel Ia avec les paramètres indiqués pour "
            "le sol, la structure et les conditions météorologiques.");
        p3.clear();
        p4.clear();
        p5 = QStringLiteral("\n\n");
        p7 = CalculationNoteHandler::tr(
            "\n\nDans ce cas, il est impossible de conclure la vérification avec les hypothèses émises.");
        p8.clear();
    }
    return p1 + p2 + p3 + p4 + p5 + p6 + p7 + p8;
}

void FrostNoteSections::structureHeader(int y, bool continued)
{
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int c = m_h.usableWidth() / 8;
    const int h = m_h.lineHeight();
    p.setPen(tablePen());
    p.drawLine(x, y, x + 8 * c, y);
    p.drawLine(x, y + 2 * h, x + 8 * c, y + 2 * h);
    for (int k : {0, 2, 3, 4, 5, 6, 7, 8})
        p.drawLine(x + k * c, y, x + k * c, y + 2 * h);
    p.setPen(Qt::black);
    p.setFont(times(10, true));
    const struct
    {
        int left;
        int span;
        QString label;
    } cells[] = {
        {0, 2, CalculationNoteHandler::tr("Bibliothèque")},
        {2, 1, CalculationNoteHandler::tr("Type")},
        {3, 1, continued ? CalculationNoteHandler::tr("Epaisseur\n(m)") : CalculationNoteHandler::tr("Ep\n(m)")},
        {4, 1, QStringLiteral("ρ\n(kg/m3)")},
        {5, 1, QStringLiteral("W\n(%)")},
        {6, 1, QStringLiteral("λng\n(W/m.°C)")},
        {7, 1, QStringLiteral("λg\n(W/m.°C)")}};
    for (const auto &cell : cells)
        p.drawText(QRect(x + cell.left * c, y, cell.span * c, 2 * h), Qt::AlignCenter, cell.label);
    p.setFont(times(10));
}

int FrostNoteSections::writeStructureFrost(const Structure *structure)
{
    if (!m_h.hasSection(0))
        return 0;
    m_h.writeSection(CalculationNoteHandler::tr("Structure"));
    m_h.ensureSpace(4 * m_h.lineHeight());
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int c = m_h.usableWidth() / 8;
    const int h = m_h.lineHeight();
    structureHeader(m_h.cursorY(), false);
    m_h.setCursorY(m_h.cursorY() + 2 * h);
    const int n = structure ? structure->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        if (!layer)
            continue;
        if (m_h.pageBottomLimit() < m_h.cursorY() + 2 * h) {
            m_h.nextPage();
            structureHeader(m_h.cursorY(), true);
            m_h.setCursorY(m_h.cursorY() + 2 * h);
        }
        const int y = m_h.cursorY();
        p.setPen(tablePen());
        p.drawLine(x, y, x + 8 * c, y);
        p.setPen(Qt::black);
        p.setFont(times(10));
        const QString type =
            layer->getMateriau() == QLatin1String("plateForme") ? QStringLiteral("pf") : layer->getMateriau();
        const struct
        {
            int left;
            int span;
            QString text;
        } cells[] = {{0, 2, CalculationNoteHandler::normLabel(layer->getBibName())},
                     {2, 1, type},
                     {3, 1, g6(layer->getEpaisseur())},
                     {4, 1, g6(layer->getRo())},
                     {5, 1, g6(layer->getW())},
                     {6, 1, g6(layer->getLdang())},
                     {7, 1, g6(layer->getLdag())}};
        for (const auto &cell : cells)
            p.drawText(QRect(x + cell.left * c, y, cell.span * c, h), Qt::AlignCenter, cell.text);
        p.setPen(tablePen());
        if (i == n - 1) {
            for (int k : {0, 2, 3, 4, 5, 6, 7, 8})
                p.drawLine(x + k * c, y, x + k * c, y + h);
            p.drawLine(x, y + h, x + 8 * c, y + h);
            m_h.setCursorY(y + h);
            continue;
        }
        p.drawLine(x, y, x, y + 2 * h);
        p.drawLine(x + 8 * c, y, x + 8 * c, y + 2 * h);
        for (int k : {2, 3, 4, 5, 6, 7})
            p.drawLine(x + k * c, y, x + k * c, y + h);
        p.drawLine(x, y + h, x + 8 * c, y + h);
        if (i == structure->getIndexLayerZpf()) {
            p.setPen(Qt::black);
            p.drawText(QRect(x, y + h, 9 * c, h), Qt::AlignCenter,
                       CalculationNoteHandler::tr("Sommet de la plateforme Zpf"));
            m_h.setCursorY(y + 2 * h);
        } else {
            m_h.setCursorY(y + h);
        }
    }
    m_h.setCursorY(m_h.cursorY() + h);
    return 1;
}

int FrostNoteSections::writeModelTemp(int specialModel)
{
    if (!m_h.hasSection(0))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    p.setFont(times(12));
    m_h.ensureSpace(7 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Modèle de température"));
    if (specialModel) {
        p.setPen(Qt::red);
        p.drawText(QRect(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), h), LEFT,
                   CalculationNoteHandler::tr("Hypothèses spéciales"));
    } else {
        p.setPen(Qt::black);
        p.drawText(QRect(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), h), LEFT,
                   CalculationNoteHandler::tr("Températures : Modèle Mirt-Dolve"));
    }
    if (m_h.cursorY() + 2 * h <= m_h.pageBottomLimit())
        m_h.setCursorY(m_h.cursorY() + 2 * h);
    return 1;
}

int FrostNoteSections::writeMeteo(double kcr, double ki, const QString &stationName, int winterType, double ir)
{
    if (!m_h.hasSection(1))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    m_h.ensureSpace(9 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Conditions météorologiques"));
    p.setPen(Qt::black);
    const auto line = [&](const QString &text, bool bold, int offset = 0) {
        p.setFont(times(12, bold));
        p.drawText(QRect(x, m_h.cursorY() + offset * h, w, h), LEFT, text);
    };
    line(CalculationNoteHandler::tr("Paramètres de calcul de l'indice de gel admissible Ia"), true);
    m_h.setCursorY(m_h.cursorY() + h);
    line(QStringLiteral("Kcr : ") + g6(kcr), false);
    m_h.setCursorY(m_h.cursorY() + h);
    line(urbanText(ki), false);
    m_h.setCursorY(m_h.cursorY() + h);
    line(CalculationNoteHandler::tr("Choix de l'indice de gel de référence Ir"), true);
    m_h.setCursorY(m_h.cursorY() + h);
    line(winterType != 0 ? CalculationNoteHandler::tr("Hiver de type rigoureux non exceptionnel")
                         : CalculationNoteHandler::tr("Hiver de type exceptionnel"),
         false);
    line(CalculationNoteHandler::tr("Station : ") + stationName, false, 1);
    line(QStringLiteral("Ir : ") + g6(ir) + QStringLiteral(" °C.j"), false, 2);
    m_h.setCursorY(m_h.cursorY() + 4 * h);
    return 1;
}

int FrostNoteSections::writeFrostResults(const Result &result, const QString &stationName, double ir)
{
    if (!m_h.hasSection(3))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    m_h.ensureSpace(16 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Résultats"));
    p.setPen(Qt::black);
    p.setFont(times(12));
    // The verdict closes the text: a box cut at its bottom would lose it, so the text is never clipped and the
    // cursor goes below what it took. Tabs indent by four spaces: the printer's tab stops are far too wide.
    const QString text = resultsText(m_h.getPlatformConfig(), result, stationName, ir)
                             .replace(QLatin1Char('\t'), QStringLiteral("    "));
    QRectF used;
    p.setFont(times(12));
    p.drawText(QRectF(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), 0.33 * m_h.usableHeight() + 3 * h),
               Qt::AlignLeft | Qt::AlignJustify | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, text, &used);
    m_h.setCursorY(static_cast<int>(used.bottom()) + h);
    return 1;
}
