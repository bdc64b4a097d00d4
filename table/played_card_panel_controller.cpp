#include "table/played_card_panel_controller.h"

#include <algorithm>
#include <array>

#include "engine/card.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hidden_under_dialogs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace table {

namespace {

// Gives both the ranks a row holds and the order GetSuit prints them in. A rank left out here
// would have no item, and marking it would do nothing.
constexpr std::array<engine::Ranks, 13> kRanks = {
    engine::Ranks::TWO, engine::Ranks::THREE, engine::Ranks::FOUR,  engine::Ranks::FIVE,
    engine::Ranks::SIX, engine::Ranks::SEVEN, engine::Ranks::EIGHT, engine::Ranks::NINE,
    engine::Ranks::TEN, engine::Ranks::JACK,  engine::Ranks::QUEEN, engine::Ranks::KING,
    engine::Ranks::ACE};

}  // namespace

// --- The table of marks ---

PlayedCardPanelController::PlayedCardsTable::PlayedCardsTable(
    const std::vector<engine::Suits>& suits, std::string disableTagOpen,
    std::string disableTagClosed)
    : disableTagOpen(std::move(disableTagOpen)), disableTagClosed(std::move(disableTagClosed)) {
    // A repeated suit is skipped, so playedCardDict and suits_ list the same suits in the same
    // order: spades, hearts, spades gives two rows. The rows stay empty until the next loop.
    for (engine::Suits suit : suits) {
        if (FindRow(suit) != nullptr) continue;
        playedCardDict.emplace_back(suit, Row{});
        suits_.push_back(suit);
    }
    // Both texts start equal, so a new table has no card marked.
    for (engine::Ranks rank : kRanks) {
        const std::string text = engine::Card::RankToString(rank);
        for (auto& [suit, row] : playedCardDict)
            row.emplace_back(rank, PlayedCardItem{text, text});
    }
}

// The pointer leads into the row's own storage and holds only until a row or the list of rows is
// changed in size. Null for a suit or rank not held turns marking into a no-op.
PlayedCardPanelController::PlayedCardItem* PlayedCardPanelController::PlayedCardsTable::Find(
    engine::Suits suit, engine::Ranks rank) {
    for (auto& [s, row] : playedCardDict) {
        if (s != suit) continue;
        for (auto& [r, item] : row)
            if (r == rank) return &item;
    }
    return nullptr;
}

const PlayedCardPanelController::PlayedCardsTable::Row*
PlayedCardPanelController::PlayedCardsTable::FindRow(engine::Suits suit) const {
    for (const auto& [s, row] : playedCardDict)
        if (s == suit) return &row;
    return nullptr;
}

void PlayedCardPanelController::PlayedCardsTable::EnableCard(engine::Suits suit,
                                                             engine::Ranks rank) {
    // Copies the plain text back instead of stripping tags, so it works equally on a card that was
    // never marked.
    if (PlayedCardItem* item = Find(suit, rank)) item->currentValue = item->defaultValue;
}

void PlayedCardPanelController::PlayedCardsTable::DisableCard(engine::Suits suit,
                                                              engine::Ranks rank) {
    // Built from defaultValue, not currentValue, so a second marking does not nest the tags.
    // ShowPanel relies on this, as several seats can have the same card on record.
    if (PlayedCardItem* item = Find(suit, rank))
        item->currentValue = disableTagOpen + item->defaultValue + disableTagClosed;
}

std::string PlayedCardPanelController::PlayedCardsTable::GetSuit(engine::Suits suit) const {
    std::string text;
    const Row* row = FindRow(suit);
    if (row == nullptr) return text;
    // With kRanks as the outer loop the text runs from 2 to A whatever order the row's items are
    // in.
    for (engine::Ranks rank : kRanks) {
        for (const auto& [r, item] : *row) {
            if (r != rank) continue;
            text += item.currentValue;
            text += ' ';
        }
    }
    return text;
}

// --- The controller ---

void PlayedCardPanelController::OnEnable() {
    // Held only while enabled: bids that finish while the component is disabled leave
    // canActivateButton as it was.
    bidsSubscription_ = engine::Spades::BidsSetFinished.Subscribe(
        this, &PlayedCardPanelController::OnBidsSetFinished);
}

