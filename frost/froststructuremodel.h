// The rows of the frost structure page: one per layer of the frost project's structure, with the frost library,
// category, thickness and thermal values, and the platform marker. Every edit goes to the structure at once; when the
// frost verification is coupled with the road design (one structure shared by both), a change of material is also
// given its mechanical values so that the road side stays consistent.
#pragma once

#include "frostproject.h"
#include "frostroadhandover.h"
#include "materialchoice.h"
#include "materialdb.h"
#include "noticewords.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>

class Layer;
class Structure;

class FrostStructureModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(FrostProject *project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(MaterialDB *materialDB READ materialDB WRITE setMaterialDB NOTIFY librariesChanged)
    Q_PROPERTY(bool coupled READ coupled WRITE setCoupled NOTIFY coupledChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY structureChanged)
    Q_PROPERTY(int indexZpf READ indexZpf NOTIFY structureChanged)
    Q_PROPERTY(double depthZpf READ depthZpf NOTIFY structureChanged)
    Q_PROPERTY(double htrTotStruct READ htrTotStruct NOTIFY structureChanged)
    // The weight of each row's band in the schema, top first: htrTotStruct is their sum.
    Q_PROPERTY(QVariantList bandWeights READ bandWeights NOTIFY structureChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY structureChanged)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY structureChanged)
    Q_PROPERTY(QVariantList libraries READ libraries NOTIFY librariesChanged)
    Q_PROPERTY(QStringList platformLayers READ platformLayers NOTIFY structureChanged)
    // What the last change of library or category did on the road side that the user must act on (the admissible
    // value's settings a material of another class did not keep), until the next change; empty when nothing.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    enum Role {
        BibIndexRole = Qt::UserRole + 1,
        MatCatIndexRole,
        MatIndexRole,
        EpaisseurRole,
        RoRole,
        WRole,
        LdangRole,
        LdagRole,
        MatTypRole,
        ZpfRole,
        LayerIndexRole,
        FrostNameRole,
        EditableRole
    };

    static constexpr int MAX_LAYERS = 18;
    static constexpr int MIN_LAYERS = 2;
    // The schema's weight of the platform band (see SchemaBands for the others).
    static constexpr double PLATFORM_WEIGHT = 10.0;

    explicit FrostStructureModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    FrostProject *project() const { return m_project; }
    void setProject(FrostProject *project);
    MaterialDB *materialDB() const { return m_materialDB; }
    void setMaterialDB(MaterialDB *db);
    bool coupled() const { return m_coupled; }
    QString notice() const { return m_notice.text(); }
    void setCoupled(bool coupled);
    int indexZpf() const;
    double depthZpf() const;
    // Height units of the schematic: 10 for the platform and, per layer above it, its thickness in cm but at least 5.
    double htrTotStruct() const;
    QVariantList bandWeights() const;
    bool canAdd() const { return rowCount() < MAX_LAYERS; }
    bool canRemove() const { return rowCount() > MIN_LAYERS; }
    // Libraries offered: 0 "autre" without categories, then one per library with its frost categories, the first
    // category entry an empty placeholder.
    QVariantList libraries() const;
    // "Couche n name" for the layers from the top down to the one above the platform, for the automatic e.
    QStringList platformLayers() const;

    // Rows rebuilt from the structure.
    Q_INVOKABLE void reload();
    // The last layer reaches 40 m under the top of the platform, as the frost calculation takes it.
    Q_INVOKABLE void fitLastLayer();
    Q_INVOKABLE void setLibrary(int row, int library);
    // category: index in the library's categories (-1 none). A library and then its category picked for a layer are one
    // choice (MaterialChoice): what the road side keeps of the layer's admissible value, and what the notice says of
    // it, are judged from the layer before the library was picked.
    Q_INVOKABLE void setCategory(int row, int category);
    // None, or a thickness the structure files carry (LayerLimits::THICKNESS); another is not taken.
    Q_INVOKABLE void setThickness(int row, double metres);
    // field: "ro", "w", "ldang" or "ldag"; a value the page's rule of that quantity does not take
    // (LayerLimits::pageRule) is not taken.
    Q_INVOKABLE void setValue(int row, const QString &field, double value);
    Q_INVOKABLE void setZpf(int row);
    Q_INVOKABLE void addLayer(int position);
    Q_INVOKABLE void removeLayer(int position);
    // Gives the layers that arrived without usable thermal values (a road layer whose material has no frost category,
    // or none at all) the values of a layer without frost material, so that the calculation can run; returns the
    // number of layers completed.
    Q_INVOKABLE int completeThermalData();
    // The default frost structure in place of the current one.
    Q_INVOKABLE void newStructure();
    // Depth of each layer's bottom (m) with its frost material name and platform flag: {bottom, name, zpf}.
    Q_INVOKABLE QVariantList layerBottoms() const;
    // Schematic row height share (0..1) of a row.
    Q_INVOKABLE double heightShare(int row) const;

signals:
    void projectChanged();
    void coupledChanged();
    void structureChanged();
    void librariesChanged();
    // The structure changed (an edit, or the last layer fitted to the frost depth when the page is shown).
    void modified();
    // The user changed the structure on the page: the layer of row (its library, category, thickness or a thermal
    // value, or the layer just added), or, row -1, the structure as a whole (a layer removed, the platform top moved).
    void edited(int row);
    // A change of library or category, or a layer added, gave the shared layer of a row road values nobody chose
    // there: what it got.
    void carriedToRoad(int row, const NoticeWords &said);
    void noticeChanged();

private:
    Structure *structure() const;
    Layer *layer(int row) const;
    int matIndexOf(const Layer *layer) const;
    void applyCategory(Layer *layer, int library, int category);
    // was: the layer's material inputs and class before the change. Returns the settings not kept (see notice).
    NoticeWords carryToRoad(Layer *layer, int row, const FrostRoadHandOver::MaterialInputs &was);
    NoticeWords notKeptOfChoice(const Layer *layer, const NoticeWords &carried,
                                const FrostRoadHandOver::MaterialInputs &was) const;
    void rowsChanged(int first, int last);
    // The change of row is done: the page says what it did not keep, or nothing.
    void say(int row, const NoticeWords &notKept);

    QPointer<FrostProject> m_project;
    QPointer<MaterialDB> m_materialDB;
    bool m_coupled = false;
    NoticeWords m_notice;
    MaterialChoice m_choice;
    // The layer before the first pick of the choice under way.
    FrostRoadHandOver::MaterialInputs m_choiceStart;
};
