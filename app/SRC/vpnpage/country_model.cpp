/*
 * Keeps the offered countries as a flat list in which a row's count equals the number of distinct
 * actors in its set. Offers find their row by a linear search on the name, then either change it
 * and announce dataChanged or add or remove a row between the begin and end calls that views rely
 * on. Withdrawing an actor everywhere goes through the same single-offer removal, so both follow
 * one rule.
 */
#include "SRC/vpnpage/country_model.h"

CountryModel::CountryModel(QObject* parent) : QAbstractListModel(parent) {}

int CountryModel::rowCount(const QModelIndex&) const { return static_cast<int>(m_rows.size()); }

int CountryModel::shownType(int stored) {
    if (stored == 0) return 0;
    // Stored 2 is shown as 1; stored 1, like any other non-zero value, is shown as 2.
    return stored == 2 ? 1 : 2;
}

QVariant CountryModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (row < 0 || row >= rowCount()) return {};
    const CountryRow& entry = m_rows[static_cast<std::size_t>(row)];
    switch (role) {
    case NameRole: return entry.name;
    case CountRole: return entry.count;
    case TypeRole: return shownType(entry.type);
    default: return {};
    }
}

QHash<int, QByteArray> CountryModel::roleNames() const {
    return {{NameRole, "nameCountry"}, {CountRole, "count"}, {TypeRole, "type"}};
}

QVariantMap CountryModel::get(int index) const {
    if (index < 0 || index >= rowCount()) return {};
    const CountryRow& entry = m_rows[static_cast<std::size_t>(index)];
    return {{QStringLiteral("nameCountry"), entry.name},
            {QStringLiteral("count"), entry.count},
            {QStringLiteral("type"), shownType(entry.type)}};
}

int CountryModel::rowOf(const QString& country) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].name == country) return static_cast<int>(i);
    return -1;
}

void CountryModel::addOffer(const QString& country, const std::string& actorId, int type) {
    const int row = rowOf(country);
    if (row >= 0) {
        CountryRow& entry = m_rows[static_cast<std::size_t>(row)];
        // A repeated offer from the same actor stops here, leaving count and type untouched.
        if (!entry.actors.insert(actorId).second) return;
        entry.count += 1;
        entry.type = type;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
        return;
    }
    // A country is listed only once someone offers a tunnel type the page
    // can use.
    if (type == 0) return;
    // One row in: the views keep the rows they made (a reset would have
    // them make every row again at each arrival).
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back({country, 1, {actorId}, type});
    endInsertRows();
    emit runBusyIndicator();
}

void CountryModel::removeOffer(const QString& country, const std::string& actorId) {
    const int row = rowOf(country);
    if (row < 0) return;
    CountryRow& entry = m_rows[static_cast<std::size_t>(row)];
    // Must precede the count test: otherwise an actor that never offered this country could remove
    // a row with a count of 1.
    if (!entry.actors.contains(actorId)) return;
    // The actor is the last one, so the whole row goes. A count of 2 drops to 1 and the row stays.
    if (entry.count < 2) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
        return;
    }
    entry.count -= 1;
    entry.actors.erase(actorId);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

bool CountryModel::removeActor(const std::string& actorId) {
    // Names are collected first, because removeOffer() may erase rows and invalidate a loop over
    // them.
    std::vector<QString> holding;
    for (const CountryRow& entry : m_rows)
        if (entry.actors.contains(actorId)) holding.push_back(entry.name);
    for (const QString& country : holding) removeOffer(country, actorId);
    return !holding.empty();
}
