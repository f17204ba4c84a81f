// The VPN page controller's state: construction, the property setters with
// their side effects, the session clock and traffic totals, the models and
// the small slots.

#include "SRC/vpnpage/connect_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaObject>
#include <QTimer>

#include "SRC/connector/vpn_connector_manager.h"
#include "traffic_totals_reader.h"
#include "utils/logs_manager.h"

ConnectController::ConnectController(QObject* parent) : ConnectController(parent, Options{}) {}

ConnectController::ConnectController(QObject* parent, Options options)
    : QObject(parent), options_(std::move(options)) {
    chainList_ = new VpnConnectionChainList(this);
    emit chainListChanged();
    setConnectTextButton(tr("Quick connect"));
    countryModel_ = new CountryModel(this);
    retryTimer = new QTimer(this);
    // Qt's default coarse timer may be off by about 5 percent of the interval; this one keeps to
    // milliseconds. It is only set up here, not started.
    retryTimer->setTimerType(Qt::PreciseTimer);
    connect(retryTimer, &QTimer::timeout, this, &ConnectController::onRetryTimer);
    retryTimer->setInterval(options_.timings.retryMs);
    // The proxy has no QObject parent, so the unique_ptr is its sole owner. It filters on the
    // country name without regard to case.
    ownProxyModel = std::make_unique<QSortFilterProxyModel>();
    ownProxyModel->setSourceModel(countryModel_);
    ownProxyModel->setFilterRole(CountryModel::NameRole);
    ownProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // A plain pointer to the model owned above. setSortFilterCountryModel() can point it elsewhere
    // without affecting that ownership.
    sortFilterCountryModel_ = ownProxyModel.get();
}

ConnectController::~ConnectController() {
    LOG_MESSAGE(LogLevel::None, "[Destructor ConnectController]");
    // The connector calls back on its own threads, so the callback is removed before this object
    // goes. Calls already queued are caught by the QPointer they carry.
    if (connector_) connector_->setConnectionCallback({});
    // The proxy model leaves its source before the children go.
    if (ownProxyModel) ownProxyModel->setSourceModel(nullptr);
}

// --- property setters ---------------------------------------------------------

void ConnectController::setConnectStatus(ConnectStatus::StatusConnect status) {
    // The side effects below run once per change of status, so a repeated Connected neither
    // restarts the clock nor signals again.
    if (status == connectStatus_) return;
    connectStatus_ = status;
    if (status == ConnectStatus::NotConnected) {
        if (!currentProxyIpAddress_.isEmpty()) {
            currentProxyIpAddress_.clear();
            emit currentProxyIpAddressChanged();
        }
        if (localModeActive_) {
            localModeActive_ = false;
            emit localModeActiveChanged();
        }
    }
    // A new chain's instance took over the device of one kept after its end.
    if (status == ConnectStatus::Connected) refreshTrafficHeld();
    if (status == ConnectStatus::Connected) {
        // A start time already set is kept, so leaving Connected for a status other than
        // NotConnected and coming back continues the same session. NotConnected resets it below.
        if (sessionStartMs <= 0) sessionStartMs = QDateTime::currentMSecsSinceEpoch();
        if (!sessionClock) {
            sessionClock = new QTimer(this);
            sessionClock->setInterval(1000);
            connect(sessionClock, &QTimer::timeout, this, &ConnectController::refreshSessionStats);
        }
        sessionClock->start();
        // Fills the figures now instead of leaving them until the first tick a second later.
        refreshSessionStats();
    } else if (status == ConnectStatus::NotConnected) {
        if (sessionClock) sessionClock->stop();
        // -1 means "not known", as distinct from a real 0: formatTraffic() turns it into an empty
        // text, and sessionUptime() does the same for the start time.
        sessionDownloadBytes = -1;
        sessionUploadBytes = -1;
        sessionStartMs = -1;
        emit sessionStatsChanged();
    }
    // Sent last, so that listeners find the address, local mode and session fields already
    // matching the new status.
    emit connectStatusChanged();
}

void ConnectController::setConnectTextButton(const QString& text) {
    if (text == connectTextButton_) return;
    connectTextButton_ = text;
    emit connectTextButtonChanged();
}

void ConnectController::setCurrentConnectedIpAddress(const QString& address) {
    if (address == currentConnectedIpAddress_) return;
    const bool wasEmpty = currentConnectedIpAddress_.isEmpty();
    currentConnectedIpAddress_ = address;
    emit currentConnectedIpAddressChanged();
    // Only the step from empty to an address announces an exit address, and only if the status is
    // already Connected at that moment. Going from one address to another sends just the change
    // signal above. Hiding does not depend on the status, so it also works after a disconnect.
    if (wasEmpty && !address.isEmpty() && connectStatus_ == ConnectStatus::Connected && !localModeActive_)
        emit exitIpShown(address);
    else if (!wasEmpty && address.isEmpty())
        emit exitIpHidden();
}

