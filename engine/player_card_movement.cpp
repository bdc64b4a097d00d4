// The seat's card flights: deal, restore, flips, play and the sweep to the discard pile, and
// the rename button's two little animations.
#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/card.h"
#include "engine/card_view_settings.h"
#include "engine/hand.h"
#include "engine/player.h"
#include "engine/playing_card_area_handler.h"
#include "engine/table_feedback.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"

namespace engine {

namespace {

// Angle in degrees between two orientations.
float AngleBetween(glm::quat a, glm::quat b) {
    // A quaternion and its negative describe the same orientation, so the sign of the dot product
    // is dropped and the angle stays between 0 and 180 degrees. Rounding can lift the product of
    // two equal orientations just above 1, where acos has no value, hence the cap. A product of
    // 0.7071 gives 2 * 45 = 90 degrees, the limit the face checks below use.
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.0f * std::acos(std::fmin(d, 1.0f)));
}

void Reparent(Card* c, platform::Transform* to) {
    c->gameObject()->SetParent(to->gameObject(), true);
}

// A random direction in the table's plane.
glm::vec3 RandomUnitVector() {
    const float angle = platform::Random::Range(0.0f, 6.2831853f);
    return {std::cos(angle), std::sin(angle), 0.0f};
}

}  // namespace

// Builds one card's flight into the hand. The card changes parent while the sequence is being
// built, not when it plays. Without a card or a hand the result is an empty sequence, not null.
// The spin runs from 0.01 s to 0.16 s, which is when the move begins.
platform::SequencePtr Player::PickUpCardsTween(Card* card, AnimationValue timing, bool showFace,
                                               std::function<void()> onStart) {
    platform::SequencePtr s = platform::MakeSequence();
    if (card == nullptr || hand == nullptr) return s;
    platform::Transform* ct = card->transform();
    Reparent(card, hand->transform());

    s->Insert(0.01f, platform::DOLocalRotate(ct, glm::vec3(0.0f, 0.0f, -30.0f), 0.15f,
                                             platform::RotateMode::LocalAxisAdd)
                         ->SetEase(platform::Ease::Linear));

    // The slot is in the hand's local space, so the card must already be a child of the hand. Its
    // own depth is kept, and the move changes only x and y.
    glm::vec3 slot = hand->GetCardPosInByIndex(card, true);
    slot.z = ct->localPosition().z;
    platform::TweenPtr move =
        platform::DOLocalMove(ct, slot, timing.CurrentDuration)->SetEase(timing.ease);
    // Fires when the move starts, 0.16 s into the sequence, and not at the sequence's own start.
    if (onStart) move->OnStart(onStart);
    if (showFace) {
        // The face-up turn is a separate tween started by the move's end, so the returned sequence
        // doesn't include it. With a timing of 0.4 s the sequence ends at 0.56 s and the turn
        // about 0.35 s later. Code that waits for the sequence can't count on the face being
        // visible yet.
        move->OnComplete([card, ct] {
            const glm::vec3 e = ct->localEulerAngles();
            const glm::quat end = platform::Transform::EulerToQuat({e.x, 0.0f, e.z});
            // Held through a shared pointer so that copies of the callback share one flag and the
            // face is switched on once per turn.
            auto shown = std::make_shared<bool>(false);
            platform::TweenPtr turn = platform::DOLocalRotate(ct, {e.x, 0.0f, e.z}, 0.35f);
            // The face appears when the card stands edge-on, halfway through the turn.
            turn->OnUpdate([card, ct, end, shown] {
                if (*shown || AngleBetween(ct->localRotation(), end) >= 90.0f) return;
                *shown = true;
                card->ShowFace(true);
            });
        });
    }
    s->Insert(0.16f, move);

    const glm::vec3 handAngles = hand->transform()->eulerAngles();
    s->Insert(0.0f,
              platform::DORotate(ct, {handAngles.x, 180.0f, handAngles.z}, timing.CurrentDuration)
                  ->SetEase(timing.ease));
    return s;
}

// The form without animation: each card takes its slot, turn and face at once, with no sequence to
// wait for. A yaw of 0 goes with a visible face and 180 with a hidden one. Null cards are skipped.
void Player::PickUpCardsTween(const std::vector<Card*>& cards, bool showFace) {
    if (hand == nullptr) return;
    const glm::vec3 handAngles = hand->transform()->eulerAngles();
    for (Card* card : cards) {
        if (card == nullptr) continue;
        platform::Transform* ct = card->transform();
        Reparent(card, hand->transform());
        glm::vec3 slot = hand->GetCardPosInByIndex(card, true);
        slot.z = ct->localPosition().z;
        ct->SetLocalPosition(slot);
        ct->SetEulerAngles({handAngles.x, showFace ? 0.0f : 180.0f, handAngles.z});
        card->ShowFace(showFace);
    }
}

