#include "SRC/connector/vpn_connector_manager_wrapper.h"

#include <QThread>

#include "SRC/connector/vpn_connector_manager.h"
#include "utils/logs_manager.h"

VPNConnectorManagerWrapper::VPNConnectorManagerWrapper(OstrelNode* node, QObject* parent)
    : VPNConnectorManagerWrapper(new VPNConnectorManager(node), parent) {}

VPNConnectorManagerWrapper::VPNConnectorManagerWrapper(VPNConnectorManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager), m_thread(new QThread()) {
    m_manager->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_manager, &VPNConnectorManager::Init);
    m_thread->start(QThread::InheritPriority);
}

VPNConnectorManagerWrapper::~VPNConnectorManagerWrapper() {
    LOG_MESSAGE(LogLevel::None, "[VPN] VPNConnectorManagerWrapper::~VPNConnectorManagerWrapper");
    // Timers, the REST server and its sockets belong to the connector's
    // thread and must stop there, while its event loop still runs; the
    // connector then comes back to this thread to be deleted here.
    if (m_thread->isRunning()) {
        QThread* here = QThread::currentThread();
        VPNConnectorManager* manager = m_manager;
        QMetaObject::invokeMethod(
            m_manager, [manager, here] { manager->shutDownOnOwnThread(here); }, Qt::BlockingQueuedConnection);
    }
    m_thread->quit();
    m_thread->wait();
    delete m_manager;
    delete m_thread;
}
