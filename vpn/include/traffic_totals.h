#pragma once

// One request for a VPN core instance's traffic totals: a GET of
// http://127.0.0.1:<port>/connections with the instance's secret as a
// Bearer token, run in a nested event loop on the calling thread (an
// application object must exist). It blocks for at most five seconds and
// reads at most 4 MiB of answer. Failures give an empty optional and one
// "Fetch connections error: " line on the standard error stream.

#include <optional>
#include <string>

#include <QByteArray>

#include "vpn_manager.h"

namespace tarvel::vpn {

constexpr int kTrafficRequestTimeoutMs = 5000;
constexpr qint64 kMaxTrafficAnswerBytes = 4 * 1024 * 1024;

// `secret` empty: no Authorization header is sent.
std::optional<VPNManager::SingBoxActiveData> fetchTrafficTotals(int port, const std::string& secret);

// The totals of an answer's body; throws when it does not hold them.
VPNManager::SingBoxActiveData parseTrafficTotals(const QByteArray& body);

} // namespace tarvel::vpn