// The sound plays for every seat, but only South's cards are turned. The routine ends when the
// last turn has been started, which is before that turn is finished.
platform::Routine Player::ShowCards(AnimationValue timing) {
    (void)timing;
    foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::ShowCards);
    if (position != PlayerPosition::South) co_return;
    platform::Routine flip = FlipShowCards();
    co_await std::move(flip);
}

platform::Routine Player::FlipShowCards() {
    if (hand == nullptr) co_return;
    // A copy, because the routine is suspended between cards and the hand's own list may change
    // meanwhile. For the same reason each card is tested for destruction when its turn comes.
    const std::vector<Card*> cards = hand->Cards;
    for (Card* c : cards) {
        if (c == nullptr || c->IsDestroyed()) continue;
        const float angle = hand->GetCardRotationAngle(c, false);
        // The card starts edge-on, so switching the face on is not seen as a jump. The fan tilt
        // goes on the separate rotate root, because the tween below brings the card's own rotation
        // to zero and would wipe it out.
        c->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        if (hand->IsFanFormation() && c->rotateRoot != nullptr)
            c->rotateRoot->SetLocalEulerAngles({0.0f, 0.0f, angle});
        c->ShowFace(true);
        const AnimationValue flip =
            CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::FlipCards);
        // This tween is not awaited. The next card starts one frame later, so the turns overlap
        // and run across the hand like a wave.
        platform::DOLocalRotate(c->transform(), glm::vec3(0.0f), flip.CurrentDuration)
            ->SetEase(flip.ease);
        co_await platform::NextFrame{};
    }
}

platform::Routine Player::FlipHideCards() {
    if (hand == nullptr) co_return;
    const std::vector<Card*> cards = hand->Cards;
    for (Card* c : cards) {
        if (c == nullptr || c->IsDestroyed()) continue;
        if (hand->IsFanFormation() && c->rotateRoot != nullptr) {
            // The tilt is mirrored when the card is seen from behind.
            glm::vec3 e = c->rotateRoot->localEulerAngles();
            e.z = -e.z;
            c->rotateRoot->SetLocalEulerAngles(e);
        }
        // The turn starts from the face-on pose, whatever angle an earlier turn left behind.
        c->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const AnimationValue flip =
            CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::FlipCards);
        platform::DOLocalRotate(c->transform(), {0.0f, 180.0f, 0.0f}, flip.CurrentDuration)
            ->SetEase(flip.ease);
        co_await platform::NextFrame{};
        // The card may have been destroyed during the frame's wait, so the test at the top of the
        // loop is no longer enough.
        if (!c->IsDestroyed()) c->ShowFace(false);
    }
}

// Finishes when the flight has ended, so a caller that awaits it knows the card has landed.
// Without a card or a play point it ends at once and nothing moves.
platform::Routine Player::PlayCard(Card* c, AnimationValue timing) {
    if (c == nullptr || playPoint == nullptr) co_return;
    platform::SequencePtr s = MoveCardTween(c, playPoint->transform(), timing);
    co_await s;
}

platform::SequencePtr Player::MoveCardTween(Card* c, platform::Transform* target,
                                            AnimationValue timing) {
    platform::SequencePtr s = platform::MakeSequence();
    if (c == nullptr || target == nullptr) return s;
    platform::Transform* ct = c->transform();
    // The landing position comes from the target but the orientation comes from the play point.
    // The target supplies both only when the seat has no play point.
    platform::Transform* area = playPoint != nullptr ? playPoint->transform() : target;
    Reparent(c, target);
    // The card keeps its yaw and takes the area's tilt before the flight, which leaves mainly the
    // flip to animate. With an unrotated area, a face-down card at 180 degrees closes in on 0 and
    // passes 90 halfway round, where the face appears. A card that is already face up is below 90
    // from the first update.
    ct->SetLocalEulerAngles({0.0f, ct->localEulerAngles().y, area->localEulerAngles().z});
    const glm::quat end = area->rotation();
    s->Append(
        platform::DOMove(ct, target->position(), timing.CurrentDuration)->SetEase(timing.ease));
    auto shown = std::make_shared<bool>(false);
    s->Join(platform::DORotateQuaternion(ct, end, timing.CurrentDuration)
                ->SetEase(timing.ease)
                ->OnUpdate([c, ct, end, shown] {
                    // A face-down card shows its face once it stands edge-on.
                    if (*shown || AngleBetween(ct->rotation(), end) >= 90.0f) return;
                    *shown = true;
                    c->ShowFace(true);
                }));
    return s;
}

