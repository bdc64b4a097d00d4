/*
 * Drives a table's game as a chain of coroutines, one for each state, in which each state ends by
 * asking for the next. Awake and Start connect the controller to its helpers, then StartGame
 * either restores the stored record or builds a new one, and both ways end in ChangeFsmState. From
 * there hands repeat between Prepare and PlayRound until the score ends the game. The member data
 * is the single record that gets saved, but the seats own their live records, so these are copied
 * into it before writing. Requests to listeners carry a done callback, and the routine waits until
 * it is called.
 */
#include "engine/spades.h"

#include <exception>
#include <utility>

#include "engine/bot.h"
#include "engine/card_view_settings.h"
#include "engine/deck.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand_scoring.h"
#include "engine/i_spades_start_anim_handler.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/round.h"
#include "engine/spades_manager_helper.h"
#include "engine/stats_manager.h"
#include "engine/team_score.h"
#include "foundation/firebase_initializer.h"
#include "foundation/game_events_logger.h"
#include "foundation/save_manager.h"
#include "foundation/sound_manager.h"
#include "platform/clamped_math.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/weak_ref.h"

namespace engine {

namespace {

// A game saved after the last trick of a hand but before the hand was scored (the cards were
// still sweeping to the pile) must score that hand when it resumes, not skip it. The seats'
// trick counts tell: they add up to 13 until the hand is scored, and go back to 0 after.
bool HandAwaitsScoring(const SpadesData& data) {
    if (!data.RoundData || data.RoundData->TricksLeft != 0 || !data.RoundData->isBidSetALready)
        return false;
    // A seat without a container adds nothing. Seats that took 4, 3, 5 and 1 tricks add up to 13,
    // so that hand still waits for its score; after the seats are cleared the sum is 0.
    int tricks = 0;
    for (const auto& [position, seat] : data.PlayersStats) {
        if (seat.LogicContainer) tricks += seat.LogicContainer->Tricks;
    }
    return tricks == 13;
}

using foundation::SoundManager;
using SoundEvent = foundation::SoundManager::SoundEvent;

// Gives the player's current options, or one default-built set when no live settings exist. That
// fallback is a function static, so the returned reference stays valid for the whole run. Callers
// here copy from it at game start, which keeps later option changes out of a running game.
SpadesSettings& LiveOptions() {
    static SpadesSettings detached;
    SpadesSettings* live = GameplaySettingsManager::LiveGameSettings();
    return live != nullptr ? *live : detached;
}

}  // namespace

// Index 0 is US and index 1 is THEM. MovePlayersToTeams and ApplyLoadedData address the teams by
// these positions, so the order must not change.
Spades::Spades(TablePorts ports)
    : teams{Team("US", Team::SideType::Us), Team("THEM", Team::SideType::Them)},
      ports_(std::move(ports)) {}

Spades::~Spades() = default;

void Spades::Awake() {
    if (SpadesManagerHelper* facade = SpadesManagerHelper::Instance()) {
        facade->Init(this);
        facade_ = facade;
    }
    // Two routes lead to the fetch: this subscription, and the routine below, which polls the
    // initialised flag and so also covers an initialisation that finished earlier. Both may run,
    // so the fetch has to tolerate being called twice.
    remoteConfigReady_ = foundation::FirebaseInitializer::OnFirebaseInitialized().Subscribe(
        this, &Spades::FetchConfigsIntoStorages);
    StartCoroutine(WaitToInitializeRemoteConfig());
}

void Spades::FetchConfigsIntoStorages() {
    platform::Log::Info("[HANDS REMOTE]");
    ports_.FetchConfigsIntoStorages();
}

platform::Routine Spades::WaitToInitializeRemoteConfig() {
    co_await platform::WaitUntil([] { return foundation::FirebaseInitializer::IsInitialized(); });
    FetchConfigsIntoStorages();
}

void Spades::Start() {
    if (foundation::SaveManager* save = foundation::SaveManager::Instance()) {
        save->Register(this);
        save_ = save;
    }
    // The state machine and its entries must exist before StartGame, because that call ends in
    // ChangeFsmState, which without a machine only notes the state in the record. Init gets no
    // entry, and a stored record that names it is rejected on reading.
    fsm = std::make_unique<platform::StateMachine<GameStates>>();
    fsm->SetEntry(GameStates::Prepare, [this] { return Prepare_Enter(); });
    fsm->SetEntry(GameStates::PlayRound, [this] { return PlayRound_Enter(); });
    fsm->SetEntry(GameStates::GetWinner, [this] { return GetWinner_Enter(); });
    fsm->SetEntry(GameStates::Reset, [this] { return Reset_Enter(); });
    MovePlayersToTeams();
    StartGame();
}

void Spades::OnDestroy() {
    // Nothing longer-lived may call into a controller that is gone.
    remoteConfigReady_.Reset();
    // Goes through the references kept by Awake and Start instead of asking for the current
    // instances, which may be different objects by now or gone.
    if (SpadesManagerHelper* facade = facade_.Get()) facade->Leave(this);
    facade_.Reset();
    if (foundation::SaveManager* save = save_.Get()) save->Unregister(this);
    save_.Reset();
    fsm.reset();
    currentRound.reset();
}

// Puts South and North (indices 0 and 2) in teams[0], West and East (1 and 3) in teams[1]. The
// lists are emptied first so that a repeated call does not seat anyone twice. Empty seats are
// skipped, which can leave a team with fewer than two players; the scoring methods check for that.
void Spades::MovePlayersToTeams() {
    for (Team& team : teams)
        team.Players().clear();
    for (Player* seat : players) {
        if (seat == nullptr) continue;
        const PlayerPosition position = seat->Position();
        const bool us = position == PlayerPosition::South || position == PlayerPosition::North;
        Team& team = teams[us ? 0 : 1];
        team.Players().push_back(seat);
        seat->TeamSide = team.Side;
    }
}

// Reports Init before Start has built the machine and again after OnDestroy. This is the machine's
// own state, which can differ from data.CurrentState: GetWinner marks the record as Reset while
// the machine is still showing the result.
GameStates Spades::FsmState() const {
    return fsm ? fsm->State() : GameStates::Init;
}

void Spades::StartGame() {
    if (gameStarted_) {
        platform::Log::Warning("StartGame ignored: a game is already running");
        return;
    }
    gameStarted_ = true;
    if (deck != nullptr) deck->Create();
    // Whatever else happens, the stored options are in place before they are copied.
    if (GameplaySettingsManager* options = GameplaySettingsManager::Instance())
        options->EnsureLoaded();
    // After a restart the stored game is not even looked at. The flag is static and outlives the
    // scene, so it is cleared below; otherwise each later start in this process would also discard
    // the stored game.
    if (isReloaded) {
        InitWithDefaults();
    } else if (!LoadSave()) {
        InitWithDefaults();
    }
    isReloaded = false;
}

bool Spades::LoadSave() {
    try {
        foundation::SaveManager* save = foundation::SaveManager::Instance();
        if (save == nullptr) return false;
        const std::optional<std::string> text = save->LoadSave(SaveId());
        // A missing record, an empty one and a JSON null all mean that there is no game to
        // continue. They return quietly, without being reported as unusable.
        if (!text || text->empty() || *text == "null") return false;
        // The record is checked whole before anything is raised or applied.
        std::string error;
        std::optional<Data> record = ReadSpadesDataText(*text, error);
        if (!record) {
            // The game that could not be read is kept aside, not overwritten; the game of the
            // last good copy resumes when it can, else a new game starts.
            save->RecordUnusable(SaveId(), error, [&record](const std::string& older) {
                std::string olderError;
                record = ReadSpadesDataText(older, olderError);
                return record.has_value();
            });
            if (!record) return false;
        }
        // Raised before the move on the next line, which hands the record's contents over to
        // ApplyLoadedData.
        onContinueGame.Raise(record->IsTutorial);
        ApplyLoadedData(std::move(*record));
        return true;
    } catch (const std::exception& e) {
        // Also catches what a listener or ApplyLoadedData throws after part of the record was
        // applied. Returning false makes StartGame call InitWithDefaults, which replaces data as a
        // whole, so no half-loaded game remains.
        platform::Log::Error(std::string("Stored game ignored: ") + e.what());
        return false;
    }
}

// Gives one seat its record and the deck. Bots also take the difficulty level from settings, so
// settings must be copied before this is called, as both callers do.
void Spades::InitSeat(int index, PlayerData seatData) {
    Player* seat = players[index];
    if (seat == nullptr) return;
    if (auto* bot = dynamic_cast<Bot*>(seat)) {
        bot->Init(index, settings.difficultyLevel, std::move(seatData), deck);
    } else {
        seat->Init(index, std::move(seatData), deck);
    }
    // New or read from the saved game, the record reads its neighbours at this table.
    if (LogicContainer* container = seat->Container()) container->LinkSeats(SeatLinks());
}

SeatTable Spades::SeatLinks() {
    SeatTable table;
    table.Players = players;
    platform::WeakRef<Spades> self(this);
    // Looks the container up at each call instead of storing the pointer, so a container replaced
    // by a later seat initialisation is still found. An index outside 0 to 3, an empty seat or a
    // destroyed controller gives null.
    table.ContainerAt = [self](int index) -> LogicContainer* {
        Spades* game = self.Get();
        if (game == nullptr || index < 0 || index >= kSeatCount) return nullptr;
        Player* seat = game->players[index];
        return seat != nullptr ? seat->Container() : nullptr;
    };
    return table;
}

void Spades::ActivateBidPanels() {
    for (Player* seat : players) {
        if (seat == nullptr) continue;
        // South's panel is activated with true in every game, the other seats' only outside the
        // tutorial. data.IsTutorial must therefore be up to date before this runs.
        seat->ActivateBidPanel(seat->Position() == PlayerPosition::South || !data.IsTutorial);
    }
}

// Expects a record that passed ValidateSpadesData: the at() lookup below relies on all four seats
// being present. The final state change resumes where the record stopped; a record stored as Reset
// goes through Reset_Enter and so becomes a new game.
void Spades::ApplyLoadedData(Data record) {
    data = std::move(record);
    settings = SpadesSettings::CopyForGame(LiveOptions());
    for (int i = 0; i < kSeatCount; ++i) {
        if (players[i] == nullptr) continue;
        InitSeat(i, data.PlayersStats.at(players[i]->Position()));
    }
    RefreshPlayerModels();
    teams[0].ResetStats();
    teams[1].ResetStats();
    // The totals shown come from the last scored hand. A side with no scored hand yet keeps the
    // cleared stats from above.
    if (auto us = data.GetTeamLastRoundStats(Team::SideType::Us)) teams[0].SetStats(*us);
    if (auto them = data.GetTeamLastRoundStats(Team::SideType::Them)) teams[1].SetStats(*them);
    ActivateBidPanels();
    statsUpdated.Raise(&data);
    ChangeFsmState(data.CurrentState);
}

void Spades::InitWithDefaults() {
    StatsManager::PlayerLogHistory().TrackNewGame();
    gameStartedEvent.Raise();
    settings = SpadesSettings::CopyForGame(LiveOptions());
    data = Data{};
    for (int i = 0; i < kSeatCount; ++i) {
        if (players[i] == nullptr) continue;
        InitSeat(i, PlayerData{});
        // Stores each seat's freshly made record at once, since a saved game that lacks a seat or
        // its container is refused when it is read back.
        data.PlayersStats[players[i]->Position()] = players[i]->GetData();
    }
    RefreshPlayerModels();
    data.InitTeamRoundsStats(Team::SideType::Us);
    data.InitTeamRoundsStats(Team::SideType::Them);
    statsUpdated.Raise(nullptr);
    ChangeFsmState(GameStates::Prepare);
}

void Spades::RefreshPlayerModels() {
    // Seat initialisation made new chooser models; the facade must not keep the old ones.
    if (SpadesManagerHelper* facade = facade_.Get()) facade->InitializePlayerModels();
}

void Spades::SyncSeatRecords() {
    for (Player* seat : players) {
        if (seat == nullptr) continue;
        data.PlayersStats[seat->Position()] = seat->GetData();
    }
}

nlohmann::ordered_json Spades::Save() {
    // The seats keep their records themselves; the stored form is the game as it is now.
    if (gameStarted_) SyncSeatRecords();
    // What the statistics counted belongs to this state of the game: the save writes both as
    // one change, so a stop never leaves a hand or a game counted without its progress.
    StatsManager::Store();
    return nlohmann::ordered_json(data);
}

void Spades::Commit() {
    if (foundation::SaveManager* save = foundation::SaveManager::Instance()) save->Save();
}

void Spades::ChangeFsmState(GameStates state) {
    // The record is updated before the machine moves, so a save made while the new state is being
    // entered already names that state.
    data.CurrentState = state;
    if (fsm) fsm->ChangeState(state);
}

bool Spades::IsSlowCardAnimation() const {
    GameplaySettingsManager* options = GameplaySettingsManager::Instance();
    // Reads the live options, not the copy taken at game start, so switching card speed takes
    // effect in the middle of a game. Without a settings manager the answer is false.
    return options != nullptr && options->GetSettings().animSettings->SlowCardAnimation();
}

platform::Routine Spades::Prepare_Enter() {
    SpadesManagerHelper* facade = SpadesManagerHelper::Instance();
    if (facade != nullptr) facade->SetState(false);
    // Asked again before each hand, and ahead of ActivateBidPanels, which depends on it.
    data.IsTutorial = !ports_.IsTutorialDealFinished();
    for (Player* seat : players) {
        if (seat == nullptr) continue;
        data.PlayersStats[seat->Position()] = seat->GetData();
        seat->ClearBidScoresText();
    }
    StopAllCoroutines();
    SoundManager::Play(SoundEvent::PrepareGame);
    ActivateBidPanels();
    if (spadesStartAnimHandler != nullptr) {
        std::vector<Team*> teamList{&teams[0], &teams[1]};
        const AnimationValue timing =
            CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::AnimateTeams);
        co_await spadesStartAnimHandler->AnimateTeams(timing, players, teamList);
    }
    ChangeFsmState(GameStates::PlayRound);
}

