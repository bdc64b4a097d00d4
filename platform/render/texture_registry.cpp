/*
 * Keeps named pictures and the functions that paint them in one process-wide state. Each change
 * stamps the affected name or prefix with the next value of a shared counter, so a renderer can
 * compare Generation first and then Revision to see whether its texture is out of date. Resolve
 * only looks up or paints: it stores no painted result and changes no revision.
 */
#include "platform/render/texture_registry.h"

#include <exception>
#include <map>

#include "platform/log.h"

namespace platform {

namespace {

struct Registry {
    std::map<std::string, SurfacePtr> surfaces;
    std::map<std::string, TextureRegistry::Provider> providers;
    std::map<std::string, std::uint64_t> revisions;  // by name and by prefix
    // One counter serves all keys, so the stamps of a name and of its prefix can be compared.
    std::uint64_t counter = 0;
};

// Built on first use, so code that registers during static initialisation finds it ready.
Registry& Reg() {
    static Registry registry;
    return registry;
}

void Bump(const std::string& key) {
    Registry& r = Reg();
    r.revisions[key] = ++r.counter;
}

// The surface is freed when its last holder lets go, so a picture someone still holds outlives its
// replacement in the registry.
SurfacePtr Own(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    return SurfacePtr(surface, [](SDL_Surface* s) { SDL_FreeSurface(s); });
}

}  // namespace

std::string TextureRegistry::PrefixOf(const std::string& name) {
    // Without a slash, find returns npos and substr yields the whole name.
    return name.substr(0, name.find('/'));
}

void TextureRegistry::RegisterProvider(const std::string& prefix, Provider provider) {
    if (provider) {
        Reg().providers[prefix] = std::move(provider);
    } else {
        Reg().providers.erase(prefix);
    }
    // Removal is stamped too, since names under the prefix may now resolve to nothing.
    Bump(prefix);
}

void TextureRegistry::RegisterSurface(const std::string& name, SDL_Surface* surface) {
    if (surface != nullptr) {
        Reg().surfaces[name] = Own(surface);
    } else {
        Reg().surfaces.erase(name);
    }
    Bump(name);
}

void TextureRegistry::RegisterSurfaceCopy(const std::string& name, const SDL_Surface* surface) {
    SDL_Surface* copy = nullptr;
    if (surface != nullptr) {
        copy =
            SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0);
        if (copy == nullptr) {
            Log::Warning("[TextureRegistry] cannot copy the picture of " + name + ": " +
                         SDL_GetError());
        }
    }
    // A failed copy arrives here as nullptr and so removes any earlier picture of that name.
    RegisterSurface(name, copy);
}

void TextureRegistry::Invalidate(const std::string& nameOrPrefix) {
    Bump(nameOrPrefix);
}

SurfacePtr TextureRegistry::Resolve(const std::string& name) {
    Registry& r = Reg();
    // A surface registered under the full name wins over the provider of its prefix.
    if (auto it = r.surfaces.find(name); it != r.surfaces.end()) return it->second;
    std::string prefix = PrefixOf(name);
    auto it = r.providers.find(prefix);
    if (it == r.providers.end()) return nullptr;
    std::string key = prefix.size() < name.size() ? name.substr(prefix.size() + 1) : "";
    // Copy: a provider may register another while it paints.
    Provider provider = it->second;
    try {
        // Paints anew on each call, so callers should keep the result. For "card_face/SA" the
        // provider gets "SA".
        return Own(provider(key));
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
            // The later stamp wins: with the name at 5 and its prefix at 8 the answer is 8. A name
            // never stamped gives 0.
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
    r.surfaces.clear();
    r.providers.clear();
    // Keep counting so textures made before the clear never look current.
    for (auto& [key, revision] : r.revisions)
        revision = ++r.counter;
}

}  // namespace platform
