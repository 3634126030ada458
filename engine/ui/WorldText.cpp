/*
 * Lays out a world text on demand and keeps the result until a value that shapes it changes.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/World.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

void WorldText::Awake() {
    // Asked for only for its effect: UiRenderer's constructor adds the pass that draws world
    // texts.
    World::Current().System<UiRenderer>();
}

const TextInfo& WorldText::GetTextInfo() const {
    TextSettings settings{fontSize, fontStyle, alignment, wrap, lineSpacing, richText, color};
    // The fields are public and can change unannounced, so each call compares them. A new layout
    // setting must join this test, or the old layout would stay.
    const bool same = cachedKey && cachedKey->text == text && cachedKey->size == size &&
                      cachedKey->settings.fontSize == fontSize && cachedKey->settings.style == fontStyle &&
                      cachedKey->settings.alignment == alignment && cachedKey->settings.wrap == wrap &&
                      cachedKey->settings.lineSpacing == lineSpacing && cachedKey->settings.richText == richText &&
                      cachedKey->settings.color == color;
    if (!same) {
        cachedInfo = LayoutText(text, settings, Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
        cachedKey = Key{text, settings, size};
    }
    return cachedInfo;
}

} // namespace engine::ui
