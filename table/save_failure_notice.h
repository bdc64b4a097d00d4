#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/save_status.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace table {

// A small strip at the top of the table that tells the player, once per session, that progress
// is not being saved (a full disk, a folder that cannot be written). It never blocks play and
// goes away by itself.
class SaveFailureNotice : public platform::Component {
public:
    static constexpr const char* kText =
        "Your progress could not be saved: the disk is full or cannot be written.";
    static constexpr const char* kUnreadableText =
        "Your progress is not being saved: a file of the game may not be read.";
    static constexpr const char* kNotAloneText =
        "Your progress is not being saved: another copy of the game may be open.";
    // The text for the session's first failure.
    static const char* TextFor(platform::SaveStatus::Cause cause);
    // Seconds of real time the strip stays up.
    static constexpr float kShowSeconds = 6.0f;

    // The notice on `canvasRoot`, the interface canvas.
    static SaveFailureNotice* Create(platform::GameObject* canvasRoot);

    // The strip itself, shown while the notice is up, and its line.
    platform::WeakRef<platform::GameObject> strip;
    platform::WeakRef<platform::Text> label;

    // Places the strip for a landscape window or a portrait one.
    void LayOut(bool landscape);

    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    platform::Routine HideLater();

    platform::Subscription failure_;
};

}  // namespace table
