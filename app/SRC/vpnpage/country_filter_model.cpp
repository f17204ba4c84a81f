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
}

void CountryFilterModel::setFilterText(const QString& text) {
    if (text == m_filterText) return;
    m_filterText = text;
    m_needle = text.toLower();
    emit filterTextChanged();
}

void CountryFilterModel::setSourceModel(QAbstractItemModel* source) {
    for (const QMetaObject::Connection& watch : m_sourceWatch) QObject::disconnect(watch);
    m_sourceWatch.clear();
    // Made before the base class connects its own handler, so the role is
    // known again when the rows are filtered after a reset.
    if (source)
        m_sourceWatch << connect(source, &QAbstractItemModel::modelReset, this, [this, source] {
            findNameRole(source);
            recountAll();
        });
    findNameRole(source);
    QSortFilterProxyModel::setSourceModel(source);
    // The counts follow every source row, shown or not, so that a search,
    // which resets the shown rows, reads none of them again.
    if (source) {
        m_sourceWatch << connect(source, &QAbstractItemModel::rowsInserted, this,
                                 [this](const QModelIndex&, int first, int last) { recordCounts(first, last); });
        // After the base class's handler: a row is shown or not as filtered
        // after the change.
        m_sourceWatch << connect(source, &QAbstractItemModel::dataChanged, this, &CountryFilterModel::takeDataChange);
    }
    recountAll();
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

void CountryFilterModel::recountAll() {
    m_counts.clear();
    if (sourceModel()) recordCounts(0, sourceModel()->rowCount() - 1);
}

void CountryFilterModel::recordCounts(int first, int last) {
    const QAbstractItemModel* source = sourceModel();
    if (!source || m_nameRole < 0 || m_countRole < 0) return;
    for (int row = first; row <= last; ++row) {
        const QModelIndex at = source->index(row, 0);
        m_counts.insert(source->data(at, m_nameRole).toString(), source->data(at, m_countRole).toInt());
    }
}

void CountryFilterModel::takeDataChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles) {
    const QAbstractItemModel* source = sourceModel();
    if (!source || m_nameRole < 0 || m_countRole < 0 ||
        (!roles.isEmpty() && !roles.contains(m_countRole) && !roles.contains(m_nameRole)))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex at = source->index(row, 0);
        const QString name = source->data(at, m_nameRole).toString();
        const int count = source->data(at, m_countRole).toInt();
        const auto known = m_counts.find(name);
        if (known == m_counts.end()) {
            m_counts.insert(name, count);
            continue;
        }
        if (*known == count) continue;
        *known = count;
        // A row the search hides keeps its count quietly.
        if (mapFromSource(at).isValid()) emit nodeCountChanged(name, count);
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
