/*
 * Converts between JSON values and C++ values, accepting looser input than the JSON library does.
 * The readers switch on the kind actually stored and leave kinds they do not accept to the
 * library's accessors, which throw. Database cells arrive as text and become typed JSON according
 * to the C++ type of their column.
 */
#include "utils/json_convert.h"

#include <algorithm>
#include <stdexcept>

#include <boost/system/system_error.hpp>

#include "utils/encoding.h"

namespace json_convert::detail {

// Booleans count as 1 and 0. An unsigned value above the signed range wraps: 18446744073709551615
// becomes -1.
std::int64_t read_integer(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::bool_: return value.get_bool() ? 1 : 0;
    case boost::json::kind::int64: return value.get_int64();
    case boost::json::kind::uint64: return static_cast<std::int64_t>(value.get_uint64());
    default: return value.as_int64(); // the library's kind error
    }
}

// The mirror of read_integer: a stored -1 comes out as 18446744073709551615.
std::uint64_t read_unsigned(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::bool_: return value.get_bool() ? 1 : 0;
    case boost::json::kind::int64: return static_cast<std::uint64_t>(value.get_int64());
    case boost::json::kind::uint64: return value.get_uint64();
    default: return value.as_uint64();
    }
}

bool read_bool(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::bool_: return value.get_bool();
    case boost::json::kind::int64: return value.get_int64() != 0;
    case boost::json::kind::uint64: return value.get_uint64() != 0;
    default: return value.as_bool();
    }
}

// Null reads as empty text, and text ends at its first NUL character: "ab", NUL, "cd" gives "ab".
std::string read_string(const boost::json::value& value) {
    if (value.is_null()) return {};
    const boost::json::string& text = value.as_string();
    const std::string_view view(text.data(), text.size());
    return std::string(view.substr(0, view.find('\0')));
}

// Accepts a number or its decimal text, so 7 and "7" are equal. The exceptions are thrown again
// with fixed messages, because the library's own wording varies between implementations.
std::int64_t read_enum_number(const boost::json::value& value) {
    if (value.is_string()) {
        const std::string text = read_string(value);
        try {
            return std::stoll(text);
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument("invalid stoll argument");
        } catch (const std::out_of_range&) {
            throw std::out_of_range("stoll argument out of range");
        }
    }
    return value.as_int64();
}

// Fills exactly size bytes: for a size of 4, two decoded bytes are followed by two zeros, and of
// six the first four are kept. Decoding comes first, so bad input throws before data is touched.
void read_bytes(const boost::json::value& value, std::uint8_t* data, std::size_t size) {
    const boost::json::string& text = value.as_string();
    const auto decoded = Utils::from_base64url(std::string(text.data(), text.size()));
    if (!decoded) throw std::runtime_error("base 64 decode error");
    std::fill(data, data + size, std::uint8_t{0});
    std::copy_n(decoded->begin(), std::min(size, decoded->size()), data);
}

boost::json::value write_bytes(const std::uint8_t* data, std::size_t size) {
    return boost::json::value(Utils::to_base64url(std::string(reinterpret_cast<const char*>(data), size)));
}

// Keeps huge inputs out of the log; the total length shows how much was cut.
std::string logged_input(std::string_view text) {
    if (text.size() <= kLoggedInputBytes) return std::string(text);
    return fmt::format("{}... ({} bytes)", text.substr(0, kLoggedInputBytes), text.size());
}

// Uses the error_code form so that the exception thrown is a system_error carrying the parser's
// code.
boost::json::value parse(std::string_view text) {
    boost::json::error_code ec;
    boost::json::value value = boost::json::parse(text, ec);
    if (ec) throw boost::system::system_error(ec);
    return value;
}

} // namespace json_convert::detail

namespace Utils {

namespace {

// A cell that does not parse, or is out of range, is kept as a JSON string, so no data is lost.
template <typename Convert>
boost::json::value number_or_text(const std::string& cell, Convert convert) {
    try {
        return convert(cell);
    } catch (const std::exception&) {
        return boost::json::value(cell);
    }
}

} // namespace

// Chooses by words in the demangled type name, so the order of the tests matters. "unsigned" is
// looked for within the integer case: 18446744073709551615 overflows stoll and would end up as
// text. An empty cell becomes null, even in a string column.
boost::json::value dbrow_value_to_json(const std::string& cell, const std::type_info& type) {
    if (cell.empty()) return nullptr;
    const std::string name = demangled_type_name(type);
    const auto has = [&name](std::string_view word) { return name.find(word) != std::string::npos; };
    if (has("string")) return boost::json::value(cell);
    if (has("int") || has("long")) {
        if (has("unsigned"))
            return number_or_text(cell, [](const std::string& text) { return boost::json::value(std::stoull(text)); });
        return number_or_text(cell, [](const std::string& text) {
            return boost::json::value(static_cast<std::int64_t>(std::stoll(text)));
        });
    }
    if (has("float") || has("double"))
        return number_or_text(cell, [](const std::string& text) { return boost::json::value(std::stod(text)); });
    if (has("bool")) return boost::json::value(cell == "true" || cell == "1");
    return boost::json::value(cell);
}

} // namespace Utils
