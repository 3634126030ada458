#pragma once
#include "engine/base/Result.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogWatch;

/// Input played from a script, so headless and windowed runs can be driven frame by frame.
///
/// The script is a JSON array of entries. Each entry names its frame either absolutely, with "frame" (1 is the
/// first frame this source samples), or with "after": that many frames after the previous entry in the file
/// (the first entry counts from frame 1). Entries play at the start of their frame, in file order within a frame:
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
///   {"after": 1, "type": "waitObject", "object": "PauseMenu", "timeout": 600}
///         holds the script until an alive object of that name is active in its hierarchy
///   {"after": 1, "type": "waitLog", "text": "Game saved", "timeout": 600}
///         holds the script until a log line containing the text has been written since the script was loaded;
///         each log wait looks only past the line the previous log wait matched, so two waits need two lines
/// A wait is checked at the start of each frame from its own on (so it sees the world as the previous frame left
/// it). While it holds, the script's clock stands still: every later entry moves by the frames waited, so an
/// entry "after": 1 the wait plays on the frame after the wait ended, whatever frame that is. "timeout" (frames,
/// default 600) bounds a wait: when it runs out the script fails, logs which entry waited for what, and plays
/// nothing more; the executable then stops with a non-zero status, as it does when its frames run out mid-wait.
/// A key held on one frame and released on a later one is held on every frame in between.
class ScriptedInputSource final : public InputSource {
public:
    ScriptedInputSource();
    ~ScriptedInputSource() override;

    /// A failure's reason names the file and the entry at fault.
    using LoadResult = Result<std::unique_ptr<ScriptedInputSource>>;
    static LoadResult Parse(std::string_view jsonText, std::string_view origin = "input script");
    /// Refuses a file past `BoundedJson::MaxInputScriptBytes` without reading further, and any script nested
    /// deeper than `BoundedJson::MaxDepth`.
    static LoadResult LoadFile(const std::string& path);

    void Sample(InputFeed& feed) override;
    /// Frames sampled so far.
    int FramesSampled() const { return frame; }
    /// Every entry has been played.
    bool IsFinished() const { return next >= entries.size(); }
    /// A wait ran out of time; nothing more plays.
    bool HasFailed() const { return !failure.empty(); }
    /// Why the script failed (empty while it has not).
    const std::string& FailureReason() const { return failure; }
    /// The wait the script is held at, as in a log line ("entry 3: waiting for object 'X'"); empty when none.
    std::string PendingWait() const;

private:
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Scroll,
        Axis,
        Button,
        Text,
        Click,
        WaitObject,
        WaitLog
    };
    struct Entry {
        int frame = 1;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        int button = 0;
        bool hasPosition = false, hasDelta = false, held = false;
        float x = 0, y = 0, dx = 0, dy = 0, value = 0;
        std::string name;
        int timeout = 0;
        size_t index = 0;
    };

    void Play(InputFeed& feed, const Entry& e);
    /// Whether the wait `e` is over; a log wait that matches moves past the matched line.
    bool IsSatisfied(const Entry& e);
    std::string Describe(const Entry& e) const;

    std::string origin;
    std::vector<Entry> entries;
    size_t next = 0;
    int frame = 0;
    /// Frames the script's clock stood still in waits: an entry of frame F plays at real frame F + heldFrames.
    int heldFrames = 0;
    /// Real frame at which the current wait was first checked; -1 when not waiting.
    int waitStartedAt = -1;
    std::string failure;
    /// Only a script with a log wait keeps the lines.
    std::unique_ptr<LogWatch> logWatch;
    /// Log waits not yet met; the watch goes with the last.
    size_t logWaitsLeft = 0;
};

} // namespace engine
