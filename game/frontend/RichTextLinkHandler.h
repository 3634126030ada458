#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class Text;
}

/// Makes the links of its own rich-text label clickable: a click on a link opens the link's id, which is the URL
/// itself, in the system browser (only web links open, see engine::LinkOpener). A click beside every link does
/// nothing.
class RichTextLinkHandler : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> label;
};
