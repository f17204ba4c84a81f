#include "SRC/vpnpage/country_filter_model.h"

#include <QCoreApplication>

namespace {

const QByteArray kNameRole = QByteArrayLiteral("nameCountry");
const QByteArray kCountRole = QByteArrayLiteral("count");
// The translation context of the country names (the QML utilities' own).
const char* const kTranslationContext = "Utils";

} // namespace

CountryFilterModel::CountryFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Arriving and changed rows are filtered with the text as it is now;
    // only invalidate() runs the filter again over the rows already held.
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::dataChanged, this, &CountryFilterModel::takeDataChange);
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { recordCounts(first, last); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        m_counts.clear();
        recordCounts(0, rowCount() - 1);
    });
}

void CountryFilterModel::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    m_needle = text.toLower();
    emit filterTextChanged();
}

void CountryFilterModel::setSourceModel(QAbstractItemModel* source) {
    QObject::disconnect(m_resetWatch);
    // Made before the base class connects its own handler, so the role is
    // known again when the rows are filtered after a reset.
    if (source)
        m_resetWatch = connect(source, &QAbstractItemModel::modelReset, this, [this, source] { findNameRole(source); });
    findNameRole(source);
    QSortFilterProxyModel::setSourceModel(source);
}

void CountryFilterModel::findNameRole(const QAbstractItemModel* source) {
    m_nameRole = source ? source->roleNames().key(kNameRole, -1) : -1;
    m_countRole = source ? source->roleNames().key(kCountRole, -1) : -1;
    // A change of the name is what filters a changed row again.
    if (m_nameRole >= 0) setFilterRole(m_nameRole);
}

void CountryFilterModel::invalidate() {
    // One reset instead of a removal or insertion per run of rows that the
    // new text hides or shows: a view takes thousands of those one by one.
    // The rows are filtered again as the reset's first reader asks for them
    // (or right after it), each name once.
    beginResetModel();
    m_refiltering = true;
    endResetModel();
    (void)rowCount();
    m_refiltering = false;
    m_matches.clear();
}

int CountryFilterModel::rowOfName(const QString& name) const {
    if (name.isEmpty() || m_nameRole < 0) return -1;
    for (int row = 0; row < rowCount(); ++row)
        if (nameOf(row) == name) return row;
    return -1;
}

QString CountryFilterModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return nameOf(row);
}

QString CountryFilterModel::nameOf(int row) const {
    return m_nameRole < 0 ? QString() : data(index(row, 0), m_nameRole).toString();
}

int CountryFilterModel::countOf(int row) const {
    return m_countRole < 0 ? 0 : data(index(row, 0), m_countRole).toInt();
}

void CountryFilterModel::recordCounts(int first, int last) {
    for (int row = first; row <= last; ++row) m_counts.insert(nameOf(row), countOf(row));
}

void CountryFilterModel::takeDataChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles) {
    if (m_countRole < 0 || (!roles.isEmpty() && !roles.contains(m_countRole) && !roles.contains(m_nameRole))) return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QString name = nameOf(row);
        const int count = countOf(row);
        const auto known = m_counts.find(name);
        if (known == m_counts.end()) {
            m_counts.insert(name, count);
            continue;
        }
        if (*known == count) continue;
        *known = count;
        emit nodeCountChanged(name, count);
    }
}

bool CountryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_needle.isEmpty()) return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source || m_nameRole < 0) return false;
    const QString name = source->data(source->index(sourceRow, 0, sourceParent), m_nameRole).toString();
    if (m_refiltering) {
        const auto known = m_matches.constFind(name);
        if (known != m_matches.cend()) return *known;
    }
    bool matches = name.toLower().contains(m_needle);
    if (!matches) {
        const QByteArray key = name.toUtf8();
        matches = QCoreApplication::translate(kTranslationContext, key.constData()).toLower().contains(m_needle);
    }
    if (m_refiltering) m_matches.insert(name, matches);
    return matches;
}
