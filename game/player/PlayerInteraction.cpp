#include "game/player/PlayerInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameConfig.h"
#include "game/customers/CheckoutCounter.h"
#include "game/customers/CheckoutItem.h"
#include "game/furniture/Furniture.h"
#include "game/furniture/ShelvingUnit.h"
#include "game/player/IPlayerHands.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/UIManager.h"
#include "game/stock/Box.h"
#include "game/stock/LabelCustomizer.h"
#include "game/stock/PriceCustomizer.h"
#include "game/stock/Shelf.h"

using Quillmarsh::Aislewise::ActionType;
using Quillmarsh::Aislewise::CheckoutCounter;
using Quillmarsh::Aislewise::CheckoutItem;
using Quillmarsh::Aislewise::GameConfig;
using Quillmarsh::Aislewise::IInteractable;
using Quillmarsh::Aislewise::PriceCustomizer;
using Quillmarsh::Aislewise::ShelvingUnit;

PlayerInteraction::PlayerInteraction(IInteractionHost& controller) : host(controller) {}

PlayerStateManager& PlayerInteraction::States() const {
    return host.Hands().StateManager();
}

Shelf* PlayerInteraction::LastShelf() const {
    // The price search aims in Free, the restock search in Holding: a change of state forgets both.
    return lastShelf.Get() ? lastShelf.Get() : shelfRestocking.LastShelf();
}

Rack* PlayerInteraction::LastRack() const {
    return rackRestocking.LastRack();
}

PlayerController& PlayerInteraction::Controller() {
    return *host.Hands().Handle();
}

void PlayerInteraction::WarnOnce(const std::string& fault) {
    host.WarnOnce(fault);
}

void PlayerInteraction::RunSearches() {
    TrackUsePress();
    SyncOffersWithState();
    switch (States().CurrentState()) {
    case PlayerState::Working:
        Work();
        break;
    case PlayerState::Holding:
        shelfRestocking.Detect(*this);
        DetectRack();
        break;
    case PlayerState::Free:
        DetectInteractable();
        // A use above may have changed the state (a box picked up): what follows decides for the new one.
        SyncOffersWithState();
        if (States().CurrentState() == PlayerState::Free)
            DetectShelfToCustomize();
        if (States().CurrentState() == PlayerState::Free || States().CurrentState() == PlayerState::Holding)
            DetectRack();
        break;
    default:
        break;
    }
}

void PlayerInteraction::SyncOffersWithState() {
    if (offersChangeCount == States().ChangeCount())
        return;
    offersChangeCount = States().ChangeCount();
    // The searches offered Price, Place and Take for the state just left; a control left standing would act in
    // a state it was never meant for (a second box taken while one is held, a price panel over a held box).
    if (lastShelf.Raw() || rackRestocking.HasOffers() || OutlineShelf || shelfRestocking.HasOffers()) {
        ToggleAction(ActionType::Price, false);
        ToggleAction(ActionType::Label, false);
        ToggleAction(ActionType::Place, false);
        ToggleAction(ActionType::Take, false);
    }
    SetOutline(OutlineShelf, false);
    OutlineShelf.Reset();
    shelfRestocking.Reset();
    rackRestocking.Reset();
    lastShelf.Reset();
}

bool PlayerInteraction::CastViewRay(uint32_t layerMask, engine::RaycastHit& hit) {
    engine::Camera* camera = host.MainCamera();
    if (!camera)
        return false;
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector2(0.5f, 0.5f));
    return engine::Physics::Raycast(ray, hit, host.InteractDistance(), layerMask);
}

void PlayerInteraction::DetectInteractable() {
    const GameConfig* config = GameConfig::Instance();
    engine::GameObject* hitObject = nullptr;
    IInteractable* found =
        config ? FindInView<IInteractable>(config->InteractableLayer(), "interactable", &hitObject) : nullptr;
    engine::Outline* foundOutline = found ? hitObject->GetComponent<engine::Outline>() : nullptr;

    if (found) {
        if (found != lastInteractable.Get()) {
            DefocusCurrent();
            lastInteractable = found;
            interactableOut = foundOutline;
            if (UIManager* display = UIManager::Instance())
                display->ToggleInteractButton(true);
            found->OnFocused();
            SetOutline(interactableOut, true);
            ResetHoldProgress();
        }
    } else if (lastInteractable.Raw()) {
        // Also when the focused object was destroyed in view: its button and bar must not stay behind.
        DefocusCurrent();
        lastInteractable.Reset();
        interactableOut.Reset();
        if (UIManager* display = UIManager::Instance())
            display->ToggleInteractButton(false);
        ResetHoldProgress();
    }

    IInteractable* focused = lastInteractable.Get();
    if (focused && dynamic_cast<Quillmarsh::Aislewise::Furniture*>(focused)) {
        if (IsUseHeld()) {
            interactHoldDuration += engine::Time::deltaTime;
            if (UIManager* display = UIManager::Instance())
                display->UpdateHoldProgress(interactHoldDuration / host.InteractHoldThreshold());
            if (interactHoldDuration >= host.InteractHoldThreshold()) {
                InteractWithCurrent();
                ResetHoldProgress();
            }
        } else {
            ResetHoldProgress();
        }
    } else if (IsUsePressed()) {
        InteractWithCurrent();
    }
}

