#!/usr/bin/env python3
"""A DNS-over-HTTPS responder for tests: answers POST /dns-query (RFC 8484)
with the A records given on the command line, an empty answer for any other
question, over TLS with the given certificate. Prints "LISTENING <port>" once
it listens and "QUERY <name> <type>" for each question it answers.

    doh_responder.py <address> <port> <cert> <key> name=1.2.3.4 ...

With --udp first it answers plain DNS over UDP instead (no certificate):

    doh_responder.py --udp <address> <port> name=1.2.3.4 ...
"""

import http.server
import socket
import ssl
import struct
import sys


def parse_question(message):
    if len(message) < 12:
        return None
    at = 12
    labels = []
    while True:
        if at >= len(message):
            return None
        length = message[at]
        if length == 0:
            break
        if length > 63:
            return None
        labels.append(message[at + 1:at + 1 + length].decode("ascii", "replace"))
        at += 1 + length
    at += 1
    if at + 4 > len(message):
        return None
    qtype, _ = struct.unpack("!HH", message[at:at + 4])
    return ".".join(labels).lower(), qtype, at + 4


def answer(message, records):
    question = parse_question(message)
    if question is None:
        return None
    name, qtype, end = question
    print("QUERY %s %d" % (name, qtype), flush=True)
    header = bytearray(message[:12])
    header[2] = 0x80 | (message[2] & 0x79)
    header[3] = 0x80
    body = bytes(message[12:end])
    address = records.get(name) if qtype == 1 else None
    count = 1 if address else 0
    header[4:12] = struct.pack("!HHHH", 1, count, 0, 0)
    if address:
        body += b"\xc0\x0c" + struct.pack("!HHIH", 1, 1, 60, 4) + socket.inet_aton(address)
    return bytes(header) + body


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    records = {}

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        query = self.rfile.read(length)
        reply = answer(query, self.records) if self.path == "/dns-query" else None
        if reply is None:
            self.send_response(400)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/dns-message")
        self.send_header("Content-Length", str(len(reply)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(reply)
        self.close_connection = True

    def log_message(self, *args):
        pass


def serve_udp(address, port, records):
    server = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    server.bind((address, port))
    print("LISTENING %d" % port, flush=True)
    while True:
        query, peer = server.recvfrom(4096)
        reply = answer(query, records)
        if reply is not None:
            server.sendto(reply, peer)


def main():
    if sys.argv[1] == "--udp":
        records = dict(entry.lower().split("=", 1) for entry in sys.argv[4:])
        serve_udp(sys.argv[2], int(sys.argv[3]), records)
        return
    address, port, cert, key = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    Handler.records = dict(entry.lower().split("=", 1) for entry in sys.argv[5:])
    server = http.server.ThreadingHTTPServer((address, port), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("LISTENING %d" % port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