platform::Routine Spades::PlayRound_Enter() {
    if (SpadesManagerHelper* facade = SpadesManagerHelper::Instance()) facade->SetState(false);
    co_await platform::WaitForSeconds{0.2f};

    bool resumes = false;
    // A reference into the saved record, so the starter chosen below is stored with the game. The
    // value -1 means that no hand has been started yet.
    int& first = data.LastRoundStartingPlayerIndex;
    if (first == -1) {
        if (data.IsTutorial) {
            first = 0;
            // The tutorial has West open, index 1 in the usual seating. If no seat is West, the 0
            // set above stays.
            for (int i = 0; i < kSeatCount; ++i) {
                if (players[i] != nullptr && players[i]->Position() == PlayerPosition::West) {
                    first = i;
                    break;
                }
            }
        } else {
            first = platform::Random::Range(0, kSeatCount);
        }
    } else if (data.RoundData && (data.RoundData->TricksLeft != 0 || HandAwaitsScoring(data))) {
        // The starter stays the same for an interrupted hand. With 5 tricks left play goes on;
        // with 0 left and 13 tricks counted the hand is only waiting to be scored.
        resumes = true;
    } else {
        // The previous hand is complete and scored, so the start passes to the next seat: after 1
        // comes 2, after 3 comes 0.
        first = (first + 1) % kSeatCount;
    }

    RoundSettings roundSettings;
    roundSettings.IsLoaded = resumes;
    roundSettings.IsBlindNilEnabled = settings.blindNil;
    // A new hand starts its progress in the game record, so saves during it store it.
    if (!resumes) data.RoundData = RoundStats{};
    // The round receives a pointer to the progress inside data, so RoundData must keep holding a
    // value for as long as the hand runs. That is also how saves made during the hand see its
    // current progress.
    currentRound =
        std::make_unique<Round>(teams, deck, first, &*data.RoundData, roundSettings, ports_);
    currentRound->endTrick.Add(this, &Spades::OnTrickEndEvent);
    currentRound->onBidsSet.Add(this, &Spades::OnBidsSetFinished);

    if (SpadesManagerHelper* facade = SpadesManagerHelper::Instance())
        facade->InitializePlayerModels();

    co_await currentRound->PlayRound(teamScores);

    roundEndedEvent.Raise();
    currentRound->endTrick.Remove(this, &Spades::OnTrickEndEvent);
    currentRound->onBidsSet.Remove(this, &Spades::OnBidsSetFinished);
    data.CurrendRoundIndex = platform::AddClamped(data.CurrendRoundIndex, 1);
    // Scoring has to come before the seats are cleared further down, because it reads their bids
    // and tricks. It also has to precede IsUsTrailing and IsGameEnd, which judge by the last
    // entries of the history.
    SummarizeRoundStats();
    if (ITableLogic* logic = SpadesManagerHelper::LiveTableLogic())
        logic->SetBadLevel(IsUsTrailing(data));
    for (Player* seat : players) {
        if (seat != nullptr) seat->ClearData();
    }
    StatsManager::PlayerLogHistory().TrackRoundPlay();
    StatsManager::CheckRoundMilestonesAndSendEvents();

    if (IsGameEnd(data, settings.matchScore, data.IsTutorial)) {
        ChangeFsmState(GameStates::GetWinner);
        co_return;
    }
    if (IsSlowCardAnimation()) {
        std::string roundEnded = "Round Ended";
        co_await Cheering(roundEnded);
    }
    foundation::GameEventsLogger::LogEvent("round_ended");
    // Saved after scoring and clearing, and before the wait for the dialog. A stop during the
    // dialog then finds no tricks left and trick counts of 0, so the next start moves on to a new
    // hand instead of scoring this one twice.
    Commit();

    // The flag is shared with the callback, so a listener that calls done after this routine has
    // been stopped still writes to valid memory.
    auto flag = std::make_shared<bool>(false);
    DoneCallback done = [flag] { *flag = true; };
    requestEndRound.Raise(&data, done);
    co_await platform::WaitUntil([&flag] { return *flag; });

    ports_.RunInterstitial("round_ended");
    co_await platform::WaitForSeconds{0.3f};
    ChangeFsmState(GameStates::Prepare);
}

