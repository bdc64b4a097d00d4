/*
 * Checks scene loading against the Engine singleton: which objects survive a load, when a load
 * requested inside a frame takes effect, when an asynchronous one finishes, and what an unknown
 * name does. Each test starts from a reset engine with two scenes, Splash and Table, whose single
 * object carries a Marker. A Marker writes its object's name to the shared destroyed list as it
 * goes, so a test can compare that list with the objects it expected to lose.
 */
#include "platform/scene_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/weak_ref.h"

namespace platform {
namespace {

// Kept outside the components, since it is read after they are gone.
std::vector<std::string> destroyed;

class Marker : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { destroyed.push_back(name()); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        // Cleared after the reset, so names recorded while old objects are torn down don't count
        // in this test.
        destroyed.clear();
        SceneManager::Register("Splash",
                               [] { GameObject::Create("splash")->AddComponent<Marker>(); });
        SceneManager::Register("Table",
                               [] { GameObject::Create("table")->AddComponent<Marker>(); });
    }
    void TearDown() override { Engine::Instance().Reset(); }
};

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
    SceneManager::LoadScene("Splash");
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Marker>();
    GameObject* keptChild = GameObject::Create("keptChild", kept);
    Object::DontDestroyOnLoad(keptChild);  // keeps the whole tree
    GameObject* loose = GameObject::Create("loose");
    loose->AddComponent<Marker>();
    WeakRef<GameObject> weakKept(kept), weakChild(keptChild), weakLoose(loose);

    SceneManager::LoadScene("Table");
    Engine::Instance().RunFrame();
    EXPECT_TRUE(weakKept);
    EXPECT_TRUE(weakChild);
    EXPECT_FALSE(weakLoose);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"splash", "loose"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Table");
    // The three are kept, keptChild and the new table. keptChild has no Marker, so only its
    // WeakRef and this count can show that it survived.
    EXPECT_EQ(Engine::Instance().ObjectCount(), 3u);
}

TEST_F(SceneManagerTest, LoadDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Splash");
    Engine::Instance().RunFrame();
    auto* splash = FindObjectOfType<Marker>();
    bool stillThere = false;
    splash->onUpdate = [&] {
        SceneManager::LoadScene("Table");
        // Read right after the request: the load has only been noted, so the old scene's name must
        // still be active.
        stillThere = SceneManager::ActiveSceneName() == "Splash";
    };
    Engine::Instance().RunFrame();
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Table");
    EXPECT_EQ(destroyed, (std::vector<std::string>{"splash"}));
}

TEST_F(SceneManagerTest, AsyncLoadIsDoneOnALaterFrame) {
    struct Case {
        bool requestInsideFrame;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.requestInsideFrame);
        Engine::Instance().Reset();
        SceneManager::Register("Table", [] { GameObject::Create("table"); });
        std::shared_ptr<AsyncOperation> op;
        int completions = 0;
        auto request = [&] {
            op = SceneManager::LoadSceneAsync("Table");
            op->completed.Add([&](AsyncOperation& done) {
                EXPECT_TRUE(done.isDone());
                ++completions;
            });
        };
        if (c.requestInsideFrame) {
            Engine::Instance().SetInputHook([&] {
                // The hook stays set for the second RunFrame; without this check it could replace
                // op with a new, unfinished request.
                if (!op) request();
            });
            Engine::Instance().RunFrame();
        } else {
            request();
        }
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(SceneManager::ActiveSceneName(), "");
        Engine::Instance().RunFrame();
        EXPECT_TRUE(op->isDone());
        EXPECT_FLOAT_EQ(op->progress(), 1.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Table");
        int late = 0;
        op->AddCompleted([&](AsyncOperation&) { ++late; });
        EXPECT_EQ(late, 1) << "a listener added after the end is called at once";
    }
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedNotLoaded) {
    ScopedLogCapture log;
    EXPECT_FALSE(SceneManager::IsRegistered("Nowhere"));
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // One error from each load call; IsRegistered only answers and logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
}

}  // namespace
}  // namespace platform
