// The admissible-value inputs of the project's layers taken from their library materials: the fatigue law of the
// bituminous layers and the platform strain law of the unbound ones, which the damage calculation reads.
#include "avstdroad.h"
#include "layer.h"
#include "material.h"
#include "materialdb.h"
#include "modelcodes.h"
#include "projetteq.h"
#include "structure.h"

namespace {

constexpr int ROAD_VOIE = 1;
constexpr int HIGH_TRAFFIC_NE = 250000;

const Material *materialOf(const MaterialDB *db, const Layer *l)
{
    if (!db || !l || l->getBibNum() <= 0)
        return nullptr;
    for (int type = 0; type < db->get_nbTypes(); ++type) {
        const int n = db->get_nbMat(type, l->getBibNum() - 1, ROAD_VOIE);
        if (l->getMatNum() >= 0 && l->getMatNum() < n) {
            const Material *m = db->getMat(type, l->getBibNum() - 1, ROAD_VOIE, l->getMatNum());
            if (m && m->getNom() == l->getMateriau())
                return m;
        }
    }
    return nullptr;
}

} // namespace

void ProjetTEq::initVAFields()
{
    const int n = m_structure ? m_structure->getLayerNb() : 0;
    for (int row = 0; row < n; ++row) {
        Layer *l = m_structure->getLayer(row);
        AVStdRoad *av = l->getAVStdRoad();
        if (!av)
            continue;
        const Material *m = materialOf(m_materialDB, l);
        if (!m) {
            av->setDblETF(l->getModule());
            continue;
        }
        const QString type = m->getType();
        if (type == QLatin1String("gntSo")) {
            const int a = av->getDblNE() >= HIGH_TRAFFIC_NE ? m->getFortT() : m->getFaibleT();
            if (a != UndefinedValue)
                av->setDblA(a);
            if (m->getB() < 0)
                av->setDblb(m->getB());
            continue;
        }
        if (type == QLatin1String("bitum")) {
            if (m->getEpsi6() < UndefinedValue)
                av->setDblEpsi6(m->getEpsi6());
            av->setDblEDD(m->getTp10());
            av->setDblETF(l->getModule());
        } else {
            if (m->getSigma6() < UndefinedValue)
                av->setDblSigma6(m->getSigma6());
            const double kd = m->getKd();
            av->setDblKd(kd > 0 && kd < 999999 ? kd : 1);
        }
        if (m->getInvb() < UndefinedValue)
            av->setDblMUnB(m->getInvb());
        if (m->getSh() > 0 && m->getSh() < NotApplicableValue)
            av->setDblSh(m->getSh());
        if (m->getSN() != UndefinedValue)
            av->setDblSn(m->getSN());
        if (m->getKc() >= 0.1 && m->getKc() <= 3.5)
            av->setDblKc(m->getKc());
    }
}
