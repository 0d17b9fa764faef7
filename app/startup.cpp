#include "startup.h"

#include "aeroscreens.h"
#include "aerostructuremodel.h"
#include "aerowindowsteps.h"
#include "avion2.h"
#include "aviondb.h"
#include "avmaterialchoice.h"
#include "avroadproject.h"
#include "avstdroad.h"
#include "avtrafficform.h"
#include "avvaluesform.h"
#include "calculationcamrisk.h"
#include "calculgrille.h"
#include "camriskguide.h"
#include "canvasdata.h"
#include "charge.h"
#include "curveplot.h"
#include "damageview.h"
#include "designguides.h"
#include "epsidata.h"
#include "expinputfilter.h"
#include "exploadsdrawing.h"
#include "exproadproject.h"
#include "expvariantsmodel.h"
#include "expvehicleeditor.h"
#include "filechooserdialog.h"
#include "frostmat.h"
#include "frostmaterialsmodel.h"
#include "frostproject.h"
#include "frostresult.h"
#include "froststructuremodel.h"
#include "fwddatarc.h"
#include "grid2ddata.h"
#include "hourscale.h"
#include "irmeteo.h"
#include "jumelage.h"
#include "layer.h"
#include "layerlimits.h"
#include "material.h"
#include "materialdb.h"
#include "materiallibrarybrowser.h"
#include "messagenumber.h"
#include "mirtdolvemodel.h"
#include "modeltemp.h"
#include "pictureprovider.h"
#include "projectdb.h"
#include "projetaero.h"
#include "projetrc.h"
#include "projetteq.h"
#include "qpf.h"
#include "roadadmissibleform.h"
#include "roadloadform.h"
#include "roadnumbers.h"
#include "roadresultsmodels.h"
#include "roadstructuremodel.h"
#include "roadtrafficform.h"
#include "schemabands.h"
#include "session.h"
#include "specialmodel.h"
#include "stdroadproject.h"
#include "structure.h"
#include "structurecoupling.h"
#include "structuredb.h"
#include "structurerc.h"
#include "structureschema.h"
#include "teqlimits.h"
#include "thetadata.h"
#include "trafficdata.h"
#include "trafic.h"
#include "traficroutier.h"
#include "translator.h"
#include "typednumber.h"
#include "vehicule.h"
#include "windowfit.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

namespace {
template <typename T> void registerType(const char *name)
{
    if (qmlRegisterType<T>(name, 1, 0, name) < 0)
        qFatal("Registration of the interface type %s failed", name);
}
} // namespace

void Startup::prepareProcess()
{
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
}

