/*
 * Tests the promoted games from the parsing of the remote value to the tiles on a strip, and the
 * size check on tile pictures. The fixture puts JSON into the remote configuration, and MakeView
 * builds a strip whose template records the tiles it makes. RunFrame then lets the view start and
 * load, so Remote has to come before MakeView, and both before RunFrame. The picture test uses no
 * fixture and feeds hand-made file headers to the check.
 */
#include "services/other_games_loader.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/rect_transform.h"
#include "platform/render/bitmap.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/base64.h"
#include "services/other_game_item_view.h"
#include "services/other_games_loader_view.h"
#include "services/remote_config_other_games_loader.h"
#include "services/services_test_support.h"

namespace services {
namespace {

// A small PNG, as Base64.
std::string PngBase64() {
    // The picture goes through a temporary file because SavePng writes to a path. If reading it
    // back failed, the result would be the encoding of an empty text, and the tests that expect a
    // picture would fail.
    platform::Bitmap tile = platform::Bitmap::Create(4, 4);
    tile.Fill(platform::Rgba(10, 200, 30));
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "og_tile_test.png";
    tile.SavePng(path.string());
    const std::string bytes = platform::Files::ReadText(path).value_or("");
    std::filesystem::remove(path);
    return Base64::Encode(bytes);
}

class OtherGamesTest : public testing::ServicesTest {
protected:
    // Remote configuration holding `json` as the promoted games.
    void Remote(const std::string& json) {
        MakeRemoteConfigurationReady({{"other_games_android", json}});
    }
    // Builds a strip 300 wide with tiles 120 wide, so three tiles (360) are already too wide for
    // it and bring up an arrow.
    OtherGamesLoaderView* MakeView() {
        platform::GameObject* strip = platform::GameObject::Create("Strip", nullptr, true);
        strip->GetComponent<platform::RectTransform>()->SetSizeDelta(glm::vec2(300.0f, 100.0f));
        auto* scroll = strip->AddComponent<platform::ScrollRect>();
        platform::GameObject* items = platform::GameObject::Create("Items", strip, true);
        items->AddComponent<platform::HorizontalLayoutGroup>();
        scroll->SetContent(items->GetComponent<platform::RectTransform>());
        // The view's Awake and Start read the fields assigned after AddComponent, so neither may
        // run before the assignments are done; the scope is held until the function returns.
        platform::Engine::BuildScope scope;
        auto* view = strip->AddComponent<OtherGamesLoaderView>();
        view->scrollRect = scroll;
        view->itemsContainer = items->GetComponent<platform::RectTransform>();
        view->leftIndicator = platform::GameObject::Create("Left", strip, true);
        view->rightIndicator = platform::GameObject::Create("Right", strip, true);
        // The factory writes into the fixture's tiles, in the order the view builds them, so
        // tiles[0] is the leftmost game. It captures the fixture by pointer and must not be called
        // after the fixture is gone.
        view->tileTemplate = [this](platform::GameObject* parent) {
            platform::GameObject* tile = platform::GameObject::Create("Tile", parent, true);
            tile->GetComponent<platform::RectTransform>()->SetSizeDelta(glm::vec2(120.0f, 90.0f));
            auto* item = tile->AddComponent<OtherGameItemView>();
            item->button = tile->AddComponent<platform::Button>();
            item->name =
                platform::GameObject::Create("Name", tile, true)->AddComponent<platform::Text>();
            item->image = platform::GameObject::Create("Image", tile, true)
                              ->AddComponent<platform::RawImage>();
            tiles.push_back(item);
            return item;
        };
        return view;
    }
    std::vector<OtherGameItemView*> tiles;
};

TEST_F(OtherGamesTest, TheRemoteListIsParsedAndBadJsonOrNoValueGivesNone) {
    // Empty text, JSON that breaks off and an Items that is no list each give nullopt, which is
    // different from a list with no games.
    EXPECT_EQ(RemoteConfigOtherGamesLoader::Parse(""), std::nullopt);
    EXPECT_EQ(RemoteConfigOtherGamesLoader::Parse("{\"Items\": [ {\"Name\": "), std::nullopt);
    EXPECT_EQ(RemoteConfigOtherGamesLoader::Parse("{\"Items\": 5}"), std::nullopt);
    auto games = RemoteConfigOtherGamesLoader::Parse(
        R"({"Items":[{"Name":"Word Quest","Link":"https://w.example","Image":""}]})");
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ((*games)[0].Name, "Word Quest");
    EXPECT_EQ((*games)[0].Priority, 0) << "no priority sorts as 0";
    EXPECT_EQ((*games)[0].GetImage(), nullptr);

    // A mistyped member costs only itself; an entry that is not a record is left out.
    games = RemoteConfigOtherGamesLoader::Parse(R"({"Items":[
        {"Name":"A","Priority":"x","Link":"https://a.example"},
        7,
        {"Name":5,"Priority":2,"Link":["no"],"Image":null},
        {"Name":"Far","Priority":99999999999}]})");
    ASSERT_TRUE(games.has_value());
    // Four entries give three games: the 7 is dropped, so "Far" moves up to index 2.
    ASSERT_EQ(games->size(), 3u);
    EXPECT_EQ((*games)[0].Name, "A");
    EXPECT_EQ((*games)[0].Priority, 0);
    EXPECT_EQ((*games)[0].Link, "https://a.example");
    EXPECT_EQ((*games)[1].Name, "");
    EXPECT_EQ((*games)[1].Priority, 2);
    EXPECT_EQ((*games)[1].Link, "");
    // 99999999999 does not fit an int and is held at the largest one, so the game sorts last
    // instead of wrapping round to some other place.
    EXPECT_EQ((*games)[2].Priority, std::numeric_limits<int>::max());
}

TEST_F(OtherGamesTest, TilesFollowPriorityStablyAndATapLogsAndOpensTheLink) {
    Remote(R"({"Items":[
        {"Name":"C one","Priority":3,"Link":"https://c1.example"},
        {"Name":"A","Priority":1,"Link":"https://a.example","Image":")" +
           PngBase64() + R"("},
        {"Name":"C two","Priority":3,"Link":""},
        {"Name":"B","Priority":2,"Link":"https://b.example","Image":"not base64!"}]})");
    // The listed priorities are 3, 1, 3, 2, so the order on screen has to differ from the order in
    // the JSON.
    OtherGamesLoaderView* view = MakeView();
    RunFrame();
    ASSERT_NE(view->Loader(), nullptr);
    std::vector<std::string> names;
    for (const OtherGameData& g : view->Loader()->Games)
        names.push_back(g.Name);
    // Both "C" games have priority 3 and must keep their listed order, which std::sort would not
    // promise.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C one", "C two"}));
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->name->text(), "A");
    EXPECT_NE(tiles[0]->image->texture(), nullptr) << "a PNG shows";
    EXPECT_FALSE(tiles[1]->image->gameObject()->activeSelf()) << "a bad image leaves no picture";
    // Four tiles are wider than the strip: the arrows show which way there is more.
    EXPECT_FALSE(view->leftIndicator->activeSelf());
    // Four tiles take at least 4 * 120 = 480 against a strip of 300. The strip starts at position
    // 0, so only the right arrow is on.
    EXPECT_TRUE(view->rightIndicator->activeSelf());

    tiles[0]->button->onClick().Invoke();
    tiles[3]->button->onClick().Invoke();  // no link: inert
    // Comparing the whole list also proves that the tap on "C two", whose link is empty, opened
    // nothing.
    EXPECT_EQ(platform::UrlOpener::Opened(), std::vector<std::string>{"https://a.example"});
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("other_game_opened_A"), 1);
    // Called directly, as no tile here has that name; the blank inside it must come out as an
    // underscore.
    OtherGamesLoader::LogLinkOpened("Word Quest");
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("other_game_opened_Word_Quest"), 1);

    view->Begin();  // a second start once the tiles exist loads nothing
    RunFrame();
    EXPECT_EQ(tiles.size(), 4u);
}

