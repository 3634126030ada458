#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

namespace Quillmarsh::Aislewise {

/// The on-screen message log line: every refusal, success and warning of the game is shown here for a while,
/// with an icon coloured by its type, then fades out. Lines are not queued: a new one replaces the current one
/// at once. Each line also goes to the engine log, so it can be read headless.
class Message : public engine::Component {
public:
    enum class LogType : int32_t { Info = 0, Success = 1, Warning = 2, Error = 3 };

    /// Seconds of the fade in and of the fade out.
    static constexpr float FadeSeconds = 0.5f;
    /// Canvas units kept free above and below a line that wraps.
    static constexpr float TextMargin = 12.0f;

    /// Scene data: the image whose colour shows the line's type.
    engine::Ref<engine::ui::Image> Icon;

    /// Shows `message` for `time` seconds after a fade-in of up to half a second, then fades it out.
    void Log(const std::string& message, LogType type, float time);

    /// The icon colour of a type; any value outside the four is shown as Info.
    static engine::Color ColorOf(LogType type);

    const std::string& Text() const { return text; }
    LogType Type() const { return type; }
    engine::Color IconColor() const { return iconColor; }
    /// Seconds the current line stays fully visible.
    float DisplayTime() const { return displayTime; }
    /// The line's opacity, 0 (gone) to 1; 0 without a canvas group.
    float Alpha() const;

protected:
    void Awake() override;

private:
    /// Grows the bar, with its icon strip and text, to fit a line that wraps; a short line keeps the bar's own
    /// height.
    void FitToText();

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Text> messageText;
    std::string text;
    LogType type = LogType::Info;
    engine::Color iconColor = engine::Color::white;
    float displayTime = 0.0f;
    /// The bar's height as built, the least it shows.
    float baseHeight = 0.0f;
};

} // namespace Quillmarsh::Aislewise
