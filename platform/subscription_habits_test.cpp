// The habits that keep a listener from outliving the component that added it: a token member,
// subscribed in the component's own callbacks or before it ever woke, reset where the pair
// ends, and removing only its own handler.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace platform {
namespace {

// Longer-lived than any component of a test, as a collection or a static game event is.
Event<int>& LongLived() {
    static Event<int> event;
    return event;
}

class Grid : public Component {
public:
    int heard = 0;
    // Called by whoever builds the grid, possibly while its object is inactive.
    void Init(Event<int>& source) { changed_ = source.Subscribe(this, &Grid::OnChanged); }

private:
    void OnChanged(int) { ++heard; }
    Subscription changed_;
};

class Clicker : public Component {
public:
    WeakRef<Button> button;
    int clicks = 0;
    void OnEnable() override {
        if (Button* b = button.Get()) click_ = b->onClick().Subscribe(this, &Clicker::Click);
    }
    void OnDisable() override { click_.Reset(); }

private:
    void Click() { ++clicks; }
    Subscription click_;
};

class SubscriptionHabitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        LongLived().Clear();
    }
    void TearDown() override {
        Engine::Instance().Reset();
        LongLived().Clear();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame();
    }
};

TEST_F(SubscriptionHabitsTest, AComponentThatNeverWokeLeavesNoHandlerOnceItIsGone) {
    GameObject* screen = GameObject::Create("HiddenScreen");
    screen->SetActive(false);
    auto* grid = screen->AddComponent<Grid>();
    grid->Init(LongLived());
    LongLived().Raise(1);
    EXPECT_EQ(grid->heard, 1) << "the grid listens while it is hidden";

    Object::Destroy(screen);  // never active: it gets no OnDestroy
    Frames(3);                // its memory is freed
    EXPECT_EQ(LongLived().Count(), 0);
    LongLived().Raise(2);  // would reach freed memory with a raw (this, method) handler
}

TEST_F(SubscriptionHabitsTest, ATokenResetOnDisableIsNeverDoubledAndHearsNothingWhileOff) {
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* buttonObject = GameObject::Create("Button", root, true);
    auto* button = buttonObject->AddComponent<Button>();
    auto* clicker = root->AddComponent<Clicker>();
    clicker->button = button;
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        root->SetActive(false);
        button->onClick().Invoke();
        root->SetActive(true);
    }
    EXPECT_EQ(clicker->clicks, 0);
    button->onClick().Invoke();
    EXPECT_EQ(clicker->clicks, 1) << "enabled four times, subscribed once";
    EXPECT_EQ(button->onClick().ListenerCount(), 1);
}

TEST_F(SubscriptionHabitsTest, ResettingATokenRemovesOnlyItsOwnHandler) {
    SceneEvent<> click;
    int wired = 0;
    int other = 0;
    int mine = 0;
    click.AddPersistentListener([&] { ++wired; });
    click.AddListener([&] { ++other; });
    Subscription token = click.Subscribe([&] { ++mine; });
    token.Reset();
    click.Invoke();
    EXPECT_EQ(wired, 1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(mine, 0);

    Subscription late;
    {
        SceneEvent<> gone;
        late = gone.Subscribe([&] { ++mine; });
    }
    late.Reset();  // outliving its event is harmless
    EXPECT_EQ(mine, 0);
}

}  // namespace
}  // namespace platform
