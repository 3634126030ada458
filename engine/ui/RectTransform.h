#pragma once
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/ui/Rect.h"

#include <cstdint>

namespace engine::ui {

class Canvas;

/// Maps a rect's local frame (origin at its pivot) to its root canvas's units: scale, then offset.
struct CanvasMapping {
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    Vector2 Apply(Vector2 p) const { return offset + scale * p; }
    Vector2 Inverse(Vector2 p) const { return (p - offset) / scale; }
};

/// The widget layout of an object, next to its Transform: anchors and pivot are fractions of the
/// parent rect, `anchoredPosition` and `sizeDelta` are in canvas units. Only the Transform's local
/// scale (x, y, about the pivot) takes part; position and rotation of widget Transforms are ignored.
/// The methods below, layout groups, scroll lists and the UI tweens tell the pointer that widgets moved;
/// a field written by hand under a still pointer is noticed when the pointer moves or the tree changes.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition{0.0f, 0.0f};
    /// Size added to the span of the anchors (the whole size when both anchors meet).
    Vector2 sizeDelta{100.0f, 100.0f};

    /// Stretches over the whole parent with the given insets (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Point anchors at `anchor` with the pivot there too.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    /// The nearest RectTransform above; nullptr at the canvas root.
    RectTransform* ParentRect() const;
    /// The outermost canvas above (or on) this object; nullptr when not under a canvas.
    Canvas* RootCanvas() const;

    /// The rect in its own frame, origin at the pivot.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    /// Own frame to root-canvas units.
    CanvasMapping Mapping() const;
    /// The rect in root-canvas units (scaled by the Transform chain's local scales).
    Rect CanvasRect() const;
    /// The rect in screen pixels for screen-space canvases; for world-space ones the screen
    /// bounds of its corners as the main camera sees them. Empty when not under a canvas.
    Rect ScreenRect() const;

    /// Moves the pivot onto a screen point (screen-space canvases).
    void SetScreenPosition(Vector2 screenPoint);

    /// Sets `sizeDelta` so the rect gets this size under its current anchors (layout groups use it).
    void SetCanvasSize(Vector2 size);

    /// Bumped whenever engine code moves or resizes a widget, so the pointer knows to look again.
    static uint64_t MovedVersion() { return movedVersion; }
    static void NoteMoved() { ++movedVersion; }

private:
    Vector2 PivotInParent(const Rect& parentRect) const;

    static inline uint64_t movedVersion = 0;
};

} // namespace engine::ui
