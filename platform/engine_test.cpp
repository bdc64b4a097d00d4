#include "platform/engine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/routine.h"

namespace platform {
namespace {

std::vector<std::string> journal;

// Notes its per-frame calls as "<object>.<call>".
class Ticker : public Component {
public:
    void Start() override { journal.push_back(name() + ".Start"); }
    void Update() override { journal.push_back(name() + ".Update"); }
    void LateUpdate() override { journal.push_back(name() + ".LateUpdate"); }
};

class UpdateOnly : public Component {
public:
    void Update() override { journal.push_back(name() + ".Update"); }
};

// Overrides through its base only: still walked.
class DerivedTicker : public UpdateOnly {};

class Idle : public Component {
public:
    void Start() override {}
};

// Where in its frame the change is made.
enum class When { Start, Input, Update, Routines, LateUpdate, Render, EndOfFrame };
// What the change does to the target.
enum class Act { Disable, Enable, Deactivate, Destroy, Add };

const char* Name(When when) {
    constexpr const char* names[] = {"Start",      "Input",  "Update",    "Routines",
                                     "LateUpdate", "Render", "EndOfFrame"};
    return names[static_cast<int>(when)];
}

const char* Name(Act act) {
    constexpr const char* names[] = {"Disable", "Enable", "Deactivate", "Destroy", "Add"};
    return names[static_cast<int>(act)];
}

// Makes the change from the phase it is told, in the frame it is told.
class Actor : public Component {
public:
    When when = When::Start;
    long long frame = 0;
    std::function<void()> act;

    void Awake() override {
        StartCoroutine(EveryFrame());
        StartCoroutine(EveryEndOfFrame());
    }
    void Update() override {
        journal.push_back("actor.Update");
        ActIn(When::Update);
    }
    void LateUpdate() override {
        journal.push_back("actor.LateUpdate");
        ActIn(When::LateUpdate);
    }
    void ActIn(When phase) {
        if (when == phase && Engine::Instance().FrameIndex() == frame) act();
    }

private:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ActIn(When::Routines);
        }
    }
    Routine EveryEndOfFrame() {
        for (;;) {
            co_await EndOfFrame{};
            ActIn(When::EndOfFrame);
        }
    }
};

// Acts from its Start, which runs in the frame after the one it was added in.
class Starter : public Component {
public:
    Actor* actor = nullptr;
    void Start() override { actor->ActIn(When::Start); }
};

class EnginePassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        journal.clear();
    }
    void TearDown() override { Engine::Instance().Reset(); }

    // The calls of `object` in the journal ("Start Update LateUpdate").
    static std::string CallsOf(const std::string& object) {
        std::string calls;
        for (const std::string& entry : journal) {
            if (entry.rfind(object + ".", 0) != 0) continue;
            if (!calls.empty()) calls += ' ';
            calls += entry.substr(object.size() + 1);
        }
        return calls;
    }
};

