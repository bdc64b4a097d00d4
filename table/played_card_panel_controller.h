#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/card_data.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/ui_manager_interfaces.h"

namespace engine {
class Player;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace table {

// The played-cards aid: once every bid of a hand is in (and the option is on, outside the
// tutorial) a button on the table opens a panel with one row per suit listing 2 to A, where the
// cards already played this hand are wrapped in the scene's tags (greyed out). While open it
// follows every card played.
class PlayedCardPanelController : public platform::Component, public IPlayedCardPanel {
public:
    // One rank of a row: its own text and what the row shows for it.
    struct PlayedCardItem {
        std::string defaultValue;
        std::string currentValue;
    };

    // The marks of one hand, row by row.
    class PlayedCardsTable {
    public:
        using Row = std::vector<std::pair<engine::Ranks, PlayedCardItem>>;

        PlayedCardsTable(const std::vector<engine::Suits>& suits, std::string disableTagOpen,
                         std::string disableTagClosed);

        void EnableCard(engine::Suits suit, engine::Ranks rank);
        void DisableCard(engine::Suits suit, engine::Ranks rank);
        // The row's texts from 2 to A, each followed by a blank; empty for a suit not held.
        std::string GetSuit(engine::Suits suit) const;
        const std::vector<engine::Suits>& Suits() const { return suits_; }

        std::vector<std::pair<engine::Suits, Row>> playedCardDict;
        std::string disableTagOpen;
        std::string disableTagClosed;

    private:
        PlayedCardItem* Find(engine::Suits suit, engine::Ranks rank);
        const Row* FindRow(engine::Suits suit) const;
        std::vector<engine::Suits> suits_;
    };

    // One label per suit row, in the order shown; must hold all four suits.
    using PlayerCardsTableDictionary =
        std::vector<std::pair<engine::Suits, platform::WeakRef<platform::Text>>>;

    // Scene data.
    platform::WeakRef<platform::GameObject> playedCardsPanel;
    platform::WeakRef<platform::GameObject> playedCardsButton;
    PlayerCardsTableDictionary tableDictUI;
    std::string openTag = "<color=#5E6E86>";
    std::string closedTag = "</color>";

    // Where the seats, the trick on the table, the tutorial flag and the option are read; set by
    // whoever builds the panel. Empty: no seats, no trick, not the tutorial, the option off.
    std::function<std::vector<engine::Player*>()> seats;
    std::function<std::vector<engine::CardData>()> trickCards;
    std::function<bool()> isTutorialGame;
    std::function<bool()> isOptionOn;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void OnBidsSetFinished();
    void TryShowPlayedCardsButton(bool show) override;
    void ShowPlayedCardsButton(bool show) override;
    void SetCanActivateButton(bool value) override { canActivateButton = value; }
    bool CanActivateButton() const { return canActivateButton; }
    // Bound to the button.
    void ToggleShowPanel();
    void ShowPanel(bool show);
    // Hidden button, closed panel.
    void Reload();
    void OnCardPlayed(engine::CardData card);

    bool IsPanelOpen() const;
    bool IsButtonShown() const;
    const PlayedCardsTable* Table() const { return playerCardsTable.get(); }

    // The button and the panel on the interface canvas `canvasRoot`, wired and hidden.
    static PlayedCardPanelController* Create(platform::GameObject* canvasRoot);
    // Places the button and the list for a landscape window or a portrait one.
    void LayOut(bool landscape);

private:
    std::vector<engine::Player*> Seats() const;
    std::vector<engine::CardData> TrickCards() const;
    bool IsTutorial() const;
    bool IsOptionOn() const;
    void UpdateLabel(engine::Suits suit);

    std::unique_ptr<PlayedCardsTable> playerCardsTable;
    bool canActivateButton = false;
    platform::Subscription bidsSubscription_;
    std::vector<platform::Subscription> playSubscriptions_;
};

}  // namespace table
