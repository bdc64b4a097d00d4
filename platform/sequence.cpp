/*
 * Lays tweens and callbacks out on a timeline and plays them by moving a position along it. The
 * building calls pass CanBuild, and tweens also Adopt, then items are stored in items_ with
 * absolute times, sorted by start, while the duration grows to cover them. Render turns the
 * position into an eased time, settles a change of loop, and hands the span since the last
 * position to RenderRange, which runs callbacks and sends children to their local times. Building
 * must be over before playing starts, because RenderRange walks items_ while callbacks run.
 */
#include "platform/sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/tween_manager.h"

namespace platform {

namespace {

// NaN, infinite and negative times all become 0, so a bad argument can't move the end of the
// timeline backwards.
double Clean(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

}  // namespace

SequencePtr MakeSequence() {
    auto sequence = std::make_shared<Sequence>(Sequence::Token{});
    TweenManager::Instance().Add(sequence);
    return sequence;
}

Sequence::Sequence(Token) : Tween(0.0f, Ease::Linear) {}

Sequence::~Sequence() = default;

SequencePtr Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

bool Sequence::CanBuild(const char* what) const {
    if (IsStarted() || !IsActive()) {
        Log::Warning(std::string("Sequence.") + what +
                     " ignored: the sequence has already started");
        return false;
    }
    return true;
}

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->nested_ || tween->killed_) {
        Log::Warning("Sequence: a missing, dead or already nested tween was not added");
        return false;
    }
    tween->nested_ = true;
    if (tween->loops_ < 0) tween->loops_ = 1;  // a timeline needs an end
    return true;
}

void Sequence::InsertItem(Item item) {
    // Kept ordered by start time, in insertion order among equals, so earlier steps of the same
    // property are applied before later ones in a frame that spans both.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                               [](double t, const Item& i) { return t < i.at; });
    items_.insert(at, std::move(item));
}

void Sequence::GrowTo(double end) {
    if (end > Duration(false)) SetDurationInternal(static_cast<float>(end));
}

void Sequence::Shift(double seconds) {
    for (auto& item : items_) {
        item.at += seconds;
        item.end += seconds;
    }
    SetDurationInternal(static_cast<float>(Duration(false) + seconds));
}

void Sequence::Place(double at, TweenPtr tween) {
    // The delay becomes part of the start and is then zeroed so it doesn't count twice. On a 1 s
    // timeline, appending a tween with delay 0.25, duration 0.5 and 2 loops gives a start of 1.25
    // and an end of 2.25. lastInsert_ keeps the delayed start, so a following Join begins at 1.25
    // as well.
    at += tween->delay_;
    tween->delay_ = 0.0f;
    lastInsert_ = at;
    const double end = at + static_cast<double>(tween->duration_) * tween->loops_;
    GrowTo(end);
    InsertItem(Item{at, end, std::move(tween), nullptr});
}

SequencePtr Sequence::Append(TweenPtr tween) {
    if (CanBuild("Append") && Adopt(tween)) Place(Duration(false), std::move(tween));
    return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    if (CanBuild("Join") && Adopt(tween)) Place(lastInsert_, std::move(tween));
    return Self();
}

SequencePtr Sequence::Insert(float at, TweenPtr tween) {
    if (CanBuild("Insert") && Adopt(tween)) Place(Clean(at), std::move(tween));
    return Self();
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
    if (!CanBuild("Prepend") || !Adopt(tween)) return Self();
    const double start = tween->delay_;
    const double end = start + static_cast<double>(tween->duration_) * tween->loops_;
    tween->delay_ = 0.0f;
    // Shift before inserting, or the new tween would be moved too. With one loop, a delay of 0.25
    // and a duration of 0.5 move the older items 0.75 later, while the tween itself starts at
    // 0.25.
    Shift(end);
    lastInsert_ = start;
    InsertItem(Item{start, end, std::move(tween), nullptr});
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (CanBuild("AppendInterval")) {
        // The gap is only extra duration, with no item; remembering its start lets Join run a
        // tween during it.
        lastInsert_ = Duration(false);
        SetDurationInternal(static_cast<float>(Duration(false) + Clean(seconds)));
    }
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (CanBuild("PrependInterval")) {
        lastInsert_ = 0.0;
        Shift(Clean(seconds));
    }
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
    if (CanBuild("AppendCallback")) {
        const double at = Duration(false);
        // lastInsert_ is left alone, so a Join after a callback still lines up with the last tween
        // or interval.
        InsertItem(Item{at, at, nullptr, std::move(callback)});
    }
    return Self();
}

SequencePtr Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (CanBuild("InsertCallback")) {
        const double t = Clean(at);
        GrowTo(t);
        InsertItem(Item{t, t, nullptr, std::move(callback)});
    }
    return Self();
}