void PlayedCardPanelController::OnDisable() {
    bidsSubscription_.Reset();
}

void PlayedCardPanelController::Start() {
    Reload();
}

// Both kinds of subscription call into this object, so both are dropped before it goes.
void PlayedCardPanelController::OnDestroy() {
    bidsSubscription_.Reset();
    playSubscriptions_.clear();
}

void PlayedCardPanelController::Reload() {
    // With the flag down, TryShowPlayedCardsButton(true) keeps the button hidden until the next
    // bids event or SetCanActivateButton(true).
    canActivateButton = false;
    ShowPlayedCardsButton(false);
}

void PlayedCardPanelController::OnBidsSetFinished() {
    // The flag has to be set first, because the call below reads it.
    canActivateButton = true;
    TryShowPlayedCardsButton(true);
}

void PlayedCardPanelController::TryShowPlayedCardsButton(bool show) {
    // If one condition fails the button is hidden, not left as it was, and an open panel closes
    // with it. Asking with true while the option is off therefore has the same effect as asking
    // with false.
    ShowPlayedCardsButton(show && canActivateButton && !IsTutorial() && IsOptionOn());
}

void PlayedCardPanelController::ShowPlayedCardsButton(bool show) {
    if (platform::GameObject* button = playedCardsButton.Get()) button->SetActive(show);
    // Without its button the panel could not be tapped shut, so it closes too. Showing the button
    // leaves the panel as it is.
    if (!show) ShowPanel(false);
}

void PlayedCardPanelController::ToggleShowPanel() {
    ShowPanel(!IsPanelOpen());
}

bool PlayedCardPanelController::IsPanelOpen() const {
    platform::GameObject* panel = playedCardsPanel.Get();
    // The panel counts as open only if its parents are active as well, while IsButtonShown looks
    // at the button's own flag alone.
    return panel != nullptr && panel->activeInHierarchy();
}

bool PlayedCardPanelController::IsButtonShown() const {
    platform::GameObject* button = playedCardsButton.Get();
    return button != nullptr && button->activeSelf();
}

// Opening a panel that is already open repeats the whole refresh, and closing a closed one changes
// nothing.
void PlayedCardPanelController::ShowPanel(bool show) {
    platform::GameObject* panel = playedCardsPanel.Get();
    if (!show) {
        // From here on the rows no longer follow the play. They may go stale, which is harmless
        // because the next opening rebuilds them.
        playSubscriptions_.clear();
        if (panel != nullptr) panel->SetActive(false);
        return;
    }
    // Made once and kept. The suits and tags are copied in here, so later changes to tableDictUI's
    // suits, openTag or closedTag do not reach the table.
    if (!playerCardsTable) {
        std::vector<engine::Suits> suits;
        for (const auto& [suit, label] : tableDictUI)
            suits.push_back(suit);
        playerCardsTable = std::make_unique<PlayedCardsTable>(suits, openTag, closedTag);
    }
    // Each seat holds the handler once, however often the panel opens.
    playSubscriptions_.clear();
    // The seats are asked for at every opening, so the handlers go to those present now.
    for (engine::Player* seat : Seats()) {
        if (seat == nullptr || seat->IsDestroyed()) continue;
        playSubscriptions_.push_back(
            seat->onSelectedCard.Subscribe(this, &PlayedCardPanelController::OnCardPlayed));
    }
    // The steps below only add marks, so those of an earlier opening or hand must be cleared
    // first.
    for (engine::Suits suit : playerCardsTable->Suits())
        for (engine::Ranks rank : kRanks)
            playerCardsTable->EnableCard(suit, rank);
    // The marks are the union of all seats' records; a card found in four of them is still marked
    // once.
    for (engine::Player* seat : Seats()) {
        if (seat == nullptr || seat->IsDestroyed()) continue;
        if (const engine::LogicContainer* container = seat->Container())
            for (const engine::CardData& card : container->PlayedCards)
                playerCardsTable->DisableCard(card.Suit, card.Rank);
    }
    // Adds the cards of the current trick, whether or not a seat's record has them yet.
    for (const engine::CardData& card : TrickCards())
        playerCardsTable->DisableCard(card.Suit, card.Rank);
    // The labels are written once all marks are set and before the panel appears, so it opens with
    // the current text.
    for (const auto& [suit, label] : tableDictUI)
        UpdateLabel(suit);
    if (panel != nullptr) panel->SetActive(true);
}

