/*
 * Builds the text of SOAP requests and takes single values out of the answers. Argument lists come
 * from entry_arguments or mapping_arguments, and one of the two body functions wraps them in the
 * envelope, escaping each value on the way. The action's name stands in the body and in the header
 * made by action_header, so both must be given the same one. The functions keep no state between
 * calls.
 */
#include "network/upnp_protocol.h"

#include <cstdio>

#include <QXmlStreamReader>

namespace Upnp {

namespace {

constexpr char kLineEnd[] = "\r\n";

// Leaves the envelope element open; each body function closes it at its end.
QString declaration_and_envelope() {
    return QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">\r\n");
}

QString action_start(const QString& action) {
    return QStringLiteral("<u:%1 xmlns:u=\"%2\">").arg(action, QLatin1String(service_type));
}

// The two-value form of arg fills both places in one pass, so a "%1" inside a value stays as it
// is. Names are written unescaped and must be valid XML names.
QString element(const Argument& argument) {
    return QStringLiteral("<%1>%2</%1>").arg(argument.first, escaped(argument.second));
}

} // namespace

// Arguments follow one another without line breaks, and the action's closing tag stands on the
// same line after the last of them.
QString compact_body(const QString& action, const std::vector<Argument>& arguments) {
    QString body = declaration_and_envelope();
    body += QStringLiteral("<s:Body>") + kLineEnd;
    body += action_start(action) + kLineEnd;
    for (const Argument& argument : arguments) body += element(argument);
    body += QStringLiteral("</u:%1>").arg(action) + kLineEnd;
    body += QStringLiteral("</s:Body>") + kLineEnd;
    body += QStringLiteral("</s:Envelope>") + kLineEnd;
    return body;
}

// The indents are numbers of spaces for the three inner levels; the envelope's own lines stay at
// the margin.
QString indented_body(const QString& action, const std::vector<Argument>& arguments, int body_indent,
                      int action_indent, int argument_indent) {
    const auto line = [](int indent, const QString& text) { return QString(indent, u' ') + text + kLineEnd; };
    QString body = declaration_and_envelope();
    body += line(body_indent, QStringLiteral("<s:Body>"));
    body += line(action_indent, action_start(action));
    for (const Argument& argument : arguments) body += line(argument_indent, element(argument));
    body += line(action_indent, QStringLiteral("</u:%1>").arg(action));
    body += line(body_indent, QStringLiteral("</s:Body>"));
    body += QStringLiteral("</s:Envelope>") + kLineEnd;
    return body;
}

QByteArray action_header(const QString& action) {
    // The quotation marks belong to the header's value.
    return QStringLiteral("\"%1#%2\"").arg(QLatin1String(service_type), action).toUtf8();
}

QString escaped(const QString& value) {
    QString text = value.toHtmlEscaped(); // &, <, > and "
    // Must come second: toHtmlEscaped would escape the ampersand of an entity put in before it.
    text.replace(u'\'', QStringLiteral("&apos;"));
    return text;
}

std::vector<Argument> entry_arguments(int external_port, const QString& protocol) {
    return {
        {QStringLiteral("NewRemoteHost"), QString()},
        {QStringLiteral("NewExternalPort"), QString::number(external_port)},
        {QStringLiteral("NewProtocol"), protocol},
    };
}

std::vector<Argument> mapping_arguments(int external_port, const QString& protocol, int internal_port,
                                        const QString& internal_client, const QString& description,
                                        int lease_seconds) {
    // A mapping starts with the same three arguments that identify an entry, so both requests name
    // the port alike.
    std::vector<Argument> arguments = entry_arguments(external_port, protocol);
    arguments.insert(arguments.end(), {
                                          {QStringLiteral("NewInternalPort"), QString::number(internal_port)},
                                          {QStringLiteral("NewInternalClient"), internal_client},
                                          {QStringLiteral("NewEnabled"), QStringLiteral("1")},
                                          {QStringLiteral("NewPortMappingDescription"), description},
                                          {QStringLiteral("NewLeaseDuration"), QString::number(lease_seconds)},
                                      });
    return arguments;
}

// Finds the first element of that name at whatever depth, ignoring namespace prefixes. An absent
// element, an empty one and broken XML all give an empty string.
QString element_text(const QString& document, const QString& name) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText(QXmlStreamReader::SkipChildElements);
    }
    return {};
}

void print_line(const QString& text) {
    // Text and line end go out in one write, and the flush makes the line appear at once even when
    // the output is a pipe.
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace Upnp
