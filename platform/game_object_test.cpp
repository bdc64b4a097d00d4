/*
 * Checks the life of objects and components by comparing the order of callbacks with an expected
 * list. Recorder components, routines and engine hooks append to one shared journal, and the tests
 * read it back after running frames by hand through the Engine singleton. The fixture resets the
 * Engine and empties the journal before each test, so entries and objects do not carry over. Many
 * tests clear the journal again after their setup, or set hooks on a Recorder to change the world
 * from inside a callback.
 */
#include "platform/game_object.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene_manager.h"
#include "platform/transform.h"
#include "platform/weak_ref.h"

namespace platform {
namespace {

// Kept at namespace scope so that routines, Phases and the input and render hooks can write to it
// as well as Recorder.
std::vector<std::string> journal;

// Writes "<object>.<callback>" for every lifecycle call; hooks let a test act inside one.
class Recorder : public Component {
public:
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;
    int updates = 0;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", nullptr); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        ++updates;
        Note("Update", onUpdate);
    }
    void OnDisable() override { Note("OnDisable", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", nullptr); }
    void OnApplicationQuit() override { Note("Quit", nullptr); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        // The entry is written before the hook runs, so a hook that throws or destroys its own
        // component still leaves a trace.
        journal.push_back(name() + "." + what);
        if (hook) hook(*this);
    }
};

// Has no callbacks of its own and serves as a target for type searches that must not add to the
// journal.
class Other : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        journal.clear();
    }
    void TearDown() override { Engine::Instance().Reset(); }

