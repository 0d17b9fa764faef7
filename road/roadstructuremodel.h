// The mechanical structure of the road design project as the structure page and the other road pages see it: one row
// per layer of structure 0, top first. Every edit is checked, written at once into the layer and its admissible-value
// data, and reported by a message when refused, so that no value the kernel cannot use ever reaches it.
#pragma once

#include "libraryvalues.h"
#include "materialchoice.h"
#include "materialdb.h"
#include "stdroadproject.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Layer;
class Material;
class Structure;

class RoadStructureModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(StdRoadProject *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(MaterialDB *materialDB READ materialDB WRITE setMaterialDB NOTIFY materialDBChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY structureChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY structureChanged)
    Q_PROPERTY(double hs READ hs NOTIFY structureChanged)
    Q_PROPERTY(double htrTotStruct READ htrTotStruct NOTIFY structureChanged)
    // The weight of each row's band in the schema, top first: htrTotStruct is their sum.
    Q_PROPERTY(QVariantList bandWeights READ bandWeights NOTIFY structureChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY structureChanged)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY structureChanged)
    Q_PROPERTY(QStringList notes READ notes NOTIFY structureChanged)
    // What the frost side gave the structure that nobody chose here (StdRoadProject::getHandOverNotes).
    Q_PROPERTY(QStringList handOverNotes READ handOverNotes NOTIFY structureChanged)
    Q_PROPERTY(QVariantList matBibs READ matBibs NOTIFY librariesChanged)
    Q_PROPERTY(QVariantList mMatByType READ mMatByType NOTIFY librariesChanged)
    // Why checked layers lost their admissible value (the inputs that changed since it was calculated), one line per
    // layer; empty when none did.
    Q_PROPERTY(QString admissibleDropped READ admissibleDropped NOTIFY admissibleChanged)

