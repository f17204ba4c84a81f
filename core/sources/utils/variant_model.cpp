// The logger comes before Qt's headers, which define a macro "emit" that is
// also the name of one of the logger's functions.
#include "utils/logs_manager.h"

#include "utils/variant_model.h"

#include <algorithm>
#include <utility>

namespace {

// Ids start one past Qt's first user role.
constexpr int kFirstRoleId = Qt::UserRole + 1;

QList<QVariantMap> toRows(const QVariantList& variants) {
    QList<QVariantMap> rows;
    rows.reserve(variants.size());
    // An element that is no map becomes an empty row.
    for (const QVariant& v : variants) rows.push_back(v.toMap());
    return rows;
}

} // namespace

VariantModel::VariantModel(QObject* parent, const QList<QByteArray>& roles) : QAbstractListModel(parent) {
    setRoles(roles);
}

// A role's id and key both follow from its place in the list: with roles "a" and "b", "a" gets 257
// and "b" 258, and data() turns 258 back into key 1. The QString copies spare data() a conversion
// per cell.
void VariantModel::setRoles(const QList<QByteArray>& roles) {
    m_roleNames = roles;
    m_roleTable.clear();
    m_roleKeys.clear();
    for (qsizetype i = 0; i < roles.size(); ++i) {
        m_roleTable.insert(kFirstRoleId + static_cast<int>(i), roles[i]);
        m_roleKeys.push_back(QString::fromUtf8(roles[i]));
    }
}

int VariantModel::rowCount(const QModelIndex& parent) const {
    // A list has no children: views ask with a valid parent to learn that.
    if (parent.isValid()) return 0;
    return static_cast<int>(m_rows.size());
}

// An invalid index has row -1, and Qt's built-in roles such as Qt::DisplayRole give a negative
// key; both yield an invalid QVariant, as does a row that lacks the key.
QVariant VariantModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const qsizetype key = qsizetype(role) - kFirstRoleId;
    if (row < 0 || row >= m_rows.size() || key < 0 || key >= m_roleKeys.size()) return {};
    const QString& name = m_roleKeys[key];
    if (name.isEmpty()) return {};
    return m_rows[row].value(name);
}

bool VariantModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = index.row();
    const auto name = m_roleTable.constFind(role);
    if (row < 0 || row >= m_rows.size() || name == m_roleTable.cend() || name->isEmpty()) return false;
    writeValue(row, *name, value);
    return true;
}

QHash<int, QByteArray> VariantModel::roleNames() const { return m_roleTable; }

QVariantMap VariantModel::get(int index) const {
    if (index < 0 || index >= m_rows.size()) return {};
    return m_rows[index];
}

void VariantModel::set(int indx, const QByteArray& role, const QVariant& value) {
    if (indx < 0 || indx >= m_rows.size()) return;
    writeValue(indx, role, value);
}

// The caller must have checked the row. A key that is no role is stored all the same, and
// dataChanged then carries role 0. The signal goes out even when the value is unchanged.
void VariantModel::writeValue(int row, const QByteArray& key, const QVariant& value) {
    m_rows[row].insert(QString::fromUtf8(key), value);
    const auto at = std::find(m_roleNames.cbegin(), m_roleNames.cend(), key);
    const int role = at == m_roleNames.cend() ? 0 : kFirstRoleId + static_cast<int>(at - m_roleNames.cbegin());
    const QModelIndex changed = this->index(row);
    emit dataChanged(changed, changed, {role});
}

void VariantModel::append(const QVariantMap& variant) { insertBatch(static_cast<int>(m_rows.size()), {variant}); }

void VariantModel::appends(const QVariantList& variants) {
    insertBatch(static_cast<int>(m_rows.size()), toRows(variants));
}

void VariantModel::prepend(const QVariantMap& variant) { insert(0, variant); }

void VariantModel::insert(int index, const QVariantMap& variant) { insertBatch(index, {variant}); }

void VariantModel::inserts(int index, const QVariantList& variant) { insertBatch(index, toRows(variant)); }

