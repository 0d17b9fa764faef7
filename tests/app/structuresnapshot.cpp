/*
 * Reads the live road and frost structures of a coupled project into plain values, so that a test
 * can compare the state before and after a step. The capture first decides whether the frost
 * side's structure still describes the same layers as the road's, because that decides where
 * thermal data and the platform top are read and whether they are recorded at all. It then walks
 * the layers from the top and ends with the values of the whole structure. The remaining functions
 * turn numbers, libraries and identities into comparable forms.
 */
#include "structuresnapshot.h"

#include "avstdroad.h"
#include "closeenough.h"
#include "coupleddesk.h"
#include "frostproject.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "qpf.h"
#include "stdroadproject.h"
#include "structure.h"

#include <algorithm>

namespace {

// Water content may be zero, but density and both conductivities must be strictly positive.
bool usable(const ::Layer *l)
{
    return l->getRo() > 0.0 && l->getW() >= 0.0 && l->getLdang() > 0.0 && l->getLdag() > 0.0;
}

} // namespace

// Ten significant digits absorb the noise of binary arithmetic: 0.1 + 0.2 gives "0.3", so equal
// values reached by different sums still compare equal as text.
QString StructureSnapshot::number(double v)
{
    return QString::number(v, 'g', 10);
}

// Library numbers count from 1 while the database indexes from 0, so number 1 asks for name 0;
// zero or less means no library.
QString StructureSnapshot::libraryName(const MaterialDB *db, int bibNum)
{
    return bibNum <= 0 ? QStringLiteral("(none)") : db->get_bibName(bibNum - 1);
}

// Returns the first match in the order of types, then of materials, so the same library content
// gives the same name each time. A library out of range or a negative category gives an empty
// string, which the capture takes as no match.
QString StructureSnapshot::materialOfCategory(const MaterialDB *db, int bibNum, int category)
{
    const int bib = bibNum - 1;
    if (bib < 0 || bib >= db->get_nbBib() || category < 0)
        return QString();
    for (int type = 0; type < db->get_nbTypes(); ++type) {
        for (int i = 0; i < db->get_nbMat(type, bib, 1); ++i) {
            const Material *m = db->getMat(type, bib, 1, i);
            if (m && m->getIndCatMxGel() == category)
                return m->getNom();
        }
    }
    return QString();
}

int StructureSnapshot::rowOf(int id) const
{
    for (int r = 0; r < layers.size(); ++r) {
        if (layers.at(r).id == id)
            return r;
    }
    return -1;
}

int StructureSnapshot::zpfId() const
{
    return zpfRow >= 0 && zpfRow < layers.size() ? layers.at(zpfRow).id : -1;
}

