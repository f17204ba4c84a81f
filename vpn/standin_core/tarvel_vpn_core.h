#pragma once

/*
 * libtarvel-vpn-core: a STAND-IN for a VPN core. Its hops, though encrypted,
 * do not look like TLS to an observer. It offers the five
 * exports the VPN engine loads, so that the engine, the service and chains of
 * nodes can be run and tested end to end on loopback and in network
 * namespaces. See README.md beside this file.
 *
 * What it does with a configuration document of the engine's templates:
 *  - CreateSingBoxInstance validates the document and returns a new instance
 *    id (0 or more) or one of the negative refusal codes below;
 *  - RunSingBoxInstance binds exactly the declared ports (the statistics API
 *    on 127.0.0.1, mixed inbounds as SOCKS5 and HTTP CONNECT, VLESS inbounds)
 *    and relays TCP until the instance is stopped;
 *  - a VLESS hop is encrypted and authenticated both ways: the client's
 *    ephemeral X25519 key and, sealed to the hop's REALITY key, its user id,
 *    short id, server name, target and clock; the hop answers with an
 *    ephemeral key of its own, and bytes travel in secretstream
 *    (XChaCha20-Poly1305) chunks ended by a final tag; a refused hello, a
 *    replayed one, a changed chunk or a hop without the private key closes
 *    the connection with one line to standard error;
 *  - a TUN inbound makes the device it names (address, MTU), up, and with
 *    auto_route leads IPv4 into it by two /1 routes (IPv6 too, where it is
 *    dropped); the device is not persistent, so it and its routes go with
 *    the instance or the process. lwIP behind it answers TCP for every
 *    destination and each connection goes out through the route's outbound;
 *    DNS to port 53 is answered over HTTPS through the DNS server's detour;
 *    other UDP, rejected ranges and IPv6 are dropped and counted. With
 *    auto_detect_interface the instance's own connections are bound to the
 *    old default interface. Making a device needs CAP_NET_ADMIN;
 *  - GET /connections on the API, with "Authorization: Bearer <secret>",
 *    answers the instance's traffic totals (the devices' bytes included)
 *    and the packets its devices dropped.
 * It connects only to the addresses the document and its clients name.
 */

#ifdef __cplusplus
extern "C" {
#endif

#define TARVEL_VPN_CORE_EXPORT __attribute__((visibility("default")))

/* Refusal codes of CreateSingBoxInstance, one per kind of fault. */
enum TarvelVpnCoreRefusal {
    TARVEL_CORE_TOO_LARGE = -1,       /* document over 16 MiB, or too many entries */
    TARVEL_CORE_NOT_JSON = -2,        /* not JSON, or not an object */
    TARVEL_CORE_UNKNOWN_MEMBER = -3,  /* a member, type or action the core does not know */
    TARVEL_CORE_BAD_API = -4,         /* statistics API missing or not on 127.0.0.1 */
    TARVEL_CORE_BAD_SECRET = -5,      /* statistics API without a usable secret */
    TARVEL_CORE_BAD_INBOUND = -6,     /* an inbound of the wrong shape */
    TARVEL_CORE_BAD_OUTBOUND = -7,    /* an outbound of the wrong shape */
    TARVEL_CORE_BAD_PORT = -8,        /* a port outside 1-65535 */
    TARVEL_CORE_BAD_KEY = -9,         /* a key that is not 43 base64url characters of 32 bytes */
    TARVEL_CORE_BAD_SHORT_ID = -10,   /* a short id that is not up to 16 hex digits, even in number */
    TARVEL_CORE_BAD_UUID = -11,       /* a user id that is not 8-4-4-4-12 hex digits */
    TARVEL_CORE_BAD_TAG = -12,        /* a tag defined twice, or a reference to an undefined tag */
    TARVEL_CORE_BAD_TUN = -13,        /* a TUN inbound with a bad name or address */
    TARVEL_CORE_BAD_DNS = -14,        /* a DNS section of the wrong shape */
    TARVEL_CORE_BAD_ROUTE = -15,      /* a route section or rule of the wrong shape */
    TARVEL_CORE_BAD_RULE_SET = -16,   /* a rule set that is not a readable local SRS file */
    TARVEL_CORE_BAD_ADDRESS = -17,    /* a listen or server address that is not numeric */
    TARVEL_CORE_TOO_MANY_INSTANCES = -18,
    TARVEL_CORE_NO_CRYPTO = -19       /* the cryptography library could not start */
};

/* Wait states of WaitSingBoxInstanceStarted. */
enum TarvelVpnCoreState {
    TARVEL_CORE_UNKNOWN_INSTANCE = -1,
    TARVEL_CORE_NOT_YET_UP = 0,
    TARVEL_CORE_UP = 1,
    TARVEL_CORE_FAILED = 2,  /* a port could not be bound, or a TUN device made */
    TARVEL_CORE_STOPPED = 3  /* stopped before it came up */
};

TARVEL_VPN_CORE_EXPORT int CreateSingBoxInstance(const char* config);
/* Runs until the instance is stopped; 0, or -1 for an unknown or used id. */
TARVEL_VPN_CORE_EXPORT int RunSingBoxInstance(int id);
TARVEL_VPN_CORE_EXPORT int WaitSingBoxInstanceStarted(int id, int timeoutMs);
/* 0 when stopped (its RunSingBoxInstance then returns), -1 for an unknown id. */
TARVEL_VPN_CORE_EXPORT int StopSingBoxInstance(int id);
TARVEL_VPN_CORE_EXPORT int StopAllSingBoxInstances(void);

#ifdef __cplusplus
}
#endif
