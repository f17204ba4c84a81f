#pragma once

// The log page's search over the log model: the rows whose message matches
// a case-blind regular expression. The pattern is what the user types, so
// what a bad one costs is bounded: an invalid pattern is refused and the
// previous search stays, the matching of one line is capped, and a search
// that takes too long over the rows already held is undone.

#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QString>

class LogFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // How long one new search may take over the rows already held.
    static constexpr qint64 kSearchBudgetMs = 300;
    // The backtracking steps one line's match may take; past them the line
    // does not match.
    static constexpr int kMatchLimit = 100000;

    explicit LogFilterModel(QObject* parent = nullptr, qint64 searchBudgetMs = kSearchBudgetMs);

    // Searches for `pattern` (empty: every row). Empty when it is in force;
    // otherwise why it was refused, and the previous search stays.
    Q_INVOKABLE QString applySearch(const QString& pattern);

    // The text of the search in force.
    QString search() const { return m_search; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    qint64 m_budgetMs;
    QString m_search;
    // Set while a new search runs over the held rows.
    mutable QElapsedTimer m_clock;
    mutable bool m_timing = false;
    mutable bool m_overBudget = false;
    mutable int m_sinceClockRead = 0;
};