void ConnectController::setChainList(VpnConnectionChainList* list) {
    if (list == chainList_) return;
    chainList_ = list;
    emit chainListChanged();
}

void ConnectController::setEnableConnectButton(bool enabled) {
    if (enabled == enableConnectButton_) return;
    enableConnectButton_ = enabled;
    emit enableConnectButtonChanged();
}

void ConnectController::setSignUpStage(bool signUpStage) {
    if (signUpStage == signUpStage_) return;
    signUpStage_ = signUpStage;
    emit signUpStageChanged();
}

void ConnectController::setCountryModel(CountryModel* model) {
    if (model == countryModel_) return;
    countryModel_ = model;
    emit countryModelChanged();
}

void ConnectController::setCurrentCountry(const QString& country) {
    if (country == currentCountry_) return;
    currentCountry_ = country;
    emit currentCountryChanged();
}

void ConnectController::setSortFilterCountryModel(QSortFilterProxyModel* model) {
    if (model == sortFilterCountryModel_) return;
    sortFilterCountryModel_ = model;
    emit sortFilterCountryModelChanged();
}

// --- the root controller's operations -----------------------------------------

void ConnectController::setNode(OstrelNode* node) {
    node_ = node;
    if (node && chainList_) chainList_->addHop(QString(), QString());
    // The button stays off until applyConnectButtonRule() finds its conditions met.
    setEnableConnectButton(false);
}

void ConnectController::setVPNConnectorManager(VPNConnectorManager* connector) {
    // The previous connector is unhooked first; otherwise it could still close the application or
    // report its connection state to this page.
    if (connector_) {
        disconnect(connector_, &VPNConnectorManager::closeApp, this, &ConnectController::closeApp);
        connector_->setConnectionCallback({});
    }
    connector_ = connector;
    if (!connector) return;
    connect(connector, &VPNConnectorManager::closeApp, this, &ConnectController::closeApp);
    // The connector calls this on its own threads: only a queued step comes
    // here, which runs the page's reaction a moment later.
    QPointer<ConnectController> self(this);
    connector->setConnectionCallback([self](bool connected) {
        // The pointer is read on the main thread only.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, connected] {
                // The page may have been destroyed while the step was queued. From here on the
                // timer has the page as its context, so Qt drops the delayed call if the page goes
                // during the delay.
                if (!self) return;
                QTimer::singleShot(self->options_.timings.callbackDelayMs, self.data(),
                                   [self, connected] { self->onConnectionState(connected); });
            },
            Qt::QueuedConnection);
    });
}

VPNConnectorManager* ConnectController::vpnConnectorManager() const { return connector_.data(); }

void ConnectController::addCountry(const QString& country, const std::string& actorId, int vpnType) {
    if (countryModel_) countryModel_->addOffer(country, actorId, vpnType);
    // A first offer can be what the button was waiting for.
    applyConnectButtonRule();
}

void ConnectController::removeCountry(const QString& country, const std::string& actorId) {
    if (countryModel_) countryModel_->removeOffer(country, actorId);
}

void ConnectController::applyConnectButtonRule() {
    // All conditions must hold together. With one socket and status NotConnected, an empty country
    // model keeps the button off, and one row turns it on.
    setEnableConnectButton(socketCount > 0 && connectStatus_ == ConnectStatus::NotConnected && countryModel_ &&
                           countryModel_->rowCount() > 0);
}

// --- session clock and traffic ----------------------------------------------------

void ConnectController::refreshSessionStats() {
    // The totals come in two stages: the connector's report is summed and shown at once, then the
    // client's tunnel is asked and its answer shown when it arrives. Without a connection or a
    // connector the old figures stay.
    if (connectStatus_ != ConnectStatus::Connected || !connector_) return;
    const QJsonArray workers = connector_->statusReport().value(QStringLiteral("workers")).toArray();
    std::int64_t download = -1;
    std::int64_t upload = -1;
    std::optional<int> clientChain;
    // A missing or non-numeric figure becomes -1 and is skipped. The first real figure replaces
    // the -1 start value: 300 gives 300, not 299, and a further 200 gives 500. If no worker has a
    // figure, the total stays -1.
    const auto add = [](std::int64_t& total, const QJsonValue& value) {
        const auto figure = static_cast<std::int64_t>(value.toDouble(-1));
        if (figure < 0) return;
        total = (total < 0 ? 0 : total) + figure;
    };
    for (const QJsonValue& entry : workers) {
        const QJsonObject worker = entry.toObject();
        add(download, worker.value(QStringLiteral("downloadedBytes")));
        add(upload, worker.value(QStringLiteral("uploadedBytes")));
        // If several workers are clients, the last one's chain is used. The optional keeps "no
        // client" apart from chain index 0.
        if (worker.value(QStringLiteral("role")).toString() == QStringLiteral("client"))
            clientChain = worker.value(QStringLiteral("chainIndex")).toInt();
    }
    // A session's totals only grow; a newer figure read below stays.
    showSessionTotals(download, upload);

    // The worker thread asks the tunnel every 10 s; the page reads it each
    // second itself, without waiting for the answer.
    const auto manager = connector_->vpnManager();
    // Without a client, a manager or an endpoint, the report's sums are all this tick shows.
    const auto endpoint = clientChain && manager ? manager->trafficEndpoint(*clientChain) : std::nullopt;
    if (!endpoint) return;
    if (!trafficReader_) trafficReader_ = std::make_unique<tarvel::vpn::TrafficTotalsReader>();
    // The start time identifies the session. An answer arriving after a reconnect would carry the
    // old session's totals, and as showSessionTotals() never lowers a figure, they would stick to
    // the new one.
    const std::int64_t session = sessionStartMs;
    QPointer<ConnectController> self(this);
    trafficReader_->read(endpoint->first, endpoint->second,
                         [self, session](std::optional<tarvel::vpn::VPNManager::SingBoxActiveData> totals) {
                             if (!self || !totals || self->sessionStartMs != session ||
                                 self->connectStatus_ != ConnectStatus::Connected)
                                 return;
                             self->showSessionTotals(totals->downloadTotal, totals->uploadTotal);
                         });
}

