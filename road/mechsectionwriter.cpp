#include "mechsectionwriter.h"

#include "avstdroad.h"
#include "jumelage.h"
#include "layer.h"
#include "materialdb.h"
#include "mechsectionreader.h"
#include "modelcodes.h"
#include "stdroadproject.h"
#include "stringitemwriter.h"
#include "structure.h"
#include "traficroutier.h"

#include <cmath>

namespace {

// Six significant digits, as the readers of every version expect.
QString writtenReal(double v)
{
    return QString::number(v, 'g', 6);
}

// The traffic and the admissible-value inputs keep fifteen significant digits (read the same way): a cumulated
// traffic of 1 064 225 written with six would come back as 1 064 230, and a re-opened project would no longer compute
// the admissible values it showed when saved.
QString exact(double v)
{
    return QString::number(v, 'g', 15);
}

QString writtenInteger(int v)
{
    return QString::number(v);
}

// Returns true when the layer comes from a user library (number 4 and above).
bool writeLayerBlock(StringItemWriter &w, const Layer *l, bool withAssise)
{
    w << "EpaisseurStructure\n" << writtenReal(l->getEpaisseur());
    w << "ModuleStructure\n" << writtenReal(l->getModule());
    w << "NuStructure\n" << writtenReal(l->getNu());
    w << "BibNumStructure\n" << writtenInteger(l->getBibNum());
    w << "BibNameStructure\n" << l->getBibName();
    w << "MatNumStructure\n" << writtenInteger(l->getMatNum());
    w << "MateriauStructure\n" << l->getMateriau();
    w << "MatTypeStructure\n" << l->getMatType();
    w << "TempStructure\n" << writtenReal(l->getTemperature());
    w << "FreqStructure\n" << writtenReal(l->getFrequence());
    w << "InterfStructure\n" << writtenInteger(l->getInterface());
    if (withAssise) {
        w << "AssiseLayer\n" << writtenInteger(l->getAssise());
        // The values typed over the library's: a fact no value tells, which the layer keeps when its library changes.
        w << MechSectionReader::TYPED_KEY << l->typedAmong(TypedValue::mechanical()).join(QLatin1Char(' '));
    }
    w << "EndStructure\n";
    return l->getBibNum() >= 4;
}

bool writeLayers(StringItemWriter &w, const Structure *s, bool withAssise)
{
    const int n = s ? s->getLayerNb() : 0;
    w << "NbCoucheStructure\n" << writtenInteger(n);
    bool userLibrary = false;
    for (int i = 0; i < n; ++i)
        userLibrary = writeLayerBlock(w, s->getLayer(i), withAssise) || userLibrary;
    return userLibrary;
}

// The file of the user library the layers use, found by the library's name: whatever else stands before it in the
// list (the airfield library, the equivalent-temperature one). The library the program files itself has no file, and a
// project whose layers use only that one needs none to open again.
QString userLibraryFile(const Structure *s, const MaterialDB *db)
{
    for (int i = 0; db && s && i < s->getLayerNb(); ++i) {
        const Layer *l = s->getLayer(i);
        if (l->getBibNum() <= LibraryIndex::FirstAdded)
            continue;
        const QString file = db->get_url(db->indexOfBib(l->getBibName()));
        if (!file.isEmpty())
            return file;
    }
    return QString();
}

void writeLoad(StringItemWriter &w, const Jumelage *j)
{
    const int option = j ? j->getOptionJum() : 0;
    w << "OptionCharge\n" << writtenInteger(option);
    if (option == 0)
        return;
    w << "EntreAxeCharge\n" << writtenReal(j->getEntreAxe());
    w << "RayonCharge\n" << writtenReal(j->getRayon());
    w << "PressionCharge\n" << writtenReal(j->getPression());
    w << "RoueCharge\n" << writtenReal(j->getPoidsRoue());
    w << "ConfigRaCharge\n" << writtenInteger(j->getConfigRayon());
    w << "ConfigPCharge\n" << writtenInteger(j->getConfigPression());
    w << "ConfigRCharge\n" << writtenInteger(j->getConfigPoidsRoue());
}

// A traffic quantity the others cannot determine (the arithmetic rate of a one-year service life, a cumulated traffic
// beyond any number) is held as NaN: it is calculated, never typed, and the page calculates it again when it shows the
// traffic. It is written as 0, a value not given, which the reader takes: "nan" is no number of the file.
QString trafficValue(double v)
{
    return exact(std::isfinite(v) ? v : 0.0);
}

void writeTraffic(StringItemWriter &w, const TraficRoutier *t)
{
    w << "TraficMJA\n" << trafficValue(t->getMJA());
    w << "TraficAccGeom\n" << trafficValue(t->getAccGeom());
    w << "TraficAccArit\n" << trafficValue(t->getAccArit());
    w << "TraficService\n" << trafficValue(t->getService());
    w << "TraficPl\n" << trafficValue(t->getPl());
    w << "TraficConfigAccGeom\n" << writtenInteger(t->getConfigAccGeom());
    w << "TraficConfigAccArit\n" << writtenInteger(t->getConfigAccArit());
    w << "TraficConfigPl\n" << writtenInteger(t->getConfigPl());
}

void writeAdmissible(StringItemWriter &w, const Structure *s)
{
    const int n = s ? s->getLayerNb() : 0;
    w << "VABegin\n" << writtenInteger(n);
    for (int i = 0; i < n; ++i) {
        const AVStdRoad *av = s->getLayer(i)->getAVStdRoad();
        AVStdRoad none;
        if (!av)
            av = &none;
        w << "\nVACritere\n" << writtenInteger(av->getCritere());
        w << "VACAM\n" << exact(av->getDblCAM());
        w << "VAR\n" << exact(av->getDblR());
        w << "VANE\n" << exact(av->getDblNE());
        w << "VAEpsi6\n" << exact(av->getDblEpsi6());
        w << "VASigma6\n" << exact(av->getDblSigma6());
        w << "VAMUnB\n" << exact(av->getDblMUnB());
        w << "VAEDD\n" << exact(av->getDblEDD());
        w << "VAETF\n" << exact(av->getDblETF());
        w << "VAHS\n" << exact(av->getHs());
        w << "VArf\n" << writtenInteger(av->getRF());
        w << "VASh\n" << exact(av->getDblSh());
        w << "VASn\n" << exact(av->getDblSn());
        w << "VAKr\n" << exact(av->getDblKr());
        w << "VAKc\n" << exact(av->getDblKc());
        w << "VAKs\n" << exact(av->getDblKs());
        // The discontinuity coefficient keeps every digit: the stress criterion divides by it.
        w << "VAKd\n" << QString::number(av->getDblKd(), 'e', 16);
        w << "VAA\n" << exact(av->getDblA());
        w << "VAb\n" << exact(av->getDblb());
        w << "VABoxChecked\n" << writtenInteger(av->getBoxChecked() ? 1 : 0);
        w << "EndVA\n";
    }
}

} // namespace

