#pragma once

// The three built-in VPN core documents: the client tunnel, a proxy hop (the
// relay) and an exit. Builders copy one, fill in the chain's addresses, keys
// and ids, and serialise the copy compactly. Every value listed in
// placeholders() is overwritten by each builder and must never reach a core.

#include <span>
#include <string_view>

#include <boost/json/object.hpp>

namespace tarvel::vpn {

class SingBoxTemplates {
public:
    struct Placeholder {
        std::string_view what;
        std::string_view value;
    };

    // The literal template texts.
    static const std::string_view kClientText;
    static const std::string_view kRelayText;
    static const std::string_view kExitText;

    // Parses the three texts with the JSON library's default options; a text
    // that is not a JSON object raises boost::system::system_error.
    SingBoxTemplates();

    const boost::json::object& client() const { return m_client; }
    const boost::json::object& relay() const { return m_relay; }
    const boost::json::object& exit() const { return m_exit; }

    static boost::json::object parse(std::string_view text);

    // Server addresses, user ids, keys, short ids and outside host names of
    // the templates.
    static std::span<const Placeholder> placeholders();
    // The first placeholder that occurs in a finished document (as a JSON
    // string), or nullptr.
    static const Placeholder* findPlaceholder(std::string_view document);

private:
    boost::json::object m_client;
    boost::json::object m_relay;
    boost::json::object m_exit;
};

} // namespace tarvel::vpn
