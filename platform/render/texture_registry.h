#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// Where the pictures of images come from. A sprite names its picture ("card_face/SA",
// "felt"); the name resolves to a surface registered under it, or else to the provider
// registered for the part before the first '/' ("card_face"), which paints it on demand from
// the rest ("SA"). The platform knows no game art: the game registers its providers at start.
// Renderers turn the surfaces into textures lazily and keep them until the name changes.
class TextureRegistry {
public:
    // Paints the picture for `key` and hands the new surface over (the registry frees it), or
    // returns nullptr when it has no such picture.
    using Provider = std::function<SDL_Surface*(const std::string& key)>;

    // Replaces any provider of `prefix`; textures already made under it are remade.
    static void RegisterProvider(const std::string& prefix, Provider provider);
    // Takes ownership of `surface` as the picture of `name` (nullptr removes it).
    static void RegisterSurface(const std::string& name, SDL_Surface* surface);
    // A copy of `surface`, for callers that keep theirs.
    static void RegisterSurfaceCopy(const std::string& name, const SDL_Surface* surface);
    // Makes renderers remake the texture of `name` (or of every name under a prefix).
    static void Invalidate(const std::string& nameOrPrefix);

    // The picture of `name`, or nullptr (no surface, no provider, or the provider had none).
    // A provider's exception is logged and counts as no picture.
    static SurfacePtr Resolve(const std::string& name);
    // Changes whenever what `name` resolves to may have changed.
    static std::uint64_t Revision(const std::string& name);
    // Changes whenever any picture may have changed (a cheap test before asking by name).
    static std::uint64_t Generation();

    // Forgets every surface and provider (tests).
    static void Clear();

    // "card_face" of "card_face/SA"; the whole name when it has no '/'.
    static std::string PrefixOf(const std::string& name);
};

}  // namespace platform