// A missing structure leaves n at 0, so no layer is read and the platform top, e and base course
// keep their defaults.
StructureSnapshot StructureSnapshot::capture(CoupledDesk &desk, const QList<int> &ids)
{
    StructureSnapshot s;
    const Structure *st = desk.structure();
    const MaterialDB *db = desk.db();
    const int n = st ? st->getLayerNb() : 0;
    // A frost project with a structure of its own (not yet handed the road one) holds the thermal data and the
    // platform top of the same layers (as many, of the same libraries and thicknesses); otherwise the road layers hold
    // them.
    const Structure *frost = desk.frostProject() ? desk.frostProject()->getStructure() : nullptr;
    bool held = !frost || frost == st || frost->getLayerNb() == n;
    for (int r = 0; held && frost && frost != st && r < n; ++r) {
        const ::Layer *a = st->getLayer(r);
        // The platform's thickness, on the last row, is left out of the comparison. The tolerance
        // is relative above 1 and absolute below: 1e-5 for a thickness of 0.25, 2e-4 for one of
        // 20.
        const ::Layer *b = frost->getLayer(r);
        // As the program compares them: a thickness read from a file has six significant digits.
        held = a->getBibNum() == b->getBibNum() &&
               (r == n - 1 ||
                closeenough::within(a->getEpaisseur(), b->getEpaisseur(), 1e-5 * std::max(1.0, a->getEpaisseur())));
    }
    // Falling back to the road structure keeps the row lookups below within its layers, even when
    // the frost structure has fewer; held stays false, so no thermal fields are recorded from it.
    if (!frost || !held)
        frost = st;
    for (int r = 0; r < n; ++r) {
        const ::Layer *l = st->getLayer(r);
        const ::Layer *thermal = frost->getLayer(r);
        Layer ls;
        // A row beyond the given identities gets -1, the same value that stands for no layer
        // elsewhere.
        ls.id = ids.value(r, -1);
        const Material *bound = desk.roadModel().materialOfRow(r);
        QMap<QString, QString> &f = ls.fields;
        f.insert(QStringLiteral("library"), libraryName(db, l->getBibNum()));
        f.insert(QStringLiteral("material"), l->getMateriau());
        f.insert(QStringLiteral("bound material"), bound ? bound->getNom() : QStringLiteral("(none)"));
        f.insert(QStringLiteral("type"), l->getMatType());
        f.insert(QStringLiteral("modulus"), number(l->getModule()));
        f.insert(QStringLiteral("nu"), number(l->getNu()));
        f.insert(QStringLiteral("temperature"), number(l->getTemperature()));
        f.insert(QStringLiteral("frequency"), number(l->getFrequence()));
        if (held) {
            // A user library numbers its categories in the order of its file: the same library read from another
            // file gives a material's category another number, so such a category is known by its material.
            ls.category = thermal->getBibNumMatType();
            const QString of = thermal->getBibNum() > LibraryIndex::FirstAdded
                                   ? materialOfCategory(db, thermal->getBibNum(), ls.category)
                                   : QString();
            // Without a material to name it, the category is recorded by its bare number.
            f.insert(QStringLiteral("frost category"),
                     of.isEmpty() ? QString::number(ls.category) : QStringLiteral("that of %1").arg(of));
            f.insert(QStringLiteral("ro"), number(thermal->getRo()));
            f.insert(QStringLiteral("W"), number(thermal->getW()));
            f.insert(QStringLiteral("ldang"), number(thermal->getLdang()));
            f.insert(QStringLiteral("ldag"), number(thermal->getLdag()));
        }
        // Only rows with a layer beneath them get these two fields: with four layers, rows 0 to 2.
        if (r + 1 < n) {
            f.insert(QStringLiteral("thickness"), number(l->getEpaisseur()));
            f.insert(QStringLiteral("interface"), QString::number(l->getInterface()));
        }
        // The settings of its admissible value that belong to its place and its traffic.
        if (const AVStdRoad *av = l->getAVStdRoad()) {
            f.insert(QStringLiteral("ticked"), av->getBoxChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
            f.insert(QStringLiteral("risk"), number(av->getDblR()));
            f.insert(QStringLiteral("NE"), number(av->getDblNE()));
            f.insert(QStringLiteral("CAM"), number(av->getDblCAM()));
            f.insert(QStringLiteral("Ks"), number(av->getDblKs()));
        }
        ls.mark = l->getAssise() != 0;
        ls.usableThermal = usable(thermal);
        s.layers << ls;
    }
    if (st) {
        s.zpfKnown = held;
        s.zpfRow = held ? frost->getIndexLayerZpf() : -1;
        if (const Qpf *q = desk.frostProject() ? desk.frostProject()->getQpf() : nullptr) {
            // The row of e is an index into the frost project's own structure, so it is matched to
            // these layers only when both sides share the same object; an equal layer count is not
            // enough here, unlike for the platform top.
            s.eKnown = desk.frostProject()->getStructure() == st;
            s.eRow = s.eKnown ? q->getIndiceCouchePourCalculerE() : -1;
            s.eAutomatic = q->getECalculAuto();
        }
        s.topAssise = st->getTopAssise();
        s.bottomAssise = st->getBottomAssise();
        s.hAssise = st->getHAssise();
    }
    s.shown = desk.roadModel().hs();
    s.roadLast = desk.road()->roadLastThickness();
    s.notes = desk.road()->getHandOverNotes();
    return s;
}
