/*
 * Compares a layer with a byte snapshot taken at the library pick, so that a change to a recorded
 * value ends the match.
 */
#include "materialchoice.h"

#include "avstdroad.h"
#include "layer.h"

#include <QDataStream>

bool MaterialChoice::goesOnWith(const Layer *layer) const
{
    // The null test matters because m_layer is itself null after end() or the layer's deletion.
    return layer && m_layer == layer && stateOf(*layer) == m_state;
}

void MaterialChoice::libraryPicked(const Layer *layer)
{
    m_layer = layer;
    m_state = layer ? stateOf(*layer) : QByteArray();
}

void MaterialChoice::end()
{
    m_layer = nullptr;
    m_state.clear();
}

QByteArray MaterialChoice::stateOf(const Layer &l)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << l.getBibNum() << l.getMatNum() << l.getMateriau() << l.getMatType() << l.getBibNumMatType()
        << l.getEpaisseur() << l.getModule() << l.getNu() << l.getTemperature() << l.getFrequence() << l.getRo()
        << l.getW() << l.getLdang() << l.getLdag() << l.getTypedValues();
    // The snapshot is shorter without an AVStdRoad, so gaining or losing one changes it.
    if (const AVStdRoad *av = l.getAVStdRoad())
        out << av->getCritere() << av->getBoxChecked() << av->getDblCAM() << av->getDblR() << av->getDblNE()
            << av->getDblKs();
    return bytes;
}