void ConnectController::showSessionTotals(std::int64_t download, std::int64_t upload) {
    // The larger value wins, so a late or missing figure cannot make the display run backwards.
    // With 5000 shown, a report of 4200 or -1 leaves 5000, and a tunnel answer of 5300 raises it.
    // The signal goes out even when nothing grew.
    sessionDownloadBytes = std::max(sessionDownloadBytes, download);
    sessionUploadBytes = std::max(sessionUploadBytes, upload);
    emit sessionStatsChanged();
}

QString ConnectController::formatTraffic(std::int64_t bytes) {
    // A negative count means no figure yet and gives an empty text, while 0 gives "0 B".
    if (bytes < 0) return {};
    const auto value = static_cast<double>(bytes);
    if (bytes < 1024) return QStringLiteral("%1 B").arg(bytes);
    // Units step by 1024, and precision grows with them: 1536 bytes round to "2 KB", 1572864 give
    // "1.5 MB" and 1610612736 give "1.50 GB". The unit is chosen before rounding, so 1048575 bytes
    // read "1024 KB".
    if (bytes < 1048576) return QStringLiteral("%1 KB").arg(static_cast<qint64>(std::round(value / 1024.0)));
    if (bytes < 1073741824) return QStringLiteral("%1 MB").arg(value / 1048576.0, 0, 'f', 1);
    return QStringLiteral("%1 GB").arg(value / 1073741824.0, 0, 'f', 2);
}

// Takes milliseconds. Below one hour the text is minutes and seconds, from then on hours and
// minutes: 65000 gives "01:05", and 3725000 (1 h 2 min 5 s) gives "01:02". Two digits is a minimum
// width, so 100 hours read "100:00".
QString ConnectController::formatUptime(std::int64_t d) {
    const std::int64_t s = d / 1000;
    const std::int64_t h = d / 3600000;
    const std::int64_t m = (s - 3600 * h) / 60;
    if (h >= 1) return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    // d / 60000 is the count of whole minutes, so the difference is the seconds left over: for
    // 65000 that is 65 - 60 = 5.
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s - 60 * (d / 60000), 2, 10, QLatin1Char('0'));
}

QString ConnectController::sessionUptime() const {
    if (sessionStartMs <= 0) return {};
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    // The start is wall-clock time, which can be set back during a session; the text is then empty
    // rather than negative.
    if (now < sessionStartMs) return {};
    return formatUptime(now - sessionStartMs);
}

// --- small slots ----------------------------------------------------------------

void ConnectController::selectConnectCountry(QString country) {
    LOG_MESSAGE(LogLevel::None, "select connect country: {}", country.toStdString());
    if (country != selectedCountry_) {
        selectedCountry_ = country;
        emit selectedCountryChanged();
    }
    // The selection is always remembered, but the current country follows it only while not
    // connected, so a choice made during a session does not relabel that session. This runs even
    // when the selection is unchanged, bringing the current country back in line.
    if (connectStatus_ == ConnectStatus::NotConnected) setCurrentCountry(country);
}

// Only stores the choice; nothing is signalled and no running connection is touched here.
void ConnectController::setUseProxy(bool value) { useProxy = value; }

QString ConnectController::getCountryByIndex(int index) {
    // The index is a row of the full country model, not of the filtered one; while a filter is
    // active the two can differ.
    return countryModel_ ? countryModel_->get(index).value(QStringLiteral("nameCountry")).toString() : QString();
}

int ConnectController::getCountByIndex(int index) {
    // 0 stands both for no model and for an entry without a count.
    return countryModel_ ? countryModel_->get(index).value(QStringLiteral("count")).toInt() : 0;
}

// The constructor creates the timer, so no null check is needed.
bool ConnectController::retryTimerActive() const { return retryTimer->isActive(); }

// In milliseconds, first set from the options' retryMs.
int ConnectController::retryInterval() const { return retryTimer->interval(); }
