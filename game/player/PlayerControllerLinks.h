#pragma once
// The player's controls end in operations of the boxes, racks, price panel and checkout counter, which those
// classes gain with their own work. Each call below uses the operation as soon as its class offers it; until
// then it reports "not offered" and the controller says so once, so the player's side is complete and testable
// on its own and needs no change when the other side lands.
#include "engine/core/GameObject.h"
#include "game/core/Product.h"
#include "game/player/IInteractable.h"
#include "game/player/UIManager.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

#if __has_include("game/stock/PriceCustomizer.h")
#include "game/stock/PriceCustomizer.h"
#endif
#if __has_include("game/customers/CheckoutCounter.h")
#include "game/customers/CheckoutCounter.h"
#endif
#if __has_include("game/customers/CheckoutItem.h")
#include "game/customers/CheckoutItem.h"
#endif

class CheckoutCounter;
class CheckoutItem;
namespace Quillmarsh::Aislewise {
class CheckoutCounter;
class CheckoutItem;
} // namespace Quillmarsh::Aislewise

namespace Quillmarsh::Aislewise::PlayerControllerLinks {

template <class T>
concept Complete = requires {
    sizeof(T);
};

/// A model moved from the box to the shelf; nullopt when boxes cannot place yet.
template <class B, class S> std::optional<bool> Place(B& box, S& shelf) {
    if constexpr (requires {
                      { box.Place(shelf) } -> std::convertible_to<bool>;
                  })
        return static_cast<bool>(box.Place(shelf));
    else if constexpr (requires {
                           { box.Place(&shelf) } -> std::convertible_to<bool>;
                       })
        return static_cast<bool>(box.Place(&shelf));
    else
        return std::nullopt;
}

/// A model moved from the shelf into the box; nullopt when boxes cannot take yet.
template <class B, class S> std::optional<bool> Take(B& box, S& shelf) {
    if constexpr (requires {
                      { box.Take(shelf) } -> std::convertible_to<bool>;
                  })
        return static_cast<bool>(box.Take(shelf));
    else if constexpr (requires {
                           { box.Take(&shelf) } -> std::convertible_to<bool>;
                       })
        return static_cast<bool>(box.Take(&shelf));
    else
        return std::nullopt;
}

/// The box stored on the rack by the player; nullopt when boxes cannot be stored yet.
template <class B, class R> std::optional<bool> Store(B& box, R& rack, bool isPlayer) {
    if constexpr (requires {
                      { box.Store(rack, isPlayer) } -> std::convertible_to<bool>;
                  })
        return static_cast<bool>(box.Store(rack, isPlayer));
    else if constexpr (requires {
                           { box.Store(&rack, isPlayer) } -> std::convertible_to<bool>;
                       })
        return static_cast<bool>(box.Store(&rack, isPlayer));
    else
        return std::nullopt;
}

/// The rack's top box handed to the player; false when racks cannot hand boxes over yet.
template <class R, class P> bool RetrieveBox(R& rack, P& player) {
    if constexpr (requires { rack.RetrieveBox(player); }) {
        rack.RetrieveBox(player);
        return true;
    } else if constexpr (requires { rack.RetrieveBox(&player); }) {
        rack.RetrieveBox(&player);
        return true;
    } else {
        return false;
    }
}

namespace detail {
template <class Panel> bool CanOpen(Panel* panel) {
    if constexpr (!Complete<Panel>)
        return false;
    else
        return panel && requires(std::shared_ptr<const Product> product) {
            panel->Open(product);
            panel->OnClose;
        };
}

template <class Panel>
void Open(Panel* panel, const std::shared_ptr<const Product>& product, std::function<void()> onClose) {
    if constexpr (Complete<Panel>) {
        if constexpr (requires { panel->OnClose.RemoveAllListeners(); }) {
            panel->OnClose.RemoveAllListeners();
            panel->OnClose.AddListener(std::move(onClose));
        } else if constexpr (requires { panel->OnClose.Clear(); }) {
            panel->OnClose.Clear();
            panel->OnClose.Subscribe(std::move(onClose));
        }
        if constexpr (requires { panel->Open(product); })
            panel->Open(product);
    }
}
} // namespace detail

/// The display reaches a price panel that can be opened.
template <class Display> bool HasPricePanel(Display& display) {
    return detail::CanOpen(display.PriceCustomizer());
}

/// Opens the price panel for `product`; its close event then runs only `onClose`.
template <class Display>
void OpenPricePanel(Display& display, const std::shared_ptr<const Product>& product, std::function<void()> onClose) {
    detail::Open(display.PriceCustomizer(), product, std::move(onClose));
}

namespace detail {
template <class Counter> std::optional<bool> IsReady(IInteractable& focused) {
    if constexpr (!Complete<Counter>) {
        return std::nullopt;
    } else {
        auto* counter = dynamic_cast<Counter*>(&focused);
        if (!counter)
            return std::nullopt;
        if constexpr (requires { counter->CurrentState() != Counter::State::Placing; })
            return counter->CurrentState() != Counter::State::Placing;
        else
            return std::nullopt;
    }
}

template <class Item> bool Scan(engine::GameObject& object) {
    if constexpr (!Complete<Item>) {
        return false;
    } else {
        Item* item = object.GetComponent<Item>();
        if (!item)
            return false;
        item->Scan();
        return true;
    }
}
} // namespace detail

/// The focused object is the checkout counter and is not laying out products.
inline bool IsCounterReadyToScan(IInteractable& focused) {
    if (auto ready = detail::IsReady<::CheckoutCounter>(focused))
        return *ready;
    return detail::IsReady<CheckoutCounter>(focused).value_or(false);
}

/// Scans the checkout item on `object`, if it carries one.
inline void ScanCheckoutItem(engine::GameObject& object) {
    if (!detail::Scan<::CheckoutItem>(object))
        detail::Scan<CheckoutItem>(object);
}

} // namespace Quillmarsh::Aislewise::PlayerControllerLinks
