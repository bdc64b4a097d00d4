#pragma once

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/text_dict.h"

namespace foundation {

// The parameters of one analytics event: each value's own text form under its key, keys in the
// order first added.
class AnalyticParams {
public:
    TextDict Dict;

    template <class T>
    static AnalyticParams New(const std::string& key, const T& value) {
        AnalyticParams params;
        params.Add(key, value);
        return params;
    }

    // Stores `value`'s text under `key` (replacing an earlier value, keeping its place).
    template <class T>
    AnalyticParams& Add(const std::string& key, const T& value) {
        Dict.Set(key, TextOf(value));
        return *this;
    }

    // The text forms: "True"/"False", decimal integers, shortest round-trip decimals, texts as
    // they are.
    static std::string TextOf(bool value) { return value ? "True" : "False"; }
    static std::string TextOf(const std::string& value) { return value; }
    static std::string TextOf(std::string_view value) { return std::string(value); }
    // Every parameter carries a value: a missing text is the caller's fault, not an empty value.
    static std::string TextOf(const char* value) {
        if (value == nullptr) throw std::invalid_argument("analytics parameter without a value");
        return value;
    }
    static std::string TextOf(std::nullptr_t) = delete;
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) static std::string TextOf(T value) {
        return std::to_string(value);
    }
    template <class T>
    requires std::is_floating_point_v<T>
    static std::string TextOf(T value) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
};

}  // namespace foundation