platform::Routine Spades::GetWinner_Enter() {
    // The tutorial ends without a winner: it counts as a finished game, but no win or loss is
    // tracked or raised.
    if (data.IsTutorial) {
        // Over from here on: a stop resumes as a new game.
        data.CurrentState = GameStates::Reset;
        ++finishedGames_;
        gameFinished.Raise(finishedGames_);
        Commit();
        std::string wellDone = "Well done";
        co_await Cheering(wellDone);
        ports_.RunInterstitial("tutorial_end");
        co_await platform::WaitForSeconds{0.4f};
        ChangeFsmState(GameStates::Reset);
        co_return;
    }
    if (IsSlowCardAnimation()) {
        std::string roundEnded = "Round Ended";
        co_await Cheering(roundEnded);
    }
    co_await GetWinner();
    ports_.RunInterstitial("restart_game");
    co_await platform::WaitForSeconds{0.4f};
    ChangeFsmState(GameStates::Reset);
}

platform::Routine Spades::GetWinner() {
    auto flag = std::make_shared<bool>(false);
    DoneCallback done = [flag] { *flag = true; };
    ++finishedGames_;
    // The result, the coins the result dialog pays and the game being over are stored as one
    // change: a stop before it shows the result again at the next start, a stop after it starts
    // a new game, so the game counts once either way.
    data.CurrentState = GameStates::Reset;
    if (IsUsTrailing(data)) {
        SoundManager::Play(SoundEvent::YouLose);
        foundation::GameEventsLogger::LogEvent("game_lose");
        StatsManager::PlayerLogHistory().TrackLoseGame();
        gameFinished.Raise(finishedGames_);
        gameLoseEvent.Raise(&data, done);
    } else {
        foundation::GameEventsLogger::LogEvent("game_win");
        SoundManager::Play(SoundEvent::YouWin);
        StatsManager::PlayerLogHistory().TrackWin();
        gameFinished.Raise(finishedGames_);
        gameWinEvent.Raise(&data, done);
    }
    // Comes after the raise, so that changes listeners make during the call are included, and
    // before the wait, so that closing the program with the dialog open does not repeat the
    // result.
    Commit();
    co_await platform::WaitUntil([&flag] { return *flag; });
}

