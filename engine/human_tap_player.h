#pragma once

#include "engine/card.h"
#include "engine/human.h"
#include "engine/player_position.h"
#include "engine/playing_card_area_handler.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/live_list.h"
#include "platform/object.h"
#include "platform/weak_ref.h"

namespace engine {

// Tests: a player at the South seat who taps, so that games with the real human seat run by
// themselves. At the start of each card turn it taps the first playable card (with card
// confirmation on, also the play area, on the following frames). Bids stay with the test's own
// answers to the bid requests. Create one before loading the table; it is kept across loads.
class HumanTapPlayer : public platform::Component, public platform::LiveList<HumanTapPlayer> {
public:
    // The one in the world, made when there is none.
    static HumanTapPlayer* Create() {
        for (HumanTapPlayer* existing : All())
            if (!existing->IsBeingDestroyed()) return existing;
        platform::GameObject* go = platform::GameObject::Create("HumanTapPlayer");
        platform::Object::DontDestroyOnLoad(go);
        return go->AddComponent<HumanTapPlayer>();
    }

    void Update() override {
        Human* human = ActiveSeat();
        if (human == nullptr || human->Position() != PlayerPosition::South) return;
        if (human != seat_.Get()) {
            seat_ = platform::WeakRef<Human>(human);
            turns_ = human->cardSelectionStatusChanged.Subscribe([human](bool waiting) {
                if (waiting) Tap(human);
            });
        }
        // A raised card waiting for confirmation.
        if (human->IsSelectingAllowed && !human->isCardSumbitted &&
            human->selectedCard != nullptr && human->playPoint != nullptr &&
            human->playPoint->IsShown())
            human->OnPlayAreaClicked();
    }

private:
    // The first seat of the player that is live and active.
    static Human* ActiveSeat() {
        for (Human* seat : platform::LiveList<Human>::All())
            if (!seat->IsBeingDestroyed() && seat->isActiveAndEnabled()) return seat;
        return nullptr;
    }

    static void Tap(Human* human) {
        if (!human->IsSelectingAllowed || human->isCardSumbitted) return;
        for (Card* c : human->LegalCards()) {
            if (c->Enable()) {
                human->OnCardClicked(c);
                return;
            }
        }
    }

    platform::WeakRef<Human> seat_;
    platform::Subscription turns_;
};

}  // namespace engine
