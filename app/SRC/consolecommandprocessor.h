#pragma once

// Interprets each line typed at the console node's prompt as a command
// against the node that runs on the same thread, and answers with Info log
// lines. Keeps no state from one line to the next.

#include <cstdint>
#include <string>

#include <QObject>
#include <QStringList>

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

private:
    QStringList arguments(const QString& line, const QString& command, int expected) const;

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
