/*
 * Turns a click on a label into the opening of the link under the pointer. The label is looked up
 * once at creation; without one, clicks do nothing.
 */
#include "game/frontend/RichTextLinkHandler.h"

#include "engine/platform/LinkOpener.h"
#include "engine/ui/Text.h"

void RichTextLinkHandler::Awake() {
    label = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
}

void RichTextLinkHandler::OnPointerClick(engine::ui::PointerEventData& eventData) {
    const engine::ui::Text* text = label.Get();
    if (!text)
        return;
    const int link = text->FindIntersectingLink(eventData.position, eventData.pressEventCamera.Get());
    if (link < 0)
        return;
    engine::LinkOpener::OpenURL(text->LinkId(link));
}