platform::Routine Spades::Cheering(std::string text) {
    SoundManager::Play(SoundEvent::Cheering);
    auto flag = std::make_shared<bool>(false);
    DoneCallback done = [flag] { *flag = true; };
    if (cheeringEvent) {
        try {
            cheeringEvent(text, done);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("Cheer handler failed: ") + e.what());
        }
    }
    co_await platform::WaitUntil([&flag] { return *flag; });
}

platform::Routine Spades::Reset_Enter() {
    StopAllCoroutines();
    for (Team& team : teams)
        team.ResetStats();
    for (Player* seat : players) {
        if (seat != nullptr) seat->ClearData();
    }
    statsUpdated.Raise(nullptr);
    InitWithDefaults();
    ChangeFsmState(GameStates::Prepare);
    co_return;
}

void Spades::ReloadGame() {
    if (ITableLogic* logic = SpadesManagerHelper::LiveTableLogic()) logic->ChangeDifficulty();
    isReloaded = true;
    // Counted as skipped and over together: a save before the new scene starts a new game.
    data.CurrentState = GameStates::Reset;
    StatsManager::PlayerLogHistory().TrackSkipGame();
    gameSkippedEvent.Raise(&data);
    ports_.HideBanner();
    // The scene is loaded in the continuation, which captures nothing and so does not depend on
    // this controller.
    ports_.RunInterstitial("restart_game", [] {
        platform::SceneManager::LoadScene(platform::SceneManager::ActiveSceneName());
    });
}