void PlayerInteraction::DefocusCurrent() {
    // The old target may already be gone (sold, disposed): then only its outline handle is left to clear.
    if (IInteractable* old = lastInteractable.Get())
        old->OnDefocused();
    SetOutline(interactableOut, false);
}

void PlayerInteraction::ResetHoldProgress() {
    interactHoldDuration = 0.0f;
    if (UIManager* display = UIManager::Instance())
        display->UpdateHoldProgress(0.0f);
}

void PlayerInteraction::SetFocusedOutline(bool enabled) {
    SetOutline(interactableOut, enabled);
}

void PlayerInteraction::TrackUsePress() {
    if (host.IsMobileControl())
        return;
    // A click on a slider, a panel or an on-screen button is the widget's, not the world's, for as long as it
    // is held.
    if (engine::Input::GetMouseButtonDown(0))
        isUsePressInWorld = !engine::ui::EventSystem::Current().IsPointerOverInteractiveWidget();
    else if (!engine::Input::GetMouseButton(0))
        isUsePressInWorld = false;
}

bool PlayerInteraction::IsUseHeld() const {
    if (host.IsMobileControl())
        return engine::Input::GetButton("Interact");
    return isUsePressInWorld && engine::Input::GetMouseButton(0);
}

bool PlayerInteraction::IsUsePressed() const {
    if (host.IsMobileControl())
        return engine::Input::GetButtonDown("Interact");
    return isUsePressInWorld && engine::Input::GetMouseButtonDown(0);
}

void PlayerInteraction::InteractWithCurrent() {
    if (IInteractable* target = lastInteractable.Get())
        target->Interact(Controller());
    SetOutline(interactableOut, false);
    if (UIManager* display = UIManager::Instance())
        display->ToggleInteractButton(false);
}

void PlayerInteraction::SetInteractable(IInteractable* interactable) {
    lastInteractable = interactable;
    InteractWithCurrent();
}

void PlayerInteraction::DetectShelfToCustomize() {
    const GameConfig* config = GameConfig::Instance();
    Shelf* shelf = config ? FindInView<Shelf>(config->ShelfLayer(), "shelf") : nullptr;
    if (shelf) {
        if (shelf == lastShelf.Get())
            return;
        SetOutline(OutlineShelf, false);
        OutlineShelf = shelf->GetComponentInChildren<engine::Outline>();
        // Any shelf, stocked or not, can be reserved for a product from the warehouse.
        if (UIManager* display = UIManager::Instance(); display && display->LabelCustomizer()) {
            engine::Ref<Shelf> target(shelf);
            ToggleAction(ActionType::Label, true, OfferedNow([this, target] {
                             if (Shelf* s = target.Get())
                                 OpenLabelPanel(*s);
                         }));
        }
        if (shelf->Product() && OutlineShelf) {
            SetOutline(OutlineShelf, true);
            SetFocusedOutline(false);
            engine::Ref<Shelf> target(shelf);
            ToggleAction(ActionType::Price, true, OfferedNow([this, target] {
                             if (Shelf* s = target.Get())
                                 OpenPricePanel(*s);
                         }));
        } else {
            OutlineShelf.Reset();
            ToggleAction(ActionType::Price, false);
            SetFocusedOutline(true);
        }
        lastShelf = shelf;
    } else if (lastShelf) {
        SetOutline(OutlineShelf, false);
        ToggleAction(ActionType::Price, false);
        ToggleAction(ActionType::Label, false);
        lastShelf.Reset();
    }
}

void PlayerInteraction::EnterShelfPanel(Shelf& shelf, engine::ui::UiEvent<>& onClose) {
    ToggleAction(ActionType::Price, false);
    ToggleAction(ActionType::Label, false);
    // A rack seen at the same time is decided afresh once the panel closes.
    ToggleAction(ActionType::Take, false);
    ToggleAction(ActionType::Place, false);
    rackRestocking.Reset();
    States().PushState(PlayerState::Busy);
    // The Busy round trip is the panel's, not a new state for the searches: they must not forget the shelf.
    offersChangeCount = States().ChangeCount();
    if (ShelvingUnit* unit = shelf.ShelvingUnit.Get())
        if (auto* focusable = dynamic_cast<IInteractable*>(unit))
            focusable->OnDefocused();
    SetOutline(OutlineShelf, false);
    // The close event belongs to whoever opened the panel last, with one listener: panels keep theirs, so an
    // opener that only added would pop once more on every later close.
    engine::Ref<PlayerController> self = host.Hands().Handle();
    onClose.RemoveAllListeners();
    onClose.AddListener([self, this] {
        if (self)
            LeaveShelfPanel();
    });
}

