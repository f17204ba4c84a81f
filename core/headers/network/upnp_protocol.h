#pragma once

// What the two UPnP clients say to an Internet Gateway Device: the SOAP
// bodies of the WANIPConnection:1 actions, in the compact and the indented
// layout, the value of the action header, and the line printer for the
// diagnostics that go to standard output.

#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace Upnp {

inline constexpr char service_type[] = "urn:schemas-upnp-org:service:WANIPConnection:1";

// One argument of an action: element name and value (inserted escaped).
using Argument = std::pair<QString, QString>;

// Declaration, envelope and body on lines of their own; every argument on
// one line directly followed by the action's end tag.
QString compact_body(const QString& action, const std::vector<Argument>& arguments);

// One element per line; the body, the action element and each argument
// indented by the given numbers of blanks.
QString indented_body(const QString& action, const std::vector<Argument>& arguments, int body_indent,
                      int action_indent, int argument_indent);

// "urn:...:WANIPConnection:1#<action>" in double quotes.
QByteArray action_header(const QString& action);

// Element text: &, <, > and quotes as entities, so a value can never end
// its element or add one.
QString escaped(const QString& value);

// The arguments of GetSpecificPortMappingEntry and AddPortMapping, in order.
std::vector<Argument> entry_arguments(int external_port, const QString& protocol);
std::vector<Argument> mapping_arguments(int external_port, const QString& protocol, int internal_port,
                                        const QString& internal_client, const QString& description,
                                        int lease_seconds);

// The text of the first element of that name, empty when the document has
// none; the reader stops at the end of a cut or malformed document.
QString element_text(const QString& document, const QString& name);

// Writes the text and a line end to standard output at once.
void print_line(const QString& text);

} // namespace Upnp
