#pragma once
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Input played from a script, so headless and windowed runs can be driven frame by frame.
///
/// The script is a JSON array of entries, each applied at the start of frame `frame` (1 is the
/// first frame this source samples), in file order within a frame:
///   {"frame": 1, "type": "keyDown", "key": "W"}        key names as in KeyCode ("A", "Alpha1", "Escape")
///   {"frame": 9, "type": "keyUp", "key": "W"}
///   {"frame": 2, "type": "mouseMove", "x": 640, "y": 360}   absolute pixels, origin bottom-left
///   {"frame": 2, "type": "mouseMove", "dx": 12, "dy": -3}   relative motion (feeds "Mouse X"/"Mouse Y")
///   {"frame": 3, "type": "mouseDown", "button": 0}     0 left, 1 right, 2 middle (default 0)
///   {"frame": 4, "type": "mouseUp", "button": 0}
///   {"frame": 5, "type": "scroll", "dy": 1}            wheel steps ("dx" optional)
///   {"frame": 6, "type": "axis", "name": "Look X", "value": 0.5}   stays until set again
///   {"frame": 7, "type": "button", "name": "Interact", "held": true}
///   {"frame": 8, "type": "text", "text": "Corner Shop"}
///   {"frame": 9, "type": "click", "object": "ContinueButton"}   clicks the UI widget of that object name
/// A key held on one frame and released on a later one is held on every frame in between.
class ScriptedInputSource final : public InputSource {
public:
    struct LoadResult {
        std::unique_ptr<ScriptedInputSource> source;
        /// Empty on success; otherwise names the file and the entry at fault.
        std::string error;
    };
    static LoadResult Parse(std::string_view jsonText, std::string_view origin = "input script");
    /// Refuses a file past `BoundedJson::MaxInputScriptBytes` without reading further, and any script nested
    /// deeper than `BoundedJson::MaxDepth`.
    static LoadResult LoadFile(const std::string& path);

    void Sample(InputFeed& feed) override;
    /// Frames sampled so far.
    int FramesSampled() const { return frame; }
    /// Every entry has been played.
    bool IsFinished() const { return next >= entries.size(); }

private:
    enum class Kind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Scroll, Axis, Button, Text, Click };
    struct Entry {
        int frame = 1;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        int button = 0;
        bool hasPosition = false, hasDelta = false, held = false;
        float x = 0, y = 0, dx = 0, dy = 0, value = 0;
        std::string name;
        size_t index = 0;
    };

    std::string origin;
    std::vector<Entry> entries;
    size_t next = 0;
    int frame = 0;
};

} // namespace engine
