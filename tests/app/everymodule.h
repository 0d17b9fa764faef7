// A session holding a project of every module, with what their screens show on a new project, and where its writers'
// files go: the suites that go over every file the program writes start from it.
#pragma once

#include "frostproject.h"
#include "jumelage.h"
#include "projetaero.h"
#include "session.h"
#include "stdroadproject.h"
#include "structure.h"
#include "traficroutier.h"

#include <QDir>
#include <QUrl>

#include <functional>

// The road project's load as the load page saves one: a single wheel of the standard radius and pressure.
inline void singleWheelOfStandardValues(Session &s)
{
    Jumelage *j = s.getStdRoadProject()->getJumelage(0);
    j->setOptionJum(2);
    j->setConfRayon(1);
    j->setConfPression(1);
    j->majCharge();
}

inline void fillEveryModule(Session &s)
{
    s.createStdRoadProject();
    StdRoadProject *road = s.getStdRoadProject();
    road->clearStructureList();
    road->addNewStructure();
    road->getStruct(0)->initMStruct();
    road->addNewJumelage();
    road->getJumelage(0)->initCharge();
    road->getTraficRoutier()->initTrafic();
    s.createFrostProject();
    s.getFrostProject()->initDefaultStruct();
    s.createProjetAero();
    s.getProjetAero()->initAvionList();
    s.getProjetAero()->initStructureList();
    s.createProjetTEq();
}

inline QUrl address(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

inline QString inDir(const QString &dir, const char *name)
{
    return QDir(dir).filePath(QString::fromLatin1(name));
}

// The file a writer given its own name writes.
inline std::function<QString(Session &, const QString &)> named(const char *name)
{
    return [name](Session &, const QString &dir) { return inDir(dir, name); };
}

// The road project's history log, in the project's folder.
inline QString roadLog(Session &s, const QString &dir)
{
    s.setMdrProjectUrl(address(inDir(dir, "route.zmsp")));
    return s.getStdRoadProject()->historyLogLocalPath();
}
