#pragma once

// A client controller as the root controller makes it: a real node on its
// own thread in a fresh data folder (the current directory), the utility
// object beside it, and the controller given both once the node is
// initialised. A recording analytics provider stands in for the platform's.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

#include "SRC/analytics/app_analytics.h"
#include "SRC/client/client_controller.h"
#include "SRC/etutils.h"
#include "SRC/analytics/i_app_analytics_provider.h"
#include "core/managers/node_harness.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/temp_dir.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"

namespace session_test {

inline bool spinUntil(const std::function<bool()>& done, int limitMs = 30000) {
    return node_test::spin_until(done, limitMs);
}

inline void spinFor(int ms) { node_test::spin_for(ms); }

// Every event the facade hands to it, in order.
class RecordingProvider : public IAppAnalyticsProvider {
public:
    RecordingProvider() { AppAnalytics::setProvider(this); }
    ~RecordingProvider() override { AppAnalytics::setProvider(nullptr); }
    void logEvent(const QString& af, const QString& mp, const QJsonObject& params) override {
        events.push_back(af + "|" + mp + "|" + QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)));
    }
    void setUserProperties(const QJsonObject&) override {}
    QString appsFlyerId() const override { return QStringLiteral("af-id"); }
    QString advertisingId() const override { return {}; }
    QString appsFlyerConversionData() const override { return {}; }
    QString installReferrer() const override { return {}; }
    std::vector<QString> events;
};

class SessionRun {
public:
    // `beforeNode` runs in the data folder before the node starts.
    explicit SessionRun(const std::function<void()>& beforeNode = {}) : m_cwd(m_dir.path()) {
        if (beforeNode) beforeNode();
        // The log file, so that tests can look for what must not be in it.
        LogsManager::instance().enable_file_output();
        m_wrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, 17593);
        m_utils = std::make_shared<EtUtils>(m_wrapper->node());
        bool initialised = false;
        QObject::connect(m_wrapper->node(), &OstrelNode::nodeInitialised, qApp, [&] { initialised = true; },
                         Qt::QueuedConnection);
        m_wrapper->start(true);
        m_initialised = spinUntil([&] { return initialised; });
        m_ui = std::make_unique<ClientController>();
        m_ui->setNode(m_wrapper->node());
        m_ui->setEtUtils(m_utils);
    }
    ~SessionRun() {
        m_ui.reset();
        m_utils.reset();
        QThreadPool::globalInstance()->waitForDone();
        m_wrapper.reset();
    }
    SessionRun(const SessionRun&) = delete;
    SessionRun& operator=(const SessionRun&) = delete;

    bool initialised() const { return m_initialised; }
    ClientController& ui() { return *m_ui; }
    OstrelNode* node() const { return m_wrapper->node(); }
    EtUtils& utils() { return *m_utils; }
    const std::filesystem::path& dir() const { return m_dir.path(); }

    // Work on the node's thread, waited for.
    template <typename Work>
    auto onNode(Work&& work) {
        return *Utils::call_on_owner_thread(node(), std::forward<Work>(work));
    }

    // A new profile under these credentials, made as a registration makes it;
    // its system id.
    ActorId createProfile(const std::string& login, const std::string& password) {
        return onNode([this, login, password] {
            AccountController* accounts = node()->account_controller();
            accounts->create_profile(Utils::calculate_hash(login + password), ActorType::User);
            return accounts->system_actor().id_;
        });
    }

private:
    test_support::TempDir m_dir;
    test_support::CurrentDirGuard m_cwd;
    std::unique_ptr<OstrelNodeWrapper> m_wrapper;
    std::shared_ptr<EtUtils> m_utils;
    std::unique_ptr<ClientController> m_ui;
    bool m_initialised = false;
};

// The run's log file, read back (each line is flushed as written); empty
// when the file output is off.
inline std::string logFileText() {
    QFile file(QString::fromStdString(LogsManager::instance().log_file_path()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

inline bool contains(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

} // namespace session_test