// A change made during a frame counts from the next call on: a target the pass has already
// called this frame was called, one it has still to reach follows the change at once. An added
// component starts on the next frame (or in the same Start pass), and a destroyed one is
// called no more from the moment it is asked.
TEST_F(EnginePassesTest, ChangesDuringEachPhaseCountFromTheNextCall) {
    struct Case {
        Act act;
        When when;
        const char* thenIfFirst;  // the target's calls in that frame, made before the actor
        const char* thenIfLater;  // made after the actor
        const char* next;         // in the frame after
    };
    const Case cases[] = {
        {Act::Disable, When::Start, "", "", ""},
        {Act::Disable, When::Input, "", "", ""},
        {Act::Disable, When::Update, "Update", "", ""},
        {Act::Disable, When::Routines, "Update", "Update", ""},
        {Act::Disable, When::LateUpdate, "Update LateUpdate", "Update", ""},
        {Act::Disable, When::Render, "Update LateUpdate", "Update LateUpdate", ""},
        {Act::Disable, When::EndOfFrame, "Update LateUpdate", "Update LateUpdate", ""},
        {Act::Enable, When::Start, "Update LateUpdate", "Update LateUpdate", "Update LateUpdate"},
        {Act::Enable, When::Input, "Update LateUpdate", "Update LateUpdate", "Update LateUpdate"},
        {Act::Enable, When::Update, "LateUpdate", "Update LateUpdate", "Update LateUpdate"},
        {Act::Enable, When::Routines, "LateUpdate", "LateUpdate", "Update LateUpdate"},
        {Act::Enable, When::LateUpdate, "", "LateUpdate", "Update LateUpdate"},
        {Act::Enable, When::Render, "", "", "Update LateUpdate"},
        {Act::Enable, When::EndOfFrame, "", "", "Update LateUpdate"},
        {Act::Deactivate, When::Start, "", "", ""},
        {Act::Deactivate, When::Update, "Update", "", ""},
        {Act::Deactivate, When::LateUpdate, "Update LateUpdate", "Update", ""},
        {Act::Deactivate, When::EndOfFrame, "Update LateUpdate", "Update LateUpdate", ""},
        {Act::Destroy, When::Start, "", "", ""},
        {Act::Destroy, When::Input, "", "", ""},
        {Act::Destroy, When::Update, "Update", "", ""},
        {Act::Destroy, When::Routines, "Update", "Update", ""},
        {Act::Destroy, When::LateUpdate, "Update LateUpdate", "Update", ""},
        {Act::Destroy, When::Render, "Update LateUpdate", "Update LateUpdate", ""},
        {Act::Destroy, When::EndOfFrame, "Update LateUpdate", "Update LateUpdate", ""},
        // Starts added by a Start run in the same pass.
        {Act::Add, When::Start, "Start Update LateUpdate", "Start Update LateUpdate",
         "Update LateUpdate"},
        {Act::Add, When::Input, "", "", "Start Update LateUpdate"},
        {Act::Add, When::Update, "", "", "Start Update LateUpdate"},
        {Act::Add, When::Routines, "", "", "Start Update LateUpdate"},
        {Act::Add, When::LateUpdate, "", "", "Start Update LateUpdate"},
        {Act::Add, When::Render, "", "", "Start Update LateUpdate"},
        {Act::Add, When::EndOfFrame, "", "", "Start Update LateUpdate"},
    };
    // With no frame between switching the target off and the change, and with one (when the
    // pass has let go of the target's place).
    for (const Case& c : cases) {
        for (const auto& [targetFirst, quietFrames] :
             {std::pair{true, 0}, {false, 0}, {true, 1}, {false, 1}}) {
            SCOPED_TRACE(std::string(Name(c.act)) + " during " + Name(c.when) +
                         (targetFirst ? ", target first" : ", actor first") + ", " +
                         std::to_string(quietFrames) + " quiet frames");
            Engine& engine = Engine::Instance();
            engine.Reset();
            journal.clear();
            // Neighbours on both sides, so the change meets a pass with work before and after.
            GameObject::Create("first")->AddComponent<Ticker>();
            Ticker* target = nullptr;
            if (targetFirst) target = GameObject::Create("target")->AddComponent<Ticker>();
            auto* actor = GameObject::Create("actor")->AddComponent<Actor>();
            if (!targetFirst) target = GameObject::Create("target")->AddComponent<Ticker>();
            GameObject::Create("last")->AddComponent<Ticker>();
            actor->when = c.when;
            actor->frame = 2 + quietFrames;
            switch (c.act) {
                case Act::Disable:
                    actor->act = [target] { target->SetEnabled(false); };
                    break;
                case Act::Enable:
                    actor->act = [target] { target->SetEnabled(true); };
                    break;
                case Act::Deactivate:
                    actor->act = [target] { target->gameObject()->SetActive(false); };
                    break;
                case Act::Destroy:
                    actor->act = [target] { Object::Destroy(target); };
                    break;
                case Act::Add:
                    // The added one takes the target's name; the target itself goes quiet.
                    actor->act = [] { GameObject::Create("target")->AddComponent<Ticker>(); };
                    break;
            }
            engine.SetInputHook([actor] { actor->ActIn(When::Input); });
            engine.SetRenderHook([actor] { actor->ActIn(When::Render); });
            engine.RunFrame();
            // Enable needs the target off first; Add leaves the first one off and makes its own.
            if (c.act == Act::Enable || c.act == Act::Add) target->SetEnabled(false);
            for (int i = 0; i < quietFrames; ++i)
                engine.RunFrame();
            actor->gameObject()->AddComponent<Starter>()->actor = actor;
            for (bool then : {true, false}) {
                journal.clear();
                engine.RunFrame();
                const char* expected =
                    then ? (targetFirst ? c.thenIfFirst : c.thenIfLater) : c.next;
                EXPECT_EQ(CallsOf("target"), expected) << (then ? "that frame" : "next frame");
                // Nobody else gains or loses a call.
                for (const char* other : {"first", "actor", "last"})
                    EXPECT_EQ(CallsOf(other), "Update LateUpdate") << other;
            }
        }
    }
}