void Spades::SummarizeRoundStats() {
    for (Team& team : teams) {
        const auto& seats = team.Players();
        // A team without two seated players is not scored and gets no stats for this hand.
        if (seats.size() < 2 || seats[0] == nullptr || seats[1] == nullptr) continue;
        const Team::Stats stats =
            SummarizeTeamRound(data, team.Side, SeatHandResultOf(*seats[0]->Container()),
                               SeatHandResultOf(*seats[1]->Container()), settings.sandbagPenalty);
        team.SetStats(stats);
    }
    // Tutorial scores are kept in the record but not announced to listeners.
    if (!data.IsTutorial) statsUpdated.Raise(&data);
}

// Works out a score from the seats' present bids and tricks plus the side's last stored totals,
// without setting any team's stats. nilScore is zeroed first, so it is defined on the early
// returns too; those return 0 for an incomplete team or an unknown side.
int Spades::GetHandScore(Team::SideType side, int& nilScore) {
    nilScore = 0;
    for (Team& team : teams) {
        if (team.Side != side) continue;
        const auto& seats = team.Players();
        if (seats.size() < 2 || seats[0] == nullptr || seats[1] == nullptr) return 0;
        const HandScorePreview preview = PreviewTeamHand(
            SeatHandResultOf(*seats[0]->Container()), SeatHandResultOf(*seats[1]->Container()),
            data.GetTeamLastRoundStats(side), settings.sandbagPenalty);
        nilScore = preview.NilScore;
        return preview.HandScore;
    }
    return 0;
}

void Spades::OnTrickEndEvent() {
    TrickEnd.Raise();
}

void Spades::OnBidsSetFinished() {
    BidsSetFinished.Raise();
}

}  // namespace engine
