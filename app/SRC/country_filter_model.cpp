#include "SRC/country_filter_model.h"

#include <QCoreApplication>

namespace {

const QByteArray kNameRole = QByteArrayLiteral("nameCountry");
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
    // A change of the name is what filters a changed row again.
    if (m_nameRole >= 0) setFilterRole(m_nameRole);
}

void CountryFilterModel::invalidate() {
    invalidateRowsFilter();
}

int CountryFilterModel::rowOfName(const QString& name) const {
    if (name.isEmpty() || m_nameRole < 0) return -1;
    for (int row = 0; row < rowCount(); ++row)
        if (data(index(row, 0), m_nameRole).toString() == name) return row;
    return -1;
}

QString CountryFilterModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount() || m_nameRole < 0) return {};
    return data(index(row, 0), m_nameRole).toString();
}

bool CountryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_needle.isEmpty()) return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source || m_nameRole < 0) return false;
    const QString name = source->data(source->index(sourceRow, 0, sourceParent), m_nameRole).toString();
    if (name.toLower().contains(m_needle)) return true;
    const QByteArray key = name.toUtf8();
    return QCoreApplication::translate(kTranslationContext, key.constData()).toLower().contains(m_needle);
}
