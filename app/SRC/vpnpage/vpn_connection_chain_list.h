#pragma once

// The hops of the VPN page's current route, in route order: the first row
// is the page's own (empty), the route's hops follow.

#include <QAbstractItemModel>
#include <QList>
#include <QString>

class VpnConnectionChainList : public QAbstractItemModel {
    Q_OBJECT

public:
    struct Hop {
        QString countryName;
        QString ip;
    };
    enum Role { IpRole = 0, CountryNameRole = 1 };

    explicit VpnConnectionChainList(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addHop(const QString& countryName, const QString& ip);
    // Gives the last row (the exit's) its address when it has none yet;
    // true when it did.
    bool setExitAddress(const QString& ip);
    // Removes rows from the end until one is left.
    void clearHops();
    const QList<Hop>& hops() const { return m_hops; }

private:
    QList<Hop> m_hops;
};
