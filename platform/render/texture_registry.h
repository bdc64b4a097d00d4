#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace platform {

// A registered or painted picture, shared by the registry and the renderers that use it.
using BitmapPtr = std::shared_ptr<const Bitmap>;

// Where the pictures of images come from. A sprite names its picture ("card_face/SA",
// "felt"); the name resolves to a surface registered under it, or else to the provider
// registered for the part before the first '/' ("card_face"), which paints it on demand from
// the rest ("SA"). The platform knows no game art: the game registers its providers at start.
// Renderers turn the pictures into textures lazily and keep them until the name changes.
class TextureRegistry {
public:
    // Paints the picture for `key`, or returns an empty bitmap when it has no such picture.
    using Provider = std::function<Bitmap(const std::string& key)>;

    // Replaces any provider of `prefix`; textures already made under it are remade.
    static void RegisterProvider(const std::string& prefix, Provider provider);
    // Keeps `picture` as the picture of `name` (an empty bitmap removes it).
    static void RegisterBitmap(const std::string& name, Bitmap picture);
    // Makes renderers remake the texture of `name` (or of every name under a prefix).
    static void Invalidate(const std::string& nameOrPrefix);

    // The picture of `name`, or nullptr (no surface, no provider, or the provider had none).
    // A provider's exception is logged and counts as no picture.
    static BitmapPtr Resolve(const std::string& name);
    // Changes whenever what `name` resolves to may have changed.
    static std::uint64_t Revision(const std::string& name);
    // Changes whenever any picture may have changed (a cheap test before asking by name).
    static std::uint64_t Generation();

    // Forgets every picture and provider (tests).
    static void Clear();

    // "card_face" of "card_face/SA"; the whole name when it has no '/'.
    static std::string PrefixOf(const std::string& name);
};

}  // namespace platform
