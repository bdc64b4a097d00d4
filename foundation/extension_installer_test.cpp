/*
 * Drives the installer frame by frame with fake modules and a fake clock, and compares the frames
 * in which modules start and launch and the routine finishes with a table. Each Case lists its
 * entries in start-up order; the fixture supplies a fresh engine and a calendar that the test
 * advances by hand. The loop polls launched() and IsFinished() after each frame and notes the
 * first one in which they report success.
 */
#include "foundation/extension_installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/i_essential_service.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/time.h"

namespace foundation {
namespace {

enum class Behaviour { ReadyAtInit, NeverReady, Throws, NoModule };

// A start-up module that records the frame of its Init.
class FakeModule : public platform::Component, public IEssentialService {
public:
    Behaviour behaviour = Behaviour::ReadyAtInit;
    long long initFrame = -1;

    // initFrame doubles as the started flag: until Init sets it the module is not ready.
    // NeverReady stays false here even after Init, so such an entry can launch only through its
    // drop time.
    bool IsInitialized() const override {
        return initFrame >= 0 && behaviour == Behaviour::ReadyAtInit;
    }
    std::string Name() const override { return "Fake"; }
    void Init() override {
        initFrame = platform::Time::FrameCount();
        if (behaviour == Behaviour::Throws) throw std::runtime_error("no network");
    }
};

struct EntryCase {
    ServiceMask bit;
    ServiceMask guard;
    Behaviour behaviour;
    // Seconds after which a started module that is not ready counts as launched; a negative value
    // waits without limit.
    float dropTime;
    long long startFrame;   // -1: never started
    long long launchFrame;  // -1: never launched
};

struct Case {
    const char* name;
    std::vector<EntryCase> entries;
    long long finishFrame;  // -1: still running after the last frame
};

constexpr ServiceMask A = ServiceMask::FIrebaseHandler;
constexpr ServiceMask B = ServiceMask::GameplaySceneLoader;
constexpr ServiceMask None = ServiceMask::None;

class ExtensionInstallerTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        auto clock = std::make_unique<platform::FakeCalendarClock>(
            platform::CalendarClock::TimePoint{} + std::chrono::hours(24 * 365 * 50));
        calendar = clock.get();
        platform::Clocks::SetCalendar(std::move(clock));
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::Clocks::Reset();
    }
    platform::FakeCalendarClock* calendar = nullptr;
};

TEST_P(ExtensionInstallerTest, StartsAndLaunchesModulesInTheirFrames) {
    const Case& c = GetParam();
    platform::ScopedLogCapture log;
    ExtensionInstaller* installer = nullptr;
    std::vector<FakeModule*> modules;
    {
        platform::Engine::BuildScope scope;
        // The list is filled after the component exists, which works because the installer reads
        // it only in Start, in the first frame.
        installer = platform::GameObject::Create("boot")->AddComponent<ExtensionInstaller>();
        for (const EntryCase& setup : c.entries) {
            platform::GameObject* source = platform::GameObject::Create("module");
            FakeModule* module = nullptr;
            if (setup.behaviour != Behaviour::NoModule) {
                module = source->AddComponent<FakeModule>();
                module->behaviour = setup.behaviour;
            }
            // Stored even when null, so that modules and c.entries share their indexes.
            modules.push_back(module);
            ServiceInstaller entry;
            entry.Key = "entry";
            entry.Service = setup.bit;
            entry.Guard = setup.guard;
            entry.Source = platform::WeakRef<platform::GameObject>(source);
            entry.DropTime = setup.dropTime;
            installer->Installers.push_back(entry);
        }
    }
    // -1 means not seen yet and is also the expected value for entries that never launch, so those
    // need no special case.
    std::vector<long long> launchFrames(c.entries.size(), -1);
    long long finishFrame = -1;
    // Eight frames outlast the slowest finishing case, which ends in frame 5; what is still -1
    // afterwards is taken as never.
    for (int frame = 1; frame <= 8; ++frame) {
        platform::Engine::Instance().RunFrame();
        calendar->AdvanceSeconds(1.0);  // one second of local time per frame
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            if (launchFrames[i] < 0 && HasAll(installer->launched(), c.entries[i].bit))
                launchFrames[i] = frame;
        }
        if (finishFrame < 0 && installer->IsFinished()) finishFrame = frame;
    }
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        if (modules[i]) {
            EXPECT_EQ(modules[i]->initFrame, c.entries[i].startFrame);
        }
        EXPECT_EQ(launchFrames[i], c.entries[i].launchFrame);
    }
    EXPECT_EQ(finishFrame, c.finishFrame);
    // An error must be logged exactly when a module throws or is missing; one that launches
    // through its drop time logs none.
    const bool faulty = std::any_of(c.entries.begin(), c.entries.end(), [](const EntryCase& e) {
        return e.behaviour == Behaviour::Throws || e.behaviour == Behaviour::NoModule;
    });
    EXPECT_EQ(log.Count(platform::LogLevel::Error) > 0, faulty);
}

