#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/i_local_singleton.h"
#include "foundation/singleton.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/features/tutorial_message.h"
#include "table/features/tutorial_settings.h"
#include "table/features/tutorial_tip_rules.h"
#include "table/features/tutorial_tip_type.h"

namespace engine {
class Book;
class Card;
class Human;
}  // namespace engine

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// The tutorial: its stored state (whether the first, tutorial hand counts as finished), and the
// tip bubbles that explain the first tricks and the cards that may not be played. The state
// moves once, from not finished to finished, at the first hand end seen, or when a stored game
// that is not the tutorial game resumes.
class TutorialManager : public foundation::Singleton<TutorialManager>,
                        public foundation::ILocalSingleton {
public:
    static constexpr const char* archivedTipsPPKey = "archived_tips";
    static constexpr const char* tutorialDealFinishedPPKey = "tutor_deal_finished";

    // Builds a tip bubble under the given parent (the seat's tip anchor).
    using MessageTemplate = std::function<platform::GameObject*(platform::GameObject* parent)>;

    // True only when the preference holds 1.
    static bool IsTutorialDealFinished();
    static void SetIsTutorialDealFinished(bool value);

    // Scene data: the tip table and the bubble template.
    TutorialSettings setting = TutorialSettings::Default();
    MessageTemplate messageTemplate;

    TutorialManager();

    void Start() override;
    void OnDestroy() override;

    // Handlers of the controller's and the player seat's events.
    void OnContinueGame(bool isTutorGame);
    void HandleOnTrickEnd();
    void SpadesRoundEnded();
    void HandleClickOnCard(engine::Card* card);

    // What the two handlers do once they have read the table: the finished trick and the
    // player's seat index; the tapped card's state and the trick in progress.
    void OnTrickEnd(const engine::Book& book, int playerSeat);
    void OnCardTap(bool cardEnabled, const TutorialTrickState& trick, int playerSeat);

    // The tip machinery.
    void CreateMessage(const std::string& messageText, float time, bool hideOnClick,
                       TutorialTipType type);
    // Whether the tip has been shown already (it is in the archive).
    bool IsTipActived(TutorialTipType tip) const;
    void AchiveTip(TutorialTipType tip);
    // The tip's table entry; null (and an error logged) when the table has none.
    const TutorialTip* GetTipTemplate(TutorialTipType step) const;
    // A bubble of that type is showing (or shrinking away).
    bool IsMessageExistOnScreen(TutorialTipType type) const;
    void OnDestroyMessage(TutorialMessage* message);
    void LoadArchivedTips();
    void SaveArchivedTips();

    const std::vector<TutorialTipType>& ArchivedTips() const { return archivedTips; }
    // The live bubbles, oldest first.
    const std::vector<std::shared_ptr<TutorialMessage>>& Messages() const { return messages; }
    // The last bubble made.
    platform::GameObject* MessageGo() const { return messageGo.Get(); }

protected:
    void OnBecameInstance() override;

private:
    // Takes the South seat and listens to its card taps, unless it already does.
    void ListenToHuman();
    void ShowTip(TutorialTipType tip, int suit);
    // Forgets bubbles whose object went with its scene.
    void DropLostMessages();
    int PlayerSeat() const;
    TutorialTrickState CurrentTrickState() const;

    platform::WeakRef<engine::Human> _human;
    platform::WeakRef<platform::GameObject> messageGo;
    std::vector<std::shared_ptr<TutorialMessage>> messages;
    std::vector<TutorialTipType> archivedTips;
    // Only the instance listens and saves; a duplicate that removed itself does neither.
    bool listening_ = false;
    bool started_ = false;
    platform::Subscription continueGame_;
    platform::Subscription trickEnd_;
    platform::Subscription roundEnded_;
    platform::Subscription humanClick_;
};

}  // namespace table
