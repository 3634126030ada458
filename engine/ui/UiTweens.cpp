/*
 * Builds tweens over a widget's alpha or anchored position. Each public method supplies a getter
 * and a setter for one value, and WidgetTween wraps them around a handle and names the widget as
 * the tween's target. The position setters also report the move.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

/// A tween of one value of a widget, read and written through handles: the tween dies with its
/// target, and a handle keeps a call after that harmless anyway.
template <class Widget, class Value, class Get, class Set>
Tween WidgetTween(Widget& widget, Get get, Set set, Value to, float duration) {
    // The closures keep this handle because they outlive the call. With the widget gone, the
    // getter yields Value{} and the setter does nothing.
    Ref<Widget> ref(&widget);
    // Value is deduced from `to`, so a float target tweens one number and a Vector2 both axes
    // together.
    return Tweens::To(std::function<Value()>([ref, get] { return ref ? get(*ref) : Value{}; }),
                      std::function<void(Value)>([ref, set](Value v) {
                          if (ref)
                              set(*ref, v);
                      }),
                      to, duration)
        .SetTarget(&widget);
}

} // namespace

Tween UiTweens::Fade(Image& image, float alpha, float duration) {
    return WidgetTween(
        image, [](Image& i) { return i.color.a; }, [](Image& i, float a) { i.color.a = a; }, alpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return WidgetTween(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, alpha, duration);
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return WidgetTween(
        rect, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vector2 p) {
            r.anchoredPosition = p;
            // Writing the field is a plain assignment that tells nobody, so NoteMoved has to
            // follow it.
            RectTransform::NoteMoved();
        },
        to, duration);
}

Tween UiTweens::AnchorPosX(RectTransform& rect, float to, float duration) {
    return WidgetTween(
        rect, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float x) {
            // Leaves y alone, so an AnchorPosY tween can run on the same rect at the same time.
            r.anchoredPosition.x = x;
            RectTransform::NoteMoved();
        },
        to, duration);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float to, float duration) {
    return WidgetTween(
        rect, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float y) {
            r.anchoredPosition.y = y;
            RectTransform::NoteMoved();
        },
        to, duration);
}

} // namespace engine::ui