void Startup::registerInterfaceTypes()
{
    // In the order of the interface types table.
    registerType<CalculationCAMRisk>("CalculationCAMRisk");
    registerType<Session>("Session");
    registerType<StdRoadProject>("StdRoadProject");
    registerType<AVRoadProject>("AVRoadProject");
    registerType<Structure>("Structure");
    registerType<Jumelage>("Jumelage");
    registerType<MaterialDB>("MaterialDB");
    registerType<Material>("Material");
    registerType<AVStdRoad>("AVStdRoad");
    registerType<CanvasData>("CanvasData");
    registerType<Grid2DData>("Grid2DData");
    registerType<StructureDB>("StructureDB");
    registerType<Layer>("Layer");
    registerType<TraficRoutier>("TraficRoutier");
    registerType<ProjectDB>("ProjectDB");
    registerType<FrostMat>("FrostMat");
    registerType<FrostProject>("FrostProject");
    registerType<FrostResult>("FrostResult");
    registerType<MirtDolveModel>("MirtDolveModel");
    registerType<ModelTemp>("ModelTemp");
    registerType<Qpf>("Qpf");
    registerType<SpecialModel>("SpecialModel");
    registerType<IrMeteo>("IrMeteo");
    registerType<ProjetAero>("ProjetAero");
    registerType<Avion2>("Avion2");
    registerType<AvionDB>("AvionDB");
    registerType<Vehicule>("Vehicule");
    registerType<Trafic>("Trafic");
    registerType<Charge>("Charge");
    registerType<CalculGrille>("CalculGrille");
    registerType<ExpRoadProject>("ExpRoadProject");
    registerType<ProjetRC>("ProjetRC");
    registerType<StructureRC>("StructureRC");
    registerType<FwdDataRC>("FwdDataRC");
    registerType<ProjetTEq>("ProjetTEq");
    registerType<EpsiData>("EpsiData");
    registerType<DamageView>("DamageView");
    registerType<ThetaData>("ThetaData");
    registerType<TrafficData>("TrafficData");
    // Where the hour labels of the daily traffic chart go.
    registerType<HourScale>("HourScale");
    // The rows of the catalogue window's schema, made by its own instance.
    registerType<StructureSchema>("StructureSchema");
    // The bounds of a layer's thickness and modulus, for the pages that take them.
    registerType<LayerLimits>("LayerLimits");
    // The steps of the fatigue-law inputs the equivalent-temperature structure page takes.
    registerType<TEqLimits>("TEqLimits");
    // How the structure schemas share their height among the layers.
    registerType<SchemaBands>("SchemaBands");
    // The road design pages' own models.
    registerType<RoadStructureModel>("RoadStructureModel");
    registerType<RoadResultsModels>("RoadResultsModels");
    registerType<RoadTrafficForm>("RoadTrafficForm");
    registerType<RoadLoadForm>("RoadLoadForm");
    registerType<RoadNumbers>("RoadNumbers");
    registerType<CurvePlot>("CurvePlot");
    registerType<RoadAdmissibleForm>("RoadAdmissibleForm");
    registerType<CamRiskGuide>("CamRiskGuide");
    registerType<MaterialLibraryBrowser>("MaterialLibraryBrowser");
    // The expertise and frost materials pages' own helpers.
    registerType<ExpInputFilter>("ExpInputFilter");
    registerType<ExpVariantsModel>("ExpVariantsModel");
    registerType<ExpVehicleEditor>("ExpVehicleEditor");
    registerType<ExpLoadsDrawing>("ExpLoadsDrawing");
    registerType<FrostMaterialsModel>("FrostMaterialsModel");
    registerType<DesignGuides>("DesignGuides");
    // The stand-alone admissible-values calculator.
    registerType<AVTrafficForm>("AVTrafficForm");
    registerType<AVValuesForm>("AVValuesForm");
    registerType<AVMaterialChoice>("AVMaterialChoice");
    // The frost pages' structure rows.
    registerType<FrostStructureModel>("FrostStructureModel");
    // What the road design window does with the structure its two sides share.
    registerType<StructureCoupling>("StructureCoupling");
    // The airfield pages' own models.
    registerType<AeroStructureModel>("AeroStructureModel");
    registerType<AeroScreens>("AeroScreens");
    // What the airfield window does for the user's steps beyond one page.
    registerType<AeroWindowSteps>("AeroWindowSteps");
    // The file dialog of every page.
    registerType<FileChooserDialog>("FileChooserDialog");
    // The main window's fit within its screen.
    registerType<WindowFit>("WindowFit");
    // The reading of a number typed into a cell, asked by every number cell of every page.
    registerType<TypedNumber>("TypedNumber");
    // A number as the messages write it, in the language shown, asked by every page that builds a message with one.
    registerType<MessageNumber>("MessageNumber");
}

void Startup::publishTranslator(QQmlEngine &engine, Translator &translator)
{
    qRegisterMetaType<Translator *>("Translator*");
    engine.rootContext()->setContextProperty(QLatin1String(TRANSLATOR_PROPERTY),
                                             QVariant::fromValue<Translator *>(&translator));
}

void Startup::publishPictures(QQmlEngine &engine)
{
    // The engine owns the provider.
    engine.addImageProvider(QLatin1String(PictureProvider::SCHEME_ID), new PictureProvider);
}

void Startup::onRootObjectCreated(QObject *object, const QUrl &url, const QUrl &mainDocument)
{
    if (!object && url == mainDocument)
        QCoreApplication::exit(-1);
}

int Startup::loadAndRun(QGuiApplication &app, QQmlApplicationEngine &engine, const QUrl &mainDocument)
{
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [mainDocument](QObject *object, const QUrl &url) { onRootObjectCreated(object, url, mainDocument); },
        Qt::QueuedConnection);
    engine.load(mainDocument);

    QCoreApplication::setOrganizationName(QStringLiteral("Quenbor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quenbor.fr"));
    QCoreApplication::setApplicationName(QStringLiteral("Vorel-Mirt"));
    return app.exec();
}