// Adds two phases to the caller's sequence: a short burst in which the cards scatter and grow,
// then the flight to the pile. A null sequence means the callback is not called. Without a pile
// the callback is still attached, so whatever waits for it goes on.
void Player::MoveCardsToDiscardPile(const std::vector<Card*>& cards, platform::SequencePtr s,
                                    std::function<void()> callback) {
    if (!s) return;
    if (discardPile == nullptr) {
        if (callback) s->OnComplete(std::move(callback));
        return;
    }
    const AnimationValue in =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::ScaleInMoveToDiscardPileTime);
    const AnimationValue out =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::MoveOutDiscardPileTime);
    const float a = in.CurrentDuration;
    // Read before anything is inserted, so the sweep follows what the sequence already holds. If
    // that is 0.5 s and the burst takes 0.1 s, the flight begins at 0.6 s.
    const float start = s->Duration(false);
    glm::vec3 target = discardPile->position();
    for (Card* c : cards) {
        if (c == nullptr) continue;
        platform::Transform* ct = c->transform();
        Reparent(c, discardPile);
        if (a != 0.0f) {
            // The hand's depth replaces the pile's only when the burst runs. With a burst time of
            // 0 the cards land at the pile's own z.
            if (hand != nullptr) target.z = hand->transform()->localPosition().z;
            s->Insert(start, platform::DOMove(ct, ct->position() + RandomUnitVector() * 80.0f, a)
                                 ->SetEase(in.ease));
            s->Insert(start,
                      platform::DOScale(ct, glm::vec3(1.12f, 1.12f, 1.0f), a)->SetEase(in.ease));
        }
    }
    // Gives the sequence some length even when there is no card to move. It doesn't delay the
    // flight, which is inserted at a fixed time.
    s->AppendInterval(0.01f);
    const glm::quat areaRotation =
        playPoint != nullptr ? playPoint->transform()->rotation() : glm::quat(1, 0, 0, 0);
    float d = out.CurrentDuration;
    for (Card* c : cards) {
        if (c == nullptr) continue;
        platform::Transform* ct = c->transform();
        // Later cards take a little longer, so the trick lands as a stream.
        d += d * platform::Random::Range(0.05f, 0.1f);
        s->Insert(start + a, platform::DOMove(ct, target, d)->SetEase(out.ease));
        s->Insert(start + a, platform::DORotateQuaternion(ct, areaRotation, d)->SetEase(out.ease));
        s->Insert(start + a,
                  platform::DOScale(ct, glm::vec3(0.2f, 0.2f, 4.0f), d / 1.2f)->SetEase(out.ease));
    }
    if (callback) s->OnComplete(std::move(callback));
}

void Player::ScaleEditNameButton(platform::SequencePtr s, float duration) {
    if (!s || editNameButton == nullptr) return;
    platform::Transform* t = editNameButton->transform();
    // Tweens still acting on the button are ended first, so two punches don't work on the same
    // scale.
    platform::TweenManager::Instance().Kill(t, true);
    s->Join(
        platform::DOPunchScale(t, glm::vec3(0.35f, 0.35f, 0.0f), duration, 1, 0.0f)->SetLoops(2));
}

platform::TweenPtr Player::FadeInEditNameButton(glm::vec3 startPos, AnimationValue timing) {
    (void)timing;
    if (editNameButton == nullptr) return nullptr;
    platform::Transform* t = editNameButton->transform();
    // The current position is taken as home, so the button must be standing there when this is
    // called. A call in the middle of a flight would make that midpoint the new home.
    const glm::vec3 home = t->position();
    t->SetPosition({startPos.x, startPos.y, 0.0f});
    editNameButton->gameObject()->SetActive(true);
    auto buzzed = std::make_shared<bool>(false);
    // The sink is copied into the callback, which therefore doesn't reach back into the seat. The
    // InOutBack ease overshoots, so the button passes home and comes back to it; the flag keeps
    // that to one vibration.
    return platform::DOMove(t, home, 0.65f)
        ->SetEase(platform::Ease::InOutBack)
        ->OnUpdate([t, home, buzzed, haptics = haptics] {
            if (*buzzed || glm::length(t->position() - home) >= 0.1f) return;
            *buzzed = true;
            TableFeedback::PlayHaptic(haptics, TableFeedback::Impact::Medium);
        });
}

}  // namespace engine
