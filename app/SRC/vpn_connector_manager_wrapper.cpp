#include "SRC/vpn_connector_manager_wrapper.h"

#include <QThread>

#include "SRC/vpn_connector_manager.h"
#include "utils/logs_manager.h"

VPNConnectorManagerWrapper::VPNConnectorManagerWrapper(OstrelNode* node, QObject* parent)
    : QObject(parent), m_manager(new VPNConnectorManager(node)), m_thread(new QThread()) {
    m_manager->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_manager, &VPNConnectorManager::Init);
    m_thread->start(QThread::InheritPriority);
}

VPNConnectorManagerWrapper::~VPNConnectorManagerWrapper() {
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManagerWrapper::~VPNConnectorManagerWrapper");
    m_thread->quit();
    m_thread->wait();
    // The thread has ended, so no event loop is left to run a deferred
    // deletion of either object: both go now.
    delete m_manager;
    delete m_thread;
}
