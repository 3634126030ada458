#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The heads-up display's cash register: one control per note and coin, Clear and Confirm. It slides in and out
/// and turns presses into events; the checkout counter keeps the money.
class CashRegister : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::ui::Button> clearButton;
    engine::Ref<engine::ui::Button> confirmButton;

    /// A note or coin drawn while the register is open, in cents.
    engine::Event<int32_t> OnDraw;
    engine::Event<> OnClear;
    engine::Event<> OnConfirm;

    /// What a note or coin control calls with its cents; ignored (silently) unless the register is fully open.
    void Draw(int32_t amount);
    /// Slides in; draws count once the slide has ended.
    void Open();
    /// Refuses draws at once and slides back out, stopping an opening slide still running.
    void Close();
    bool AllowsDrawing() const { return allowDrawing; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::RectTransform> rect;
    float originalPosY = 0.0f;
    bool allowDrawing = false;
};

} // namespace Quillmarsh::Aislewise
