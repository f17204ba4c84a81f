#pragma once

// The node's push service. Devices register, by rows of the network actor's
// "Pellam" vector, for the new rows of another vector; a node that runs as
// a push relay answers each row a peer adds to a watched vector with a push
// request to the messenger bridge on this machine (127.0.0.1:5425 "/send").
// The chat service registers this node's own device for the chats it joins.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <QObject>
#include <QString>

#include "chain/actor_id.h"
#include "managers/pellam_records.h"
#include "utils/db_connector.h"
#include "utils/expected.h"

class OstrelNode;
class QNetworkAccessManager;
namespace Dfs {
struct DirRow;
}

class PellamManager : public QObject {
    Q_OBJECT

public:
    using DeviceKey = std::pair<ActorId, std::string>; // watched vector: owner, file id
    using DeviceTable = std::map<DeviceKey, std::set<PellamDevice>>;

    static constexpr const char* kPellam = "Pellam";
    static constexpr const char* kUsernames = "Usernames";
    static constexpr const char* kVectorFolder = ":Vector";
    static constexpr quint16 kBridgePort = 5425;

    PellamManager(OstrelNode* node, QObject* parent);
    ~PellamManager() override;

    bool subscribe(const ActorId& owner, const std::string& file_id, const std::string& custom);
    void vector_row_added(const ActorId& owner, const std::string& file_id, const DbRow& row);
    bool load_devices(bool own_only);
    void add_device_row(const DbRow& row);
    std::string username(const ActorId& actor);
    bool send_push(const PellamDevice& device, const std::string& name);

    // The request body of a push, compact JSON.
    static std::string push_body(const std::string& device_token, const std::string& name);
    // A custom text as a record; a text that does not read gives an empty one.
    static PellamCustom read_custom(const std::string& text);

    // Nothing in the node sets these; the relay role and the device's own
    // token are a deployment's (and the tests') to give.
    void set_relay(bool relay);
    void set_device_token(const std::string& token);

    DeviceTable devices() const;
    std::pair<ActorId, std::string> vector() const;

signals:
    void sendSuccess(QString response);
    void sendFailed(QString error);

private:
    // The registration a Pellam row holds, into the table; a row missing a
    // column is logged and left out.
    void insert_registration(const DbRow& row);
    void post(const QByteArray& body);

    OstrelNode* m_node;
    bool m_relay = false;
    quint16 m_bridge_port = kBridgePort;
    std::string m_device_token;
    // The reactions and vector_row_added run on the store's threads.
    mutable std::mutex m_mutex;
    ActorId m_vector_owner;
    std::string m_vector_file_id;
    DeviceTable m_devices;
    std::string m_usernames_file_id;
    QNetworkAccessManager* m_network; // child
};
