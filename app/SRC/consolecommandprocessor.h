#pragma once

// Interprets each line typed at the console node's prompt as a command
// against the node that runs on the same thread, and answers with Info log
// lines. Keeps no state from one line to the next.

#include <cstdint>
#include <optional>
#include <string>

#include <QObject>
#include <QStringList>

#include "chain/actor_id.h"

class AccountController;
class OstrelNode;

class ConsoleCommandProcessor : public QObject {
    Q_OBJECT

public:
    explicit ConsoleCommandProcessor(OstrelNode* node, QObject* parent = nullptr);

    void execute(const std::string& line);

    // The sentence for a file-store error code; codes outside the table
    // (negative ones included) are unrecognised.
    static std::string dfsErrorText(std::int64_t code);
    // The last component of a path, after its last '\' or '/'.
    static std::string fileNameOf(const std::string& path);
    // Whether the accounts hold a seed to show; a full profile has none (its
    // backup is the export file), which is said.
    static bool holdsSeed(const AccountController& accounts);

private:
    QStringList arguments(const QString& line, const QString& command, int expected) const;
    // Commands on the current profile's wallets answer, rather than stop the
    // node, when no profile is logged in (a start with --init-tarvel).
    bool hasProfile() const;
    // The actor whose files the file commands handle: the current profile's
    // main actor, so that what "dfs add" stores "dfs remove" finds.
    std::optional<ActorId> fileOwner() const;

    void walletList();
    void sectionCount();
    void dfsCountSize();
    void help();
    void dfsAdd(const QString& line);
    void dfsRemove(const QString& line);
    void walletTransfer(const QString& line);
    void walletAdd(const QString& line);
    void walletRename(const QString& line);
    void exportFile(const QString& line);
    void exportPhrase();
    void exportHex();

    OstrelNode* m_node;
};
