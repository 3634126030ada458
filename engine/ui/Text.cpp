/*
 * Draws a label and answers link queries from one cached layout. GetTextInfo gathers every layout
 * input into a key and runs LayoutText only when that key differs from the last one, so drawing,
 * hit tests and link ids share the same result. The returned reference shows new contents after a
 * later rebuild.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

bool Text::Key::operator==(const Key& o) const {
    const TextSettings &a = settings, &b = o.settings;
    // A field added to TextSettings must be compared here too, or changing it would leave the old
    // layout in use.
    return text == o.text && area == o.area && a.fontSize == b.fontSize && a.style == b.style &&
           a.alignment == b.alignment && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
           a.richText == b.richText && a.color == b.color;
}

const TextInfo& Text::GetTextInfo() const {
    Key key;
    key.text = text;
    key.settings = {fontSize, fontStyle, alignment, wrap, lineSpacing, richText, color};
    if (RectTransform* rt = Rect())
        key.area = rt->LocalRect();
    if (!cachedKey || !(*cachedKey == key)) {
        cachedInfo = LayoutText(key.text, key.settings, key.area);
        cachedKey = std::move(key);
    }
    return cachedInfo;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    RectTransform* rt = Rect();
    if (!rt)
        return -1;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera);
    return local ? GetTextInfo().LinkAt(*local) : -1;
}

std::string Text::LinkId(int linkIndex) const {
    const auto& ids = GetTextInfo().linkIds;
    if (linkIndex < 0 || linkIndex >= static_cast<int>(ids.size()))
        return {};
    return ids[static_cast<size_t>(linkIndex)];
}

void Text::Populate(UiMesh& mesh) const {
    RectTransform* rt = Rect();
    if (!rt || text.empty())
        return;
    // The layout already received the label's colour, so its alpha is divided out: 0.5 on the
    // label and 0.25 drawn pass on 0.5.
    Color drawn = DrawColor();
    // Tag colours replace the label's colour but keep its fade; tint and groups apply to all.
    float alpha = color.a > 0 ? drawn.a / color.a : 0.0f;
    mesh.AddText(GetTextInfo(), rt->Mapping(), alpha);
}

} // namespace engine::ui
