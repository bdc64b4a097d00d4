/*
 * Turns the members of stored JSON records into C++ values, in a strict and a lenient way. The
 * strict converters check type and range and throw an error carrying the member's name; the
 * read-into-target helpers look the member up first and convert only what is present. The lenient
 * record notes the keys it can't use, leaves their targets alone and reports them together at the
 * end.
 */
#include "engine/json_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Marked as never returning, so a value-returning converter may end with this call. A text where a
// number belongs gives "Tricks: expected an integer".
[[noreturn]] void Fail(const std::string& what, const char* expected) {
    throw JsonFieldError(what + ": expected " + expected);
}

}  // namespace

std::int32_t JsonAsInt(const OrderedJson& v, const std::string& what) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned values go first because the library's integer test accepts them too. Read as signed
    // 64-bit, 18446744073709551615 would become -1 and pass the range check.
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
        // The range is checked before the cast, since casting a double outside the target's range
        // is undefined. 3.0 gives 3; 3.5 and 2147483648.0 throw.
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
    if (!v.is_number()) Fail(what, "a number");
    const double d = v.get<double>();
    // Compared while still a double: 1e39 is finite here but has no float value, so it throws.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(what, "a finite number");
    }
    return static_cast<float>(d);
}

// The reference points into `v`, so it is good only while that value lives unchanged.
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

// A member stored as JSON null counts as present: its pointer is returned, and the strict
// converters then reject it.
const OrderedJson* JsonMember(const OrderedJson& obj, const char* key) {
    if (!obj.is_object()) Fail(key, "to be inside an object");
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// The target is assigned after the conversion succeeds, so a throw leaves it unchanged too.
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

// Keeps a reference to `obj`, which must outlive this record.
JsonLenientRecord::JsonLenientRecord(const OrderedJson& obj, std::string what)
    : obj_(obj), what_(std::move(what)), notObject_(!obj.is_object()) {}

const OrderedJson* JsonLenientRecord::Find(const char* key) {
    if (notObject_) return nullptr;
    const auto it = obj_.find(key);
    return it == obj_.end() ? nullptr : &*it;
}

// Clamping isn't a problem to report: with a range of 0 to 13, a stored 20 gives 13 and nothing is
// noted. `lo` must not exceed `hi`, as std::clamp requires.
void JsonLenientRecord::Int(const char* key, std::int32_t& out, std::int32_t lo, std::int32_t hi) {
    const OrderedJson* v = Find(key);
    if (v == nullptr) return;
    double value = 0;
    if (v->is_number_unsigned()) {
        value = static_cast<double>(v->get<std::uint64_t>());
    } else if (v->is_number_integer()) {
        value = static_cast<double>(v->get<std::int64_t>());
    } else if (v->is_number_float() && std::isfinite(v->get<double>()) &&
               v->get<double>() == std::floor(v->get<double>())) {
        value = v->get<double>();
    } else {
        skipped_.push_back(key);
        return;
    }
    // Exact for every 32-bit value; beyond them only the side matters.
    out = static_cast<std::int32_t>(
        std::clamp(value, static_cast<double>(lo), static_cast<double>(hi)));
}

void JsonLenientRecord::Bool(const char* key, bool& out) {
    const OrderedJson* v = Find(key);
    if (v == nullptr) return;
    if (v->is_boolean()) {
        out = v->get<bool>();
    } else {
        skipped_.push_back(key);
    }
}

// Two skipped keys read "Seat: Tricks, IsBidMade". Missing members are not listed.
std::string JsonLenientRecord::Problems() const {
    if (notObject_) return what_ + ": not an object";
    if (skipped_.empty()) return {};
    std::string text = what_ + ":";
    for (std::size_t i = 0; i < skipped_.size(); ++i)
        text += (i == 0 ? " " : ", ") + skipped_[i];
    return text;
}

}  // namespace engine
