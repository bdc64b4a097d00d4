#include "app/game_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/command_line.h"

namespace app {
namespace {

// The boot scene's loader keeps the report for the whole run; it may outlive the session.
TEST(GameSessionTest, ALoadFailureReachesTheSessionAndNothingOnceItIsGone) {
    Options options;
    auto session = std::make_unique<GameSession>(options, nullptr);
    const std::function<void(const std::string&)> report = session->LoadFailedReporter();
    EXPECT_FALSE(session->StartFailed());
    report("N4");
    EXPECT_TRUE(session->StartFailed());
    session.reset();
    report("N4");
}

}  // namespace
}  // namespace app
