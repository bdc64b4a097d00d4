#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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

}  // namespace engine
