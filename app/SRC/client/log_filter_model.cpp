#include "SRC/client/log_filter_model.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>

#include <QStringMatcher>

#include "utils/variant_model.h"

namespace {

// The clock is read once per this many rows.
constexpr int kRowsPerClockRead = 64;
// The rows one thread takes at a time, and the fewest held rows worth
// sharing out among threads.
constexpr int kRowsPerShare = 2048;
constexpr int kFewestRowsToShare = 4 * kRowsPerShare;

// True for a pattern of printable ASCII with none of the characters the
// expression language gives a meaning: it matches as the text it is. ASCII
// only, so that the case-blind comparison of text agrees with the
// expression's (non-ASCII letters fold differently in places).
bool isPlainText(const QString& pattern) {
    static constexpr QLatin1StringView kSpecial("\\^$.|?*+()[]{}");
    return std::all_of(pattern.cbegin(), pattern.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && !kSpecial.contains(c);
    });
}

// The text of `key` in `row` as data() would give it, read in place when
// the value holds a text already.
QString rowText(const QVariantMap& row, const QString& key) {
    const auto value = row.constFind(key);
    if (value == row.cend()) return {};
    if (value->metaType() == QMetaType::fromType<QString>()) return *static_cast<const QString*>(value->constData());
    return value->toString();
}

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
    m_overBudget = false;
    m_sinceClockRead = 0;
    m_clock.start();
    // Over the held rows' own pass, the proxy is not touched at all.
    bool inBudget = matchHeldRows(expression, pattern);
    if (inBudget) {
        const QRegularExpression previous = filterRegularExpression();
        m_timing = true;
        setFilterRegularExpression(expression);
        m_timing = false;
        if (m_overBudget) {
            m_overBudget = false;
            setFilterRegularExpression(previous);
            inBudget = false;
        }
    }
    m_heldMatches.clear();
    if (!inBudget) return tr("This search takes too long");
    m_search = pattern;
    return {};
}

bool LogFilterModel::matchHeldRows(const QRegularExpression& expression, const QString& typed) {
    m_heldMatches.clear();
    const auto* source = qobject_cast<const VariantModel*>(sourceModel());
    const int column = filterKeyColumn();
    if (!source || column != 0 || expression.pattern().isEmpty()) return true;
    const QList<QVariantMap>& held = source->rows();
    const int rows = static_cast<int>(held.size());
    if (rows < kFewestRowsToShare) return true;
    const QString key = QString::fromUtf8(source->roleNames().value(filterRole()));
    if (key.isEmpty()) return true;

    m_heldMatches.assign(static_cast<std::size_t>(rows), 0);
    const int shares = (rows + kRowsPerShare - 1) / kRowsPerShare;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_budgetMs);
    std::atomic<int> nextShare{0};
    std::atomic<bool> overBudget{false};
    char* matches = m_heldMatches.data();
    // A plain text is found as a text: the expression engine makes a match
    // object for every line, which costs most of the search.
    const bool plain = isPlainText(typed);
    // Each thread matches with its own copy of the expression (or matcher),
    // so that none shares the compiled pattern's state with another.
    const QString pattern = expression.pattern();
    const QRegularExpression::PatternOptions options = expression.patternOptions();
    const auto work = [&] {
        const QRegularExpression own(plain ? QString() : pattern, options);
        const QStringMatcher text(plain ? typed : QString(), Qt::CaseInsensitive);
        for (int share = nextShare++; share < shares && !overBudget.load(std::memory_order_relaxed);
             share = nextShare++) {
            const int end = std::min(rows, (share + 1) * kRowsPerShare);
            for (int row = share * kRowsPerShare; row < end; ++row) {
                if ((row % kRowsPerClockRead) == 0 && std::chrono::steady_clock::now() > deadline) {
                    overBudget = true;
                    return;
                }
                const QString line = rowText(held[row], key);
                matches[row] = (plain ? text.indexIn(line) >= 0 : line.contains(own)) ? 1 : 0;
            }
        }
    };
    // This thread takes shares too. The source is only read, and this thread
    // does not return before every helper is done with it.
    const int helpers = std::min(shares - 1, std::max(0, m_pool.maxThreadCount() - 1));
    std::latch done(helpers);
    for (int i = 0; i < helpers; ++i)
        m_pool.start([&] {
            work();
            done.count_down();
        });
    work();
    done.wait();
    return !overBudget;
}

bool LogFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_overBudget) return false;
    if (m_timing && !sourceParent.isValid() && sourceRow >= 0 &&
        static_cast<std::size_t>(sourceRow) < m_heldMatches.size())
        return m_heldMatches[static_cast<std::size_t>(sourceRow)] != 0;
    if (m_timing && ++m_sinceClockRead >= kRowsPerClockRead) {
        m_sinceClockRead = 0;
        if (m_clock.elapsed() > m_budgetMs) {
            m_overBudget = true;
            return false;
        }
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}
