#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine::ui {

class RectTransform;
class UiMesh;

/// Something a canvas draws in its RectTransform: an image or a text.
class Graphic : public Component {
public:
    Color color = Color::white;
    /// Catches the pointer (and so hides what lies behind it from clicks).
    bool raycastTarget = true;

    RectTransform* Rect() const;
    /// The colour it is drawn with: its own, tinted by a selectable and faded by canvas groups.
    Color DrawColor() const;
    /// Set by a button, slider or toggle to show its state; white leaves the colour alone.
    void SetTint(Color value) { tint = value; }
    Color Tint() const { return tint; }

    /// Adds its triangles, in root-canvas units.
    virtual void Populate(UiMesh& mesh) const = 0;
    /// A finer test than the rect, in the graphic's own frame; the rect test has already passed.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

private:
    Color tint = Color::white;
};

} // namespace engine::ui