SequencePtr Sequence::PrependCallback(std::function<void()> callback) {
    // Goes after items already at 0, so several prepended callbacks run in the order they were
    // added.
    if (CanBuild("PrependCallback")) InsertItem(Item{0.0, 0.0, nullptr, std::move(callback)});
    return Self();
}

SequencePtr Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return Self();
}
SequencePtr Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return Self();
}
SequencePtr Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return Self();
}
SequencePtr Sequence::SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return Self();
}
SequencePtr Sequence::SetLink(Object* object) {
    Tween::SetLink(object);
    return Self();
}
SequencePtr Sequence::SetTarget(Object* target) {
    Tween::SetTarget(target);
    return Self();
}
SequencePtr Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return Self();
}
SequencePtr Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return Self();
}
SequencePtr Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return Self();
}
SequencePtr Sequence::OnKill(std::function<void()> callback) {
    Tween::OnKill(std::move(callback));
    return Self();
}

double Sequence::StartOf(const Tween* tween) const {
    for (const auto& item : items_) {
        if (item.tween.get() == tween) return item.at;
    }
    return -1.0;
}

void Sequence::Render(double position, int loop) {
    const double duration = Duration(false);
    // Reaching the end reaches the end of everything held, whatever rounding the timeline took.
    const bool atEnd = position >= duration;
    double time = atEnd ? duration : position;
    if (!atEnd && GetEase() != Ease::Linear && duration > 0.0) {
        const float eased = Evaluate(GetEase(), static_cast<float>(position / duration));
        // Keeps an ease that overshoots from leaving the timeline.
        time = std::clamp(static_cast<double>(eased) * duration, 0.0, duration);
    }
    if (!rendered_) {
        rendered_ = true;
        lastLoop_ = loop;
    }
    if (loop != lastLoop_) {
        // Finish the loop that was playing, then begin the new one from its start.
        const bool wasBackward = GetLoopType() == LoopType::Yoyo && lastLoop_ % 2 == 1;
        // A forward loop is played out to the end, running callbacks still due; a backward Yoyo
        // loop goes down to 0. Restart then rewinds the children, while after a forward Yoyo loop
        // the next one starts from the end.
        RenderRange(lastPosition_, wasBackward ? 0.0 : duration, !wasBackward);
        if (!IsActive()) return;
        if (GetLoopType() == LoopType::Restart) {
            RenderRange(duration, 0.0);
            lastPosition_ = -1.0;
        } else {
            lastPosition_ = wasBackward ? -1.0 : duration;
        }
        lastLoop_ = loop;
        if (!IsActive()) return;
    }
    RenderRange(lastPosition_, time, atEnd);
    lastPosition_ = time;
}

void Sequence::RenderRange(double from, double to, bool atEnd) {
    // Callbacks may kill this sequence; the items stay put because building is closed.
    if (to >= from) {
        // Item times are summed in double and the duration is a float, so an item placed at the
        // end may sit a hair past it (or a child end a hair short of it): clamp to the end, and
        // at the end drive children to their ends instead of to a rounded local time.
        const double end = Duration(false);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            const double at = std::min(item.at, end);
            if (!item.tween) {
                // The span excludes from and includes to, so a callback on a frame boundary runs
                // once. Positions start at -1, which lets a callback at 0 run on the first pass.
                if (from < at && at <= to) Invoke(item.callback, "sequence callback");
            } else {
                Tween& tween = *item.tween;
                if (tween.killed_ || to < at) continue;
                // A finished child is passed over only if this span starts at or after its end;
                // after a rewind the span starts earlier and the child plays again.
                if (tween.completed_ && from >= std::min(item.end, end)) continue;
                if (!tween.LinkAlive()) {
                    tween.Kill(false);
                    continue;
                }
                tween.Goto(std::max(0.0, to - item.at), atEnd);
            }
            if (!IsActive()) return;
        }
        return;
    }
    // Backward goes last item first, so the earliest step of a property writes last. For steps 1
    // to 1.4 and 1.4 to 1, a rewind to 0 sets 1.4 and then 1; the other order would leave 1.4.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween) continue;
        Tween& tween = *item.tween;
        if (tween.killed_ || !tween.started_ || from <= item.at || tween.duration_ <= 0.0f)
            continue;
        if (!tween.LinkAlive()) {
            tween.Kill(false);
            continue;
        }
        tween.Goto(std::max(0.0, to - item.at), false);
        if (!IsActive()) return;
    }
}

void Sequence::OnKilled() {
    for (auto& item : items_) {
        if (item.tween && !item.tween->killed_) item.tween->Kill(false);
    }
}

}  // namespace platform

namespace platform {

void Sequence::Release() {
    Tween::Release();
    // The list is emptied before the children are released, and the callbacks die with the local
    // copy, which breaks the cycle made by a callback that captured its own SequencePtr.
    std::vector<Item> items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        if (item.tween) item.tween->Release();
    }
}

}  // namespace platform
