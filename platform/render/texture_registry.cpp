/*
 * Keeps pictures, providers and revision stamps in one process-wide Registry and answers a name
 * with its stored picture first, or else with one painted by its prefix's provider. Registering,
 * removing or invalidating stamps the touched name or prefix with the next value of a shared
 * counter. A renderer that remembers the stamp it drew with can compare it with Revision to see
 * whether its texture is stale, and Generation lets it skip that lookup when nothing has changed.
 */
#include "platform/render/texture_registry.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>

#include "platform/log.h"

namespace platform {

namespace {

struct Registry {
    std::map<std::string, BitmapPtr> pictures;
    std::map<std::string, TextureRegistry::Provider> providers;
    std::map<std::string, std::uint64_t> revisions;  // by name and by prefix
    std::uint64_t counter = 0;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

void Bump(const std::string& key) {
    Registry& r = Reg();
    r.revisions[key] = ++r.counter;
}

// Turns an empty bitmap into null, so callers have one test for "no picture".
BitmapPtr Share(Bitmap picture) {
    if (!picture) return nullptr;
    return std::make_shared<const Bitmap>(std::move(picture));
}

}  // namespace

std::string TextureRegistry::PrefixOf(const std::string& name) {
    return name.substr(0, name.find('/'));
}

void TextureRegistry::RegisterProvider(const std::string& prefix, Provider provider) {
    if (provider) {
        Reg().providers[prefix] = std::move(provider);
    } else {
        Reg().providers.erase(prefix);
    }
    Bump(prefix);
}

void TextureRegistry::RegisterBitmap(const std::string& name, Bitmap picture) {
    if (picture) {
        Reg().pictures[name] = Share(std::move(picture));
    } else {
        Reg().pictures.erase(name);
    }
    Bump(name);
}

void TextureRegistry::Invalidate(const std::string& nameOrPrefix) {
    Bump(nameOrPrefix);
}

BitmapPtr TextureRegistry::Resolve(const std::string& name) {
    Registry& r = Reg();
    if (auto it = r.pictures.find(name); it != r.pictures.end()) return it->second;
    std::string prefix = PrefixOf(name);
    auto it = r.providers.find(prefix);
    if (it == r.providers.end()) return nullptr;
    // "card_face/SA" gives "SA". For "felt" the prefix is the whole name, and the size test avoids
    // a substr past the end, which would throw.
    std::string key = prefix.size() < name.size() ? name.substr(prefix.size() + 1) : "";
    // Copy: a provider may register another while it paints.
    Provider provider = it->second;
    try {
        // The painted picture is not stored, so resolving the name again runs the provider again.
        return Share(provider(key));
    } catch (const std::exception& e) {
        Log::Error("[TextureRegistry] painting " + name + " failed: " + e.what());
    } catch (...) {
        Log::Error("[TextureRegistry] painting " + name + " failed");
    }
    return nullptr;
}

std::uint64_t TextureRegistry::Revision(const std::string& name) {
    const Registry& r = Reg();
    std::uint64_t revision = 0;
    if (auto it = r.revisions.find(name); it != r.revisions.end()) revision = it->second;
    std::string prefix = PrefixOf(name);
    if (prefix != name) {
        if (auto it = r.revisions.find(prefix); it != r.revisions.end()) {
            // With the name stamped 3 and its prefix 7, the result is 7. Stamps only grow, so a
            // new stamp on either one changes the result.
            revision = std::max(revision, it->second);
        }
    }
    return revision;
}

std::uint64_t TextureRegistry::Generation() {
    return Reg().counter;
}

void TextureRegistry::Clear() {
    Registry& r = Reg();
    r.pictures.clear();
    r.providers.clear();
    // Keep counting so textures made before the clear never look current.
    for (auto& [key, revision] : r.revisions)
        revision = ++r.counter;
}

}  // namespace platform
