#include "SRC/client/log_filter_model.h"

#include <QRegularExpression>

namespace {

// The clock is read once per this many rows.
constexpr int kRowsPerClockRead = 64;

} // namespace

LogFilterModel::LogFilterModel(QObject* parent, qint64 searchBudgetMs)
    : QSortFilterProxyModel(parent), m_budgetMs(searchBudgetMs) {
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // A regular expression set from elsewhere brings its own case option;
    // the search stays case-blind whatever it says.
    connect(this, &QSortFilterProxyModel::filterCaseSensitivityChanged, this, [this](Qt::CaseSensitivity cs) {
        if (cs == Qt::CaseSensitive) setFilterCaseSensitivity(Qt::CaseInsensitive);
    });
}

QString LogFilterModel::applySearch(const QString& pattern) {
    QRegularExpression expression;
    if (!pattern.isEmpty()) {
        const QRegularExpression asTyped(pattern);
        if (!asTyped.isValid()) return asTyped.errorString();
        // In a group of its own the typed pattern cannot lift the cap with
        // options of its own: those count only at the very start.
        expression = QRegularExpression(QStringLiteral("(*LIMIT_MATCH=") + QString::number(kMatchLimit) +
                                            QStringLiteral(")(?:") + pattern + QLatin1Char(')'),
                                        QRegularExpression::CaseInsensitiveOption);
        if (!expression.isValid()) return expression.errorString();
    }
    const QRegularExpression previous = filterRegularExpression();
    m_overBudget = false;
    m_sinceClockRead = 0;
    m_timing = true;
    m_clock.start();
    setFilterRegularExpression(expression);
    m_timing = false;
    if (m_overBudget) {
        m_overBudget = false;
        setFilterRegularExpression(previous);
        return tr("This search takes too long");
    }
    m_search = pattern;
    return {};
}

bool LogFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_overBudget) return false;
    if (m_timing && ++m_sinceClockRead >= kRowsPerClockRead) {
        m_sinceClockRead = 0;
        if (m_clock.elapsed() > m_budgetMs) {
            m_overBudget = true;
            return false;
        }
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}
