/*
 * Checks through the registry that effect and table names are painted at their expected sizes and
 * that unknown names give null.
 */
#include "table/table_effects_art.h"

#include <gtest/gtest.h>

#include "platform/render/texture_registry.h"

namespace table {
namespace {

TEST(TableEffectsArt, PaintsEveryNameItGivesOut) {
    TableEffectsArt::Register();
    const struct {
        const char* name;
        int width;
        int height;
    } cases[] = {
        {"effect/spark", 64, 64},         {"effect/star", 64, 64},
        {"effect/coin", 128, 128},        {"effect/hint_glow", 168, 224},
        {"table/0/landscape", 1280, 720}, {"table/2/portrait", 720, 1280},
    };
    for (const auto& c : cases) {
        platform::BitmapPtr surface = platform::TextureRegistry::Resolve(c.name);
        // Stops the test on null, since the size checks dereference the bitmap.
        ASSERT_NE(surface, nullptr) << c.name;
        EXPECT_EQ(surface->Width(), c.width) << c.name;
        EXPECT_EQ(surface->Height(), c.height) << c.name;
    }
    // Three ways to miss: no such effect, an id that is not a number, and a shape that is neither
    // landscape nor portrait.
    for (const char* unknown : {"effect/nothing", "table/x/landscape", "table/0/sideways"})
        EXPECT_EQ(platform::TextureRegistry::Resolve(unknown), nullptr) << unknown;
}

}  // namespace
}  // namespace table
