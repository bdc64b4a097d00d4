#pragma once

#include <climits>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/team.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {
class Canvas;
class GameObject;
class Text;
}  // namespace platform

namespace engine {

class LogicContainer;
class Player;
class Spades;

// One partnership's score plate: the bid sum while bidding, then tricks over bid until the bid
// is met, then the live hand score with "Bid Met" or the nil penalty. It shakes on every change.
class TeamScore : public platform::Component {
public:
    // Scene data.
    std::vector<Player*> players;
    platform::Text* textScore = nullptr;
    platform::Text* textCountBid = nullptr;
    platform::Text* textBid = nullptr;
    Team::SideType sideType = Team::SideType::Us;
    platform::GameObject* usShine = nullptr;
    platform::Canvas* canvas = nullptr;
    // The controller that holds this plate, which previews the hand score; set by the scene.
    platform::WeakRef<Spades> spades;

    std::vector<LogicContainer*> _logicContainers;
    float _duration = 0.0f;
    bool isCanTween = false;
    bool isInit = false;
    int _lastDiff = INT_MAX;
    // (bid minus tricks, the human seat's bid, the team's bid) at every play-phase refresh.
    platform::Event<int, int, int> OnBidDiffUpdated;
    platform::Event<> OnInit;

    void Start() override;
    void OnDestroy() override;

    void SetState(bool state);
    void SetCanvas(bool value);
    void SetStateCard(bool state, bool isShine);
    // Bidding phase: `addScore` plus the bids of this plate's seats whose bubble shows.
    void Set(int addScore, bool isShake);
    // Play phase, once the bids are complete.
    void Init();
    void UpdateBidScore();
    void DecreaseBid();
    void Shake();

    const std::vector<Player*>& Players() const { return players; }

    // Out of sight above the window's top edge while the bids are placed, and back: the set
    // distance, or further where that would leave part of it hanging at the top edge. In its
    // parent's units, so that a window resized meanwhile brings it back to its place.
    void MoveAside();
    void MoveBack();
    // The plate put at its place of a table laid out again; aside from there while it is aside.
    void Rest(glm::vec2 anchoredPosition);

private:
    // The hand-score preview of this side: from the controller, else from the plate's own seats.
    int HandScore(int& nilScore) const;

    std::map<Player*, platform::Subscription> seatSubscriptions_;
    float aside_ = 0.0f;  // how far it is moved up out of sight
};

}  // namespace engine
