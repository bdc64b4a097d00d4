#include "foundation/firebase_initializer.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/resources.h"

namespace foundation {

namespace {

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

class FirebaseModule : public IEssentialService {
public:
    bool IsInitialized() const override { return true; }
    std::string Name() const override { return "Firebase"; }
    void Init() override {}
};

}  // namespace

IEssentialService& FirebaseInitializer::EssentialService() {
    static FirebaseModule module;
    return module;
}

bool FirebaseInitializer::IsInitialized() {
    return true;
}

platform::Event<>& FirebaseInitializer::OnFirebaseInitialized() {
    static platform::Event<> event;
    return event;
}

std::optional<std::string> FirebaseInitializer::Lookup(const std::string& key) {
    // Keys come from code, but a key never names anything outside the defaults folder.
    if (!ValidKey(key)) return std::nullopt;
    std::optional<std::string> text = platform::Resources::LoadText(kBuiltInFolder + key);
    if (!text) return std::nullopt;
    std::string trimmed = Trim(*text);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

std::string FirebaseInitializer::Get(const std::string& key, const std::string& defaultValue) {
    return Lookup(key).value_or(defaultValue);
}

int FirebaseInitializer::Get(const std::string& key, int defaultValue) {
    const std::optional<std::string> text = Lookup(key);
    if (!text) return defaultValue;
    char* end = nullptr;
    const long value = std::strtol(text->c_str(), &end, 10);
    if (end == text->c_str() || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

bool FirebaseInitializer::Get(const std::string& key, bool defaultValue) {
    const std::optional<std::string> text = Lookup(key);
    if (!text) return defaultValue;
    std::string lower;
    for (char c : *text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return defaultValue;
}

float FirebaseInitializer::Get(const std::string& key, float defaultValue) {
    const std::optional<std::string> text = Lookup(key);
    if (!text) return defaultValue;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    if (end == text->c_str() || *end != '\0') return defaultValue;
    return value;
}

}  // namespace foundation
