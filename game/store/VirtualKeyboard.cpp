/*
 * Edits a bound text in place from button clicks and keeps it whole as UTF-8. On waking, each
 * descendant button gets a listener that sends its object name to the append step, and the
 * keyboard then hides itself. Opening binds the text that later keys change; before that,
 * character keys have nothing to edit. The limit check and the delete key both read character
 * lengths from one lead-byte table, so they agree on what a whole character is.
 */
#include "game/store/VirtualKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/WorldText.h"
#include "game/core/GameConfig.h"
#include "game/frontend/AudioManager.h"

namespace Quillmarsh::Aislewise {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Bytes of the character a lead byte starts; 0 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    // The count of leading one bits gives the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and
    // 0xF0 gives 4. A continuation byte such as 0x82 matches no test and gives 0.
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

} // namespace

void VirtualKeyboard::Awake() {
    for (engine::ui::Button* key : GetComponentsInChildren<engine::ui::Button>(true)) {
        const std::string input = key->GetGameObject().Name();
        key->onClick.AddListener(*this, [this, input] { Append(input); });
    }
    engine::Transform& root = GetTransform();
    if (root.ChildCount() > 0)
        if (auto* panel = root.GetChild(0)->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
            mainPanel = engine::Ref<engine::ui::RectTransform>(panel);
            panel->anchoredPosition = {0.0f, 0.0f};
        }
    Hide();
}

void VirtualKeyboard::Open(engine::ui::WorldText& text) {
    tmp = engine::Ref<engine::ui::WorldText>(&text);
    GetGameObject().SetActive(true);
}

bool VirtualKeyboard::IsOpen() const {
    return GetGameObject().IsActiveInHierarchy();
}

void VirtualKeyboard::Hide() {
    GetGameObject().SetActive(false);
}

void VirtualKeyboard::OnPointerClick(engine::ui::PointerEventData& eventData) {
    // Without a panel there is no inside to hit, so any click that arrives here closes the
    // keyboard.
    const engine::ui::RectTransform* panel = mainPanel.Get();
    if (!panel || !engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*panel, eventData.position))
        Hide();
}

void VirtualKeyboard::Append(const std::string& input) {
    engine::ui::WorldText* text = tmp.Get();
    if (input == "Back") {
        if (text && !text->text.empty())
            text->text = WithoutLastCharacter(text->text);
    } else if (input == "Enter") {
        Hide();
    } else if (text) {
        const GameConfig* config = GameConfig::Instance();
        const int32_t limit = config ? config->StoreNameMaxCharacters() : GameConfig().StoreNameMaxCharacters();
        // The length is tested before the key is added, so a text already at the limit stays
        // unchanged.
        if (static_cast<int64_t>(Utf16Length(text->text)) < limit)
            text->text += input == "Space" ? std::string(" ") : input;
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Click);
}

size_t VirtualKeyboard::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A stray byte counts as one unit, as a decoder would replace it with one character.
        if (length == 0 || i + length > text.size()) {
            ++units;
            ++i;
            continue;
        }
        // Only four-byte characters lie beyond U+FFFF and need a surrogate pair in UTF-16.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

std::string VirtualKeyboard::WithoutLastCharacter(std::string_view text) {
    if (text.empty())
        return {};
    // Walks back over at most three continuation bytes to the lead byte. For "a€" (61 E2 82 AC)
    // start goes from 3 to 1, the lead byte's length 3 equals 4 - 1, and "a" remains.
    size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    const size_t length = SequenceLength(static_cast<unsigned char>(text[start]));
    if (length != text.size() - start)
        start = text.size() - 1; // Not one whole character: take the last byte only.
    return std::string(text.substr(0, start));
}

} // namespace Quillmarsh::Aislewise
