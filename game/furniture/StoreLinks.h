#pragma once
// Furniture and shelves reach the store manager (the shoppable-unit registry, the navigation rebuild, the
// delivery point) and the mission chain, which come with their own work. Each call uses the operation as soon as
// its class offers it; until then the furniture does without and says so once: the walkable surface is rebuilt
// directly from the scene's surfaces, the delivery point is the scene object named "DeliveryPoint", and mission
// progress is not counted.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Types.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/core/Mission.h"
#include "game/player/InteractMessage.h"
#include "game/player/Message.h"
#include "game/player/UIManager.h"

#include <optional>
#include <set>
#include <string>

#if __has_include("game/store/StoreManager.h")
#include "game/store/StoreManager.h"
#endif
#if __has_include("game/missions/MissionManager.h")
#include "game/missions/MissionManager.h"
#endif

class StoreManager;
class MissionManager;
namespace Quillmarsh::Aislewise {
class StoreManager;
class MissionManager;
class ShelvingUnit;
} // namespace Quillmarsh::Aislewise

namespace Quillmarsh::Aislewise::StoreLinks {

namespace detail {
template <class T>
concept Complete = requires {
    sizeof(T);
};

inline void SayOnce(const std::string& what) {
    static std::set<std::string> said;
    if (said.insert(what).second)
        engine::Log::Info("{}", what);
}

/// The store manager of the scene, when the build has one with an `Instance()`.
template <class M> M* Manager() {
    if constexpr (Complete<M>) {
        if constexpr (requires { M::Instance(); })
            return M::Instance();
    }
    return nullptr;
}

template <class M, class U> bool Validate(U& unit) {
    if constexpr (Complete<M>) {
        if constexpr (requires(M & m) { m.ValidateShelvingUnit(unit); }) {
            if (M* manager = Manager<M>()) {
                manager->ValidateShelvingUnit(unit);
                return true;
            }
        } else if constexpr (requires(M & m) { m.ValidateShelvingUnit(&unit); }) {
            if (M* manager = Manager<M>()) {
                manager->ValidateShelvingUnit(&unit);
                return true;
            }
        }
    }
    return false;
}

template <class M, class U> bool Unregister(U& unit) {
    if constexpr (Complete<M>) {
        if constexpr (requires(M & m) { m.UnregisterShelvingUnit(unit); }) {
            if (M* manager = Manager<M>()) {
                manager->UnregisterShelvingUnit(unit);
                return true;
            }
        } else if constexpr (requires(M & m) { m.UnregisterShelvingUnit(&unit); }) {
            if (M* manager = Manager<M>()) {
                manager->UnregisterShelvingUnit(&unit);
                return true;
            }
        }
    }
    return false;
}

template <class M> bool RebuildNavigation() {
    if constexpr (Complete<M>) {
        if constexpr (requires(M & m) { m.UpdateNavigationSurface(); }) {
            if (M* manager = Manager<M>()) {
                manager->UpdateNavigationSurface();
                return true;
            }
        }
    }
    return false;
}

template <class M> std::optional<engine::Vector3> DeliveryPosition() {
    if constexpr (Complete<M>) {
        if constexpr (requires(M & m) { m.DeliveryPoint()->GetTransform().Position(); }) {
            if (M* manager = Manager<M>())
                if (auto* point = manager->DeliveryPoint())
                    return point->GetTransform().Position();
        } else if constexpr (requires(M & m) { m.DeliveryPoint().Position(); }) {
            if (M* manager = Manager<M>())
                return manager->DeliveryPoint().Position();
        }
    }
    return std::nullopt;
}

template <class M> bool UpdateMission(Mission::Goal goal, int amount, int itemId) {
    if constexpr (Complete<M>) {
        if constexpr (requires(M & m) { m.UpdateMission(goal, amount, itemId); }) {
            if (M* manager = Manager<M>()) {
                manager->UpdateMission(goal, amount, itemId);
                return true;
            }
        }
    }
    return false;
}
} // namespace detail

/// Puts the unit into the store's set of shoppable units when it stands inside the store bounds, else out.
inline void ValidateShelvingUnit(ShelvingUnit& unit) {
    if (!detail::Validate<::StoreManager>(unit) && !detail::Validate<StoreManager>(unit))
        detail::SayOnce("No store manager in this scene: shelving units are not offered to customers");
}

/// Takes the unit out of the store's set of shoppable units.
inline void UnregisterShelvingUnit(ShelvingUnit& unit) {
    if (!detail::Unregister<::StoreManager>(unit) && !detail::Unregister<StoreManager>(unit))
        detail::SayOnce("No store manager in this scene: shelving units are not offered to customers");
}

/// Rebuilds the customers' walkable surface from the scene as it is now (a destroyed piece is already out).
inline void UpdateNavigationSurface() {
    if (detail::RebuildNavigation<::StoreManager>() || detail::RebuildNavigation<StoreManager>())
        return;
    detail::SayOnce("No store manager in this scene: the walkable surface is rebuilt from the scene's surfaces");
    for (engine::NavMeshSurface* surface : engine::FindObjectsOfType<engine::NavMeshSurface>())
        surface->BuildNavMesh();
}

/// Where delivered goods appear; null when the scene has no delivery point.
inline std::optional<engine::Vector3> DeliveryPoint() {
    if (auto position = detail::DeliveryPosition<::StoreManager>())
        return position;
    if (auto position = detail::DeliveryPosition<StoreManager>())
        return position;
    if (engine::GameObject* point = engine::World::Current().Find("DeliveryPoint"))
        return point->GetTransform().Position();
    return std::nullopt;
}

/// Mission progress; nothing while the build has no mission chain.
inline void UpdateMission(Mission::Goal goal, int amount, int itemId) {
    if (!detail::UpdateMission<::MissionManager>(goal, amount, itemId) &&
        !detail::UpdateMission<MissionManager>(goal, amount, itemId))
        detail::SayOnce("No mission chain in this build: shelf progress is not counted");
}

/// The on-screen message log: the display's, else any in the scene; null when there is none.
inline Message* MessageLog() {
    if (UIManager* display = UIManager::Instance())
        if (Message* log = display->Message())
            return log;
    return engine::FindObjectOfType<Message>();
}

inline void Log(const std::string& text, Message::LogType type, float seconds = 2.0f) {
    if (Message* log = MessageLog())
        log->Log(text, type, seconds);
    else
        engine::Log::Info("{}", text);
}

inline void ShowHint(const std::string& text) {
    if (UIManager* display = UIManager::Instance())
        if (InteractMessage* hint = display->InteractMessage())
            hint->Display(text);
}

inline void HideHint() {
    if (UIManager* display = UIManager::Instance())
        if (InteractMessage* hint = display->InteractMessage())
            hint->Hide();
}

inline void ToggleAction(ActionType type, bool active, std::function<void()> action = nullptr) {
    if (UIManager* display = UIManager::Instance())
        display->ToggleActionUI(type, active, std::move(action));
}

} // namespace Quillmarsh::Aislewise::StoreLinks