public:
    enum Role {
        EpaisseurRole = Qt::UserRole + 1,
        ModuleRole,
        NuRole,
        MateriauRole,
        TypeMatRole,
        BibIndexRole,
        MatIndexRole,
        TempRole,
        FreqRole,
        InterfRole,
        InterfTxtRole,
        LayerIndexRole,
        ValAdmCritRole,
        ValAdmSelRole,
        ValAdmRole,
        AssiseRole,
        ModuleEditableRole,
        NuEditableRole,
        ThermalRole,
    };
    Q_ENUM(Role)

    static constexpr int MAX_LAYERS = 18;

    explicit RoadStructureModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    StdRoadProject *project() const { return m_project; }
    void setProject(StdRoadProject *project);
    MaterialDB *materialDB() const { return m_db; }
    void setMaterialDB(MaterialDB *db);

    QString title() const;
    void setTitle(const QString &title);
    double hs() const;
    double htrTotStruct() const;
    QVariantList bandWeights() const;
    bool canAdd() const { return rowCount() < MAX_LAYERS; }
    bool canRemove() const { return rowCount() > 2; }
    QStringList notes() const;
    QStringList handOverNotes() const { return m_project ? m_project->getHandOverNotes() : QStringList(); }
    QVariantList matBibs() const { return m_matBibs; }
    QVariantList mMatByType() const { return m_mMatByType; }

    // Rebuilds the rows and the library lists from the project.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void reloadLibraries();
    // Why a typed thickness cannot be a layer's (what is accepted); empty when it can.
    Q_INVOKABLE static QString thicknessRefusal(const QString &metres);
    // One value of a row; an empty string when stored, else the reason of the refusal (the layer is unchanged).
    Q_INVOKABLE QString setThickness(int row, const QString &metres);
    Q_INVOKABLE QString setModulus(int row, const QString &mpa);
    Q_INVOKABLE QString setNu(int row, const QString &nu);
    Q_INVOKABLE QString setTemperature(int row, const QString &celsius);
    Q_INVOKABLE QString setFrequency(int row, const QString &hertz);
    // Another library (its first material, as setMaterial), or none ("autre": the layer keeps its values and record).
    // What the page says of the change, empty when nothing.
    Q_INVOKABLE QString setLibrary(int row, int bibIndex);
    // The material at position matIndex of the library's flat material list, with its values. A material of the
    // layer's class keeps the traffic settings of its admissible value (LibraryValues::TrafficSettings); one of another
    // class takes a new layer's, and the text returned, for the page, says what was not kept (empty otherwise). A
    // checked layer has at once the value of what it now holds.
    // A library and then its material picked for a layer are one choice (MaterialChoice): the class, the settings kept
    // and the words are those of the layer before the library was picked against the layer the material gives, and
    // the last pick's words say all the choice did not keep.
    Q_INVOKABLE QString setMaterial(int row, int matIndex);
    Q_INVOKABLE void setMaterialText(int row, const QString &text);
    Q_INVOKABLE void cycleInterface(int row);
    Q_INVOKABLE void toggleAssise(int row);
    // A default layer (0.1 m, 500 MPa, 0.35, no library, bonded) at index; false at the layer limit.
    Q_INVOKABLE bool insertLayer(int index);
    Q_INVOKABLE bool removeLayer(int row);
    // The default road structure in place of the current one.
    Q_INVOKABLE void newStructure();
    Q_INVOKABLE void setShAutomatic(bool automatic);
    // Admissible-value data of one layer (of every layer) from its library material; automatic Sh.
    Q_INVOKABLE void fromLibToCppVaI(int row);
    Q_INVOKABLE void fromLibToCppVaAll();
    Q_INVOKABLE void calculateAutoSh();
    // Calculates the admissible value of a checked row from the inputs its record holds, its S_h from the base-course
    // height where it comes from there. False, the value 0, where that height is not given: no base course marked
    // while S_h is automatic, no H_assise typed otherwise.
    bool calculateAdmissible(int row);
    // Whether the row's S_h comes from the base-course height (LibraryValues::shFromBaseCourse).
    bool shFromBaseCourse(int row) const;
    // The structure the frost side handed over is shown: it differs from any file, and every checked layer has the
    // admissible value of what it now holds.
    Q_INVOKABLE void takeHandOver();
    // The frost side changed the layers both sides share: the base-course height shown and the automatic Sh it
    // gives follow at once.
    Q_INVOKABLE void followSharedLayers();
    // The user changed the shared structure on the frost page: the layer of row (-1: the structure as a whole, a
    // layer removed or the platform top moved). The structure then differs from any file, as after an edit here; what
    // follows from the layers is derived again, and the layer's admissible value, when ticked, is calculated again
    // at once from what the layer now holds, as after a hand-over.
    Q_INVOKABLE void takeFrostEdit(int row);
    // Another page of the road side changed the layers (the results page's thickness): what follows from them is
    // derived again, and the change is the structure's edit as one made here.
    Q_INVOKABLE void takeOutsideEdit();
    // Drops the admissible values whose inputs changed since they were calculated (a change made outside this model,
    // the traffic's); true when one went.
    Q_INVOKABLE bool dropStaleAdmissible();
    QString admissibleDropped() const;
    // Position of a plane's layer: round((plane - 1) / 2), the layer of the two planes of each layer.
    Q_INVOKABLE static int layerOfPlane(int plane);
    // The admissible value of a layer as the results table shows it; empty when there is none.
    Q_INVOKABLE QString admissibleOfLayer(int row) const;
    // After a user library file replaced the loaded one: every layer of a user library whose material the libraries
    // now hold (same library and material name, same type) stays bound to it where it now stands and takes the values
    // it now gives, but for those typed on the layer (LibraryRebinding::rebind); a checked one has the admissible
    // value of what it then holds. Any other becomes a layer without library, keeping its values and its material's
    // name. Each layer changed is named in userLayersNotice with what changed.
    Q_INVOKABLE void userLayersToOther();
    // What the last userLayersToOther changed of the layers or could not keep, one line per layer; empty when it
    // changed nothing.
    Q_INVOKABLE QString userLayersNotice() const { return m_userLayersNotice; }

    // The layer of a row, its library material (null outside the libraries) and its criterion code.
    Layer *layerAt(int row) const { return layer(row); }
    const Material *materialOfRow(int row) const { return materialOf(layer(row)); }
    int criterionOfRow(int row) const;

signals:
    void projectChanged();
    void materialDBChanged();
    void structureChanged();
    // The structure changed by a user's action that went through these rows: an edit here, a hand-over from the frost
    // side, a change made on the frost page or by a library loaded again. A reload or a structure made new or read
    // says nothing.
    void structureEdited();
    void librariesChanged();
    // The admissible values of the rows, or why some went, may differ.
    void admissibleChanged();

private:
    Structure *structure() const;
    Layer *layer(int row) const;
    int matIndexOf(const Layer *layer) const;
    // The library material of a layer (found by library, number and name when the layer holds no link to it).
    const Material *materialOf(const Layer *layer) const;
    int critOf(const Layer *layer) const;
    QString valAdmText(const Layer *layer) const;
    bool modulusEditable(const Layer *layer) const;
    bool nuEditable(const Layer *layer) const;
    bool thermal(const Layer *layer) const;
    void afterEdit();
    void afterUserEdit();
    void afterBaseCourseChange();
    void recalculateChecked(int row);
    void updateHAssise();
    // What a choice of material is judged from: the layer's class and its value's traffic settings.
    struct ChoiceStart
    {
        LibraryValues::TrafficSettings traffic;
        int criterion = 0;
        QString type;
        QString name;
    };
    ChoiceStart choiceStartOf(const Layer *layer) const;
    // The material at matIndex of the layer's library, its class and settings judged from `from`.
    QString takeMaterial(int row, int matIndex, const ChoiceStart &from);

    QPointer<StdRoadProject> m_project;
    QPointer<MaterialDB> m_db;
    QVariantList m_matBibs;
    QVariantList m_mMatByType;
    QString m_userLayersNotice;
    MaterialChoice m_choice;
    ChoiceStart m_choiceStart;
};