// Switched off and on again, a component keeps its place in creation order; the neighbours
// never miss a call.
TEST_F(EnginePassesTest, AComponentBackFromOffKeepsItsPlace) {
    std::vector<Ticker*> tickers;
    for (const char* name : {"a", "b", "c", "d"})
        tickers.push_back(GameObject::Create(name)->AddComponent<Ticker>());
    Engine& engine = Engine::Instance();
    engine.RunFrame();
    tickers[1]->SetEnabled(false);
    tickers[2]->gameObject()->SetActive(false);
    engine.RunFrame();
    tickers[2]->gameObject()->SetActive(true);
    tickers[1]->SetEnabled(true);
    journal.clear();
    engine.RunFrame();
    const std::vector<std::string> expected = {"a.Update",     "b.Update",     "c.Update",
                                               "d.Update",     "a.LateUpdate", "b.LateUpdate",
                                               "c.LateUpdate", "d.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

// Only started, enabled and active components that override a pass are in it; everything
// else (transforms, images, labels, what is off or gone) is never walked.
TEST_F(EnginePassesTest, APassListsOnlyWhatWorksInIt) {
    Engine& engine = Engine::Instance();
    GameObject* holder = GameObject::Create("holder");
    for (int i = 0; i < 50; ++i)
        GameObject::Create("idle", holder)->AddComponent<Idle>();
    auto* both = GameObject::Create("both")->AddComponent<Ticker>();
    auto* updateOnly = GameObject::Create("update")->AddComponent<UpdateOnly>();
    auto* derived = GameObject::Create("derived")->AddComponent<DerivedTicker>();
    EXPECT_EQ(engine.UpdatingCount(), 0u) << "nothing is walked before its Start";
    engine.RunFrame();
    EXPECT_EQ(engine.UpdatingCount(), 3u);
    EXPECT_EQ(engine.LateUpdatingCount(), 1u);

    both->SetEnabled(false);
    updateOnly->gameObject()->SetActive(false);
    EXPECT_EQ(engine.UpdatingCount(), 1u);
    EXPECT_EQ(engine.LateUpdatingCount(), 0u);
    Object::DestroyImmediate(derived->gameObject());
    EXPECT_EQ(engine.UpdatingCount(), 0u);
    journal.clear();
    engine.RunFrame();
    EXPECT_TRUE(journal.empty());

    both->SetEnabled(true);
    updateOnly->gameObject()->SetActive(true);
    EXPECT_EQ(engine.UpdatingCount(), 2u);
    EXPECT_EQ(engine.LateUpdatingCount(), 1u);
    // Freed memory leaves no entry behind.
    for (int i = 0; i < 3; ++i)
        engine.RunFrame();
    EXPECT_EQ(engine.UpdatingCount(), 2u);
    EXPECT_EQ(engine.ObjectCount(), 53u);
}

}  // namespace
}  // namespace platform
