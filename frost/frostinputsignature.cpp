// What a frost verification is computed from, as one digest: the page that shows a verdict compares it with the one
// of its calculation and drops the verdict once the inputs changed (from the road side of a coupled structure, for
// instance, while the frost side kept its page).
#include "frostproject.h"

#include "frostresult.h"
#include "layer.h"
#include "mirtdolvemodel.h"
#include "qpf.h"
#include "specialmodel.h"
#include "structure.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace {

void writeModel(QDataStream &out, const ModelTemp &model)
{
    out << model.getA() << model.getB() << model.getPointsBaseNb() << model.getPointsSurfaceNb()
        << model.getPointsInitNb();
    for (int i = 0; i < model.getPointsBaseNb(); ++i)
        out << model.getTabTempBase(i, 0) << model.getTabTempBase(i, 1);
    for (int i = 0; i < model.getPointsSurfaceNb(); ++i)
        out << model.getTabTempSurface(i, 0) << model.getTabTempSurface(i, 1);
    for (int i = 0; i < model.getPointsInitNb(); ++i)
        out << model.getTabTempInit(i, 0) << model.getTabTempInit(i, 1);
}

} // namespace

QString FrostProject::inputSignature() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The structure as the frost calculation reads it: thicknesses, thermal values and the materials that give the
    // frost coefficients, and the platform's place. Moduli and bonds are the road side's and do not count.
    const Structure *s = m_structure;
    const int n = s ? s->getLayerNb() : 0;
    out << n << (s ? s->getIndexLayerZpf() : -2);
    for (int i = 0; i < n; ++i) {
        const Layer *layer = s->getLayer(i);
        out << layer->getEpaisseur() << layer->getRo() << layer->getW() << layer->getLdang() << layer->getLdag()
            << layer->getMateriau() << layer->getBibNum() << layer->getBibNumMatType();
    }
    writeModel(out, *m_mirtDolveModel);
    // The special model exists once the user first chose it.
    out << (m_isSpecialModel && m_specialModel);
    if (m_specialModel) {
        writeModel(out, *m_specialModel);
        out << m_specialModel->getPente() << m_specialModel->getThetaOrigin() << m_specialModel->getThetaAsymptote()
            << m_specialModel->getIsFluxBase() << m_specialModel->getIsFluxSurface()
            << m_specialModel->getIsSeriePointsSurface();
    }
    out << m_frostResult->getLenghtObsv() << m_frostResult->getDeltaT() << m_frostResult->getPointGelNb()
        << m_frostResult->getSpatialStep() << m_frostResult->getTempStep();
    out << m_ki << m_qpf->getConfigPlatForm() << m_qpf->getQpf() << m_meteoIRVal << m_meteoIRType << m_meteoStationName;
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

bool FrostProject::getResultsCurrent() const
{
    return !m_resultInputs.isEmpty() && m_resultInputs == inputSignature();
}
