#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Strict readers for stored records. A member of the wrong type (or out of the 32-bit range)
// throws JsonFieldError naming it; a missing member leaves the target as it was, so a record
// read member by member keeps the values its constructor gave it.
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using OrderedJson = nlohmann::ordered_json;

std::int32_t JsonAsInt(const OrderedJson& v, const std::string& what);
bool JsonAsBool(const OrderedJson& v, const std::string& what);
float JsonAsFloat(const OrderedJson& v, const std::string& what);
const std::string& JsonAsString(const OrderedJson& v, const std::string& what);
const OrderedJson& JsonAsArray(const OrderedJson& v, const std::string& what);
const OrderedJson& JsonAsObject(const OrderedJson& v, const std::string& what);

// The member `key` of `obj` (which must be an object), or nullptr when absent.
const OrderedJson* JsonMember(const OrderedJson& obj, const char* key);

void JsonReadInt(const OrderedJson& obj, const char* key, std::int32_t& out);
void JsonReadBool(const OrderedJson& obj, const char* key, bool& out);
void JsonReadFloat(const OrderedJson& obj, const char* key, float& out);
void JsonReadString(const OrderedJson& obj, const char* key, std::string& out);

// Reads a stored record member by member where one bad member must cost only itself: a member
// of the wrong type keeps the target's value (a fresh record's default) and is noted; integers
// of any size are clamped into the given range. Not an object: every member keeps its value.
class JsonLenientRecord {
public:
    JsonLenientRecord(const OrderedJson& obj, std::string what);

    void Int(const char* key, std::int32_t& out,
             std::int32_t lo = std::numeric_limits<std::int32_t>::min(),
             std::int32_t hi = std::numeric_limits<std::int32_t>::max());
    void Bool(const char* key, bool& out);
    // Any other member: `read` may throw for a bad value, which then keeps `out`.
    template <class T, class Read>
    void Member(const char* key, T& out, Read read) {
        const OrderedJson* v = Find(key);
        if (v == nullptr) return;
        try {
            out = read(*v);
        } catch (const std::exception&) {
            skipped_.push_back(key);
        }
    }

    // "what: a, b" naming the members that kept their value; empty when none did.
    std::string Problems() const;

private:
    const OrderedJson* Find(const char* key);

    const OrderedJson& obj_;
    std::string what_;
    bool notObject_ = false;
    std::vector<std::string> skipped_;
};

}  // namespace engine
