#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace platform {

// RAII token for one handler of an Event: the handler is removed when the token is destroyed or
// reset. The token may outlive its event; it then does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::move(other.unsubscribe_)) {
        other.unsubscribe_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::move(other.unsubscribe_);
            other.unsubscribe_ = nullptr;
        }
        return *this;
    }

    // Removes the handler now.
    void Reset() {
        if (!unsubscribe_) return;
        auto unsubscribe = std::move(unsubscribe_);
        unsubscribe_ = nullptr;
        unsubscribe();
    }
    // Keeps the handler for the life of the event and forgets it here.
    void Release() { unsubscribe_ = nullptr; }
    bool IsActive() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

namespace detail {

// Identity of a handler that can be removed without its id: an (object, member function) pair,
// a free function, or an owner pointer alone.
struct HandlerKey {
    const void* object = nullptr;
    const std::type_info* type = nullptr;  // class of the member function; null for owner keys
    std::array<unsigned char, 2 * sizeof(void*)> code{};

    bool operator==(const HandlerKey& other) const {
        if (object != other.object || code != other.code) return false;
        if (type == nullptr || other.type == nullptr) return type == other.type;
        return *type == *other.type;
    }

    template <class P>
    static HandlerKey Make(const void* object, const std::type_info* type, P pointer) {
        static_assert(sizeof(P) <= sizeof(HandlerKey::code), "pointer too large for a key");
        HandlerKey key;
        key.object = object;
        key.type = type;
        std::memcpy(key.code.data(), &pointer, sizeof(P));
        return key;
    }
};

void LogHandlerFailure(const char* what);

}  // namespace detail

