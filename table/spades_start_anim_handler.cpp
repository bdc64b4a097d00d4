/*
 * Plays the team intro as a chain of awaited routines. AnimateTeams hides the plates, panels,
 * extra objects and name buttons, then runs AnimateTeam for one team after the other, so the
 * passes never overlap. Each pass lends the seats' name buttons to the panel and must give them
 * back before the panel shrinks. At the end EnableObjectsAnim is started without being awaited, so
 * the caller goes on while the extra objects still pop in.
 */
#include "table/spades_start_anim_handler.h"

#include <memory>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/player.h"
#include "engine/team.h"
#include "foundation/haptic_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "table/features/tutorial_manager.h"

namespace table {

namespace {

constexpr float kLargeScale = 1.8f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kObjectShakeSeconds = 0.3f;

// Scene references may be unset, so both overloads skip null; the panels go through the Transform
// one.
void SetActive(platform::GameObject* go, bool active) {
    if (go != nullptr) go->SetActive(active);
}

void SetActive(platform::Transform* t, bool active) {
    if (t != nullptr) t->gameObject()->SetActive(active);
}

// The wobble of a plate or a popped-in object.
platform::TweenPtr Shake(platform::Transform* t, float duration) {
    return platform::DOShakeScale(t, duration, glm::vec3(0.0f, 0.2f, 0.0f), 2, 10.0f, true);
}

void PlayMediumHaptic() {
    if (auto* haptics = foundation::HapticManager::Instance())
        haptics->Play(foundation::HapticManager::HapticTypes::MediumImpact);
}

}  // namespace

// The players and teams are taken by value because the routine is suspended and resumed long after
// the call.
platform::Routine SpadesStartAnimHandler::AnimateTeams(engine::AnimationValue timing,
                                                       std::array<engine::Player*, 4> players,
                                                       std::vector<engine::Team*> teams) {
    for (platform::GameObject* go : toEnableOnAnimEnd)
        SetActive(go, false);
    SetActive(usScoreObj, false);
    SetActive(themScoreObj, false);
    SetActive(blueTeamPanel, false);
    SetActive(redTeamPanel, false);
    co_await platform::EndOfFrame{};

    // The name buttons stay hidden until their own team's pass brings them in.
    for (engine::Player* seat : players) {
        if (seat != nullptr && seat->editNameButton != nullptr)
            seat->editNameButton->gameObject()->SetActive(false);
    }

    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (teams[i] == nullptr) continue;
        // The colour follows the position in the list: with a null first entry, the second team
        // still gets the red panel.
        co_await AnimateTeam(timing, teams[i], i == 0);
    }

    for (platform::GameObject* go : toEnableOnAnimEnd)
        SetActive(go, true);
    if (isActiveAndEnabled()) StartCoroutine(EnableObjectsAnim());
    SetActive(blueObjectText, false);
    SetActive(redObjectText, false);
}

