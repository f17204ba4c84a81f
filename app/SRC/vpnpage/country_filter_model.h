#pragma once

// The country picker's search over the offered exit countries: a row stays
// while its English name, or that name in the interface language, contains
// the search text, compared in lower case. The rows keep the source's order.
// Setting the text does not filter again by itself: the picker calls
// invalidate() after each edit, so a change of language alone leaves the
// shown rows as they were until the search is edited. A shown country whose
// node count changes is announced with its new count.

#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

class CountryFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)

public:
    explicit CountryFilterModel(QObject* parent = nullptr);

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);

    void setSourceModel(QAbstractItemModel* source) override;

    // Runs the filter again over every source row, as one reset of the rows.
    Q_INVOKABLE void invalidate();
    // The shown row of a country's English name, -1 when it is not shown;
    // and the name of a shown row, empty outside the rows.
    Q_INVOKABLE int rowOfName(const QString& name) const;
    Q_INVOKABLE QString nameAt(int row) const;

signals:
    void filterTextChanged();
    // A shown row's "count" role changed to another number.
    void nodeCountChanged(const QString& name, int count);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void findNameRole(const QAbstractItemModel* source);
    QString nameOf(int row) const;
    // The counts last seen, by name, of the source's rows (first ... last),
    // taken silently as rows come in.
    void recountAll();
    void recordCounts(int first, int last);
    // A source row's change: a new count of a shown row is announced.
    void takeDataChange(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QString m_filterText;
    // The text in lower case: plain Unicode lower-casing, no locale rules,
    // spaces kept.
    QString m_needle;
    // While invalidate() filters every row: whether a name matches, found
    // once per name (the rows repeat few names, and each look-up lower-cases
    // and translates). Kept no longer, so a row filtered later sees the
    // language in force.
    bool m_refiltering = false;
    mutable QHash<QString, bool> m_matches;
    int m_nameRole = -1;
    int m_countRole = -1;
    QHash<QString, int> m_counts;
    QList<QMetaObject::Connection> m_sourceWatch;
};