void PlayerInteraction::LeaveShelfPanel() {
    States().PopState();
    offersChangeCount = States().ChangeCount();
}

void PlayerInteraction::OpenLabelPanel(Shelf& shelf) {
    UIManager* display = UIManager::Instance();
    LabelCustomizer* panel = display ? display->LabelCustomizer() : nullptr;
    if (!panel) {
        engine::Log::Warning("The label panel is missing from the scene; shelves cannot be labelled");
        return;
    }
    EnterShelfPanel(shelf, panel->OnClose);
    panel->Open(shelf);
}

void PlayerInteraction::OpenPricePanel(Shelf& shelf) {
    UIManager* display = UIManager::Instance();
    PriceCustomizer* panel = display ? display->PriceCustomizer() : nullptr;
    if (!panel) {
        // Without the panel nothing could ever pop the Busy state again, so the player stays free.
        engine::Log::Warning("The price panel is missing from the scene; prices cannot be set");
        return;
    }
    EnterShelfPanel(shelf, panel->OnClose);
    panel->Open(shelf.Product());
    // A shelf emptied meanwhile closes the panel at once: its unit's doors stay as they are.
    if (ShelvingUnit* unit = shelf.ShelvingUnit.Get(); unit && shelf.Product() && !unit->IsOpen())
        unit->Open(true, true);
}

Box* PlayerInteraction::HeldBox() const {
    if (States().CurrentState() != PlayerState::Holding)
        return nullptr;
    return dynamic_cast<Box*>(lastInteractable.Get());
}

void PlayerInteraction::DetectRack() {
    // The view may have gone from the rack straight to a shelf, whose restock controls were just withdrawn with
    // the rack's: forgetting the shelf makes the restock search offer them again on the next frame.
    if (rackRestocking.Detect(*this) && States().CurrentState() == PlayerState::Holding)
        shelfRestocking.Forget();
}

void PlayerInteraction::HandleAfterTakeUI(Rack& rack) {
    rackRestocking.HandleAfterTake(*this, rack);
}

void PlayerInteraction::Work() {
    // A tap on the register's keys or the terminal's pad must not also scan the item behind it.
    if (!engine::Input::GetMouseButtonDown(0) || engine::ui::EventSystem::Current().IsPointerOverInteractiveWidget())
        return;
    IInteractable* focused = lastInteractable.Get();
    auto* counter = dynamic_cast<CheckoutCounter*>(focused);
    if (!counter || counter->CurrentState() == CheckoutCounter::State::Placing)
        return;
    const GameConfig* config = GameConfig::Instance();
    engine::Camera* camera = host.MainCamera();
    if (!config || !camera)
        return;
    // On a touch screen the press is the first finger's, wherever the mouse was last.
    const engine::Vector2 pointer =
        engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::MousePosition();
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay(pointer);
    if (engine::Physics::Raycast(ray, hit, host.InteractDistance(), config->CheckoutItemLayer()))
        if (CheckoutItem* item = hit.gameObject->GetComponent<CheckoutItem>())
            item->Scan();
}

// ---- Controls ----

PlayerInteraction::Action PlayerInteraction::OfferedNow(Action handler) {
    engine::Ref<PlayerController> self = host.Hands().Handle();
    const uint64_t offeredIn = States().ChangeCount();
    return [self, this, offeredIn, handler = std::move(handler)] {
        // The control may still be on screen for a frame after the state moved on, or be clicked by a key
        // prompt in the same frame: it acts only for the state it was offered in.
        if (self && States().ChangeCount() == offeredIn)
            handler();
    };
}

void PlayerInteraction::OfferAction(ActionType type, Action handler) {
    ToggleAction(type, true, OfferedNow(std::move(handler)));
}

void PlayerInteraction::WithdrawAction(ActionType type) {
    ToggleAction(type, false);
}

void PlayerInteraction::ToggleAction(ActionType type, bool active, Action action) {
    UIManager* display = UIManager::Instance();
    if (!display) {
        WarnOnce("has no heads-up display to offer its controls on");
        return;
    }
    display->ToggleActionUI(type, active, std::move(action));
}

PlayerState PlayerInteraction::CurrentState() const {
    return States().CurrentState();
}
