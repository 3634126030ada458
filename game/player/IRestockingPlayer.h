#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "game/player/ActionType.h"
#include "game/player/PlayerState.h"

#include <cstdint>
#include <functional>
#include <string>

class Box;
class PlayerController;

namespace Quillmarsh::Aislewise {
class IInteractable;
} // namespace Quillmarsh::Aislewise

/// What the player's shelf and rack restocking searches need of the player: the view ray, the held box, the
/// controls and the focused object's outline. The player's interaction implements it, so the searches can live
/// with the stock and furniture code they drive.
class IRestockingPlayer {
public:
    virtual ~IRestockingPlayer() = default;

    virtual PlayerState CurrentState() const = 0;
    /// The view's centre ray within reach on `layerMask`; false on no hit and without a camera.
    virtual bool CastViewRay(uint32_t layerMask, engine::RaycastHit& hit) = 0;
    /// Logs a scene fault once per kind, so a broken scene reports itself without flooding the log.
    virtual void WarnOnce(const std::string& fault) = 0;
    /// The held box, when the state is Holding and the focused object is one.
    virtual Box* HeldBox() const = 0;
    /// Shows the control; its handler runs only while the state it was offered in still holds.
    virtual void OfferAction(Quillmarsh::Aislewise::ActionType type, std::function<void()> handler) = 0;
    virtual void WithdrawAction(Quillmarsh::Aislewise::ActionType type) = 0;
    /// The focused object's outline, switched off while a shelf or rack shows its own.
    virtual void SetFocusedOutline(bool enabled) = 0;
    /// The focused object: in Holding the held box; null when none.
    virtual Quillmarsh::Aislewise::IInteractable* LastInteractable() const = 0;
    /// Forgets the focused object: a rack took the held box.
    virtual void ReleaseFocused() = 0;
    /// The controller itself, for what hands it something (a rack its top box).
    virtual PlayerController& Controller() = 0;

    /// The component of type T on what the view ray finds on `layerMask`: null on no hit, and, reported once, on
    /// a hit that lacks one (a scene fault that must not stop the player).
    template <class T>
    T* FindInView(uint32_t layerMask, const char* layerName, engine::GameObject** hitObject = nullptr) {
        engine::RaycastHit hit;
        if (!CastViewRay(layerMask, hit))
            return nullptr;
        if (hitObject)
            *hitObject = hit.gameObject;
        T* found = hit.gameObject->GetComponent<T>();
        if (!found)
            WarnOnce("sees \"" + hit.gameObject->Name() + "\" on the " + layerName +
                     " layer with nothing to use; ignored");
        return found;
    }
};

/// Switches an outline that may be gone already.
inline void SetOutline(const engine::Ref<engine::Outline>& outline, bool enabled) {
    if (engine::Outline* o = outline.Get())
        o->SetEnabled(enabled);
}
