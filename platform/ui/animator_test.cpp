/*
 * Checks that a started clip raises its end event once, whichever way it ends: played out,
 * interrupted, killed, destroyed or skipped. The fixture gives a panel two clips that write to one
 * log, when their builder runs and when their end is raised, so a test can compare the exact order
 * of starts and ends. Frames advances time by a sixtieth of a second per step, so the half-second
 * fades need about 30 steps.
 */
#include "platform/ui/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"
#include "platform/ui/canvas_group.h"

namespace platform {
namespace {

// A panel fading in (show, "Enable" true) and out (hide) over half a second, as dialogs do.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        panel = GameObject::Create("panel", nullptr, true);
        group = panel->AddComponent<CanvasGroup>();
        group->SetAlpha(0.0f);
        animator = panel->AddComponent<Animator>();
        animator->SetBoolClips("Enable", Fade("show", 1.0f), Fade("hide", 0.0f));
        animator->GetClip("Enable", true).onEnd.AddPersistentListener([this] {
            log.push_back("show end");
        });
        animator->GetClip("Enable", false).onEnd.AddPersistentListener([this] {
            log.push_back("hide end");
        });
    }
    void TearDown() override { Engine::Instance().Reset(); }

    // The log line is written when the returned builder runs, not when Fade is called, so it marks
    // the moment a clip starts.
    Animator::ClipBuilder Fade(std::string name, float to) {
        return [this, name, to](GameObject* target) {
            log.push_back(name + " start");
            CanvasGroup* cg = target->GetComponent<CanvasGroup>();
            SequencePtr s = MakeSequence();
            // The tween is given only its target value; it reads its start through the getter,
            // which lets a hide continue from a half-finished show.
            s->Append(
                DOTo([cg] { return cg->alpha(); }, [cg](float a) { cg->SetAlpha(a); }, to, 0.5f));
            return s;
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }

    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(AnimatorTest, ClipPlaysOutAndEndsOnce) {
    animator->SetBool("Enable", true);
    EXPECT_TRUE(animator->GetBool("Enable"));
    EXPECT_TRUE(animator->IsPlaying("Enable"));
    // 20 frames are about 0.33 s, short of the 0.5 s fade; the next 20 bring it to about 0.67 s,
    // past the end.
    Frames(20);
    EXPECT_EQ(log, (Log{"show start"}));
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(animator->IsPlaying("Enable"));
    animator->SetBool("Enable", true);  // no change: nothing plays
    Frames(40);
    EXPECT_EQ(log, (Log{"show start", "show end"}));
}

TEST_F(AnimatorTest, InterruptedClipEndsBeforeTheOppositeStarts) {
    animator->SetBool("Enable", true);
    Frames(10);
    // After 10 frames the show is about a third through. The log is compared with no frame in
    // between, so the end and the new start must both happen inside this call.
    animator->SetBool("Enable", false);
    EXPECT_EQ(log, (Log{"show start", "show end", "hide start"}));
    EXPECT_GT(group->alpha(), 0.0f);  // the hide starts from where the show stopped
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(40);
    EXPECT_EQ(log, (Log{"show start", "show end", "hide start", "hide end"}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(AnimatorTest, KilledOrDestroyedClipsStillEnd) {
    animator->SetBool("Enable", true);
    TweenManager::Instance().KillAll();
    EXPECT_EQ(log, (Log{"show start", "show end"}));

    animator->SetBool("Enable", false);
    Object::Destroy(panel);
    Frames(2);
    EXPECT_EQ(log, (Log{"show start", "show end", "hide start", "hide end"}));
}

TEST_F(AnimatorTest, InactiveAnimatorJumpsToTheEnd) {
    panel->SetActive(false);
    animator->SetBool("Enable", true);
    EXPECT_EQ(log, (Log{"show start", "show end"}));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    panel->SetActive(true);
    animator->SetBool("Enable", false);
    // 5 frames are about 0.08 s, so the hide is still running when the panel is switched off.
    Frames(5);
    panel->SetActive(false);  // switched off mid-hide: ends hidden
    EXPECT_EQ(log.back(), "hide end");
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(AnimatorTest, EndListenerMayChangeTheValueAgain) {
    // A panel whose show must not be cut short: when interrupted, it asks to be shown again.
    animator->GetClip("Enable", true).onEnd.AddListener([this] {
        animator->SetBool("Enable", true);
    });
    animator->SetBool("Enable", true);
    // Ending the show runs the listener, which sets the value back to true before the hide is
    // built. When the second show plays out, the listener sets a value that is already true, so
    // there is no endless loop.
    animator->SetBool("Enable", false);  // the hide asked for here never starts
    EXPECT_TRUE(animator->GetBool("Enable"));
    Frames(40);
    EXPECT_EQ(log, (Log{"show start", "show end", "show start", "show end"}));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // A parameter with an empty clip ends at once.
    std::vector<bool> ends;
    animator->GetClip("Nudge", true).onEnd.AddListener([&] { ends.push_back(true); });
    animator->SetBool("Nudge", true);
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace platform
