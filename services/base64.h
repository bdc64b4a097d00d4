#pragma once

#include <optional>
#include <string>

namespace services {

// Standard Base64 (RFC 4648 alphabet, with padding, one line).
class Base64 {
public:
    static std::string Encode(const std::string& bytes);
    // None when the text is not Base64 (a wrong letter, length or padding).
    static std::optional<std::string> Decode(const std::string& text);
};

}  // namespace services
