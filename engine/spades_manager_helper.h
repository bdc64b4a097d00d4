#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/player_position.h"
#include "engine/seat_logic.h"
#include "engine/spades_data.h"
#include "engine/team.h"
#include "foundation/singleton.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {
class Transform;
}  // namespace platform

namespace engine {

class Card;
class Deck;
class Player;
class Round;
class Spades;
class TeamScore;

// How the rest of the game reaches the running game without holding the controller: its seats,
// teams, plates, deck, record and hand; the computer seats' reasoning and seat models; the cards of
// the trick in progress; the restart; the score texts and plates; the lock of the hand-layout
// toggles. The controller registers itself when it is created and leaves when destroyed.
class SpadesManagerHelper : public foundation::Singleton<SpadesManagerHelper> {
public:
    SpadesManagerHelper();
    ~SpadesManagerHelper() override;

    // The cards of the trick in progress in the order played.
    std::vector<Card*> CurrentCards;
    // The seats' chooser models in seat order, rebuilt before every hand.
    std::vector<ISeatModel*> PlayerModels;
    // Lock (false) and unlock (true) of the hand-layout toggles.
    platform::Event<bool> OnSetBlockFormationToggle;

    // `spades` may be null: a controller that goes away leaves (only if it is the one held).
    void Init(Spades* spades);
    void Leave(Spades* spades);
    Spades* SpadesCore() const { return spadesCore_.Get(); }
    // The computer seats' reasoning over this table; the table scene hands it over when it
    // builds the table. Without one the seats have no logic (they bid 0 and suggest no card).
    void SetTableLogic(std::unique_ptr<ITableLogic> logic);
    ITableLogic* TableLogic() const { return tableLogic_.get(); }
    // The live facade's table logic; null without either.
    static ITableLogic* LiveTableLogic();

    // Forwarded reads of the controller (null / empty without one).
    Round* CurrentRound() const;
    engine::Deck* Deck() const;
    SpadesData* Data() const;
    std::array<Player*, 4> Players() const;
    std::array<Team, 2>* Teams() const;
    std::array<TeamScore*, 2> TeamScores() const;
    bool IsTutorial() const;
    // Whether the live facade's game is the tutorial game; false with no facade. The one check
    // every part of the table reads.
    static bool IsTutorialGame();

    // The transforms of the seats' score labels, in seat order.
    std::vector<platform::Transform*> ScoreTexts() const;
    // The first human seat.
    Player* Human() const;
    // The first seat with that position, or null.
    Player* GetPlayer(PlayerPosition position) const;
    // The seat two places on.
    Player* GetPartner(const Player* seat) const;
    void InitializePlayerModels();

    void ReloadGame();

    void SetState(bool state);
    void SetTextState(bool state);
    void SetStateScore(bool state);
    // true grows each to scale 1 over 0.2 s (OutQuart); false shrinks it to 0 at once.
    static void Set(const std::vector<platform::Transform*>& transforms, bool state);
    void SetBlockFormationToggles(bool state);

private:
    // Tells the table logic the seat models, after every change of PlayerModels.
    void ShareSeatModels();

    platform::WeakRef<Spades> spadesCore_;
    std::unique_ptr<ITableLogic> tableLogic_;
};

}  // namespace engine
