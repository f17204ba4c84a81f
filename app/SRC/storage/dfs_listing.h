#pragma once

// The rows of the file model's listings, made from the catalogue without the
// model: a whole listing (`build`) runs on the model's pool and hands back
// the rows, the thumbnails they want and the used space, which the model
// takes on the GUI thread. One object holds what the rows of one listing
// share, so that a row costs what it must: the owner read once; which
// stored copies are there, from one reading of the owner's folder when many
// rows are built; one type database, asked by the name alone (copies are
// stored under their file ids, so nothing lies at a row's path to read); and
// the last date text, since rows come newest first and many fall within one
// second (local offsets are whole seconds).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <QList>
#include <QMimeDatabase>
#include <QString>
#include <QVariantMap>

#include "chain/actor_id.h"
#include "dfs/dir_row.h"

class AccountController;
class DfsController;

class DfsListing {
public:
    // An image row's thumbnail, asked by the model once the row is in.
    struct Thumbnail {
        QString fileId;
        QString name;
        QString type;
        std::uint64_t storedSize = 0;
    };

    struct Request {
        int mode = 0;
        std::string actor; // an actor id's text
        // Nothing: every listable file of the actor; "": those in no folder.
        std::optional<std::string> folder;
        DfsController* dfs = nullptr;
        const AccountController* accounts = nullptr;
    };

    struct Result {
        QList<QVariantMap> rows;
        std::vector<Thumbnail> thumbnails;
        // Nothing when the actor's folder is not there (the model keeps its
        // last figure).
        std::optional<double> usedSpace;
    };

    DfsListing(const std::string& actorText, const AccountController* accounts, std::size_t expectedRows = 0);

    // A listing as the model shows it; nothing when the catalogue could not
    // be read or `superseded` answered true (asked between the steps and
    // every few hundred rows, so that an old listing stops early).
    static std::optional<Result> build(const Request& request, const std::function<bool()>& superseded);
    // The stored copies under the actor's folder, in GB to the hundredth.
    static std::optional<double> usedSpaceOf(const std::string& actorText);
    // A Ready file that lies in no service folder (':').
    static bool listable(const Dfs::DirRow& row);
    static bool inServiceFolder(const Dfs::DirRow& row);
    // The folder id the row lies in, a sealed one opened.
    static std::optional<std::string> folderOf(const AccountController* accounts, const std::string& actorText,
                                               const Dfs::DirRow& row);

    QVariantMap fileRow(const Dfs::DirRow& row, int progress);
    QVariantMap makeRow(int isDir, const QString& name, const QString& fileId, qlonglong size, int progress,
                        bool encrypted, std::uint64_t created, std::uint64_t storedSize);
    // 100 when the stored copy is there with exactly the row's size.
    int progressOf(const Dfs::DirRow& row) const;
    // The thumbnails the rows made so far want.
    std::vector<Thumbnail> takeThumbnails();

private:
    QString typeOf(const QString& name) const;
    QString createdOf(std::uint64_t created);
    void readCopies();

    std::optional<ActorId> m_actor;
    const AccountController* m_accounts;
    QString m_folder;
    QMimeDatabase m_types;
    std::optional<std::unordered_set<std::string>> m_copies;
    std::int64_t m_dateSecond = -1;
    QString m_dateText;
    std::vector<Thumbnail> m_thumbnails;
};
