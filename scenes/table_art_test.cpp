#include "scenes/table_art.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/texture_registry.h"

namespace scenes {
namespace {

// Every picture the table names resolves, at the size the table asks for; malformed names
// resolve to nothing instead of a broken picture.
TEST(TableArtTest, PaintsEveryPictureTheTableNames) {
    RegisterTableArt();
    SetTableCardPixels({119.0f, 167.0f}, 0.5f);
    const glm::ivec2 card = TableCardPixels();
    EXPECT_EQ(card, glm::ivec2(60, 84));

    struct Case {
        std::string name;
        glm::ivec2 size;  // 0: any size
    };
    const Case painted[] = {
        {"card_front/0/SA", card},
        {"card_front/1/H10", card},
        {"card_back/0", card},
        {"score_plate/us/300x108", {300, 108}},
        {"score_plate/them/250x104", {250, 104}},
        {"bid_bubble/left/200x88", {200, 88}},
        {"table_header/origin/landscape", {0, 0}},
        {"card_shadow", {0, 0}},
    };
    for (const Case& c : painted) {
        platform::BitmapPtr s = platform::TextureRegistry::Resolve(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        if (c.size != glm::ivec2(0)) {
            EXPECT_EQ(s->Width(), c.size.x) << c.name;
            EXPECT_EQ(s->Height(), c.size.y) << c.name;
        }
    }
    for (const char* bad : {"card_front/0/X9", "card_front/0", "score_plate/us/0x10",
                            "bid_bubble/down/axb", "table_header/origin"}) {
        EXPECT_EQ(platform::TextureRegistry::Resolve(bad), nullptr) << bad;
    }
}

}  // namespace
}  // namespace scenes
