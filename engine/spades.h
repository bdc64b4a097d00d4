#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/game_states.h"
#include "engine/spades_data.h"
#include "engine/spades_rules.h"
#include "engine/spades_settings.h"
#include "engine/table_ports.h"
#include "engine/team.h"
#include "foundation/i_saveable.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/state_machine.h"
#include "platform/weak_ref.h"

namespace foundation {
class SaveManager;
}  // namespace foundation

namespace engine {

class Deck;
class ISpadesStartAnimHandler;
class Player;
class Round;
class SpadesManagerHelper;
class TeamScore;
struct SeatTable;

// The game controller of the table scene: owns the running game (seats, teams, deck, the
// saved-game record and the game-start copy of the options) and drives it hand by hand as a
// state machine: Prepare (intro), PlayRound (one hand and its scoring), GetWinner (result),
// Reset (a new game). Its record is stored under "gamestate_data".
class Spades : public platform::Component, public foundation::ISaveable {
public:
    using Data = SpadesData;
    using Settings = SpadesSettings;
    using DoneCallback = std::function<void()>;
    // (text, done): the cheer banner; the listener calls done when it has shown.
    using CheeringHandler = std::function<void(const std::string& text, DoneCallback done)>;

    static constexpr const char* kSaveId = "gamestate_data";
    static constexpr int MINIMUM_GAME_SCORES = engine::MINIMUM_GAME_SCORES;

    // Restart flag: set by ReloadGame, read and cleared by the next StartGame. Survives the
    // scene reload on purpose.
    static inline bool isReloaded = false;

    // A plain delegate, not an event: the table's hub combines its handler into it.
    static inline CheeringHandler cheeringEvent;

    // Game-wide happenings. Requests carry a continuation the listener must call.
    static inline platform::Event<> gameStartedEvent;
    static inline platform::Event<bool> onContinueGame;
    // The game record, or null at a new game and at a reset.
    static inline platform::Event<const Data*> statsUpdated;
    static inline platform::Event<> BidsSetFinished;
    static inline platform::Event<> TrickEnd;
    static inline platform::Event<> roundEndedEvent;
    static inline platform::Event<Data*, DoneCallback> requestEndRound;
    static inline platform::Event<Data*, DoneCallback> gameWinEvent;
    static inline platform::Event<Data*, DoneCallback> gameLoseEvent;
    static inline platform::Event<Data*> gameSkippedEvent;

    // Games whose result has been reached since the program started: counted when the win or
    // lose request is raised, and for the tutorial game when its "Well done" cheer is asked
    // for. Raised with the new count at that moment. The command line's --games reads it.
    static int FinishedGames() { return finishedGames_; }
    static inline platform::Event<int> gameFinished;

    // Scene data.
    engine::Deck* deck = nullptr;
    ISpadesStartAnimHandler* spadesStartAnimHandler = nullptr;
    // South, West, North, East: the seat index everywhere is the index here.
    std::array<Player*, 4> players{};
    // US's plate, then THEM's (the second one moves aside during bidding).
    std::array<TeamScore*, 2> teamScores{};

    // `ports` reach what the game calls above the engine (see TablePorts); the table scene
    // fills them.
    explicit Spades(TablePorts ports = {});
    ~Spades() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the game once per controller: the stored game when there is a valid one (and no
    // restart asked for a new one), else a new game. Later calls are ignored.
    void StartGame();
    // True once StartGame has run on this controller.
    bool GameStarted() const { return gameStarted_; }
    // Abandons the running game and loads the scene again; the new controller starts anew.
    void ReloadGame();

    // Scores the finished hand for both teams and appends the records to the history.
    void SummarizeRoundStats();
    // The preview of `side`'s score for the hand in progress.
    int GetHandScore(Team::SideType side, int& nilScore);

    Data& GetData() { return data; }
    const Settings& GetSettings() const { return settings; }
    engine::Round* CurrentRound() const { return currentRound.get(); }
    engine::Deck* Deck() const { return deck; }
    const std::array<Player*, 4>& Players() const { return players; }
    // This controller's seats as the seats' records link to them: each record reads its
    // neighbours' current records through here, and nothing once the controller is gone.
    SeatTable SeatLinks();
    std::array<Team, 2>& Teams() { return teams; }
    const std::array<TeamScore*, 2>& TeamScores() const { return teamScores; }
    GameStates FsmState() const;
    const TablePorts& Ports() const { return ports_; }

    // ISaveable.
    std::string SaveId() const override { return kSaveId; }
    nlohmann::ordered_json Save() override;
    // Saves the game now, with the statistics it counted.
    void Commit();
    bool LoadSave() override;

private:
    void FetchConfigsIntoStorages();
    platform::Routine WaitToInitializeRemoteConfig();
    void MovePlayersToTeams();
    void ApplyLoadedData(Data record);
    void InitWithDefaults();
    void InitSeat(int index, PlayerData seatData);
    void ActivateBidPanels();
    // Every seat's current record into the game record (the seats own their records).
    void SyncSeatRecords();
    void RefreshPlayerModels();

    void ChangeFsmState(GameStates state);
    platform::Routine Prepare_Enter();
    platform::Routine PlayRound_Enter();
    platform::Routine GetWinner_Enter();
    platform::Routine Reset_Enter();
    platform::Routine GetWinner();
    platform::Routine Cheering(std::string text);

    void OnTrickEndEvent();
    void OnBidsSetFinished();
    bool IsSlowCardAnimation() const;

    static inline int finishedGames_ = 0;

    std::array<Team, 2> teams;
    // Lent to every hand and trick, which this controller outlives.
    TablePorts ports_;
    Data data;
    Settings settings;
    std::unique_ptr<platform::StateMachine<GameStates>> fsm;
    std::unique_ptr<engine::Round> currentRound;
    bool gameStarted_ = false;
    // What this controller registered with, so that it leaves those and nothing else.
    platform::WeakRef<SpadesManagerHelper> facade_;
    platform::WeakRef<foundation::SaveManager> save_;
    // On the process-wide remote-configuration event, which outlives every table.
    platform::Subscription remoteConfigReady_;
};

}  // namespace engine
