/*
 * Builds the settings screen and keeps its controls in step with the stored options. Create lays
 * out the dialog and fills the component's references, ApplySettigs pushes the stored values into
 * the toggles, and the Subscribe methods let a caller hear of changes. The view writes no option
 * itself: it reports to the handlers and asks for a save when it is disabled. One table ties each
 * on/off switch to its toggle and its stored value, so reading, setting and subscribing all go
 * through the same row.
 */
#include "menus/settings_panel_controller_ui.h"
#include "foundation/back_key_closer.h"

#include <span>
#include <utility>

#include "engine/gameplay_settings.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_settings.h"
#include "foundation/haptic_manager.h"
#include "foundation/save_manager.h"
#include "menus/design_selector_view.h"
#include "menus/toggle_switch_view.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "table/panel_kit.h"

namespace menus {

using platform::GameObject;
using table::PanelKit;

// ---- View operations -----------------------------------------------------------------------

namespace {

using engine::GameplaySettings;
using table::SettingsSwitch;
using ToggleField = platform::WeakRef<platform::Toggle> SettingsPanelControllerUI::*;

// One on/off row of the screen: its switch, its toggle, and the stored option it shows.
struct SwitchRow {
    SettingsSwitch which;
    // A pointer to member, not to a toggle, so one constant table serves any instance of the view.
    ToggleField toggle;
    // The other toggle of a two-way choice, set to the opposite first; null for a lone switch.
    ToggleField opposite;
    // Reads the value to show. The vibration and hand layout readers ignore the record and ask
    // their own global source.
    bool (*stored)(const GameplaySettings&);
};

// In the order the stored options fill the screen (the match score comes second, after blind
// nil). Vibration is the stored preference, not the settings record's.
constexpr SwitchRow kSwitchRows[] = {
    {SettingsSwitch::BlindNil, &SettingsPanelControllerUI::blindNilToggle, nullptr,
     [](const GameplaySettings& s) { return s.gameSettings->BlindNil(); }},
    {SettingsSwitch::Sounds, &SettingsPanelControllerUI::enableSoundsToggle, nullptr,
     [](const GameplaySettings& s) { return s.soundSettings->isSoundEffectsOn; }},
    {SettingsSwitch::Music, &SettingsPanelControllerUI::enableMusicToggle, nullptr,
     [](const GameplaySettings& s) { return s.soundSettings->isMusicOn; }},
    {SettingsSwitch::Haptic, &SettingsPanelControllerUI::enableHapticToggle, nullptr,
     [](const GameplaySettings&) {
         // Without a haptic manager the switch shows as off.
         const foundation::HapticManager* haptics = foundation::HapticManager::Instance();
         return haptics != nullptr && haptics->IsHaptic();
     }},
    {SettingsSwitch::SlowCardAnim, &SettingsPanelControllerUI::slowCardAnimationToggle, nullptr,
     [](const GameplaySettings& s) { return s.animSettings->SlowCardAnimation(); }},
    {SettingsSwitch::ConfirmCardSelection, &SettingsPanelControllerUI::confirmCardSelectionToggle,
     nullptr, [](const GameplaySettings& s) { return s.gameSettings->ConfirmCardSelection(); }},
    {SettingsSwitch::CardFormation, &SettingsPanelControllerUI::fanToggle,
     &SettingsPanelControllerUI::straightToggle,
     [](const GameplaySettings&) { return engine::SpadesSettings::IsFanFormation(); }},
    {SettingsSwitch::SandbagPenalty, &SettingsPanelControllerUI::sandbagPenaltyToggle, nullptr,
     [](const GameplaySettings& s) { return s.gameSettings->SandbagPenalty(); }},
    {SettingsSwitch::PlayedCards, &SettingsPanelControllerUI::playedCardsToggle, nullptr,
     [](const GameplaySettings& s) { return s.gameSettings->PlayedCards(); }},
    {SettingsSwitch::BidHint, &SettingsPanelControllerUI::bidHintToggle, nullptr,
     [](const GameplaySettings& s) { return s.gameSettings->BidHint(); }},
    {SettingsSwitch::PlayHint, &SettingsPanelControllerUI::playHintToggle, nullptr,
     [](const GameplaySettings& s) { return s.gameSettings->PlayHint(); }},
};
// ApplySettigs takes the first row by itself, ahead of the match score, so blind nil has to stay
// at index 0.
static_assert(kSwitchRows[0].which == SettingsSwitch::BlindNil);

// A switch that has no row gives null, and the callers then do nothing.
const SwitchRow* RowOf(SettingsSwitch which) {
    for (const SwitchRow& row : kSwitchRows)
        if (row.which == which) return &row;
    return nullptr;
}

}  // namespace

platform::GameObject* SettingsPanelControllerUI::PanelObject() {
    return gameObject();
}

// A control that is absent is passed over, so the remaining ones still get their values.
void SettingsPanelControllerUI::Set(platform::Toggle* toggle, bool value) {
    if (toggle != nullptr) toggle->SetIsOn(value);
}

// The subscription is kept in handlers_, the list that ClearAllListeners empties. A null toggle or
// an empty handler adds nothing.
void SettingsPanelControllerUI::Subscribe(platform::Toggle* toggle, BoolHandler handler) {
    if (toggle == nullptr || !handler) return;
    handlers_.push_back(toggle->onValueChanged().Subscribe(std::move(handler)));
}

// Listens to the row's own toggle and not to its opposite. For the hand layout the handler
// therefore gets the fan toggle's value: true for fan, false for straight.
void SettingsPanelControllerUI::SubscribeOn(SettingsSwitch which, BoolHandler handler) {
    if (const SwitchRow* row = RowOf(which))
        Subscribe((this->*row->toggle).Get(), std::move(handler));
}

// The row's own toggle is set last, so it settles the outcome. CardFormation with true sets
// straight off and then fan on; with false it sets straight on and then fan off.
void SettingsPanelControllerUI::SetSwitchValue(SettingsSwitch which, bool value) {
    const SwitchRow* row = RowOf(which);
    if (row == nullptr) return;
    if (row->opposite != nullptr) Set((this->*row->opposite).Get(), !value);
    Set((this->*row->toggle).Get(), value);
}

// A move from one score to another runs the handler for the old score as well as for the new one,
// so a handler must not take a call as proof that its score is now chosen.
void SettingsPanelControllerUI::SubscribeOnMatchScoreToggles(std::function<void(int)> handler) {
    if (!handler) return;
    for (const TupleMatchToggle& tuple : tupleMatchToggles) {
        // Captured by value: the subscription outlives the loop, and a reference into
        // tupleMatchToggles would dangle once the vector grew.
        const int value = tuple.value;
        // Both directions report: the toggle going off gives its own score as well.
        Subscribe(tuple.toggle.Get(), [handler, value](bool) { handler(value); });
    }
}

// Handlers join the view's own event, which Awake feeds from the selector. They can thus be added
// before the forwarding exists and dropped without cutting it.
void SettingsPanelControllerUI::SubscribeOnDesignChanged(
    std::function<void(foundation::GameDesign)> handler) {
    if (handler) designChanged_.Add(std::move(handler));
}

// Leaves designForward_ in place, so design handlers added afterwards still work although Awake
// does not run again.
void SettingsPanelControllerUI::ClearAllListeners() {
    handlers_.clear();
    designChanged_.Clear();
}

// Turns on the first toggle with this score and leaves it to the toggle group to turn the former
// one off. A score that has no toggle changes nothing, so the former choice stays lit.
void SettingsPanelControllerUI::SetMatchScoresValue(int value) {
    for (const TupleMatchToggle& tuple : tupleMatchToggles) {
        if (tuple.value != value) continue;
        Set(tuple.toggle.Get(), true);
        return;
    }
}

// The record's gameSettings, soundSettings and animSettings must all be set, since the row readers
// use them unchecked. Blind nil is handled by the front row, and subspan(1) keeps the loop from
// setting it again.
void SettingsPanelControllerUI::ApplySettigs(const engine::GameplaySettings& settings) {
    const std::span<const SwitchRow> rows(kSwitchRows);
    SetSwitchValue(rows.front().which, rows.front().stored(settings));
    SetMatchScoresValue(settings.gameSettings->MatchScore());
    for (const SwitchRow& row : rows.subspan(1))
        SetSwitchValue(row.which, row.stored(settings));
}

// Designs are removed before Init so that the selector starts with just those on offer. Of the
// five that Create adds, removing three leaves two and shows the row; removing four leaves one and
// hides it.
void SettingsPanelControllerUI::InitDesignSelector(
    const std::vector<foundation::GameDesign>& togglesToRemove) {
    DesignSelectorView* selector = designSelector.Get();
    if (selector == nullptr) return;
    for (foundation::GameDesign design : togglesToRemove)
        selector->RemoveToggle(design);
    selector->Init();
    // A choice of one is no choice: the row shows only with designs to switch between.
    if (GameObject* row = designRow.Get()) row->SetActive(selector->designToggles.size() > 1);
}

void SettingsPanelControllerUI::ActivateSelectorItem(foundation::GameDesign design) {
    if (DesignSelectorView* selector = designSelector.Get()) selector->ActivateToggle(design);
}

// Both halves are locked together: with either one open, a tap on it could still change the layout
// through their group.
void SettingsPanelControllerUI::SetBlockFormationToggles(bool block) {
    if (platform::Toggle* t = straightToggle.Get()) t->SetInteractable(!block);
    if (platform::Toggle* t = fanToggle.Get()) t->SetInteractable(!block);
}

void SettingsPanelControllerUI::ShowRulesPanel() {
    if (GameObject* panel = rulesPanel.Get()) panel->SetActive(true);
}
void SettingsPanelControllerUI::HideRulesPanel() {
    if (GameObject* panel = rulesPanel.Get()) panel->SetActive(false);
}
void SettingsPanelControllerUI::ShowStatisticsPanel() {
    if (GameObject* panel = statisticsPanel.Get()) {
        panel->SetActive(true);
        // Activation alone keeps the panel's old place among its siblings; as the last one it is
        // drawn over them.
        panel->SetAsLastSibling();
    }
}
void SettingsPanelControllerUI::HideStatisticsPanel() {
    if (GameObject* panel = statisticsPanel.Get()) panel->SetActive(false);
}

// Moves a panel built elsewhere into the slot that Create reserves in the right column, centres it
// and switches it on. If the panel or the slot is missing, nothing happens and the panel keeps its
// parent and its active state.
void SettingsPanelControllerUI::AttachNamesPanel(GameObject* panel) {
    GameObject* slot = namesSlot.Get();
    if (panel == nullptr || slot == nullptr) return;
    panel->SetParent(slot, false);
    // Only the position is set here, not the size, so the panel has to fit the slot's 620 by 470
    // units by itself.
    if (platform::RectTransform* rt = panel->rectTransform()) {
        rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rt->SetAnchoredPosition(glm::vec2(0.0f));
    }
    panel->SetActive(true);
}

// ---- Lifecycle -----------------------------------------------------------------------------

void SettingsPanelControllerUI::Awake() {
    // The forwarding is set up only here, so designSelector has to be assigned before Awake runs.
    if (DesignSelectorView* selector = designSelector.Get()) {
        // The lambda holds a weak reference and checks it on each pick, so a pick that arrives
        // after the view is gone is dropped.
        platform::WeakRef<SettingsPanelControllerUI> self(this);
        designForward_ =
            selector->designSelectedEvent.Subscribe([self](foundation::GameDesign design) {
                if (SettingsPanelControllerUI* view = self.Get())
                    view->designChanged_.Raise(design);
            });
    }
}

// Decides at each opening whether the rule switches or the note in their place is shown. The
// isRegularGame hook decides alone when it is set. Otherwise there must be a helper that has data
// and is not in the tutorial; with no hook and no helper the note is shown.
void SettingsPanelControllerUI::OnEnable() {
    bool regular = false;
    if (isRegularGame) {
        regular = isRegularGame();
    } else if (engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing()) {
        regular = helper->Data() != nullptr && !helper->IsTutorial();
    }
    for (auto& ref : mainSettings)
        if (GameObject* object = ref.Get()) object->SetActive(regular);
    if (GameObject* note = rulesNote.Get()) note->SetActive(!regular);
}

void SettingsPanelControllerUI::OnDisable() {
    // Every option changed here is stored when the screen closes.
    if (foundation::SaveManager* save = foundation::SaveManager::Existing()) save->Save();
}

// The forwarding lasts through hiding and showing and ends only here, because Awake, which sets it
// up, runs just once.
void SettingsPanelControllerUI::OnDestroy() {
    designForward_.Reset();
}

// ---- Building ------------------------------------------------------------------------------

namespace {

constexpr glm::vec2 kDialogSize{1800.0f, 1010.0f};
constexpr float kColumnWidth = 560.0f;
// The names and the other screens take a wider column: the names need the room.
constexpr float kWideColumnWidth = 620.0f;
constexpr float kColumnGap = 14.0f;
constexpr float kRowHeight = 76.0f;
// Distance between the centres of neighbouring rows: 76 for the row and 10 for the gap.
constexpr float kRowStep = 86.0f;
constexpr int kCaptionSize = 34;
constexpr platform::Color kSettingsShade = platform::Color32(0, 0, 0, 235);

// The y given is the centre of the 50 unit high header. The thin line lies 24 below it, along the
// header's lower edge.
GameObject* Section(GameObject* column, const std::string& name, const std::string& caption,
                    float y) {
    GameObject* header =
        PanelKit::Rect(name, column, glm::vec2(kColumnWidth, 50.0f), glm::vec2(0.0f, y));
    PanelKit::Label("Caption", header, glm::vec2(kColumnWidth - 20.0f, 50.0f), glm::vec2(0.0f),
                    caption, 30, PanelKit::kTitle, platform::TextAnchor::MiddleLeft, true);
    // The product keeps the frame's colour and scales its alpha to 60 percent.
    PanelKit::Box("Rule", header, glm::vec2(kColumnWidth, 3.0f), glm::vec2(0.0f, -24.0f),
                  PanelKit::kFrame * glm::vec4(1.0f, 1.0f, 1.0f, 0.6f));
    return header;
}

// Base of both the switch rows and the choice rows. Pass null for label when the caption is not
// needed later. The caption's box covers x from -260 to 60 and the choice rows begin their
// segments inside it, so captions there have to stay short, like "Hand".
GameObject* RowPlate(GameObject* parent, const std::string& name, float y,
                     const std::string& caption, platform::Text** label) {
    GameObject* row =
        PanelKit::Rect(name, parent, glm::vec2(kColumnWidth, kRowHeight), glm::vec2(0.0f, y));
    PanelKit::AddPlate(row, glm::vec2(kColumnWidth, kRowHeight), 14, PanelKit::kRow,
                       platform::kClear, 0, false, true);
    platform::Text* text =
        PanelKit::Label("Caption", row, glm::vec2(320.0f, kRowHeight), glm::vec2(-100.0f, 0.0f),
                        caption, kCaptionSize, PanelKit::kText, platform::TextAnchor::MiddleLeft);
    if (label != nullptr) *label = text;
    return row;
}

// A row that is one on/off switch; a tap anywhere on the row flips it.
platform::Toggle* SwitchRow(GameObject* parent, const std::string& name, float y,
                            const std::string& caption) {
    // This function shares its name with the SwitchRow struct above, which C++ allows. From here
    // on the bare name means the function, and the type would need the word struct in front.
    platform::Text* label = nullptr;
    GameObject* row = RowPlate(parent, name, y, caption, &label);
    const glm::vec2 track(112.0f, 54.0f);
    // The centre is at 280 - 80 = 200, so the track covers 144 to 256 and stays clear of the
    // caption.
    GameObject* switchObject =
        PanelKit::Rect("Switch", row, track, glm::vec2(kColumnWidth * 0.5f - 80.0f, 0.0f));
    PanelKit::Plate("Track", switchObject, track, glm::vec2(0.0f), 27, PanelKit::kGrey);
    platform::Image* lit = PanelKit::Plate("TrackOn", switchObject, track, glm::vec2(0.0f), 27,
                                           PanelKit::kGreen, platform::kClear, 0, true);
    platform::Image* knob =
        PanelKit::Plate("Knob", switchObject, glm::vec2(46.0f), glm::vec2(0.0f), 23,
                        platform::kWhite, platform::Color32(0, 0, 0, 60), 2, true);
    auto* toggle = row->AddComponent<platform::Toggle>();
    // The green track is the toggle's graphic: it covers the grey one while the switch is on and
    // uncovers it when off.
    toggle->SetGraphic(lit);
    auto* view = row->AddComponent<ToggleSwitchView>();
    view->toggle = toggle;
    view->knob = knob->gameObject()->rectTransform();
    view->caption = label;
    // (112 - 46) / 2 - 4 = 29: a knob moved that far from the centre stops 4 units short of the
    // track's end.
    view->travel = (track.x - 46.0f) * 0.5f - 4.0f;
    return toggle;
}

// One segment of a row of choices (a toggle in the row's group), lit while chosen.
platform::Toggle* Segment(GameObject* row, const std::string& name, const std::string& caption,
                          glm::vec2 size, float x, platform::ToggleGroup* group) {
    GameObject* object = PanelKit::Rect(name, row, size, glm::vec2(x, 0.0f));
    PanelKit::AddPlate(object, size, 12, PanelKit::kRowAlt, PanelKit::kGrey, 2, false, true);
    platform::Image* lit = PanelKit::Plate("On", object, size, glm::vec2(0.0f), 12, PanelKit::kBlue,
                                           PanelKit::kTitle, 3, true);
    PanelKit::Label("Label", object, size, glm::vec2(0.0f), caption, 30, PanelKit::kText,
                    platform::TextAnchor::MiddleCenter, true);
    auto* toggle = object->AddComponent<platform::Toggle>();
    toggle->SetGraphic(lit);
    toggle->SetGroup(group);
    return toggle;
}

// With switching off disallowed, a tap on the lit segment leaves it lit, so the row does not end
// up without a choice.
platform::ToggleGroup* Choices(GameObject* row) {
    auto* group = row->AddComponent<platform::ToggleGroup>();
    group->SetAllowSwitchOff(false);
    return group;
}

// The height is 1010 - 140 = 870 and the centre lies 40 below the dialog's, so a column spans 395
// to -475 there. The title, whose lower edge is at 398, stays clear above it.
GameObject* Column(GameObject* body, const std::string& name, float x, float width) {
    return PanelKit::Rect(name, body, glm::vec2(width, kDialogSize.y - 140.0f),
                          glm::vec2(x, -40.0f));
}

// The caption is both the text on the button and the end of its object's name: New_2 shows 3 and
// its object is Design3.
struct DesignChoice {
    foundation::GameDesign design;
    const char* caption;
};

}  // namespace

// The buttons get no click handlers here and no stored option is read; the caller connects them
// and calls ApplySettigs.
SettingsPanelControllerUI* SettingsPanelControllerUI::Create(GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    GameObject* root = PanelKit::Stretch("SettingsPanel", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    // Darker than other dialogs' shade: where the dialog stops short of the window's edge, the
    // header's gear would otherwise read as a second control beside the dialog's close button.
    PanelKit::Shade(root, kSettingsShade);
    GameObject* body = PanelKit::Dialog("Dialog", root, kDialogSize);
    PanelKit::Label("Title", body, glm::vec2(900.0f, 90.0f),
                    glm::vec2(0.0f, kDialogSize.y * 0.5f - 62.0f), "SETTINGS", 60, PanelKit::kTitle,
                    platform::TextAnchor::MiddleCenter, true);
    auto* view = root->AddComponent<SettingsPanelControllerUI>();
    view->closeButton =
        PanelKit::MakeButton("CloseButton", body, glm::vec2(88.0f, 88.0f),
                             glm::vec2(kDialogSize.x * 0.5f - 70.0f, kDialogSize.y * 0.5f - 64.0f),
                             "\xE2\x9C\x95", PanelKit::kRed, 44);

    GameObject* options = PanelKit::Stretch("Options", body);
    view->container = options;
    // Centre of the first header in a column, measured from the column's middle: 870 / 2 - 30 =
    // 405.
    const float top = (kDialogSize.y - 140.0f) * 0.5f - 30.0f;

    // Left: the rules (they restart the game) and the helps during play.
    const float inner = 2 * kColumnWidth + kWideColumnWidth + 2 * kColumnGap;
    // The inner width is 2 * 560 + 620 + 2 * 14 = 1768, which leaves 16 on each side of the 1800
    // wide dialog. The column centres come out at -604, -30 and 574.
    const float leftX = -inner * 0.5f + kColumnWidth * 0.5f;
    const float middleX = leftX + kColumnWidth + kColumnGap;
    const float rightX = inner * 0.5f - kWideColumnWidth * 0.5f;
    GameObject* left = Column(options, "GameColumn", leftX, kColumnWidth);
    GameObject* rules = PanelKit::Stretch("Rules", left);
    // Only this group follows the regular-game test in OnEnable. The rows under DURING PLAY hang
    // on the column itself and stay visible in either case.
    view->mainSettings.emplace_back(rules);
    Section(rules, "RulesHeader", "GAME RULES", top);
    {
        // The note's centre is 120 below top and its header 120 above that centre, so the header
        // lands exactly where the rules group has its own.
        GameObject* note = PanelKit::Rect("RulesNote", left, glm::vec2(kColumnWidth, 200.0f),
                                          glm::vec2(0.0f, top - 120.0f));
        Section(note, "Header", "GAME RULES", 120.0f);
        PanelKit::Label("Text", note, glm::vec2(kColumnWidth - 40.0f, 160.0f),
                        glm::vec2(0.0f, 10.0f),
                        "Match score, blind nil and the sandbag penalty can be changed once "
                        "a regular game is under way.",
                        30, PanelKit::kMuted, platform::TextAnchor::MiddleLeft);
        note->SetActive(false);
        view->rulesNote = note;
    }
    {
        GameObject* row = RowPlate(rules, "MatchScore", top - 78.0f, "Play to", nullptr);
        platform::ToggleGroup* group = Choices(row);
        // Centres step by 108, which is 100 for a segment and 8 for the gap: -10, 98, 206. The
        // third ends at 256 and the row at 280, so there is room for three.
        float x = -10.0f;
        for (int score : kMatchScores) {
            platform::Toggle* t =
                Segment(row, "Match" + std::to_string(score), std::to_string(score),
                        glm::vec2(100.0f, 56.0f), x, group);
            view->tupleMatchToggles.push_back(TupleMatchToggle{score, t});
            x += 108.0f;
        }
    }
    view->blindNilToggle = SwitchRow(rules, "BlindNil", top - 78.0f - kRowStep, "Blind Nil");
    view->sandbagPenaltyToggle =
        SwitchRow(rules, "SandbagPenalty", top - 78.0f - 2 * kRowStep, "Sandbag Penalty");
    // Three steps below the first row and 10 more: 405 - 78 - 258 - 10 = 59 for the next header.
    // As in the other sections, the first row follows 78 below its header, here at -19.
    float y = top - 78.0f - 3 * kRowStep - 10.0f;
    Section(left, "PlayHeader", "DURING PLAY", y);
    y -= 78.0f;
    view->playedCardsToggle = SwitchRow(left, "PlayedCards", y, "Played Cards");
    view->confirmCardSelectionToggle =
        SwitchRow(left, "ConfirmCard", y - kRowStep, "Confirm Card Play");
    view->bidHintToggle = SwitchRow(left, "BidHint", y - 2 * kRowStep, "Bidding Hint");
    view->playHintToggle = SwitchRow(left, "PlayHint", y - 3 * kRowStep, "Playing Hint");

    // Middle: the table and the sound.
    GameObject* middle = Column(options, "TableColumn", middleX, kColumnWidth);
    Section(middle, "TableHeader", "TABLE", top);
    {
        GameObject* row = RowPlate(middle, "HandLayout", top - 78.0f, "Hand", nullptr);
        platform::ToggleGroup* group = Choices(row);
        // Straight covers -45 to 105 and Fan 115 to 265, both inside the row's edge at 280.
        view->straightToggle =
            Segment(row, "Straight", "Straight", glm::vec2(150.0f, 56.0f), 30.0f, group);
        view->fanToggle = Segment(row, "Fan", "Fan", glm::vec2(150.0f, 56.0f), 190.0f, group);
    }
    view->slowCardAnimationToggle =
        SwitchRow(middle, "SlowCards", top - 78.0f - kRowStep, "Slow Card Moves");
    y = top - 78.0f - 2 * kRowStep - 10.0f;
    Section(middle, "SoundHeader", "SOUND", y);
    y -= 78.0f;
    view->enableSoundsToggle = SwitchRow(middle, "SoundEffects", y, "Sound Effects");
    view->enableMusicToggle = SwitchRow(middle, "Music", y - kRowStep, "Music");
    view->enableHapticToggle = SwitchRow(middle, "Vibration", y - 2 * kRowStep, "Vibration");
    y -= 2 * kRowStep;
    // Room for the design row and for rows that other parts of the game add below it; the
    // column reaches down to the dialog's bottom edge here.
    GameObject* more = nullptr;
    {
        // Here y is -105, the centre of the vibration row, so the area runs from -151 to -450 and
        // is 299 high. Its end is 15 below the column's own, at -490 in the dialog, whose edge is
        // at -505.
        const float contentTop = y - kRowHeight * 0.5f - 8.0f;
        const float bottom = -(kDialogSize.y - 140.0f) * 0.5f - 15.0f;
        const float height = contentTop - bottom;
        more = PanelKit::Rect("More", middle, glm::vec2(kColumnWidth, height),
                              glm::vec2(0.0f, contentTop - height * 0.5f));
        auto* layout = more->AddComponent<platform::VerticalLayoutGroup>();
        // Three rows of 76 with 8 between them take 244 of the 299 units; a fourth would need 328.
        layout->SetSpacing(8.0f);
        layout->SetChildAlignment(platform::TextAnchor::UpperCenter);
        view->content = more;
    }
    {
        // The y of 0 has no lasting effect, since the vertical layout places its children.
        GameObject* row = RowPlate(more, "Design", 0.0f, "Design", nullptr);
        view->designRow = row;
        auto* group = row->AddComponent<DesignToggleGroup>();
        // The same rule as in Choices, set by hand because this row uses a group type of its own.
        group->SetAllowSwitchOff(false);
        auto* selector = row->AddComponent<DesignSelectorView>();
        selector->toggleGroup = group;
        const DesignChoice choices[] = {{foundation::GameDesign::New, "1"},
                                        {foundation::GameDesign::Org, "2"},
                                        {foundation::GameDesign::New_2, "3"},
                                        {foundation::GameDesign::New_3, "4"},
                                        {foundation::GameDesign::New_4, "5"}};
        // Five buttons at a step of 68 have their centres at -60, 8, 76, 144 and 212. The last
        // ends at 242, within the row's 280.
        float x = -60.0f;
        for (const DesignChoice& choice : choices) {
            const glm::vec2 size(60.0f, 56.0f);
            GameObject* object = PanelKit::Rect(std::string("Design") + choice.caption, row, size,
                                                glm::vec2(x, 0.0f));
            PanelKit::AddPlate(object, size, 12, PanelKit::kRowAlt, PanelKit::kGrey, 2, false,
                               true);
            platform::Image* lit = PanelKit::Plate("On", object, size, glm::vec2(0.0f), 12,
                                                   PanelKit::kBlue, PanelKit::kTitle, 3, true);
            PanelKit::Label("Label", object, size, glm::vec2(0.0f), choice.caption, 30,
                            PanelKit::kText, platform::TextAnchor::MiddleCenter, true);
            // Unlike Segment, this loop makes no SetGroup call: the toggles go into the selector's
            // list, and the selector holds the group.
            auto* toggle = object->AddComponent<DesignItemToggle>();
            toggle->gameDesign = choice.design;
            toggle->SetGraphic(lit);
            selector->designToggles.emplace_back(toggle);
            x += 68.0f;
        }
        view->designSelector = selector;
    }

    // Right: the seat names and the other screens.
    GameObject* right = Column(options, "MoreColumn", rightX, kWideColumnWidth);
    // The upper edge is at top + 25 = 430, level with the headers of the other columns, and the
    // lower one at -40. The slot stays empty until AttachNamesPanel is given a panel.
    view->namesSlot = PanelKit::Rect("NamesSlot", right, glm::vec2(kWideColumnWidth, 470.0f),
                                     glm::vec2(0.0f, top + 25.0f - 235.0f));
    // Centre of the first button: 430 - 470 - 60 = -100, which leaves 22 below the slot. The next
    // two rows follow in steps of 86 + 6, at -192 and -284.
    const float buttonsTop = top + 25.0f - 470.0f - 60.0f;
    view->customizationButton =
        PanelKit::MakeButton("CustomizationButton", right, glm::vec2(kWideColumnWidth, kRowHeight),
                             glm::vec2(0.0f, buttonsTop), "Customize", PanelKit::kBlue, 36);
    // Statistics and rules share a row.
    const float halfWidth = (kWideColumnWidth - 12.0f) / 2.0f;
    // Each half is (620 - 12) / 2 = 304 wide and centred 158 from the middle. That leaves a 12
    // unit gap, and the outer edges at 310 line up with the full-width buttons.
    const float halfX = (halfWidth + 12.0f) / 2.0f;
    view->statisticsButton = PanelKit::MakeButton(
        "StatisticsButton", right, glm::vec2(halfWidth, kRowHeight),
        glm::vec2(-halfX, buttonsTop - kRowStep - 6.0f), "Statistics", PanelKit::kBlue, 36);
    view->rulesButton = PanelKit::MakeButton("RulesButton", right, glm::vec2(halfWidth, kRowHeight),
                                             glm::vec2(halfX, buttonsTop - kRowStep - 6.0f),
                                             "Rules", PanelKit::kBlue, 36);
    view->contactUs = PanelKit::MakeButton(
        "ContactUsButton", right, glm::vec2(kWideColumnWidth, kRowHeight),
        glm::vec2(0.0f, buttonsTop - 2 * (kRowStep + 6.0f)), kContactSubject, PanelKit::kGrey, 36);

    foundation::BackKeyCloser::Add(root, view->closeButton.Get());
    // Showing the object later runs OnEnable, which then picks between the rules and the note.
    root->SetActive(false);
    return view;
}

}  // namespace menus
