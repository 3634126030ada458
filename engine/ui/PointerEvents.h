#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"

namespace engine::ui {

/// One pointer (the mouse, id -1, or a finger) as the handlers see it. Positions in screen pixels.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position{0, 0};
    /// Movement since the previous frame.
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    /// Wheel steps of this frame, y positive away from the user.
    Vector2 scrollDelta{0, 0};
    /// The camera the pressed canvas is seen through; nothing for screen-space canvases.
    Ref<Camera> pressEventCamera;
    /// What the pointer is over, what took the press, what is dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool isDragging = false;
    bool isEligibleForClick = false;
    bool isPressed = false;
};

// Handlers are looked up from the object under the pointer toward the root; the nearest object
// with an enabled component implementing the interface gets the event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Sent to what took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Released over the same handler that took the press, without a drag in between.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& /*eventData*/) {}
    virtual void OnDrag(PointerEventData& eventData) = 0;
    virtual void OnEndDrag(PointerEventData& /*eventData*/) {}
    /// False to start dragging at the first movement instead of after a few pixels (sticks, sliders).
    virtual bool UsesDragThreshold() const { return true; }
};
/// Marks a pointer handler that only steers the view (the look area): the world still takes a
/// press on it, so it does not count as the pointer being over an interactive widget.
class IWorldPointerPassThrough {
public:
    virtual ~IWorldPointerPassThrough() = default;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace engine::ui
