#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Helpers that never throw: outside text becomes a value or none, a missing or mistyped member
// becomes the caller's default.
class Json {
public:
    // Limits no real document comes near. Past them a text is refused like a damaged one, so a
    // hostile file cannot exhaust the memory or, nested deeply, the stack of later dumps, copies
    // and comparisons (those recurse).
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
    static constexpr int kMaxDepth = 64;

    // The one way outside or stored JSON text is read: none when it is not JSON, or is larger
    // or deeper than the limits.
    static std::optional<json> Parse(std::string_view text);
    static std::optional<ordered_json> ParseOrdered(std::string_view text);
    // The same read for callers that report failures as exceptions: throws std::runtime_error.
    static json ParseOrThrow(std::string_view text);
    // Whether `text` is within the size and depth limits (it need not be valid JSON).
    static bool WithinLimits(std::string_view text);

    // The member `key` of `object` as a T, or `def` when `object` is not an object, the member is
    // missing, or it has another type. Integers must fit T; a float member accepts integers.
    template <class T, class J>
    static T Get(const J& object, std::string_view key, T def) {
        if (!object.is_object()) return def;
        auto it = object.find(key);
        if (it == object.end()) return def;
        return As<T>(*it, std::move(def));
    }

    template <class T, class J>
    static T As(const J& value, T def) {
        try {
            if constexpr (std::is_same_v<T, bool>) {
                return value.is_boolean() ? value.template get<bool>() : def;
            } else if constexpr (std::is_integral_v<T>) {
                if (value.is_number_unsigned()) {
                    const auto v = value.template get<std::uint64_t>();
                    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return def;
                    return static_cast<T>(v);
                }
                if (value.is_number_integer()) {
                    const auto v = value.template get<std::int64_t>();
                    if constexpr (std::is_signed_v<T>) {
                        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                            v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                            return def;
                        }
                    } else {
                        if (v < 0) return def;
                    }
                    return static_cast<T>(v);
                }
                return def;
            } else if constexpr (std::is_floating_point_v<T>) {
                return value.is_number() ? value.template get<T>() : def;
            } else if constexpr (std::is_convertible_v<T, std::string> &&
                                 std::is_constructible_v<std::string, T>) {
                return value.is_string() ? T(value.template get<std::string>()) : def;
            } else {
                return value.template get<T>();
            }
        } catch (const std::exception&) {
            return def;
        }
    }
};

}  // namespace platform
