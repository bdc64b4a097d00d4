#pragma once

#include <climits>
#include <map>
#include <vector>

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

private:
    // The hand-score preview of this side: from the controller, else from the plate's own seats.
    int HandScore(int& nilScore) const;

    std::map<Player*, platform::Subscription> seatSubscriptions_;
};

}  // namespace engine
