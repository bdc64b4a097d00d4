/*
 * Animates one bubble and reports when it has shrunk away. Show and Hide each kill the running
 * sequence and hand a new one to Play, which ties it to the bubble's object and lets its
 * completion raise onHide. A Hide during a Show therefore takes over from it. The message must be
 * held by a shared pointer, because Play and RaiseHide both derive one from it.
 */
#include "table/features/tutorial_message.h"

#include <glm/vec3.hpp>

#include "foundation/text_handler.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tweens.h"

namespace table {

namespace {
constexpr float kShrinkSeconds = 0.25f;
}  // namespace

TutorialMessage::TutorialMessage(platform::GameObject* messageGo, bool hideOnClick,
                                 TutorialTipType type)
    : messageGo_(messageGo), hideOnClick_(hideOnClick), type_(type) {}

TutorialMessage::~TutorialMessage() {
    if (animationSequence) animationSequence->Kill(false);
}

void TutorialMessage::Show(const std::string& message, float time) {
    if (animationSequence) animationSequence->Kill(false);
    animationSequence.reset();
    platform::GameObject* go = messageGo_.Get();
    if (go == nullptr) return;
    if (auto* handler = go->GetComponent<foundation::TextHandler>()) handler->SetText(message);

    platform::Transform* t = go->transform();
    // The size read here is the one both pulses return to. From scale 1 they run 1.4, 1, 1.1, 1
    // and take 0.1 + 0.1 + 0.15 + 0.15 = 0.5 seconds; with a time of 3.5 the shrink starts at 4.0
    // and ends at 4.25.
    const glm::vec3 s = t->localScale();
    platform::SequencePtr sequence = platform::MakeSequence();
    sequence->Append(platform::DOScale(t, s + glm::vec3(0.4f, 0.4f, 0.0f), 0.1f));
    sequence->Append(platform::DOScale(t, s, 0.1f));
    sequence->Append(platform::DOScale(t, s + glm::vec3(0.1f, 0.1f, 0.0f), 0.15f));
    sequence->Append(platform::DOScale(t, s, 0.15f));
    sequence->AppendInterval(time);
    sequence->Append(platform::DOScale(t, glm::vec3(0.0f), kShrinkSeconds));
    Play(std::move(sequence));
}

void TutorialMessage::Hide() {
    if (animationSequence) animationSequence->Kill(false);
    animationSequence.reset();
    platform::GameObject* go = messageGo_.Get();
    if (go == nullptr) return;
    platform::SequencePtr sequence = platform::MakeSequence();
    sequence->Append(platform::DOScale(go->transform(), glm::vec3(0.0f), kShrinkSeconds));
    Play(std::move(sequence));
}

void TutorialMessage::Play(platform::SequencePtr sequence) {
    // The sequence dies with the bubble; the message may be gone before it completes.
    sequence->SetLink(messageGo_.Get());
    std::weak_ptr<TutorialMessage> weak = weak_from_this();
    sequence->OnComplete([weak] {
        if (std::shared_ptr<TutorialMessage> self = weak.lock()) self->RaiseHide();
    });
    animationSequence = std::move(sequence);
}

void TutorialMessage::RaiseHide() {
    // Once the object is gone onHide is not raised, so an owner has to drop such a message by
    // itself.
    if (messageGo_.Get() == nullptr) return;
    // Keeps this message alive while a handler removes it from its owner.
    std::shared_ptr<TutorialMessage> keep = shared_from_this();
    onHide.Raise(this);
}

}  // namespace table
