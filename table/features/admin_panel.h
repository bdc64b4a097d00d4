#pragma once

#include "platform/component.h"
#include "platform/weak_ref.h"

namespace engine {
class Spades;
}  // namespace engine

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace table {

class ScoresButtonController;

// A diagnostic panel: the player's counters, and buttons that add coins, add score to team US
// and change the game speed.
class Admin : public platform::Component {
public:
    // Scene data.
    platform::Text* text = nullptr;
    ScoresButtonController* scoresButton = nullptr;  // shows the game data again after AddRound
    // The running game that AddRound scores; set by the scene.
    platform::WeakRef<engine::Spades> spades;

    void Update() override;

    // Balance + 3 x value.
    void AddCoin(int value);
    // Adds `value` to team US's latest total, scoring the running hand first when no hand has
    // been scored yet.
    void AddRound(int value);
    // The engine's time scale (1 is normal speed).
    void Speed(int value);

    // The panel (hidden) under `canvasRoot`.
    static Admin* Create(platform::GameObject* canvasRoot, ScoresButtonController* scoresButton);
};

}  // namespace table