void PlayedCardPanelController::OnCardPlayed(engine::CardData card) {
    platform::Log::Info(std::string(engine::SuitName(card.Suit)) + " " +
                        engine::RankName(card.Rank));
    // Only the played suit's row can have changed, so a single label is refreshed.
    if (!playerCardsTable) return;
    playerCardsTable->DisableCard(card.Suit, card.Rank);
    UpdateLabel(card.Suit);
}

void PlayedCardPanelController::UpdateLabel(engine::Suits suit) {
    if (!playerCardsTable) return;
    for (auto& [s, label] : tableDictUI)
        if (s == suit)
            if (platform::Text* text = label.Get()) text->SetText(playerCardsTable->GetSuit(suit));
}

std::vector<engine::Player*> PlayedCardPanelController::Seats() const {
    return seats ? seats() : std::vector<engine::Player*>{};
}

std::vector<engine::CardData> PlayedCardPanelController::TrickCards() const {
    return trickCards ? trickCards() : std::vector<engine::CardData>{};
}

bool PlayedCardPanelController::IsTutorial() const {
    return isTutorialGame && isTutorialGame();
}

bool PlayedCardPanelController::IsOptionOn() const {
    return isOptionOn && isOptionOn();
}

// --- The scene objects ---

namespace {

// The button's top, from the top of the window: under the header's bottom edge (132 units in
// landscape; in portrait 168 table units, which are 299 of these).
constexpr float kLandscapeTop = -150.0f;
constexpr float kPortraitTop = -318.0f;

// Where the list drops down and how big its rows are, from the window's top right corner.
struct PanelPlace {
    glm::vec2 corner;  // the panel's top right corner
    float rowHeight;
    float ranksWidth;
    int rankSize;
    int glyphSize;
};

// Portrait: straight under the button, with the room the tall table leaves.
constexpr PanelPlace kPortraitPlace{{-28.0f, kPortraitTop - 72.0f}, 56.0f, 420.0f, 28, 36};
// Landscape: the felt under North's plate (its bottom edge 284 units down), above East's
// plate (88 units above the middle of a 1080-unit-high window) and left of East's cards
// (164 units from the right edge). Compact rows make the list fit that gap.
constexpr PanelPlace kLandscapePlace{{-184.0f, -290.0f}, 32.0f, 320.0f, 22, 28};

// The order of kRows is the order on screen from the top and, through tableDictUI, the order of
// suits in the mark table.
struct SuitRow {
    engine::Suits suit;
    const char* glyph;
    platform::Color color;
};

// Black suits light on the dark plate, red suits red.
const SuitRow kRows[] = {
    {engine::Suits::SPADES, "\u2660", platform::Color32(235, 240, 250)},
    {engine::Suits::HEARTS, "\u2665", platform::Color32(236, 80, 80)},
    {engine::Suits::CLUBS, "\u2663", platform::Color32(235, 240, 250)},
    {engine::Suits::DIAMONDS, "\u2666", platform::Color32(236, 80, 80)},
};

}  // namespace

