/*
 * Checks payment links on their way in and out. parseUri is the one gate for incoming text: parse
 * calls it for QML and handleUrl for URLs the desktop hands over, while makeUri applies the same
 * address and amount rules to the links it writes. handleUrl stores an accepted link before it
 * emits paymentLinkOpened, so a page can act on the signal or collect the link later with
 * takePendingLink.
 */
#include "SRC/wallet/wallet_uri_parser.h"

#include <algorithm>

#include <QDesktopServices>
#include <QPointer>
#include <QUrlQuery>

#include "utils/logs_manager.h"

namespace {

const QString kScheme = QStringLiteral("kelt://");
const QString kAmountKey = QStringLiteral("amount");
const QString kTokenKey = QStringLiteral("token");

} // namespace

WalletUriParser::WalletUriParser(QObject* parent, std::unique_ptr<CameraPermission> camera)
    : QObject(parent), m_camera(std::move(camera)) {}

WalletUriParser::~WalletUriParser() {
    // Qt warns of every handler object destroyed while it is still registered.
    if (!m_handlersInstalled) return;
    QDesktopServices::unsetUrlHandler(QStringLiteral("kelt"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mirelk"));
}

const QRegularExpression& WalletUriParser::addressRegex() {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{40}$"));
    return pattern;
}

const QRegularExpression& WalletUriParser::amountRegex() {
    // Up to thirty integer digits without a leading zero, then at most three decimals: 0.5 and
    // 12.345 match, while 007, .5 and 1.2345 do not.
    static const QRegularExpression pattern(QStringLiteral("^(0|[1-9][0-9]{0,29})([.][0-9]{1,3})?$"));
    return pattern;
}

const QStringList& WalletUriParser::acceptedPrefixes() {
    // Both schemes are read, but makeUri writes only the first.
    static const QStringList prefixes{kScheme, QStringLiteral("mirelk://")};
    return prefixes;
}

QString WalletUriParser::normalizeAmount(const QString& text) {
    QString amount = text;
    // A comma counts as a decimal point, not as a thousands separator: "1,50" becomes "1.50",
    // while "1,234.5" becomes "1.234.5" and is refused for its second point.
    amount.replace(QLatin1Char(','), QLatin1Char('.'));
    while (amount.endsWith(QLatin1Char('.'))) amount.chop(1);
    if (!amountRegex().match(amount).hasMatch()) return {};
    // A zero amount would lock the payer's form at a value it can never
    // send: it is no amount at all.
    const bool zero = std::all_of(amount.cbegin(), amount.cend(),
                                  [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
    return zero ? QString() : amount;
}

QString WalletUriParser::makeUri(const QString& address, const QString& amount, const QString& token) {
    // A bad address voids the whole link, whereas an amount that normalises to nothing only loses
    // its key.
    if (!addressRegex().match(address).hasMatch()) return {};
    QString link = kScheme + address.toLower();
    QUrlQuery query;
    const QString normalised = normalizeAmount(amount);
    if (!normalised.isEmpty()) query.addQueryItem(kAmountKey, normalised);
    if (!token.isEmpty()) query.addQueryItem(kTokenKey, token);
    if (!query.isEmpty()) link += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    return link;
}

WalletUri WalletUriParser::parseUri(const QString& input) {
    QString rest = input.trimmed();
    if (rest.isEmpty()) return {};
    // The prefix is optional, so a bare address passes too. At most one is cut off, and a second
    // one would then fail the address check.
    for (const QString& prefix : acceptedPrefixes())
        if (rest.startsWith(prefix, Qt::CaseInsensitive)) {
            rest.remove(0, prefix.size());
            break;
        }
    QString queryText;
    // The query is split off before the slashes are trimmed, so that in "<address>/?amount=5" the
    // slash is last and goes as well.
    const qsizetype mark = rest.indexOf(QLatin1Char('?'));
    if (mark >= 0) {
        queryText = rest.mid(mark + 1);
        rest.truncate(mark);
    }
    while (rest.endsWith(QLatin1Char('/'))) rest.chop(1);
    if (!addressRegex().match(rest).hasMatch()) return {};

    WalletUri result;
    result.valid = true;
    result.address = rest.toLower();
    if (!queryText.isEmpty()) {
        const QUrlQuery query(queryText);
        // An unusable amount does not refuse the link: "amount=0" leaves it valid with an empty
        // amount, the same as no amount at all.
        if (query.hasQueryItem(kAmountKey))
            result.amount = normalizeAmount(query.queryItemValue(kAmountKey, QUrl::FullyDecoded));
        if (query.hasQueryItem(kTokenKey))
            result.token = query.queryItemValue(kTokenKey, QUrl::FullyDecoded).toUpper();
    }
    return result;
}

QString WalletUriParser::build(const QString& address, const QString& amount, const QString& token) const {
    return makeUri(address, amount, token);
}

QVariantMap WalletUriParser::parse(const QString& input) const { return parseUri(input).toMap(); }

void WalletUriParser::handleUrl(const QUrl& url) {
    const WalletUri link = parseUri(url.toString());
    // Outside input: the address stays out of the log as well.
    if (!link.valid) {
        LOG_MESSAGE(LogLevel::Warning, "[WalletUri] A link without a wallet address was refused");
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[WalletUri] A payment link was opened");
    // Stored before the signal, so that a directly connected slot can already take it. A newer
    // link replaces one not yet taken, and a refused link returns above and leaves it alone.
    m_pending = link;
    emit paymentLinkOpened(link.address, link.amount);
}

QVariantMap WalletUriParser::takePendingLink() {
    QVariantMap map{{QStringLiteral("valid"), m_pending.valid},
                    {QStringLiteral("address"), m_pending.address},
                    {QStringLiteral("amount"), m_pending.amount}};
    // Emptied on taking, so one link is delivered once; a second call answers with valid false and
    // empty texts.
    m_pending = WalletUri();
    return map;
}

// True only when access is already granted. False means either denied, with no signal to follow,
// or just asked, with the answer coming through cameraPermissionChanged.
bool WalletUriParser::requestCameraPermission() {
    switch (m_camera->status()) {
    case CameraPermission::Status::Granted: return true;
    case CameraPermission::Status::Denied: return false;
    case CameraPermission::Status::Undetermined: break;
    }
    // The answer may come after the parser is destroyed; the guarded pointer is null by then and
    // the answer is dropped.
    QPointer<WalletUriParser> self(this);
    m_camera->request([self](bool granted) {
        if (self) emit self->cameraPermissionChanged(granted);
    });
    return false;
}

void WalletUriParser::installUrlHandlers() {
    // The slot is found by its name at run time, so renaming handleUrl without changing these
    // strings still compiles but breaks the delivery.
    QDesktopServices::setUrlHandler(QStringLiteral("kelt"), this, "handleUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mirelk"), this, "handleUrl");
    // The handler table belongs to the whole process, so the destructor clears the two schemes
    // only if this parser registered them.
    m_handlersInstalled = true;
}
