/*
 * Checks two separate things: that asset lookups stay inside one root directory, and that JSON
 * parsing and typed reads give a fallback instead of failing. The resource test builds a scratch
 * root in the system temp folder, points the static root at it and puts the old root back at the
 * end, so its steps depend on their order. The JSON test works on string literals alone.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(ResourcesTest, LoadsUnderRootAndRefusesEscapes) {
    const fs::path saved = Resources::Root();
    const fs::path root = fs::temp_directory_path() / ("spades_res_" + std::to_string(::getpid()));
    fs::create_directories(root / "configs");
    ASSERT_TRUE(Files::WriteAtomic(root / "configs" / "key", "value"));
    // This file really exists one level above the root, so the refusals of it below come from the
    // path check and not from a missing file.
    ASSERT_TRUE(Files::WriteAtomic(root.parent_path() / "outside.txt", "secret"));
    Resources::SetRoot(root);

    EXPECT_EQ(Resources::LoadText("configs/key"), "value");
    EXPECT_TRUE(Resources::Exists("configs/key"));
    EXPECT_FALSE(Resources::LoadText("configs/none").has_value());
    {
        ScopedLogCapture capture;
        for (const char* bad : {"../outside.txt", "configs/../../outside.txt", "/etc/passwd", ""}) {
            EXPECT_FALSE(Resources::LoadText(bad).has_value()) << bad;
            EXPECT_TRUE(Resources::Path(bad).empty()) << bad;
        }
    }
    Resources::SetRoot(saved);
    fs::remove_all(root);
    fs::remove(root.parent_path() / "outside.txt");
}

TEST(JsonTest, SafeParseAndTypedGet) {
    EXPECT_FALSE(Json::Parse("{\"a\":").has_value());
    EXPECT_FALSE(Json::Parse("").has_value());
    const auto doc = Json::Parse(R"({"i":3,"big":5000000000,"neg":-2,"f":1.5,"s":"t","b":true})");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(Json::Get<int>(*doc, "i", 0), 3);
    EXPECT_EQ(Json::Get<int>(*doc, "big", -1), -1);  // does not fit
    // -2 is not wrapped into a large unsigned value; the fallback 9 comes back.
    EXPECT_EQ(Json::Get<unsigned>(*doc, "neg", 9u), 9u);
    // 1.5 is not cut to 1, whereas an integer read as a double, as in the next check, is accepted.
    EXPECT_EQ(Json::Get<int>(*doc, "f", -1), -1);
    EXPECT_EQ(Json::Get<double>(*doc, "i", 0.0), 3.0);
    EXPECT_EQ(Json::Get<std::string>(*doc, "s", ""), "t");
    EXPECT_EQ(Json::Get<std::string>(*doc, "i", "d"), "d");
    EXPECT_EQ(Json::Get<bool>(*doc, "b", false), true);
    EXPECT_EQ(Json::Get<bool>(*doc, "i", false), false);
    EXPECT_EQ(Json::Get<int>(*doc, "missing", 4), 4);
    EXPECT_EQ(Json::Get<int>(json::array(), "i", 4), 4);
    const auto ordered = Json::ParseOrdered(R"({"z":1,"a":2})");
    ASSERT_TRUE(ordered.has_value());
    // "z" still stands before "a", so the ordered parse keeps the order of the text and does not
    // sort keys.
    EXPECT_EQ(ordered->dump(), R"({"z":1,"a":2})");
}

}  // namespace
}  // namespace platform