bool MechSectionWriter::writeMech(QIODevice *device, const StdRoadProject &project)
{
    StringItemWriter w(device);
    const Structure *s = project.getStructNb() > 0 ? project.getStruct(0) : nullptr;
    w << "Mech\n";
    w << "TitreStructure\n" << (s ? s->getTitleText() : QString());
    const bool userLibrary = writeLayers(w, s, true);
    const QString userFile = userLibrary ? userLibraryFile(s, project.getMaterialDB()) : QString();
    if (!userFile.isEmpty())
        w << "BibliothequeUtilisateur\n" << userFile;
    w << "AssiseStructure\n"
      << writtenInteger(s ? s->getTopAssise() : -1) << writtenInteger(s ? s->getBottomAssise() : -1)
      << writtenReal(s ? s->getHAssise() : 0.0);
    writeLoad(w, project.getJumelage(0));
    writeTraffic(w, project.getTraficRoutier());
    w << "ShAutomatique\n" << writtenInteger(project.getIsShAutomatic() ? 1 : 0);
    writeAdmissible(w, s);
    return w.ok();
}

bool MechSectionWriter::writeV1(QIODevice *device, const StdRoadProject &project, bool headerOnly)
{
    StringItemWriter w(device);
    w << "Vorel2\n"
      << "Version 1.0\n";
    w << "NameProject\n" << project.getProjectName();
    w << "NameAuthor\n" << project.getProjectAuthor();
    w << "DescriptiveProject\n" << project.getProjectDescriptive();
    if (!headerOnly)
        w << "WarningProject\n" << project.getProjectWarning();
    w << "DateCreation\n" << project.getCreationDate();
    w << "HeureCreation\n" << project.getCreationHour();
    w << "DateSauvegarde\n" << project.getSaveDate();
    w << "HeureSauvegarde\n" << project.getSaveHour();
    if (headerOnly)
        return w.ok();
    const Structure *s = project.getStructNb() > 0 ? project.getStruct(0) : nullptr;
    writeLayers(w, s, false);
    writeLoad(w, project.getJumelage(0));
    writeTraffic(w, project.getTraficRoutier());
    writeAdmissible(w, s);
    return w.ok();
}