    // A missing entry gives -1, which is below every real index, so an order check says nothing
    // about presence; CountOf covers that.
    static int IndexOf(const std::string& entry) {
        auto it = std::find(journal.begin(), journal.end(), entry);
        return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
    }
    static int CountOf(const std::string& entry) {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

TEST_F(LifecycleTest, SceneAwakesAllRunAfterTheBuilderAndBeforeAnyStart) {
    Other* seenByAwake = nullptr;
    SceneManager::Register("Table", [&] {
        // The hook can be set after AddComponent only because a scene build holds Awake back.
        // Outside a build, Awake would already have run inside AddComponent.
        auto* a = GameObject::Create("a")->AddComponent<Recorder>();
        // Wired before Awake, like scene data: it finds an object built after it.
        a->onAwake = [&](Recorder&) { seenByAwake = FindObjectOfType<Other>(); };
        GameObject::Create("b")->AddComponent<Recorder>();
        GameObject::Create("c")->AddComponent<Other>();
        EXPECT_TRUE(journal.empty()) << "Awake ran while the scene was being built";
    });
    SceneManager::LoadScene("Table");
    EXPECT_NE(seenByAwake, nullptr);
    EXPECT_EQ(CountOf("a.Start"), 0) << "Start waits for the frame";
    Engine::Instance().RunFrame();
    // Awake and OnEnable come as a pair for each component, whereas Start finishes for all
    // components before the first Update.
    const std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                               "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Table");
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    EXPECT_EQ(IndexOf("r.Awake"), 0) << "outside a scene build Awake runs at once";
    for (int i = 0; i < 3; ++i)
        Engine::Instance().RunFrame();
    EXPECT_EQ(CountOf("r.Start"), 1);
    EXPECT_LT(IndexOf("r.Start"), IndexOf("r.Update"));
    EXPECT_EQ(r->updates, 3);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>();
    Recorder* added = nullptr;
    // The object is created in the middle of the frame's updates: it wakes inside AddComponent,
    // but its Start and first Update wait for the second frame.
    spawner->onUpdate = [&](Recorder& self) {
        if (added != nullptr) return;
        added = GameObject::Create("late")->AddComponent<Recorder>();
        journal.push_back("after-add");
        // This must stay the last statement, because clearing the hook destroys the closure that
        // is running, along with its captures.
        self.onUpdate = nullptr;
    };
    Engine::Instance().RunFrame();
    EXPECT_LT(IndexOf("late.Awake"), IndexOf("after-add"));
    EXPECT_EQ(CountOf("late.Update"), 0);
    Engine::Instance().RunFrame();
    EXPECT_EQ(CountOf("late.Start"), 1);
    EXPECT_LT(IndexOf("late.Start"), IndexOf("late.Update"));
}

// Whatever is destroyed during Awake, the component gets no Start and no Update.
TEST_F(LifecycleTest, DestroyedDuringAwakeGetsNoStart) {
    enum class Target { Self, Object, Parent, SelfImmediate };
    // The four cases mark the component, its object or the parent for deferred destruction, or
    // destroy the component on the spot while its Awake is still running.
    for (Target target : {Target::Self, Target::Object, Target::Parent, Target::SelfImmediate}) {
        Engine::Instance().Reset();
        journal.clear();
        GameObject* parent = GameObject::Create("parent");
        SceneManager::Register("S", [&] {
            auto* r = GameObject::Create("r", parent)->AddComponent<Recorder>();
            r->onAwake = [target](Recorder& self) {
                switch (target) {
                    case Target::Self:
                        Object::Destroy(&self);
                        break;
                    case Target::Object:
                        Object::Destroy(self.gameObject());
                        break;
                    case Target::Parent:
                        Object::Destroy(self.gameObject()->parent());
                        break;
                    case Target::SelfImmediate:
                        Object::DestroyImmediate(&self);
                        break;
                }
            };
        });
        // The parent is made before the load and captured by the builder, so it has to survive
        // LoadScene for the new object to hang under it.
        Object::DontDestroyOnLoad(parent);
        SceneManager::LoadScene("S");
        // The first frame carries out the deferred destruction; the second shows that no Start or
        // Update arrives late.
        Engine::Instance().RunFrame();
        Engine::Instance().RunFrame();
        SCOPED_TRACE(static_cast<int>(target));
        EXPECT_EQ(CountOf("r.Start"), 0);
        EXPECT_EQ(CountOf("r.Update"), 0);
        // OnDestroy must come exactly once, whichever level the destruction began at.
        EXPECT_EQ(CountOf("r.OnDestroy"), 1);
    }
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>();
    auto* killer = GameObject::Create("killer")->AddComponent<Recorder>();
    // Weak references are taken beforehand, so that the test can compare them with raw pointers
    // both during and after the frame.
    WeakRef<GameObject> weakParent(parent);
    WeakRef<Recorder> weakChild(child->GetComponent<Recorder>());
    bool answeredInFrame = false;
    killer->onUpdate = [&](Recorder& self) {
        // Only the parent is marked. The child reports IsBeingDestroyed through its ancestor, and
        // Find still returns it because IsDestroyed is false until the frame ends.
        Object::Destroy(parent);
        // Still answers for the rest of the frame.
        answeredInFrame = !parent->IsDestroyed() && parent->IsBeingDestroyed() &&
                          child->IsBeingDestroyed() && weakParent.Get() == parent &&
                          parent->Find("child") == child;
        self.onUpdate = nullptr;
    };
    Engine::Instance().RunFrame();
    EXPECT_TRUE(answeredInFrame);
    EXPECT_TRUE(parent->IsDestroyed()) << "a raw pointer still answers right after the frame";
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChild) << "children die with their parent";
    EXPECT_EQ(CountOf("child.OnDisable"), 1);
    EXPECT_LT(IndexOf("child.OnDisable"), IndexOf("child.OnDestroy"));
    // Three objects were created; parent and child are gone, which leaves the killer.
    EXPECT_EQ(Engine::Instance().ObjectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyOutsideAFrameHappensAtTheEndOfTheNextFrame) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    WeakRef<Recorder> weak(r);
    Object::Destroy(r->gameObject());
    EXPECT_TRUE(weak);
    // The frame runs with the destruction already pending, so the component goes straight to
    // OnDestroy without ever getting Start.
    Engine::Instance().RunFrame();
    EXPECT_FALSE(weak);
    EXPECT_EQ(CountOf("r.Start"), 0);
    EXPECT_EQ(CountOf("r.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("go");
    auto* r = go->AddComponent<Recorder>();
    Object::DestroyImmediate(r);
    // The raw pointer is read before another frame runs and is not touched afterwards.
    EXPECT_TRUE(r->IsDestroyed());
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(CountOf("go.OnDestroy"), 1);
    Engine::Instance().RunFrame();
    EXPECT_FALSE(go->IsDestroyed());
    ScopedLogCapture log;
    // Destroying a transform on its own is refused with one logged error, since the object relies
    // on it for its whole life.
    Object::DestroyImmediate(go->transform());
    EXPECT_FALSE(go->transform()->IsDestroyed()) << "a Transform goes only with its object";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Each step toggles one flag; the journal shows which callbacks it caused.
TEST_F(LifecycleTest, EnableAndDisableFollowTheHierarchy) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent);
    auto* pr = parent->AddComponent<Recorder>();
    auto* cr = child->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries from the setup, so that the steps start from an empty
    // journal.
    journal.clear();
    struct Step {
        std::function<void()> act;
        std::vector<std::string> expected;
        bool childActiveInHierarchy;
    };
    // The steps build on each other, so their order matters. In step 2 the parent wakes but the
    // child's own flag is still off, so only "p" reports. From step 4 the child's component is
    // disabled while its object stays active, which is why steps 5 and 6 list no "c" entry. Step 8
    // enables a component that is already enabled and causes nothing.
    const std::vector<Step> steps = {
        {[&] { parent->SetActive(false); }, {"p.OnDisable", "c.OnDisable"}, false},
        {[&] { child->SetActive(false); }, {}, false},
        {[&] { parent->SetActive(true); }, {"p.OnEnable"}, false},
        {[&] { child->SetActive(true); }, {"c.OnEnable"}, true},
        {[&] { cr->SetEnabled(false); }, {"c.OnDisable"}, true},
        {[&] { parent->SetActive(false); }, {"p.OnDisable"}, false},
        {[&] { parent->SetActive(true); }, {"p.OnEnable"}, true},
        {[&] { cr->SetEnabled(true); }, {"c.OnEnable"}, true},
        {[&] { pr->SetEnabled(true); }, {}, true},
        {[&] {
             // Moved to the root, the child no longer depends on the parent's flag: it stays
             // active and gets no OnDisable when the parent goes off.
             child->SetParent(nullptr);
             parent->SetActive(false);
         },
         {"p.OnDisable"},
         true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        journal.clear();
        steps[i].act();
        EXPECT_EQ(journal, steps[i].expected) << "step " << i;
        EXPECT_EQ(child->activeInHierarchy(), steps[i].childActiveInHierarchy) << "step " << i;
    }
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectFirstBecomesActive) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    // A frame passes while the object is inactive, to show that neither Awake nor Start is
    // triggered by frames alone.
    Engine::Instance().RunFrame();
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    Engine::Instance().RunFrame();
    const std::vector<std::string> expected = {"go.Awake", "go.OnEnable", "go.Start", "go.Update"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(r->started());
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    auto* bad = GameObject::Create("bad")->AddComponent<Recorder>();
    auto* good = GameObject::Create("good")->AddComponent<Recorder>();
    // The throwing component was created first and updates first, so an update from "good" proves
    // that the loop went on past the exception.
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    ScopedLogCapture log;
    Engine::Instance().RunFrame();
    EXPECT_EQ(good->updates, 1);
    EXPECT_EQ(log.CountContaining("boom"), 1);
    // The frame flag must be cleared even though a callback threw.
    EXPECT_FALSE(Engine::Instance().InFrame());
}

// Objects created and destroyed by updates while the world iterates.
TEST_F(LifecycleTest, ChangingTheWorldDuringUpdateIsSafe) {
    // Weak references are needed because the hook runs in all three frames: from the second on,
    // Get gives nullptr and DestroyImmediate has to accept it.
    std::vector<WeakRef<GameObject>> victims;
    for (int i = 0; i < 20; ++i) {
        GameObject* v = GameObject::Create("v" + std::to_string(i));
        v->AddComponent<Recorder>();
        victims.emplace_back(v);
    }
    auto* chaos = GameObject::Create("chaos")->AddComponent<Recorder>();
    int spawned = 0;
    chaos->onUpdate = [&](Recorder&) {
        for (auto& v : victims)
            Object::DestroyImmediate(v.Get());
        // New objects are added while the Engine is still walking its components, which would
        // break a walk that relied on stable iterators.
        for (int i = 0; i < 50; ++i, ++spawned)
            GameObject::Create("n")->AddComponent<Recorder>();
    };
    // The first frame's victims updated before chaos; later frames see them gone.
    for (int i = 0; i < 3; ++i)
        Engine::Instance().RunFrame();
    // Three frames with 50 new objects each make spawned 150; with chaos itself the count is 151,
    // and all 20 victims are gone.
    EXPECT_EQ(Engine::Instance().ObjectCount(), static_cast<std::size_t>(1 + spawned));
    EXPECT_EQ(CountOf("v0.OnDestroy"), 1);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryWokenComponent) {
    GameObject::Create("a")->AddComponent<Recorder>();
    GameObject* sleeping = GameObject::Create("b");
    // Switched off before the component is added, so that component never wakes and must receive
    // no pause, resume or quit call.
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>();
    journal.clear();
    Engine::Instance().Pause(true);
    Engine::Instance().Pause(false);
    Engine::Instance().Quit();
    const std::vector<std::string> expected = {"a.Pause", "a.Resume", "a.Quit"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(Engine::Instance().IsQuitting());
}

// Never finishes by itself and counts each resumption, so a count that stands still shows that the
// routine was stopped. The counter has to outlive the routine.
Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await NextFrame{};
    }
}

TEST_F(LifecycleTest, RoutinesStopWhenTheirHostStops) {
    enum class Stop { Disable, Deactivate, DeactivateParent, Destroy };
    for (Stop how : {Stop::Disable, Stop::Deactivate, Stop::DeactivateParent, Stop::Destroy}) {
        Engine::Instance().Reset();
        GameObject* parent = GameObject::Create("p");
        auto* host = GameObject::Create("host", parent)->AddComponent<Recorder>();
        int frames = 0;
        RoutineHandle handle = host->StartCoroutine(CountFrames(&frames));
        EXPECT_EQ(frames, 1) << "the first step runs at once";
        Engine::Instance().RunFrame();
        EXPECT_TRUE(handle.IsRunning());
        switch (how) {
            case Stop::Disable:
                host->SetEnabled(false);
                break;
            case Stop::Deactivate:
                host->gameObject()->SetActive(false);
                break;
            case Stop::DeactivateParent:
                parent->SetActive(false);
                break;
            case Stop::Destroy:
                Object::Destroy(host);
                // Destroy is deferred, so a frame is needed to carry it out. The routine may still
                // step during that frame, hence stoppedAt is read only afterwards.
                Engine::Instance().RunFrame();
                break;
        }
        const int stoppedAt = frames;
        // Two more frames give a routine that was wrongly left running the chance to raise the
        // counter.
        Engine::Instance().RunFrame();
        Engine::Instance().RunFrame();
        SCOPED_TRACE(static_cast<int>(how));
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(frames, stoppedAt);
    }
}

// Runs to its first wait inside StartCoroutine, then resumes after Update in the next frame and
// once more after rendering in that same frame.
Routine NoteEachPhase() {
    co_await NextFrame{};
    journal.push_back("routine");
    co_await EndOfFrame{};
    journal.push_back("end-of-frame");
}

class Phases : public Component {
public:
    void Start() override { journal.push_back("Start"); }
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override {
        journal.push_back("LateUpdate");
        // Requested in LateUpdate but carried out last, which lets the journal show that render
        // and end-of-frame routines still run before destruction.
        Destroy(gameObject());
    }
    void OnDestroy() override { journal.push_back("OnDestroy"); }
};

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    auto* p = GameObject::Create("p")->AddComponent<Phases>();
    p->StartCoroutine(NoteEachPhase());
    Engine::Instance().SetInputHook([] { journal.push_back("input"); });
    Engine::Instance().SetRenderHook([] { journal.push_back("render"); });
    Engine::Instance().RunFrame();
    // Start comes before input is read, and a routine waiting for the next frame resumes between
    // Update and LateUpdate.
    const std::vector<std::string> expected = {"Start",      "input",  "Update",       "routine",
                                               "LateUpdate", "render", "end-of-frame", "OnDestroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    auto* host = GameObject::Create("host")->AddComponent<Recorder>();
    host->gameObject()->SetActive(false);
    int frames = 0;
    ScopedLogCapture log;
    // The refusal logs a warning and returns a handle that is not running. Not even the first step
    // is executed, so the counter stays 0.
    RoutineHandle handle = host->StartCoroutine(CountFrames(&frames));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesActiveComponentsInCreationOrder) {
    auto* first = GameObject::Create("1")->AddComponent<Other>();
    GameObject* holder = GameObject::Create("holder");
    auto* disabled = holder->AddComponent<Other>();
    disabled->SetEnabled(false);
    GameObject* asleep = GameObject::Create("asleep");
    asleep->SetActive(false);
    auto* inactive = asleep->AddComponent<Other>();
    auto* doomed = GameObject::Create("doomed")->AddComponent<Other>();
    // Sits on the oldest object but is the newest component, so its place at the end shows that
    // results follow component creation, not object order.
    auto* last = first->gameObject()->AddComponent<Other>();  // created last, on the first object
    // A pending destruction already hides the component from both searches, even the one that
    // includes inactive ones.
    Object::Destroy(doomed->gameObject());
    // The default search leaves out a disabled component on an active object as well as one on an
    // inactive object.
    EXPECT_EQ(FindObjectsOfType<Other>(), (std::vector<Other*>{first, last}));
    EXPECT_EQ(FindObjectsOfType<Other>(true),
              (std::vector<Other*>{first, disabled, inactive, last}));
    EXPECT_EQ(FindObjectOfType<Other>(), first);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, HierarchyKeepsSiblingOrderAndFindsByPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", root);
    GameObject::Create("leaf", b);
    // Moving "a" from the front to the end turns a, b, c into b, c, a; the others keep their
    // relative order.
    a->SetAsLastSibling();
    EXPECT_EQ(root->children(), (std::vector<GameObject*>{b, c, a}));
    a->SetSiblingIndex(0);
    EXPECT_EQ(root->children(), (std::vector<GameObject*>{a, b, c}));
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("b/leaf"), b->GetChild(0));
    EXPECT_EQ(root->Find("b/none"), nullptr);
    EXPECT_EQ(root->Find("leaf"), nullptr) << "a bare name looks at direct children only";
    ScopedLogCapture log;
    // The new parent is a child of root, so accepting it would close a loop and the walks along
    // parent_ would never end.
    root->SetParent(b);
    EXPECT_EQ(root->parent(), nullptr) << "a cycle is refused";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    c->SetParent(nullptr);
    EXPECT_EQ(root->childCount(), 2);
    c->transform()->SetName("renamed");
    EXPECT_EQ(c->name(), "renamed") << "a component and its object share one name";
    EXPECT_EQ(b->GetComponentInParent<Transform>(), b->transform());
    // Root, a, b and leaf each have one transform; c was moved out and no longer counts.
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 4u);
}

TEST_F(LifecycleTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    auto* other = child->AddComponent<Other>();
    // Only the child is inactive: root passes the check, and the search stops at the child unless
    // inactive objects are included.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), other);
    EXPECT_EQ(root->GetComponentsInChildren<Other>(true).size(), 1u);
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilItEnds) {
    {
        // Leaving the inner block ends the scope, and that is the moment when the held-back Awake
        // and OnEnable are delivered.
        Engine::BuildScope scope;
        GameObject::Create("x")->AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
}

}  // namespace
}  // namespace platform