// A list of handlers raised together. Handlers added during a raise are first called by the next
// raise; a handler removed during a raise is not called any more, not even later in that raise.
// An exception thrown by a handler is logged and the other handlers still run. The event may be
// destroyed by one of its own handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;  // 0 is never a valid id

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept : core_(std::exchange(other.core_, std::make_shared<Core>())) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) core_ = std::exchange(other.core_, std::make_shared<Core>());
        return *this;
    }

    Id Add(Handler handler) { return Insert(std::move(handler), false, {}); }

    // Owner-keyed handler: RemoveOwner(owner) and AddSafe(owner, ...) find it again.
    Id Add(const void* owner, Handler handler) {
        return Insert(std::move(handler), true, OwnerKey(owner));
    }

    template <class T, class C>
    Id Add(T* object, void (C::*method)(Args...)) {
        C* target = object;
        return Insert([target, method](Args... args) { (target->*method)(args...); }, true,
                      MethodKey(target, method));
    }

    template <class T, class C>
    Id Add(T* object, void (C::*method)(Args...) const) {
        const C* target = object;
        return Insert([target, method](Args... args) { (target->*method)(args...); }, true,
                      MethodKey(target, method));
    }

    template <class F>
    requires std::is_same_v<F, void (*)(Args...)> Id Add(F function) {
        return Insert(Handler(function), true, FunctionKey(function));
    }

    // Remove, then add: a handler added this way is never registered twice.
    template <class T, class C>
    Id AddSafe(T* object, void (C::*method)(Args...)) {
        Remove(object, method);
        return Add(object, method);
    }
    template <class T, class C>
    Id AddSafe(T* object, void (C::*method)(Args...) const) {
        Remove(object, method);
        return Add(object, method);
    }
    template <class F>
    requires std::is_same_v<F, void (*)(Args...)> Id AddSafe(F function) {
        Remove(function);
        return Add(function);
    }
    Id AddSafe(const void* owner, Handler handler) {
        RemoveKey(OwnerKey(owner), true);
        return Add(owner, std::move(handler));
    }

    // Identity removal drops the most recently added matching handler, one per call.
    bool Remove(Id id) {
        return Erase([id](const Entry& e) { return e.id == id; }, false);
    }
    template <class T, class C>
    bool Remove(T* object, void (C::*method)(Args...)) {
        const C* target = object;
        return RemoveKey(MethodKey(target, method), false);
    }
    template <class T, class C>
    bool Remove(T* object, void (C::*method)(Args...) const) {
        const C* target = object;
        return RemoveKey(MethodKey(target, method), false);
    }
    template <class F>
    requires std::is_same_v<F, void (*)(Args...)>
    bool Remove(F function) { return RemoveKey(FunctionKey(function), false); }
    // Removes every handler added with `owner`, as owner key or as the object of a member function.
    int RemoveOwner(const void* owner) {
        int removed = 0;
        for (Entry& e : core_->entries) {
            if (e.fn && e.keyed && e.key.object == owner) {
                Drop(e);
                ++removed;
            }
        }
        Compact();
        return removed;
    }

    void Clear() {
        for (Entry& e : core_->entries) {
            if (e.fn) Drop(e);
        }
        Compact();
    }

    // Token that removes the handler when it goes.
    Subscription Subscribe(Handler handler) { return TokenFor(Add(std::move(handler))); }
    template <class T, class C>
    Subscription Subscribe(T* object, void (C::*method)(Args...)) {
        return TokenFor(Add(object, method));
    }

    void Raise(Args... args) const { RaiseCore(core_, args...); }
    // A callable that raises this event while the event exists and does nothing once it is gone,
    // for an animation or a timer that may outlive the event's owner.
    std::function<void(Args...)> WeakRaiser() const {
        std::weak_ptr<Core> weak = core_;
        return [weak](Args... args) {
            if (std::shared_ptr<Core> core = weak.lock()) RaiseCore(std::move(core), args...);
        };
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool HasListeners() const { return Count() > 0; }
    int Count() const { return core_->live; }

private:
    struct Core;
    static void RaiseCore(std::shared_ptr<Core> core, Args... args) {
        // `core` survives the event being destroyed by a handler.
        const std::size_t count = core->entries.size();
        ++core->raising;
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Handler> fn = core->entries[i].fn;
            if (!fn) continue;
            try {
                (*fn)(args...);
            } catch (const std::exception& e) {
                detail::LogHandlerFailure(e.what());
            } catch (...) {
                detail::LogHandlerFailure("unknown error");
            }
        }
        --core->raising;
        CompactCore(*core);
    }

    struct Entry {
        Id id = 0;
        bool keyed = false;
        detail::HandlerKey key;
        std::shared_ptr<Handler> fn;  // null once removed
    };
    struct Core {
        std::vector<Entry> entries;
        int raising = 0;
        int live = 0;
        bool dirty = false;
        Id nextId = 1;
    };

    static detail::HandlerKey OwnerKey(const void* owner) {
        return detail::HandlerKey::Make<std::nullptr_t>(owner, nullptr, nullptr);
    }
    template <class C, class M>
    static detail::HandlerKey MethodKey(const C* target, M method) {
        return detail::HandlerKey::Make(target, &typeid(C), method);
    }
    template <class F>
    static detail::HandlerKey FunctionKey(F function) {
        return detail::HandlerKey::Make(nullptr, &typeid(F), function);
    }

    Id Insert(Handler handler, bool keyed, detail::HandlerKey key) {
        if (!handler) return 0;
        Core& core = *core_;
        Entry e;
        e.id = core.nextId++;
        e.keyed = keyed;
        e.key = key;
        e.fn = std::make_shared<Handler>(std::move(handler));
        core.entries.push_back(std::move(e));
        ++core.live;
        return core.entries.back().id;
    }

    void Drop(Entry& e) const {
        e.fn.reset();
        e.id = 0;
        --core_->live;
        core_->dirty = true;
    }

    template <class Pred>
    bool Erase(Pred pred, bool all) {
        bool any = false;
        auto& entries = core_->entries;
        for (std::size_t i = entries.size(); i-- > 0;) {
            Entry& e = entries[i];
            if (e.fn && pred(e)) {
                Drop(e);
                any = true;
                if (!all) break;
            }
        }
        Compact();
        return any;
    }

    bool RemoveKey(const detail::HandlerKey& key, bool all) {
        return Erase([&key](const Entry& e) { return e.keyed && e.key == key; }, all);
    }

    void Compact() { CompactCore(*core_); }
    static void CompactCore(Core& core) {
        if (core.raising > 0 || !core.dirty) return;
        std::erase_if(core.entries, [](const Entry& e) { return !e.fn; });
        core.dirty = false;
    }

    Subscription TokenFor(Id id) {
        if (id == 0) return {};
        std::weak_ptr<Core> weak = core_;
        return Subscription([weak, id] {
            if (std::shared_ptr<Core> core = weak.lock()) {
                for (Entry& e : core->entries) {
                    if (e.id == id && e.fn) {
                        e.fn.reset();
                        e.id = 0;
                        --core->live;
                        core->dirty = true;
                        break;
                    }
                }
                CompactCore(*core);
            }
        });
    }

    std::shared_ptr<Core> core_;
};

// An event whose listeners come from two places: those wired by scene data (persistent) and those
// added by code. RemoveAllListeners removes only the code-added ones. Persistent listeners run
// first, in the order wired.
template <class... Args>
class SceneEvent {
public:
    using Handler = typename Event<Args...>::Handler;
    using Id = typename Event<Args...>::Id;

    Id AddPersistentListener(Handler handler) { return persistent_.Add(std::move(handler)); }
    template <class T, class C>
    Id AddPersistentListener(T* object, void (C::*method)(Args...)) {
        return persistent_.Add(object, method);
    }
    int GetPersistentEventCount() const { return persistent_.Count(); }

    Id AddListener(Handler handler) { return runtime_.Add(std::move(handler)); }
    bool RemoveListener(Id id) { return runtime_.Remove(id); }
    // A listener held by its token: it goes when the token goes. A component that listens keeps
    // the token as a member, so it can never be called once its memory is freed, whether or not
    // it ever woke. There is no raw (object, method) form for code-added listeners on purpose.
    Subscription Subscribe(Handler handler) { return runtime_.Subscribe(std::move(handler)); }
    template <class T, class C>
    Subscription Subscribe(T* object, void (C::*method)(Args...)) {
        return runtime_.Subscribe(object, method);
    }
    void RemoveAllListeners() { runtime_.Clear(); }
    int ListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) const {
        persistent_.Raise(args...);
        runtime_.Raise(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace platform