platform::Routine SpadesStartAnimHandler::AnimateTeam(engine::AnimationValue timing,
                                                      engine::Team* team, bool first) {
    const float m = animationSpeedMultiplier;
    platform::RectTransform* panel = first ? blueTeamPanel : redTeamPanel;
    platform::GameObject* label = first ? blueObjectText : redObjectText;
    if (panel == nullptr) {
        // Without its panel the team still gets its name buttons back.
        if (!warnedMissingPanel_) {
            // The intro runs before each hand, so the warning is logged once per handler instead
            // of each time.
            warnedMissingPanel_ = true;
            platform::Log::Warning("[SpadesStartAnimHandler] a team panel is missing");
        }
        for (engine::Player* seat : team->Players()) {
            if (seat != nullptr && seat->editNameButton != nullptr)
                seat->editNameButton->gameObject()->SetActive(true);
        }
        co_return;
    }

    SetActive(label, true);
    panel->gameObject()->SetActive(true);
    // Must be read before the panel is moved to the middle below; both ways back end at this world
    // position.
    const glm::vec3 ogPos = panel->position();
    // The tutorial's way back leaves the panel at scale 0, so each pass starts from full size.
    panel->SetLocalScale(glm::vec3(1.0f));

    platform::SequencePtr popIn = platform::MakeSequence();
    // The three steps take 0.2 + 0.15 + 0.1 = 0.45 s times the multiplier; the pause after them is
    // not scaled.
    popIn->Append(
        platform::DOScale(panel, kLargeScale, 0.2f * m)->SetEase(platform::Ease::OutBack));
    popIn->Append(platform::DOScale(panel, 1.65f, 0.15f * m));
    popIn->Append(
        platform::DOScale(panel, kLargeScale, 0.1f * m)->SetEase(platform::Ease::OutBack));
    // In the middle before it starts to grow.
    if (panelPos != nullptr) panel->SetPosition(panelPos->position());
    popIn->AppendInterval(kPauseSeconds);

    const std::vector<engine::Player*> seats = team->Players();
    // The index counts skipped seats too, so a second seat starts from the right even when the
    // first has no button.
    for (std::size_t j = 0; j < seats.size(); ++j) {
        engine::Player* seat = seats[j];
        if (seat == nullptr || seat->editNameButton == nullptr) continue;
        platform::Transform* button = seat->editNameButton->transform();
        // Saved before the button changes parent, since its parent, order and local place are all
        // lost by that.
        seat->_editButtonOgTransform = {button->parent(), button->GetSiblingIndex(),
                                        button->localPosition()};
        // Rides on the panel, at the size it has at home once the panel is large.
        button->SetParent(panel, true);
        // The panel is still at scale 1 here. A button of scale 1 becomes 0.556, and on the panel
        // at 1.8 it shows at 1 again.
        button->SetLocalScale(button->localScale() / kLargeScale);
        platform::Transform* from = j == 0 ? playerLeftPos : playerRightPos;
        // Without a marker the flight starts where the button already is.
        const glm::vec3 start = from != nullptr ? from->position() : button->position();
        // The flights start together with the pause.
        if (platform::TweenPtr flight =
                seat->FadeInEditNameButton(glm::vec3(start.x, start.y, 0.0f), timing)) {
            popIn->Join(flight);
        }
    }
    co_await popIn;

    for (engine::Player* seat : seats) {
        if (seat == nullptr || seat->editNameButton == nullptr) continue;
        const engine::EditButtonOgTransform& home = seat->_editButtonOgTransform;
        platform::Transform* button = seat->editNameButton->transform();
        // Keeping the world size here is what restores the button's scale, as no scale is saved:
        // 0.556 on a panel at 1.8 becomes 1 at home. The pop-in must therefore end at kLargeScale,
        // and this must come before the way back.
        button->SetParent(home.Parent, true);
        // A negative index means no order to restore.
        if (home.SiblingIndex >= 0) button->SetSiblingIndex(home.SiblingIndex);
        button->SetLocalPosition(home.LocalPosition);
    }

    // One vibration per pass, when the panel is back at its place.
    auto isHapticPlayed = std::make_shared<bool>(false);
    // The plate picture and score display follow the team's side, while the panel follows its
    // order in the list.
    const bool us = team->Side == engine::Team::SideType::Us;
    auto* image = panel->gameObject()->GetComponent<platform::Image>();
    auto turnIntoPlate = [this, image, us] {
        if (image != nullptr) image->SetSprite(us ? usReplacement : themReplacemet);
        SetActive(us ? usScoreObj : themScoreObj, true);
    };

    platform::SequencePtr back = platform::MakeSequence();
    if (TutorialManager::IsTutorialDealFinished()) {
        back->Append(platform::DOScale(panel, 1.0f, 0.5f * m));
        back->Join(platform::DOMove(panel, ogPos, 0.5f * m)
                       ->SetEase(platform::Ease::InBack)
                       ->OnUpdate([panel, ogPos, isHapticPlayed] {
                           // Compares squared lengths: 1e-10 stands for a distance of 1e-5. The
                           // panel sets out from the middle, so this is met only on arrival.
                           const glm::vec3 d = panel->position() - ogPos;
                           if (*isHapticPlayed || glm::dot(d, d) >= 1e-10f) return;
                           *isHapticPlayed = true;
                           PlayMediumHaptic();
                       })
                       ->OnComplete(turnIntoPlate));
    } else {
        // The tutorial hand: the panel shrinks away and snaps back to its place unseen.
        back->Append(platform::DOScale(panel, 0.0f, 0.5f * m)
                         ->SetEase(platform::Ease::InBack)
                         ->OnComplete(turnIntoPlate));
        // A move of zero length in time, appended after the shrink, so the jump happens at scale
        // 0.
        back->Append(platform::DOMove(panel, ogPos, 0.0f)
                         ->SetEase(platform::Ease::InBack)
                         ->OnUpdate([panel, ogPos, isHapticPlayed] {
                             if (*isHapticPlayed || glm::distance(panel->position(), ogPos) >= 0.1f)
                                 return;
                             *isHapticPlayed = true;
                             PlayMediumHaptic();
                         }));
    }
    // The wobble follows turnIntoPlate, so the panel already carries the plate picture and the
    // score display is on.
    back->Append(Shake(panel, 0.2f * m));
    co_await back;
    // The score plate draws its own body: a panel left under it would show empty wherever the
    // plate moves away or shrinks (the deal, the bidding). It keeps its caption to its last
    // wobble and leaves with it.
    SetActive(label, false);
    panel->gameObject()->SetActive(false);

    for (engine::Player* seat : seats) {
        if (seat != nullptr) seat->ShowTeamName(false);
    }
}

platform::Routine SpadesStartAnimHandler::EnableObjectsAnim() {
    const float m = animationSpeedMultiplier;
    for (platform::GameObject* go : toEnableOnAnimEnd) {
        if (go == nullptr) continue;
        platform::Transform* t = go->transform();
        // Starts from nothing so that the objects, already active again, grow into view.
        t->SetLocalScale(glm::vec3(0.0f));
        // Each object wobbles once it is full size, for a fixed time that the multiplier does not
        // change.
        platform::DOScale(t, 1.0f, 0.2f * m)->SetEase(platform::Ease::OutBack)->OnComplete([t] {
            Shake(t, kObjectShakeSeconds);
        });
    }
    // Waits for the growth only; the wobbles may still run when the pictures change. A finished
    // pass has switched its panel off, so the swap is not seen, and the next intro opens with
    // these pictures. They go by panel, not by side.
    co_await platform::WaitForSeconds{0.2f * m};
    if (blueTeamPanel != nullptr) {
        if (auto* image = blueTeamPanel->gameObject()->GetComponent<platform::Image>())
            image->SetSprite(usSprite);
    }
    if (redTeamPanel != nullptr) {
        if (auto* image = redTeamPanel->gameObject()->GetComponent<platform::Image>())
            image->SetSprite(themSprite);
    }
}

}  // namespace table
