#pragma once

#include "engine/player_log_history.h"

namespace engine {

// Static owner of the statistics record, kept as JSON text in the preference
// "P.PlayerLogHistory". The record is created and loaded on first use, which counts a session.
class StatsManager {
public:
    static constexpr const char* kPrefsKey = "P.PlayerLogHistory";

    static engine::PlayerLogHistory& PlayerLogHistory();

    // Reads the preference (default "{}"); unreadable text is logged and the current record
    // stays. Then counts one session.
    static void Load();
    // Puts the record into its preference; the next save of the game writes it together with
    // the game whose hands and results it counted.
    static void Store();
    // A fresh record with Session 0 and the old FirstSession; coin listeners stay subscribed.
    static void Reset();
    // A milestone goes to the analytics facade by name alone.
    static void CheckRoundMilestonesAndSendEvents();

    // Tests: forget the record so the next use creates and loads it again.
    static void Forget();
};

}  // namespace engine
