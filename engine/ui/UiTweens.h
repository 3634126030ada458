#pragma once
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Image;
class RectTransform;

/// Tweens of widget values; each belongs to its widget, so killing by the widget stops it and it
/// dies with it.
struct UiTweens {
    /// The image's colour alpha.
    static Tween Fade(Image& image, float alpha, float duration);
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform& rect, float to, float duration);
    static Tween AnchorPosY(RectTransform& rect, float to, float duration);
};

} // namespace engine::ui
