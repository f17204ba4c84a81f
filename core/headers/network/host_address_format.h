#pragma once

// Log text of a peer address: its text form, or "null" for a null address.

#include <string>
#include <string_view>

#include <QHostAddress>
#include <fmt/format.h>

template <>
struct fmt::formatter<QHostAddress> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const QHostAddress& address, FormatContext& ctx) const {
        const std::string text = address.isNull() ? std::string("null") : address.toString().toStdString();
        return fmt::formatter<std::string_view>::format(text, ctx);
    }
};
