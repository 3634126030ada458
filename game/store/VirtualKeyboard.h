#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {
class RectTransform;
class WorldText;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The on-screen keyboard that edits a 3D text in place. Each key is a button among its descendants whose object
/// name is what it types; "Back", "Enter" and "Space" are special. A click on the keyboard's full-screen area
/// outside the key panel closes it, as "Enter" does.
class VirtualKeyboard : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    /// Shows the keyboard on `text`, which every key then changes at once.
    void Open(engine::ui::WorldText& text);
    /// One key: "Back" removes the last whole character, "Enter" closes, anything else is appended while the
    /// text is shorter than the store-name limit (counted in 16-bit text units). Always clicks.
    void Append(const std::string& input);
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    bool IsOpen() const;

    /// The text's length as the limit counts it: 16-bit units, so a letter beyond the basic plane counts twice.
    static size_t Utf16Length(std::string_view text);
    /// The text without its last character; a byte that starts no character is removed alone.
    static std::string WithoutLastCharacter(std::string_view text);

protected:
    void Awake() override;

private:
    void Hide();

    engine::Ref<engine::ui::WorldText> tmp;
    engine::Ref<engine::ui::RectTransform> mainPanel;
};

} // namespace Quillmarsh::Aislewise
