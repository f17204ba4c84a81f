/*
 * Decides whether a text can be probed as a DNS server, builds the query datagram and recognises
 * an answer to it. classify parses the text as an address first and falls back to the host name
 * pattern; query builds its message on the first call and hands out the same one afterwards.
 * isReply matches a datagram against the id that buildQuery put in front.
 */
#include "SRC/vpnpage/dns_probe.h"

#include <QRegularExpression>

namespace DnsProbe {

namespace {

const QRegularExpression& digitsPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[0-9.]+$"));
    return pattern;
}

const QRegularExpression& hostNamePattern() {
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9\\-]*[A-Za-z0-9])?\\.)+[A-Za-z]{2,}$"));
    return pattern;
}

QByteArray buildQuery() {
    QByteArray message;
    const auto add16 = [&message](quint16 value) {
        message.append(static_cast<char>(value >> 8));
        message.append(static_cast<char>(value & 0xFF));
    };
    add16(kQueryId);
    add16(0x0100); // a query, recursion desired
    add16(1);      // one question
    add16(0);
    add16(0);
    add16(0);
    // Each label is a length byte and then its characters, here 7 and 3; the zero byte after the
    // loop ends the name.
    for (const QByteArray& label : {QByteArray("example"), QByteArray("com")}) {
        message.append(static_cast<char>(label.size()));
        message.append(label);
    }
    message.append('\0');
    add16(1); // type A
    add16(1); // class IN
    return message;
}

} // namespace

Target classify(const QString& text, QHostAddress* address) {
    QHostAddress host(text);
    // Qt reads short dotted forms ("1.2.3") as addresses, as inet_aton does;
    // only the four-part form is taken as one here.
    if (!host.isNull() && digitsPattern().match(text).hasMatch() && text.count(u'.') != 3) host = QHostAddress();
    if (!host.isNull()) {
        if (address) *address = host;
        return Target::Address;
    }
    if (digitsPattern().match(text).hasMatch() || !hostNamePattern().match(text).hasMatch()) return Target::Refused;
    return Target::HostName;
}

const QByteArray& query() {
    static const QByteArray message = buildQuery();
    return message;
}

bool isReply(const QByteArray& datagram) {
    // The fixed DNS header is 12 bytes long, so the reads of bytes 0 to 2 below stay in range.
    if (datagram.size() < 12) return false;
    const auto byte = [&datagram](int i) { return static_cast<quint8>(datagram.at(i)); };
    const quint16 id = static_cast<quint16>(byte(0) << 8 | byte(1));
    // The query carries 0x01 in byte 2, so an echo of it lacks the response bit and does not
    // count.
    return id == kQueryId && (byte(2) & 0x80) != 0;
}

} // namespace DnsProbe
