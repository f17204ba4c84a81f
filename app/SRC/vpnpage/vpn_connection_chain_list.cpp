/*
 * A flat, one-column Qt item model over m_hops, read by a view through two roles. addHop,
 * clearHops and setExitAddress announce what they change, so an attached view follows. Rows are
 * added and removed only at the end, so the rows that stay keep their numbers.
 */
#include "SRC/vpnpage/vpn_connection_chain_list.h"

VpnConnectionChainList::VpnConnectionChainList(QObject* parent) : QAbstractItemModel(parent) {}

QModelIndex VpnConnectionChainList::index(int row, int column, const QModelIndex& parent) const {
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex VpnConnectionChainList::parent(const QModelIndex&) const { return {}; }

int VpnConnectionChainList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_hops.size());
}

int VpnConnectionChainList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant VpnConnectionChainList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= m_hops.size()) return {};
    const Hop& hop = m_hops[index.row()];
    if (role == IpRole) return hop.ip;
    if (role == CountryNameRole) return hop.countryName;
    return {};
}

QHash<int, QByteArray> VpnConnectionChainList::roleNames() const {
    return {{IpRole, "ip"}, {CountryNameRole, "countryName"}};
}

void VpnConnectionChainList::addHop(const QString& countryName, const QString& ip) {
    const int at = static_cast<int>(m_hops.size());
    // The begin call must come before the list changes and the end call after it, since views rely
    // on the old row count in between.
    beginInsertRows(QModelIndex(), at, at);
    m_hops.push_back({countryName, ip});
    endInsertRows();
}

void VpnConnectionChainList::clearHops() {
    // With four hops, rows 3, 2 and 1 go in that order and row 0 stays; an empty list stays empty.
    while (m_hops.size() > 1) {
        const int last = static_cast<int>(m_hops.size()) - 1;
        beginRemoveRows(QModelIndex(), last, last);
        m_hops.removeLast();
        endRemoveRows();
    }
}

// A second call with another address returns false, because the last row is filled by then.
bool VpnConnectionChainList::setExitAddress(const QString& ip) {
    // The page's own row and the proxy's "..." row are not an exit.
    if (m_hops.size() < 2 || ip.isEmpty() || !m_hops.back().ip.isEmpty() ||
        m_hops.back().countryName == QLatin1String("..."))
        return false;
    m_hops.back().ip = ip;
    const QModelIndex changed = index(static_cast<int>(m_hops.size()) - 1, 0);
    emit dataChanged(changed, changed, {IpRole});
    return true;
}
