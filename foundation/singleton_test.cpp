/*
 * Exercises the singleton lookup and wake-up rules against a running engine, using small probe
 * types. The tests cover creation on demand, repair of several instances, copies from a reloaded
 * scene, the state after a local clear, and quitting. Captured log lines show which path a lookup
 * took, since a stored instance is returned silently. The shared flags affect every singleton
 * type, so they are reset before and after each test.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/i_local_singleton.h"
#include "foundation/local_singletons_remover.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_manager.h"

namespace foundation::singleton_test {

using platform::Engine;
using platform::GameObject;
using platform::LogLevel;
using platform::ScopedLogCapture;

// Counts its creation steps, which tells the component that became the instance (1) from a
// duplicate (0).
struct Probe : Singleton<Probe> {
    int becameInstance = 0;

protected:
    void OnBecameInstance() override { ++becameInstance; }
};

// The ILocalSingleton base marks it as one that LocalSingletonsRemover clears.
struct LocalProbe : Singleton<LocalProbe>, ILocalSingleton {};

// No test places one in a scene, so a lookup either creates it or returns null.
struct Absent : Singleton<Absent> {};

// Must equal the demangled, namespace-qualified name that TypeName() puts in log lines and object
// names.
const std::string kProbe = "foundation::singleton_test::Probe";

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonBase::ResetFlags(); }
    void TearDown() override {
        Engine::Instance().Reset();
        // The flags go last, so nothing that happens during the engine reset can leave them
        // changed.
        SingletonBase::ResetFlags();
    }

    // A component whose object is not yet awake when it returns (for setting scene data first).
    template <class T>
    static T* AddAsleep(const std::string& name, bool persistent) {
        GameObject* object = GameObject::Create(name);
        // Deactivating before AddComponent holds Awake back. The persistent flag has to be set by
        // then, because WakeUp copies it into the shared Persistent flag.
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        component->SetPersistent(persistent);
        return component;
    }
};

TEST_F(SingletonTest, CreatesOnFirstLookupAndLogsOnce) {
    ScopedLogCapture capture;
    Probe* first = Probe::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(Singleton)" + kProbe);
    EXPECT_EQ(first->becameInstance, 1);  // woke at once, as the instance
    EXPECT_TRUE(first->gameObject()->keptAcrossLoads());
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(Probe::Instance(), first);
    // Three lookups, one line: only the first had to create; the other two used the stored
    // reference.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.CountText("[Singleton<" + kProbe +
                                ">] An instance is needed in the scene and no existing instances "
                                "were found, so a new instance will be created."),
              1);
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

TEST_F(SingletonTest, SeveralInstancesKeepTheFirst) {
    Probe* found[3] = {};
    ScopedLogCapture capture;
    Probe* chosen = nullptr;
    {
        // While a scene is built no Awake has run yet, so a lookup sees all three.
        Engine::BuildScope build;
        for (int i = 0; i < 3; ++i) {
            found[i] = GameObject::Create("probe" + std::to_string(i))->AddComponent<Probe>();
        }
        // The lookup keeps the first and marks the other two for destruction. When the scope ends
        // and they wake, WakeUp sees they are being destroyed and returns early, which spares
        // their objects.
        chosen = Probe::Instance();
    }
    EXPECT_EQ(chosen, found[0]);
    EXPECT_EQ(
        capture.CountText("[Singleton<" + kProbe +
                          ">] There should never be more than one Singleton of type " + kProbe +
                          " in the scene, but 3 were found. The first instance found will "
                          "be used, and all others will be destroyed."),
        1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    // Destruction is pending until a frame runs, so the destroyed state is checked after it.
    Engine::Instance().RunFrame();
    EXPECT_FALSE(found[0]->IsDestroyed());
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(found[i]->IsDestroyed());
        EXPECT_FALSE(found[i]->gameObject()->IsDestroyed());  // the component, not the object
    }
    EXPECT_EQ(Probe::Instance(), found[0]);
    EXPECT_EQ(Probe::Instance(), found[0]);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST_F(SingletonTest, CopyArrivingWithReloadedSceneDestroysItself) {
    std::vector<Probe*> built;
    // The builder runs on each load and records its probe, so both generations can be compared.
    platform::SceneManager::Register("Table", [&built] {
        built.push_back(GameObject::Create("probe")->AddComponent<Probe>());
        GameObject::Create("scenery");
    });
    platform::SceneManager::LoadScene("Table");
    ASSERT_EQ(built.size(), 1u);
    Probe* kept = built[0];
    EXPECT_EQ(Probe::Instance(), kept);

    // The first probe survives the load because waking marked it as kept. The new copy finds
    // another live instance in WakeUp and destroys its whole object.
    platform::SceneManager::LoadScene("Table");
    Engine::Instance().RunFrame();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_TRUE(built[1]->IsDestroyed());
    EXPECT_TRUE(built[1]->gameObject()->IsDestroyed());  // its whole object
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(Probe::Instance(), kept);
    EXPECT_EQ(kept->becameInstance, 1);
    EXPECT_EQ(built[1]->becameInstance, 0);  // a duplicate runs none of its creation steps
    EXPECT_EQ(platform::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SingletonTest, AfterLocalClearLookupCreatesNothing) {
    LocalProbe* local = AddAsleep<LocalProbe>("local", false);
    local->gameObject()->SetActive(true);
    // Also made non-persistent: the last singleton to wake sets the shared flag, and a persistent
    // remover would send later lookups down the normal, creating path.
    LocalSingletonsRemover* remover = AddAsleep<LocalSingletonsRemover>("remover", false);
    remover->gameObject()->SetActive(true);
    EXPECT_EQ(LocalProbe::Instance(), local);
    ASSERT_FALSE(SingletonBase::Persistent);

    remover->Clear();
    EXPECT_TRUE(SingletonBase::QuittingLocal);
    // Taken after the clear, so any object created by the lookups below would show as a
    // difference.
    const std::size_t objects = Engine::Instance().ObjectCount();
    {
        ScopedLogCapture capture;
        EXPECT_EQ(LocalProbe::Instance(), nullptr);  // being destroyed: not found
        EXPECT_EQ(Absent::Instance(), nullptr);      // and nothing is created
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
        EXPECT_EQ(capture.CountContaining(
                      ">] Instance will not be returned because the application is quitting."),
                  2);
    }
    EXPECT_EQ(Engine::Instance().ObjectCount(), objects);
    // This lookup still takes the restricted path, which returns an existing object found by
    // scanning the scenes.
    EXPECT_EQ(LocalSingletonsRemover::Instance(), remover);  // not scene-local: kept

    // What is in the scene is still returned.
    LocalProbe* next = nullptr;
    {
        // Inside the scope the new probe has not woken, so QuittingLocal is still set and the scan
        // has to find it. The lookup stores it as the instance, so on waking it meets itself
        // rather than a rival.
        Engine::BuildScope build;
        next = GameObject::Create("next")->AddComponent<LocalProbe>();
        EXPECT_EQ(LocalProbe::Instance(), next);
    }
    // The new scene's singleton woke and cleared the flag: lookups are normal again.
    EXPECT_FALSE(SingletonBase::QuittingLocal);
    Engine::Instance().RunFrame();
    EXPECT_TRUE(local->IsDestroyed());
    EXPECT_TRUE(local->gameObject()->IsDestroyed());
    EXPECT_EQ(LocalProbe::Instance(), next);
}

TEST_F(SingletonTest, PersistentFlagKeepsNormalLookupAfterLocalClear) {
    LocalSingletonsRemover::Instance()->Clear();  // the created remover is persistent
    EXPECT_TRUE(SingletonBase::QuittingLocal);
    EXPECT_TRUE(SingletonBase::Persistent);
    ScopedLogCapture capture;
    // The restricted path needs QuittingLocal set and Persistent clear. With Persistent true, the
    // lookup creates the object as usual, without a warning.
    EXPECT_NE(Absent::Instance(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

TEST_F(SingletonTest, NothingIsReturnedWhileQuitting) {
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    // The live probe receives the quit call, which sets all three flags.
    Engine::Instance().Quit();
    EXPECT_TRUE(SingletonBase::Quitting);
    EXPECT_TRUE(SingletonBase::QuittingLocal);
    EXPECT_TRUE(SingletonBase::Persistent);
    ScopedLogCapture capture;
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(Absent::Instance(), nullptr);
    // Each refused lookup warns under its own type name, so the Absent lookup does not add to this
    // count.
    EXPECT_EQ(capture.CountText("[Singleton<" + kProbe +
                                ">] Instance will not be returned because the application is "
                                "quitting."),
              1);
}

}  // namespace foundation::singleton_test
