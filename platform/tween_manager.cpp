#include "platform/tween_manager.h"

#include <algorithm>

#include "platform/time.h"
#include "platform/tween.h"

namespace platform {

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

void TweenManager::Update() {
    Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) return;  // a callback asked for a nested update: the frame is already running
    updating_ = true;
    // Tweens made by callbacks during this loop wait in pending_, so the vector stays put.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = active_[i].get();
        if (tween->killed_ || tween->nested_) continue;
        tween->Advance(tween->unscaled_ ? unscaledDelta : scaledDelta);
    }
    updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    // A dead tween whose callback is still running (it killed everything from inside) stays
    // until the next compaction, so nothing it is executing is released under it.
    std::vector<std::shared_ptr<Tween>> dropped;
    std::erase_if(active_, [&](const std::shared_ptr<Tween>& t) {
        if (t->nested_) return true;
        if (!t->killed_ || t->rendering_ > 0) return false;
        dropped.push_back(t);
        return true;
    });
    for (auto& tween : dropped)
        tween->Release();
    if (!pending_.empty()) {
        for (auto& tween : pending_) {
            if (!tween->nested_) active_.push_back(std::move(tween));  // dead ones go next time
        }
        pending_.clear();
    }
}

void TweenManager::KillAll(bool complete) {
    // Completions may make new tweens; those are not killed by this call.
    std::vector<std::shared_ptr<Tween>> all = active_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (auto& tween : all) {
        if (!tween->nested_) tween->Kill(complete);
    }
    if (!updating_) Compact();
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& tween : *list) {
            if (!tween->killed_ && !tween->nested_ && tween->target_ == target)
                found.push_back(tween);
        }
    }
    for (auto& tween : found)
        tween->Kill(complete);
    if (!updating_) Compact();
    return static_cast<int>(found.size());
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& tween : *list) {
            if (!tween->killed_ && !tween->nested_) ++count;
        }
    }
    return count;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    (updating_ ? pending_ : active_).push_back(std::move(tween));
}

}  // namespace platform
