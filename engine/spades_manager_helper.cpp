/*
 * Gives access to the running game through a weak reference to its controller: reads are forwarded
 * while the controller is there and give null or empty results otherwise. The facade owns the
 * table logic and keeps the list of seat models, and it passes that list on whenever the list or
 * the logic changes. Score labels and team plates are shown and hidden through one shared scaling
 * routine.
 */
#include "engine/spades_manager_helper.h"

#include "engine/player.h"
#include "engine/spades.h"
#include "engine/team_score.h"
#include "platform/ease.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"
#include "platform/ui/text.h"

namespace engine {

SpadesManagerHelper::SpadesManagerHelper() = default;

SpadesManagerHelper::~SpadesManagerHelper() = default;

void SpadesManagerHelper::Init(Spades* spades) {
    spadesCore_ = platform::WeakRef<Spades>(spades);
    PlayerModels.clear();
    CurrentCards.clear();
    ShareSeatModels();
}

void SpadesManagerHelper::SetTableLogic(std::unique_ptr<ITableLogic> logic) {
    tableLogic_ = std::move(logic);
    // The models may have been collected before this logic arrived, so it gets the current list at
    // once. The logic held before is destroyed by the assignment, and pointers to it from
    // TableLogic() end with it.
    ShareSeatModels();
}

ITableLogic* SpadesManagerHelper::LiveTableLogic() {
    SpadesManagerHelper* facade = Existing();
    return facade != nullptr ? facade->TableLogic() : nullptr;
}

void SpadesManagerHelper::ShareSeatModels() {
    if (tableLogic_) tableLogic_->SetPlayerModels(PlayerModels);
}

void SpadesManagerHelper::Leave(Spades* spades) {
    // A controller that has been replaced must not clear its successor's state: after Init(A) and
    // Init(B), Leave(A) stops here. If the reference is already null, the clean-up still runs.
    if (spadesCore_.Get() != spades && spadesCore_.Get() != nullptr) return;
    spadesCore_ = platform::WeakRef<Spades>();
    // The seat models belong to seats of the scene that goes.
    PlayerModels.clear();
    CurrentCards.clear();
    // Passes on the emptied list, so the table logic is not left with models of seats that are
    // going away.
    ShareSeatModels();
}

Round* SpadesManagerHelper::CurrentRound() const {
    Spades* core = SpadesCore();
    return core != nullptr ? core->CurrentRound() : nullptr;
}

Deck* SpadesManagerHelper::Deck() const {
    Spades* core = SpadesCore();
    return core != nullptr ? core->Deck() : nullptr;
}

SpadesData* SpadesManagerHelper::Data() const {
    Spades* core = SpadesCore();
    // Points at the controller's own record, not a copy: writes change the running game, and the
    // pointer must not be kept beyond the controller.
    return core != nullptr ? &core->GetData() : nullptr;
}

std::array<Player*, 4> SpadesManagerHelper::Players() const {
    Spades* core = SpadesCore();
    // Without a controller this is four null pointers, which is why the loops over the seats test
    // each entry.
    return core != nullptr ? core->Players() : std::array<Player*, 4>{};
}

std::array<Team, 2>* SpadesManagerHelper::Teams() const {
    Spades* core = SpadesCore();
    return core != nullptr ? &core->Teams() : nullptr;
}

std::array<TeamScore*, 2> SpadesManagerHelper::TeamScores() const {
    Spades* core = SpadesCore();
    return core != nullptr ? core->TeamScores() : std::array<TeamScore*, 2>{};
}

bool SpadesManagerHelper::IsTutorial() const {
    const SpadesData* data = Data();
    return data != nullptr && data->IsTutorial;
}

bool SpadesManagerHelper::IsTutorialGame() {
    const SpadesManagerHelper* helper = Existing();
    return helper != nullptr && helper->IsTutorial();
}

std::vector<platform::Transform*> SpadesManagerHelper::ScoreTexts() const {
    std::vector<platform::Transform*> texts;
    for (Player* seat : Players()) {
        // Seats without a label are left out, so an index in the result need not be the seat
        // number.
        if (seat == nullptr) continue;
        if (platform::Transform* t =
                seat->ScoresText() != nullptr ? seat->ScoresText()->transform() : nullptr)
            texts.push_back(t);
    }
    return texts;
}

Player* SpadesManagerHelper::Human() const {
    for (Player* seat : Players()) {
        if (seat != nullptr && seat->IsHuman()) return seat;
    }
    return nullptr;
}

Player* SpadesManagerHelper::GetPlayer(PlayerPosition position) const {
    for (Player* seat : Players()) {
        if (seat != nullptr && seat->Position() == position) return seat;
    }
    return nullptr;
}

Player* SpadesManagerHelper::GetPartner(const Player* seat) const {
    if (seat == nullptr) return nullptr;
    const std::array<Player*, 4> seats = Players();
    for (int i = 0; i < 4; ++i) {
        // Relies on the array being in table order and wraps around: seat 1 gives 3, and seat 3
        // gives (3 + 2) % 4 = 1.
        if (seats[i] == seat) return seats[(i + 2) % 4];
    }
    return nullptr;
}

void SpadesManagerHelper::InitializePlayerModels() {
    PlayerModels.clear();
    for (Player* seat : Players()) {
        if (seat != nullptr && seat->GetPlayerModel() != nullptr)
            PlayerModels.push_back(seat->GetPlayerModel());
    }
    ShareSeatModels();
}

void SpadesManagerHelper::ReloadGame() {
    if (Spades* core = SpadesCore()) core->ReloadGame();
}

void SpadesManagerHelper::SetState(bool state) {
    Set(ScoreTexts(), state);
    SetStateScore(state);
}

void SpadesManagerHelper::SetTextState(bool state) {
    Set(ScoreTexts(), state);
}

void SpadesManagerHelper::SetStateScore(bool state) {
    std::vector<platform::Transform*> plates;
    for (TeamScore* plate : TeamScores()) {
        if (plate != nullptr) plates.push_back(plate->transform());
    }
    Set(plates, state);
    for (TeamScore* plate : TeamScores()) {
        if (plate != nullptr) plate->SetState(state);
    }
}

void SpadesManagerHelper::Set(const std::vector<platform::Transform*>& transforms, bool state) {
    for (platform::Transform* t : transforms) {
        if (t == nullptr) continue;
        if (state) {
            platform::DOScale(t, 1.0f, 0.2f)->SetEase(platform::Ease::OutQuart);
        } else {
            // A grow tween still running would write its own scale over the zero on a later frame,
            // so it is stopped first.
            platform::TweenManager::Instance().Kill(t);
            t->SetLocalScale(glm::vec3(0.0f));
        }
    }
}

void SpadesManagerHelper::SetBlockFormationToggles(bool state) {
    OnSetBlockFormationToggle.Raise(state);
}

}  // namespace engine
