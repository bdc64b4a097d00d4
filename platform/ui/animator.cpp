#include "platform/ui/animator.h"

#include "platform/game_object.h"
#include "platform/weak_ref.h"

namespace platform {

void Animator::SetBoolClips(const std::string& parameter, ClipBuilder whenTrue,
                            ClipBuilder whenFalse) {
    Parameter& p = parameters_[parameter];
    p.hasClips = true;
    p.clips[1].build = std::move(whenTrue);
    p.clips[0].build = std::move(whenFalse);
}

Animator::Clip& Animator::GetClip(const std::string& parameter, bool value) {
    Parameter& p = parameters_[parameter];
    p.hasClips = true;
    return p.clips[value ? 1 : 0];
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = parameters_.find(parameter);
    return it != parameters_.end() && it->second.value;
}

bool Animator::IsPlaying(const std::string& parameter) const {
    auto it = parameters_.find(parameter);
    return it != parameters_.end() && it->second.playId != 0;
}

void Animator::SetBool(const std::string& parameter, bool value) {
    Parameter& p = parameters_[parameter];
    if (p.value == value) return;
    p.value = value;
    const unsigned generation = ++p.generation;
    if (!p.hasClips) return;
    // The interrupted clip ends first; its listeners may change the value again.
    Finish(p, false);
    if (p.generation != generation) return;
    Play(parameter, p, value);
}

void Animator::Play(const std::string& name, Parameter& p, bool value) {
    const unsigned id = nextPlayId_++;
    p.playId = id;
    p.playingValue = value;
    SequencePtr built;
    if (const ClipBuilder& build = p.clips[value ? 1 : 0].build) {
        try {
            built = build(gameObject());
        } catch (...) {
            built = nullptr;  // a broken clip still ends
        }
    }
    if (built == nullptr) {
        End(name, id);
        return;
    }
    // Wrapped so the clip keeps its own callbacks; the wrapper's kill is our end in every case.
    SequencePtr clip = MakeSequence();
    clip->Append(built);
    clip->SetLink(gameObject());
    WeakRef<Animator> self(this);
    clip->OnKill([self, name, id] {
        if (Animator* animator = self.Get()) animator->End(name, id);
    });
    p.playing = clip;
    if (!isActiveAndEnabled()) clip->Kill(true);
}

void Animator::End(const std::string& name, unsigned id) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || it->second.playId != id) return;
    Parameter& p = it->second;
    p.playId = 0;
    p.playing.reset();
    p.clips[p.playingValue ? 1 : 0].onEnd.Invoke();
}

void Animator::Finish(Parameter& p, bool complete) {
    if (p.playId == 0) return;
    if (std::shared_ptr<Sequence> clip = p.playing.lock()) {
        clip->Kill(complete);
        // Completing from inside the clip's own callback is deferred; stop it instead so the
        // end is not owed past this call.
        if (clip->IsActive()) clip->Kill(false);
        return;
    }
    // The sequence is gone without telling us (should not happen): still end.
    for (auto& [name, param] : parameters_) {
        if (&param == &p) End(name, p.playId);
    }
}

void Animator::StopAll() {
    for (auto& [name, p] : parameters_)
        Finish(p, false);
}

void Animator::OnDisable() {
    // Leave every clip at its end so the object shows the state it was asked for.
    for (auto& [name, p] : parameters_)
        Finish(p, true);
}

void Animator::OnDestroy() {
    for (auto& [name, p] : parameters_)
        Finish(p, false);
}

}  // namespace platform