PlayedCardPanelController* PlayedCardPanelController::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("PlayedCards", canvasRoot);
    // With what is on the table, under every dialog: a dialog's shade covers it as it covers
    // the table, and it cannot be tapped behind the dialog's back.
    root->SetAsFirstSibling();
    auto* controller = root->AddComponent<PlayedCardPanelController>();

    const glm::vec2 buttonSize(220.0f, 62.0f);
    platform::Button* button =
        PanelKit::MakeButton("PlayedCardsButton", root, buttonSize, glm::vec2(0.0f), "Played Cards",
                             PanelKit::kBlue, 28);
    platform::RectTransform* brt = button->gameObject()->rectTransform();
    brt->SetAnchors(glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    brt->SetPivot(glm::vec2(1.0f, 1.0f));
    button->onClick().AddPersistentListener(controller,
                                            &PlayedCardPanelController::ToggleShowPanel);
    button->gameObject()->AddComponent<platform::HiddenUnderDialogs>();

    // The panel drops down under the button. It is not modal: play goes on while it shows, and
    // a tap on it goes nowhere rather than to the seat beneath. Opaque, so that the cards it
    // lies near do not show through the list.
    platform::GameObject* panel = PanelKit::Rect("PlayedCardsPanel", root, glm::vec2(0.0f));
    platform::RectTransform* prt = panel->rectTransform();
    prt->SetAnchors(glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 1.0f));
    prt->SetPivot(glm::vec2(1.0f, 1.0f));
    PanelKit::AddImage(panel, platform::kWhite, true);
    for (const SuitRow& row : kRows) {
        platform::GameObject* line =
            PanelKit::Rect(std::string("Row") + engine::SuitName(row.suit), panel, glm::vec2(0.0f));
        PanelKit::AddImage(line,
                           row.suit == engine::Suits::SPADES || row.suit == engine::Suits::CLUBS
                               ? PanelKit::kRow
                               : PanelKit::kRowAlt);
        PanelKit::Label("Suit", line, glm::vec2(0.0f), glm::vec2(0.0f), row.glyph, 0, row.color,
                        platform::TextAnchor::MiddleCenter, true);
        platform::Text* ranks =
            PanelKit::Label("Ranks", line, glm::vec2(0.0f), glm::vec2(0.0f), "", 0, PanelKit::kText,
                            platform::TextAnchor::MiddleLeft, true);
        controller->tableDictUI.emplace_back(row.suit, ranks);
    }

    controller->playedCardsButton = button->gameObject();
    controller->playedCardsPanel = panel;
    button->gameObject()->SetActive(false);
    panel->SetActive(false);
    const glm::vec2 screen = platform::Canvas::ScreenSize();
    controller->LayOut(screen.x >= screen.y);
    return controller;
}

void PlayedCardPanelController::LayOut(bool landscape) {
    platform::GameObject* button = playedCardsButton.Get();
    platform::GameObject* panel = playedCardsPanel.Get();
    if (button == nullptr || panel == nullptr) return;
    // The button sits at the right edge under the header, clear of the seats and the trick.
    // A portrait table scales by the window's width, so its header reaches further down in
    // these units than a landscape one, and the button beside the team plates would touch them.
    button->rectTransform()->SetAnchoredPosition(
        glm::vec2(-28.0f, landscape ? kLandscapeTop : kPortraitTop));

    const PanelPlace& place = landscape ? kLandscapePlace : kPortraitPlace;
    const float rowWidth = 58.0f + place.ranksWidth + 8.0f;
    const glm::vec2 panelSize(rowWidth + 24.0f, place.rowHeight * 4.0f + 28.0f);
    platform::RectTransform* prt = panel->rectTransform();
    prt->SetSizeDelta(panelSize);
    prt->SetAnchoredPosition(place.corner);
    PanelKit::PaintPlate(panel->GetComponent<platform::Image>(), panelSize, 20,
                         platform::Color32(14, 30, 52), PanelKit::kFrame, 4, true);
    float y = panelSize.y * 0.5f - 14.0f - place.rowHeight * 0.5f;
    for (const auto& [suit, label] : tableDictUI) {
        platform::Text* ranks = label.Get();
        platform::GameObject* line = ranks != nullptr ? ranks->gameObject()->parent() : nullptr;
        if (line == nullptr) continue;
        platform::RectTransform* rrt = line->rectTransform();
        rrt->SetSizeDelta(glm::vec2(rowWidth, place.rowHeight - 4.0f));
        rrt->SetAnchoredPosition(glm::vec2(0.0f, y));
        if (platform::GameObject* glyph = line->Find("Suit")) {
            glyph->rectTransform()->SetSizeDelta(glm::vec2(48.0f, place.rowHeight));
            glyph->rectTransform()->SetAnchoredPosition(glm::vec2(-rowWidth * 0.5f + 28.0f, 0.0f));
            if (auto* text = glyph->GetComponent<platform::Text>())
                text->SetFontSize(place.glyphSize);
        }
        ranks->rectTransform()->SetSizeDelta(glm::vec2(place.ranksWidth, place.rowHeight));
        ranks->rectTransform()->SetAnchoredPosition(
            glm::vec2(-rowWidth * 0.5f + 58.0f + place.ranksWidth * 0.5f, 0.0f));
        ranks->SetFontSize(place.rankSize);
        y -= place.rowHeight;
    }
}

}  // namespace table