// The insertions all end here: 3 rows at index 2 are announced as rows 2 to 4, and an index equal
// to the row count appends. An empty batch has to stop first, as its last row would come before
// its first.
void VariantModel::insertBatch(int index, QList<QVariantMap> rows) {
    if (rows.isEmpty()) return;
    if (index < 0 || index > m_rows.size()) {
        LOG_MESSAGE(LogLevel::Warning, "[VariantModel] Insert at {} refused: the model has {} rows", index,
                    m_rows.size());
        return;
    }
    beginInsertRows({}, index, index + static_cast<int>(rows.size()) - 1);
    if (index == m_rows.size()) {
        m_rows.append(std::move(rows));
    } else {
        // Opens a gap of empty maps and moves the batch into it, so the rows behind shift once and
        // not once per new row.
        m_rows.reserve(m_rows.size() + rows.size());
        m_rows.insert(index, rows.size(), QVariantMap());
        std::move(rows.begin(), rows.end(), m_rows.begin() + index);
    }
    // Views bound to count see it before the insertion is finished.
    updateCount();
    endInsertRows();
}

void VariantModel::remove(int index, int count) {
    if (count <= 0 || index < 0 || index >= m_rows.size()) return;
    // With 5 rows, remove(3, 4) has 2 available and drops rows 3 and 4. The count is cut before
    // beginRemoveRows, which must announce exactly the rows that go.
    const int available = static_cast<int>(m_rows.size()) - index;
    if (count > available) {
        LOG_MESSAGE(LogLevel::Warning, "[VariantModel] Remove of {} rows at {}: only {} exist", count, index,
                    available);
        count = available;
    }
    beginRemoveRows({}, index, index + count - 1);
    m_rows.remove(index, count);
    endRemoveRows();
    updateCount();
}

void VariantModel::clear() { takeRows(); }

// Hands the rows over and leaves the model empty, or does nothing when it already is. m_count
// drops to 0 inside the removal, so it agrees with m_rows when rowsRemoved is sent; countChanged
// follows once the removal is finished.
QList<QVariantMap> VariantModel::takeRows() {
    if (m_rows.isEmpty()) return {};
    beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
    QList<QVariantMap> rows = std::exchange(m_rows, {});
    m_count = 0;
    endRemoveRows();
    emit countChanged(0);
    return rows;
}

void VariantModel::move(int from, int to, int n) {
    const int count = m_count;
    if (from < 0 || from >= count || to < 0 || to >= count || n <= 0 || from + n > count) {
        LOG_MESSAGE(LogLevel::Warning, "[VariantModel] Move of {} rows from {} to {} refused: the model has {} rows",
                    n, from, to, count);
        return;
    }
    // Qt wants the row the block lands in front of, counted before the move, so a move down needs
    // to + 1. With rows A B C D E, move(1, 3, 2) has destination 4 and gives A D B C E; move(3, 1,
    // 2) has destination 1 and gives A D E B C.
    const int destination = from < to ? to + 1 : to;
    // False for a destination inside the block or right behind it, where nothing would move, such
    // as from equal to to.
    if (!beginMoveRows({}, from, from + n - 1, {}, destination)) return;
    const auto first = m_rows.begin() + from;
    if (from < to) {
        // The block ends at to: the rows up to to close up before it.
        std::rotate(first, first + n, m_rows.begin() + to + 1);
    } else {
        std::rotate(m_rows.begin() + to, first, first + n);
    }
    endMoveRows();
}

QVariantList VariantModel::findByField(const QByteArray& field, const QVariant& value, bool firstMatchOnly) const {
    const QString key = QString::fromUtf8(field);
    QVariantList found;
    for (const QVariantMap& row : m_rows) {
        const auto cell = row.constFind(key);
        // A row without the key never matches, not even when an invalid QVariant is looked for.
        if (cell == row.cend() || *cell != value) continue;
        found.push_back(row);
        if (firstMatchOnly) break;
    }
    return found;
}

int VariantModel::findIndexByField(const QByteArray& field, const QVariant& value) const {
    const QString key = QString::fromUtf8(field);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const auto cell = m_rows[i].constFind(key);
        if (cell != m_rows[i].cend() && *cell == value) return static_cast<int>(i);
    }
    return -1;
}

// Brings m_count, which move() checks its arguments against, in step with m_rows and signals only
// when it differs.
void VariantModel::updateCount() {
    const int rows = static_cast<int>(m_rows.size());
    if (rows == m_count || rows < 0) return;
    m_count = rows;
    emit countChanged(rows);
}
