/*
 * Maps a pointer position or an assigned number to a bounded value and shows it through the
 * anchors of the fill and handle rects. Value changes funnel through Set, which clamps, ignores an
 * unchanged result, redraws and then optionally notifies. Pointer input is first turned into a 0
 * to 1 fraction of the slide area, flipped for reversed directions, and then takes the notifying
 * path.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine::ui {

float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would slip through the comparisons of a clamp and never equal the stored value, so it
    // becomes the lower bound.
    if (std::isnan(v))
        v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers)
        v = Mathf::Round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    if (next == value)
        return;
    value = next;
    // The value and visuals are updated before the event, so listeners that read the slider see
    // the new state.
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
    // Set returns early when the value stays the same, yet its fraction still moves: value 5 goes
    // from 0.5 to 0.25 when the maximum rises from 10 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        // Only the anchors on the sliding axis change. At t = 0.25 a reversed fill spans 0.75 to 1
        // and the handle sits at 0.75.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = reversed ? 1.0f - t : t;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
        handle->anchoredPosition[axis] = 0.0f;
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get())
        area = handle->ParentRect();
    if (!area)
        if (RectTransform* fill = fillRect.Get())
            area = fill->ParentRect();
    if (!area)
        area = GetComponent<RectTransform>();
    if (!area)
        return;
    auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                          eventData.pressEventCamera.Get());
    if (!point)
        return;
    Vector2 local = *point;
    engine::ui::Rect r = area->LocalRect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // The rect's origin may be negative: with r.x = -50 and width 200, local x = 0 gives 0.25, or
    // 0.75 once reversed. An area without extent gives 0 instead of dividing by zero.
    float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable())
        SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable())
        SetFromPointer(eventData);
}

} // namespace engine::ui