// The second case traced: A starts in frame 1 and launches in frame 2, but B, listed first, was
// already passed over in that pass, so it starts in 3 and launches in 4; the end test then
// succeeds at the top of frame 5. With A listed first, B starts in frame 2 and the routine ends
// one frame earlier.
INSTANTIATE_TEST_SUITE_P(
    Schedule, ExtensionInstallerTest,
    ::testing::Values(
        Case{"EmptyListEndsAtTheStartOfTheSecondFrame", {}, 2},
        Case{"GuardedEntryListedFirstStartsInTheThirdFrame",
             {{B, A, Behaviour::ReadyAtInit, -1.0f, 3, 4},
              {A, None, Behaviour::ReadyAtInit, -1.0f, 1, 2}},
             5},
        Case{"GuardedEntryListedSecondStartsInTheSamePass",
             {{A, None, Behaviour::ReadyAtInit, -1.0f, 1, 2},
              {B, A, Behaviour::ReadyAtInit, -1.0f, 2, 3}},
             4},
        Case{"DropTimeZeroLaunchesInThePassAfterTheStart",
             {{A, None, Behaviour::NeverReady, 0.0f, 1, 2}},
             3},
        // Init at local time 0; frame n runs at n-1 seconds: 2.5 s have passed in frame 4.
        Case{"DropTimeCountsLocalClockSeconds", {{A, None, Behaviour::NeverReady, 2.5f, 1, 4}}, 5},
        Case{"NegativeDropTimeWaitsForeverAndSoDoesItsGuard",
             {{A, None, Behaviour::NeverReady, -1.0f, 1, -1},
              {B, A, Behaviour::ReadyAtInit, -1.0f, -1, -1}},
             -1},
        Case{"SourceWithoutModuleCountsAsLaunched",
             {{A, None, Behaviour::NoModule, -1.0f, -1, 1},
              {B, A, Behaviour::ReadyAtInit, -1.0f, 1, 2}},
             3},
        Case{"ThrowingInitCountsAsLaunched",
             {{A, None, Behaviour::Throws, -1.0f, 1, 1},
              {B, A, Behaviour::ReadyAtInit, -1.0f, 1, 2}},
             3}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ExtensionInstallerBoot, FixesTheFrameRateAndKeepsItselfAcrossLoads) {
    platform::Engine::Instance().Reset();
    platform::GameObject* boot = platform::GameObject::Create("boot");
    boot->AddComponent<ExtensionInstaller>();
    // No frame has run yet, so the rate must come from Awake, not from Start.
    EXPECT_EQ(platform::Engine::Instance().TargetFrameRate(), 60);
    platform::SceneManager::Register("Other", [] {});
    // The weak reference turns null if loading destroys the object, so a live one shows that it
    // was kept.
    platform::WeakRef<platform::GameObject> kept(boot);
    platform::SceneManager::LoadScene("Other");
    EXPECT_NE(kept.Get(), nullptr);
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace foundation
