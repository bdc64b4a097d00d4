/*
 * Turns JSON values into C++ values without silent conversion. The JsonRead functions look a key
 * up through JsonMember and, if it is there, pass the value to the matching JsonAs function, which
 * checks type and range before converting. A failed check ends in Fail, whose exception carries
 * the key or label given by the caller.
 */
#include "engine/json_fields.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const char* expected) {
    throw JsonFieldError(what + ": expected " + expected);
}

}  // namespace

std::int32_t JsonAsInt(const OrderedJson& v, const std::string& what) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned goes first because the library's is_number_integer is true for unsigned values too.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) Fail(what, "a 32-bit integer");
        return static_cast<std::int32_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < lo || i > hi) Fail(what, "a 32-bit integer");
        return static_cast<std::int32_t>(i);
    }
    if (v.is_number_float()) {
        // Other writers may store 3 as 3.0; anything with a fraction is not an integer.
        const double d = v.get<double>();
        // 3.0 passes and 3.5 fails at floor. The bounds are tested before the cast, since casting
        // an out-of-range double to an integer is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) Fail(what, "an integer");
        return static_cast<std::int32_t>(d);
    }
    Fail(what, "an integer");
}

bool JsonAsBool(const OrderedJson& v, const std::string& what) {
    if (!v.is_boolean()) Fail(what, "a boolean");
    return v.get<bool>();
}

float JsonAsFloat(const OrderedJson& v, const std::string& what) {
    // is_number accepts integers too, so a stored 3 reads as 3.0f.
    if (!v.is_number()) Fail(what, "a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(what, "a finite number");
    }
    return static_cast<float>(d);
}

// The reference points into v, so v must outlive its use.
const std::string& JsonAsString(const OrderedJson& v, const std::string& what) {
    if (!v.is_string()) Fail(what, "a text");
    return v.get_ref<const std::string&>();
}

const OrderedJson& JsonAsArray(const OrderedJson& v, const std::string& what) {
    if (!v.is_array()) Fail(what, "an array");
    return v;
}

const OrderedJson& JsonAsObject(const OrderedJson& v, const std::string& what) {
    if (!v.is_object()) Fail(what, "an object");
    return v;
}

// A member holding JSON null still gives a non-null pointer, so the JsonRead functions throw for
// it instead of treating it as absent.
const OrderedJson* JsonMember(const OrderedJson& obj, const char* key) {
    if (!obj.is_object()) Fail(key, "to be inside an object");
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

void JsonReadInt(const OrderedJson& obj, const char* key, std::int32_t& out) {
    if (const auto* v = JsonMember(obj, key)) out = JsonAsInt(*v, key);
}

void JsonReadBool(const OrderedJson& obj, const char* key, bool& out) {
    if (const auto* v = JsonMember(obj, key)) out = JsonAsBool(*v, key);
}

void JsonReadFloat(const OrderedJson& obj, const char* key, float& out) {
    if (const auto* v = JsonMember(obj, key)) out = JsonAsFloat(*v, key);
}

void JsonReadString(const OrderedJson& obj, const char* key, std::string& out) {
    if (const auto* v = JsonMember(obj, key)) out = JsonAsString(*v, key);
}

}  // namespace engine
