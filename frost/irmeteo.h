// The built-in table of reference weather stations from which the user picks the freezing index of the frost
// verification: a list model the weather page shows, sorts and reverses, with the station the user highlighted.
// Sorting changes the rows' order only; each station keeps its number in the built-in table.
#pragma once

#include "irmeteoitem.h"

#include <QAbstractListModel>
#include <QList>

class IrMeteo : public QAbstractListModel
{
    Q_OBJECT

public:
    // Roles and sort columns; numbered from 0, not from Qt's user role.
    enum Role { DepartementRole = 0, StationRole = 1, IrExceptionRole = 2, IrRigNonExRole = 3 };

    explicit IrMeteo(QObject *parent = nullptr);
    ~IrMeteo() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Sorts rows low..high by a column: direction 1 decreasing, -1 increasing.
    Q_INVOKABLE void sortDatas(int low, int high, int column, int direction);
    Q_INVOKABLE void changeOrderDatas();
    Q_INVOKABLE void setHighlightedItem(int row);
    // Current row of the highlighted station; -1 when none is highlighted.
    Q_INVOKABLE int getHighlightedItem() const;
    // Row accessors: an empty name and 0 outside the table.
    Q_INVOKABLE QString getStationByItem(int row) const { return item(row).station; }
    Q_INVOKABLE int getDptByIndex(int row) const { return item(row).departement; }
    Q_INVOKABLE int getIrexceptionneByItem(int row) const { return item(row).irException; }
    Q_INVOKABLE int getIrRigoureuxByItem(int row) const { return item(row).irRigNonEx; }
    Q_INVOKABLE QString getIrStationMeteoItemByIndex(int row) const { return item(row).station; }
    // Current row of the station with that built-in number; -1 when there is none.
    Q_INVOKABLE int getRowOfStation(int number) const;

    // The station at a row (an empty item outside the table) and the station of a built-in number.
    IrMeteoItem item(int row) const { return (row >= 0 && row < m_rows.size()) ? m_rows.at(row) : IrMeteoItem(); }
    IrMeteoItem station(int number) const;

private:
    int partition(int low, int high, int column, int direction);
    static int compare(const IrMeteoItem &a, const IrMeteoItem &b, int column);
    void signalAllChanged();

    QList<IrMeteoItem> m_rows;
    IrMeteoItem m_highlighted;
};
