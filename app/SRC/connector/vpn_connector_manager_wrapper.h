#pragma once

// Owns the VPN connector and the thread it runs on.

#include <QObject>

class OstrelNode;
class QThread;
class VPNConnectorManager;

class VPNConnectorManagerWrapper : public QObject {
    Q_OBJECT

public:
    VPNConnectorManagerWrapper(OstrelNode* node, QObject* parent);
    // Takes ownership of a connector made by the caller (tests give theirs
    // options of their own).
    VPNConnectorManagerWrapper(VPNConnectorManager* manager, QObject* parent);
    ~VPNConnectorManagerWrapper() override;

    VPNConnectorManager* manager() const { return m_manager; }

private:
    VPNConnectorManager* m_manager;
    QThread* m_thread;
};
