// The root controller's disk check: the data folder's free space decides
// whether the chain and the store may run in full mode.

#include "SRC/TarvelController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include "SRC/client/client_controller.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "managers/ostrel_node.h"
#include "utils/logs_manager.h"

namespace {

constexpr double kBytesPerGb = 1073741824.0;

} // namespace

void TarvelController::availableFullModeInit() {
    const double gb = static_cast<double>(dataDirAvailableBytes()) / kBytesPerGb;
    m_availableGB = QString::number(gb, 'f', 2);
    if (gb < kLightModeBelowGb) {
        LOG_MESSAGE(LogLevel::Info, "Warning: available only {} GB, set Dag and Dfs to light mode", gb);
        // The node thread is the one writer of ".settings".
        if (OstrelNode* n = node()) {
            QPointer<TarvelController> self(this);
            QMetaObject::invokeMethod(
                n,
                [n, self] {
                    if (Dag* dag = n->dag()) dag->set_mode(DagMode::Light);
                    if (DfsController* dfs = n->dfs_controller()) dfs->set_mode(DfsMode::Light);
                    // The mining panel follows the chain's mode.
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [self] {
                            TarvelController* controller = self.data();
                            if (controller && controller->m_uiController) controller->m_uiController->setMiningActive(false);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        m_isAvailbaleFullMode = false;
    } else {
        // From 15.5 GB up full mode is possible, 35 GB and more included.
        m_isAvailbaleFullMode = true;
    }
    emit isAvailbaleFullModeChanged();
    emit availableGBChanged();
    publishStorageCapacity(gb);
}

void TarvelController::publishStorageCapacity(double freeGb) {
    if (!m_dfsFileFilterModel || !m_dfsDirFilterModel) return;
    // What the store may still take plus what it holds, in whole GB.
    const double total = std::max(0.0, freeGb) + std::max(0.0, m_dfsFileFilterModel->usedSpace());
    const int capacity = static_cast<int>(std::min(std::floor(total), static_cast<double>(INT_MAX)));
    m_dfsFileFilterModel->setMaxSpace(capacity);
    m_dfsDirFilterModel->setMaxSpace(capacity);
}