TEST_F(OtherGamesTest, AListLongerThanTheStripShowsItsFirstByPriorityAndSaysSoOnce) {
    // Listed last-first, so only a cap applied after the sort keeps the right ones.
    const int listed = static_cast<int>(OtherGamesLoader::kMaxGamesShown) + 500;
    nlohmann::json items = nlohmann::json::array();
    for (int i = listed - 1; i >= 0; --i)
        items.push_back({{"Name", "Game " + std::to_string(i)}, {"Priority", i}});
    Remote(nlohmann::json{{"Items", items}}.dump());
    // The capture has to exist before RunFrame, since the warning is logged while the load
    // finishes.
    platform::ScopedLogCapture capture;
    OtherGamesLoaderView* view = MakeView();
    RunFrame();
    ASSERT_EQ(tiles.size(), OtherGamesLoader::kMaxGamesShown);
    EXPECT_EQ(tiles.front()->name->text(), "Game 0");
    EXPECT_EQ(tiles.back()->name->text(),
              "Game " + std::to_string(OtherGamesLoader::kMaxGamesShown - 1));
    EXPECT_EQ(view->Loader()->Games.size(), OtherGamesLoader::kMaxGamesShown);
    // The line must name the 524 games that were listed, not the 24 left after the cut.
    EXPECT_EQ(capture.CountContaining(std::to_string(listed) + " promoted games are listed"), 1);
}

