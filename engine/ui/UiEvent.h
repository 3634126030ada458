#pragma once
#include "engine/core/Event.h"

#include <functional>

namespace engine::ui {

/// A widget's event as the game binds it: listeners added at run time and all removed at once.
template <class... Args> class UiEvent {
public:
    EventToken AddListener(std::function<void(Args...)> listener) { return event.Subscribe(std::move(listener)); }
    /// Dropped silently once `owner` is destroyed.
    EventToken AddListener(const Object& owner, std::function<void(Args...)> listener) {
        return event.Subscribe(owner, std::move(listener));
    }
    void RemoveListener(EventToken& token) { event.Unsubscribe(token); }
    void RemoveAllListeners() { event.Clear(); }
    void Invoke(Args... args) const { event.Raise(args...); }
    size_t ListenerCount() const { return event.ListenerCount(); }

private:
    Event<Args...> event;
};

} // namespace engine::ui
