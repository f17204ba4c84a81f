#pragma once

// The log page's search over the log model: the rows whose message matches
// a case-blind regular expression. The pattern is what the user types, so
// what a bad one costs is bounded: an invalid pattern is refused and the
// previous search stays, the matching of one line is capped, and a search
// that takes too long over the rows already held is undone. Over a list of
// many rows the held rows are matched on several threads while the GUI
// thread waits, and a pattern that is plain text is found as text, so that a
// keystroke's search fits in a frame.

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QString>
#include <QThreadPool>

#include <vector>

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
    // Fills m_heldMatches for the rows the source holds, when it is a list
    // model that may be read from several threads at once and holds enough
    // rows to share out. False when that ran over the budget.
    bool matchHeldRows(const QRegularExpression& expression, const QString& typed);

    qint64 m_budgetMs;
    QThreadPool m_pool;
    // While a new search runs: whether each held row matches (one per
    // source row, empty when they were not matched ahead).
    std::vector<char> m_heldMatches;
    QString m_search;
    // Set while a new search runs over the held rows.
    mutable QElapsedTimer m_clock;
    mutable bool m_timing = false;
    mutable bool m_overBudget = false;
    mutable int m_sinceClockRead = 0;
};