TEST_F(OtherGamesTest, BadJsonShowsAnEmptyStripWithoutArrows) {
    Remote("{oops");
    OtherGamesLoaderView* view = MakeView();
    RunFrame();
    EXPECT_TRUE(tiles.empty());
    EXPECT_FALSE(view->leftIndicator->activeSelf());
    EXPECT_FALSE(view->rightIndicator->activeSelf());
    // A failed parse must lower the loading flag too; otherwise Load would ignore each later call.
    EXPECT_FALSE(view->Loader()->IsLoading());
}

// The first bytes of a PNG whose header claims `w` x `h`; nothing after the header.
std::string PngHeader(unsigned w, unsigned h) {
    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores width and then height as four bytes each, highest byte first: 256 becomes 00 00
    // 01 00.
    for (unsigned v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    return b + std::string("\x08\x06\0\0\0", 5) + std::string(100, '\0');
}

// A JPEG start with a frame marker claiming `w` x `h`, after an application segment.
std::string JpegHeader(unsigned w, unsigned h) {
    std::string b("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08", 13);
    // A JPEG frame gives the height before the width, in two bytes each with the high byte first:
    // 300 becomes 01 2C. Hence the order {h, w}, the reverse of the PNG helper.
    for (unsigned v : {h, w}) {
        b.push_back(static_cast<char>(v >> 8));
        b.push_back(static_cast<char>(v & 0xFF));
    }
    return b + std::string(40, '\0');
}

TEST(OtherGameImageLimits, SizeIsCheckedFromTheHeaderBeforeDecoding) {
    const std::optional<std::string> small = Base64::Decode(PngBase64());
    ASSERT_TRUE(small);
    EXPECT_TRUE(ImageWithinLimits(*small));
    // No picture data follows this header, so the check passes on the claimed size alone and
    // cannot depend on decoding.
    EXPECT_TRUE(ImageWithinLimits(PngHeader(256, 128)));
    EXPECT_TRUE(ImageWithinLimits(JpegHeader(300, 200)));
    // The refused sizes sit close to the limits: 2049 is one pixel over the side limit, while 1024
    // x 1025 = 1049600 keeps both sides within 2048 but exceeds the 1048576 pixels allowed in all.
    // A zero side, another format, no bytes at all and one byte over the file limit are refused as
    // well.
    for (const std::string& refused :
         {PngHeader(20000, 20000), PngHeader(2049, 1), PngHeader(1024, 1025), PngHeader(0, 5),
          JpegHeader(20000, 20000), JpegHeader(0, 10), std::string("GIF89a") + std::string(40, 0),
          std::string(), std::string(kMaxImageBytes + 1, '\0')}) {
        EXPECT_FALSE(ImageWithinLimits(refused)) << refused.size();
    }
    platform::ScopedLogCapture log;
    OtherGameData huge;
    // The same check has to hold on the way through GetImage, where a refusal gives no picture and
    // one log line.
    huge.Image = Base64::Encode(PngHeader(20000, 20000));
    EXPECT_EQ(huge.GetImage(), nullptr);
    EXPECT_EQ(log.CountText("Can`t Decode Image"), 1);
    OtherGameData good;
    good.Image = PngBase64();
    EXPECT_NE(good.GetImage(), nullptr);
}

}  // namespace
}  // namespace services
