// The root controller's VPN filter lists: the stored list, downloads and
// their status.

#include "SRC/TarvelController.h"

#include <QPointer>

#include <sys/stat.h>

#include "SRC/vpnpage/filter_list_downloads.h"
#include "filter_settings.h"
#include "singbox_filter_rules.h"

namespace {

QStringList storedFilterLists() {
    QStringList urls;
    for (const std::string& url : tarvel::vpn::filterLists()) urls << QString::fromStdString(url);
    return urls;
}

} // namespace

QString TarvelController::filterListsPath() const { return FilterListDownloads::folder(); }

void TarvelController::setFilterLists(QStringList urls) {
    // Checks, logs and stores the lists and their folder.
    QStringList accepted;
    // Only what the settings accepted is downloaded, not the list as passed in.
    for (const std::string& url : tarvel::vpn::setFilterLists(urls)) accepted << QString::fromStdString(url);
    downloadFilterLists(accepted, false);
    // Shows the count on disk at once; the download's callback refreshes it again when the
    // download reports back.
    refreshFilterStatus();
}

void TarvelController::forceRefreshFilterLists() {
    const QStringList urls = storedFilterLists();
    qDebug() << "Forcing a filter refresh for" << urls.size() << "lists";
    // The guarded pointer lets the callback arrive after the controller is gone: it then tests as
    // null and the refresh is skipped.
    QPointer<TarvelController> self(this);
    m_filterDownloads->download(urls, true, [self](bool changed) {
        qDebug() << "Forced refresh finished, changed:" << (changed ? 1 : 0);
        if (self) self->refreshFilterStatus();
    });
    refreshFilterStatus();
}

void TarvelController::downloadFilterLists(const QStringList& urls, bool force) {
    QPointer<TarvelController> self(this);
    m_filterDownloads->download(urls, force, [self](bool) {
        if (self) self->refreshFilterStatus();
    });
}

void TarvelController::refreshFilterStatus() {
    // The status is worked out afresh from the stored lists on each call, so a new selection has
    // to be stored before this runs, as setFilterLists does.
    const FilterListDownloads::Status status = FilterListDownloads::status(storedFilterLists());
    if (status.lists == 0) {
        m_filterBuildState = tr("No filters selected");
        // Size and time are cleared so that those of an earlier selection don't stay on display.
        m_filterFileSize.clear();
        m_filterUpdatedAt.clear();
    } else {
        // With three lists stored and two on disk the text reads "2 of 3"; it turns to "Ready"
        // once present reaches lists.
        m_filterBuildState = status.present < status.lists
                                 ? tr("Downloading\u2026 %1 of %2 lists on disk").arg(status.present).arg(status.lists)
                                 : tr("Ready");
        m_filterFileSize = status.size;
        m_filterUpdatedAt = status.updatedAt;
    }
    emit filterStatusChanged();
}

QVariantList TarvelController::filterListDetails() const { return FilterListDownloads::details(storedFilterLists()); }
