/*
 * Holds either a result or an error, so that a function can report failure through its return
 * value. A failing function returns an unexpected, which converts implicitly into the error state,
 * while a plain returned value converts into the success state. Callers test has_value() before
 * they read either side; value() on an error throws bad_expected_access carrying a copy of that
 * error. The specialisation for void keeps a flag in place of a value.
 */
#pragma once

// A value-or-error result with the interface of C++23's std::expected, for a
// C++20 code base. Only the members the node library uses are provided; when
// the project moves to C++23 these names become aliases of the std ones.

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace Utils {

template <typename E>
class unexpected {
public:
    constexpr explicit unexpected(E error) : m_error(std::move(error)) {}
    constexpr const E& error() const& noexcept { return m_error; }
    constexpr E& error() & noexcept { return m_error; }
    constexpr E&& error() && noexcept { return std::move(m_error); }

private:
    E m_error;
};

template <typename E>
unexpected(E) -> unexpected<E>;

template <typename E>
class bad_expected_access : public std::exception {
public:
    explicit bad_expected_access(E error) : m_error(std::move(error)) {}
    const char* what() const noexcept override { return "bad expected access"; }
    const E& error() const noexcept { return m_error; }

private:
    E m_error;
};

template <typename T, typename E>
class expected {
public:
    using value_type = T;
    using error_type = E;

    constexpr expected() requires std::is_default_constructible_v<T> : m_state(std::in_place_index<0>) {}
    // Both exclusions keep this greedy template out of overload resolution: an expected goes to
    // the copy or move constructor, and an unexpected<E> to the error constructors below.
    template <typename U = T>
        requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, expected> &&
                 !std::is_same_v<std::remove_cvref_t<U>, unexpected<E>>)
    constexpr expected(U&& value) : m_state(std::in_place_index<0>, std::forward<U>(value)) {}
    // G may differ from E as long as E can be built from it.
    template <typename G>
    constexpr expected(const unexpected<G>& error) : m_state(std::in_place_index<1>, error.error()) {}
    template <typename G>
    constexpr expected(unexpected<G>&& error) : m_state(std::in_place_index<1>, std::move(error).error()) {}

    constexpr bool has_value() const noexcept { return m_state.index() == 0; }
    constexpr explicit operator bool() const noexcept { return has_value(); }

    constexpr T& value() & { check(); return std::get<0>(m_state); }
    constexpr const T& value() const& { check(); return std::get<0>(m_state); }
    constexpr T&& value() && { check(); return std::get<0>(std::move(m_state)); }

    // Unlike value(), access to the wrong side here or in error() throws std::bad_variant_access,
    // because std::get checks the index.
    constexpr T& operator*() & { return std::get<0>(m_state); }
    constexpr const T& operator*() const& { return std::get<0>(m_state); }
    constexpr T&& operator*() && { return std::get<0>(std::move(m_state)); }
    constexpr T* operator->() { return &std::get<0>(m_state); }
    constexpr const T* operator->() const { return &std::get<0>(m_state); }

    constexpr const E& error() const& { return std::get<1>(m_state); }
    constexpr E& error() & { return std::get<1>(m_state); }

    // Copies the stored value even from a temporary; the fallback is converted to T only on error.
    template <typename U>
    constexpr T value_or(U&& fallback) const& {
        return has_value() ? **this : static_cast<T>(std::forward<U>(fallback));
    }

private:
    constexpr void check() const {
        if (!has_value()) throw bad_expected_access<E>(error());
    }

    // Index 0 is the value and index 1 the error. Building by index rather than by type keeps them
    // apart when T and E are the same, as in expected<std::string, std::string>.
    std::variant<T, E> m_state;
};

template <typename E>
class expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    constexpr expected() noexcept = default;
    template <typename G>
    constexpr expected(const unexpected<G>& error) : m_error(error.error()), m_has_value(false) {}
    template <typename G>
    constexpr expected(unexpected<G>&& error) : m_error(std::move(error).error()), m_has_value(false) {}

    constexpr bool has_value() const noexcept { return m_has_value; }
    constexpr explicit operator bool() const noexcept { return m_has_value; }
    constexpr void value() const {
        if (!m_has_value) throw bad_expected_access<E>(m_error);
    }
    constexpr void operator*() const noexcept {}
    constexpr const E& error() const& noexcept { return m_error; }
    constexpr E& error() & noexcept { return m_error; }

private:
    // Default-constructed on success, so E needs a default constructor here, and error() then
    // returns that default instead of throwing.
    E m_error{};
    bool m_has_value = true;
};

} // namespace Utils
