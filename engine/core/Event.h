#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 means none.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

/// A typed multicast signal. Raising works on a snapshot of the listeners, so a listener may
/// subscribe, unsubscribe or destroy anything meanwhile: one removed during the raise is not called
/// afterwards, one added is called from the next raise on. Raising with no listener does nothing.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    /// Bound to an owner: silently dropped once the owner is destroyed.
    EventToken Subscribe(const Object& owner, Handler handler) { return Add(std::move(handler), owner.Life()); }

    /// Safe with an empty or stale token; clears the token.
    void Unsubscribe(EventToken& token) {
        for (auto& l : listeners)
            if (l->token == token) l->removed = true;
        Compact();
        token = {};
    }
    void Clear() {
        for (auto& l : listeners) l->removed = true;
        listeners.clear();
    }

    void Raise(Args... args) const {
        if (listeners.empty()) return;
        auto snapshot = listeners;
        for (auto& l : snapshot) {
            if (l->removed) continue;
            if (l->owner && !l->owner->alive) {
                l->removed = true;
                continue;
            }
            l->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    /// Live subscriptions (owners destroyed since the last raise may still count).
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : listeners)
            if (!l->removed && (!l->owner || l->owner->alive)) ++n;
        return n;
    }

private:
    struct Listener {
        EventToken token;
        Handler handler;
        std::shared_ptr<LifeFlag> owner;
        bool removed = false;
    };

    EventToken Add(Handler handler, std::shared_ptr<LifeFlag> owner) {
        Compact();
        auto l = std::make_shared<Listener>();
        l->token = {NextId()};
        l->handler = std::move(handler);
        l->owner = std::move(owner);
        listeners.push_back(l);
        return l->token;
    }
    void Compact() {
        std::erase_if(listeners, [](auto& l) { return l->removed || (l->owner && !l->owner->alive); });
    }
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace engine
