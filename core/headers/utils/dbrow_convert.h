#pragma once

// A reflected record as one database row and back, through its JSON form:
// every member becomes the column of its external name. Include only where
// records meet tables: it pulls in Boost.JSON.

#include <exception>
#include <optional>
#include <string>
#include <tuple>

#include "utils/db_connector.h"
#include "utils/json_convert.h"
#include "utils/logs_manager.h"

namespace Utils {

// Cell texts: a JSON string as its raw text, null as the empty text, a bool
// as "1" or "0", anything else (numbers, arrays) as its JSON text.
template <typename T>
DbRow to_dbrow(const T& record) {
    DbRow row;
    std::apply(
        [&](const auto&... member) {
            (
                [&] {
                    const boost::json::value json = json_convert::detail::write_value(record.*(member.pointer));
                    std::string cell;
                    if (json.is_string()) {
                        cell = std::string(json.as_string());
                    } else if (json.is_bool()) {
                        cell = json.as_bool() ? "1" : "0";
                    } else if (!json.is_null()) {
                        cell = boost::json::serialize(json);
                    }
                    row.insert_or_assign(clean_member_name(member.name), std::move(cell));
                }(),
                ...);
        },
        ostrel_magic::members<T>());
    return row;
}

// The columns named like members are read back by the members' types (an
// empty cell is null, a record member's cell is JSON text); other columns are
// ignored. A failure gives nothing.
template <typename T>
std::optional<T> from_dbrow(const DbRow& row) {
    boost::json::object object;
    try {
        std::apply(
            [&](const auto&... member) {
                (
                    [&] {
                        using Value = typename std::remove_cvref_t<decltype(member)>::value_type;
                        const std::string name = clean_member_name(member.name);
                        const auto cell = row.find(name);
                        if (cell == row.end()) return;
                        if constexpr (ostrel_magic::Reflected<Value>) {
                            // A member that is a record is its cell's JSON text;
                            // a cell that is not JSON stays a string.
                            try {
                                object[name] = json_convert::detail::parse(cell->second);
                            } catch (const std::exception&) {
                                object[name] = cell->second;
                            }
                        } else {
                            object[name] = dbrow_value_to_json(cell->second, typeid(Value));
                        }
                    }(),
                    ...);
            },
            ostrel_magic::members<T>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    auto record = from_json<T>(boost::json::serialize(object));
    if (!record) {
        LOG_MESSAGE(LogLevel::None, "Json parse error: {}", record.error());
        return std::nullopt;
    }
    return std::move(*record);
}

} // namespace Utils

template <typename T>
DbRow DbConnector::to_row(const T& record) {
    return Utils::to_dbrow(record);
}

template <typename T>
std::optional<T> DbConnector::from_row(const DbRow& row) {
    return Utils::from_dbrow<T>(row);
}
