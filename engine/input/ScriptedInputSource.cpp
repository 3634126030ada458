/*
 * Loads a JSON script into a list of entries sorted by frame, then plays the due ones into the
 * feed each time a frame is sampled. `Parse` checks every entry up front and gives up on the first
 * bad one, so playback works with complete entries. `Sample` walks the list with the cursor `next`
 * and stops at a wait that is not yet met, shifting the rest of the script by the frames lost. A
 * wait that times out sets `failure`, which ends playback for good.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/Log.h"
#include "engine/core/LogWatch.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/BoundedJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
using Json = nlohmann::json;

// Thrown by the field helpers below and caught in `Parse`, which puts the origin and the entry's
// index in front of the message.
struct EntryError {
    std::string message;
};

// The reference points into `entry`, so it is valid only while the parsed document lives.
const Json& Field(const Json& entry, const char* name) {
    auto it = entry.find(name);
    if (it == entry.end())
        throw EntryError{fmt::format("needs \"{}\"", name)};
    return *it;
}

float Number(const Json& entry, const char* name) {
    const Json& v = Field(entry, name);
    if (!v.is_number())
        throw EntryError{fmt::format("\"{}\" must be a number", name)};
    return v.get<float>();
}

std::string Text(const Json& entry, const char* name) {
    const Json& v = Field(entry, name);
    if (!v.is_string())
        throw EntryError{fmt::format("\"{}\" must be text", name)};
    return v.get<std::string>();
}

// Keeps frames well inside an int: 1,000,000,000 of about 2,147,000,000, so the casts lose nothing
// and adding `heldFrames` during playback has room.
constexpr long long maxFrame = 1'000'000'000;
constexpr int defaultTimeoutFrames = 600;

// A number written with a decimal point, such as 5.0, is refused too, since the JSON library
// stores it as a float.
long long WholeNumber(const Json& entry, const char* name, long long lowest) {
    const Json& v = Field(entry, name);
    if (!v.is_number_integer() || v.get<long long>() < lowest || v.get<long long>() > maxFrame)
        throw EntryError{fmt::format("\"{}\" must be a whole number from {}", name, lowest)};
    return v.get<long long>();
}

/// The entry's frame on the script's clock: "frame" as it stands, or "after" frames past the previous entry's.
int EntryFrame(const Json& entry, int previousFrame) {
    const bool hasFrame = entry.contains("frame"), hasAfter = entry.contains("after");
    if (hasFrame && hasAfter)
        throw EntryError{"give \"frame\" or \"after\", not both"};
    if (hasAfter) {
        // Added as long long, so the sum can't overflow before the range test. After an entry on
        // frame 9, "after": 1 gives frame 10 and "after": 0 gives frame 9 again.
        const long long frame = previousFrame + WholeNumber(entry, "after", 0);
        if (frame > maxFrame)
            throw EntryError{"\"after\" goes past the last frame a script can name"};
        return static_cast<int>(frame);
    }
    if (!hasFrame)
        throw EntryError{"needs \"frame\" or \"after\""};
    return static_cast<int>(WholeNumber(entry, "frame", 1));
}

// `present` is set when the field exists but never cleared, so several fields can share one flag.
float OptionalNumber(const Json& entry, const char* name, float fallback, bool* present = nullptr) {
    if (!entry.contains(name))
        return fallback;
    if (present)
        *present = true;
    return Number(entry, name);
}
} // namespace

ScriptedInputSource::LoadResult ScriptedInputSource::Parse(std::string_view jsonText, std::string_view origin) {
    // Runs before the parser, so text nested too deep never reaches it.
    if (std::string deep = BoundedJson::CheckDepth(jsonText); !deep.empty()) {
        return Failure(fmt::format("{}: {}", origin, deep));
    }
    // The false turns parser exceptions off; bad JSON comes back as a discarded value instead.
    Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        return Failure(fmt::format("{}: not valid JSON", origin));
    }
    if (!root.is_array()) {
        return Failure(fmt::format("{}: must be a JSON array of entries", origin));
    }
    auto source = std::make_unique<ScriptedInputSource>();
    source->origin = std::string(origin);
    // The base for a first entry that uses "after": with "after": 3 it lands on frame 4.
    int previousFrame = 1;
    size_t logWaits = 0;
    for (size_t i = 0; i < root.size(); ++i) {
        const Json& item = root[i];
        Entry e;
        // The place in the file, counted from 0. It is kept in the entry because the sort below
        // changes positions, and messages must still point at the right one.
        e.index = i;
        try {
            if (!item.is_object())
                throw EntryError{"must be an object"};
            e.frame = EntryFrame(item, previousFrame);
            previousFrame = e.frame;
            std::string type = Text(item, "type");
            if (type == "keyDown" || type == "keyUp") {
                e.kind = type == "keyDown" ? Kind::KeyDown : Kind::KeyUp;
                std::string keyName = Text(item, "key");
                auto key = KeyCodeFromName(keyName);
                // The lookup accepts "None" as a name, but the feed would drop that key without a
                // word, so it is refused here.
                if (!key || *key == KeyCode::None)
                    throw EntryError{fmt::format("unknown key '{}'", keyName)};
                e.key = *key;
            } else if (type == "mouseMove") {
                e.kind = Kind::MouseMove;
                e.x = OptionalNumber(item, "x", 0, &e.hasPosition);
                bool hasY = false;
                e.y = OptionalNumber(item, "y", 0, &hasY);
                // One coordinate alone is an error, whereas "dx" or "dy" alone is enough, since
                // both set `hasDelta` and the absent one stays 0.
                if (e.hasPosition != hasY)
                    throw EntryError{"needs both \"x\" and \"y\""};
                e.dx = OptionalNumber(item, "dx", 0, &e.hasDelta);
                e.dy = OptionalNumber(item, "dy", 0, &e.hasDelta);
                if (!e.hasPosition && !e.hasDelta)
                    throw EntryError{"needs \"x\" and \"y\", or \"dx\"/\"dy\""};
            } else if (type == "mouseDown" || type == "mouseUp") {
                e.kind = type == "mouseDown" ? Kind::MouseDown : Kind::MouseUp;
                float button = OptionalNumber(item, "button", 0);
                // The exact comparison lets 1 and 1.0 through and refuses 1.5, so the cast below
                // never rounds.
                if (button != 0 && button != 1 && button != 2)
                    throw EntryError{"\"button\" must be 0, 1 or 2"};
                e.button = static_cast<int>(button);
            } else if (type == "scroll") {
                e.kind = Kind::Scroll;
                e.dx = OptionalNumber(item, "dx", 0);
                e.dy = OptionalNumber(item, "dy", 0);
            } else if (type == "axis") {
                e.kind = Kind::Axis;
                e.name = Text(item, "name");
                e.value = Number(item, "value");
            } else if (type == "button") {
                e.kind = Kind::Button;
                e.name = Text(item, "name");
                const Json& held = Field(item, "held");
                if (!held.is_boolean())
                    throw EntryError{"\"held\" must be true or false"};
                e.held = held.get<bool>();
            } else if (type == "text") {
                e.kind = Kind::Text;
                e.name = Text(item, "text");
            } else if (type == "click") {
                e.kind = Kind::Click;
                e.name = Text(item, "object");
                if (e.name.empty())
                    throw EntryError{"\"object\" must name a widget"};
            } else if (type == "waitObject" || type == "waitLog") {
                const bool isObject = type == "waitObject";
                e.kind = isObject ? Kind::WaitObject : Kind::WaitLog;
                e.name = Text(item, isObject ? "object" : "text");
                if (e.name.empty())
                    throw EntryError{isObject ? "\"object\" must name an object" : "\"text\" must not be empty"};
                e.timeout =
                    item.contains("timeout") ? static_cast<int>(WholeNumber(item, "timeout", 1)) : defaultTimeoutFrames;
                logWaits += isObject ? 0 : 1;
            } else {
                throw EntryError{fmt::format("unknown type '{}'", type)};
            }
        } catch (const EntryError& failure) {
            return Failure(fmt::format("{}: entry {}: {}", origin, i, failure.message));
        } catch (const Json::exception& ex) {
            return Failure(fmt::format("{}: entry {}: {}", origin, i, ex.what()));
        }
        source->entries.push_back(std::move(e));
    }
    // Absolute frames may go backwards in the file: frames 5, 2 and then "after": 1 give 5, 2, 3
    // and play as 2, 3, 5. The sort has to be stable to keep file order within a frame.
    std::stable_sort(source->entries.begin(), source->entries.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    // Watching from the load on: a line written before its wait is reached still ends that wait.
    if (logWaits > 0)
        source->logWatch = std::make_unique<LogWatch>();
    source->logWaitsLeft = logWaits;
    return source;
}

ScriptedInputSource::LoadResult ScriptedInputSource::LoadFile(const std::string& path) {
    const Result<AtomicFile::Contents> file = AtomicFile::ReadAll(path, BoundedJson::MaxInputScriptBytes);
    if (file.Value().isTooLarge)
        return Failure(fmt::format("input script '{}': larger than {} bytes", path, BoundedJson::MaxInputScriptBytes));
    if (!file)
        return Failure(fmt::format("input script '{}': cannot be read", path));
    return Parse(file.Value().Text(), fmt::format("input script '{}'", path));
}

// Defined here, where `LogWatch` is a complete type; the header only declares it, and the
// `unique_ptr` member needs the full type to delete it.
ScriptedInputSource::ScriptedInputSource() = default;
ScriptedInputSource::~ScriptedInputSource() = default;

// The frame count goes up even after a failure, so `FramesSampled` keeps counting.
void ScriptedInputSource::Sample(InputFeed& feed) {
    ++frame;
    if (HasFailed())
        return;
    // Plays every entry that is due, so several can share a frame. If a wait on frame 5 is met at
    // real frame 8, `heldFrames` is 3 and an entry of frame 6 plays at real frame 9.
    while (next < entries.size() && entries[next].frame + heldFrames <= frame) {
        const Entry& e = entries[next];
        if (e.kind == Kind::WaitObject || e.kind == Kind::WaitLog) {
            if (waitStartedAt < 0)
                waitStartedAt = frame;
            if (!IsSatisfied(e)) {
                // Tested only after the wait itself, so one that is met on its last frame still
                // succeeds. With a timeout of 2, a wait first checked at frame 5 is checked again
                // at 6 and 7, and fails at 7.
                if (frame - waitStartedAt >= e.timeout) {
                    failure = fmt::format("{}: {} timed out after {} frames", origin, Describe(e), e.timeout);
                    Log::Error("{}", failure);
                    return;
                }
                // The script's clock stands still until the wait ends.
                ++heldFrames;
                return;
            }
            // Lets the next wait start its own count, and tells `PendingWait` that nothing is
            // held.
            waitStartedAt = -1;
        } else {
            Play(feed, e);
        }
        ++next;
    }
}

// Without a current world, an object wait simply goes on.
bool ScriptedInputSource::IsSatisfied(const Entry& e) {
    if (e.kind == Kind::WaitObject) {
        const World* world = World::CurrentOrNull();
        return world && world->Find(e.name);
    }
    // `logWatch` exists here: `Parse` creates it when the script has a log wait, and it is
    // released only once the last of them is met.
    const size_t at = logWatch->Find(e.name);
    if (at == std::string_view::npos)
        return false;
    logWatch->DropFirst(at + 1);
    // Past the last log wait nothing reads the lines again: keeping them would grow with the run.
    if (--logWaitsLeft == 0)
        logWatch.reset();
    return true;
}

std::string ScriptedInputSource::Describe(const Entry& e) const {
    return fmt::format("entry {} (frame {}): waiting for {} '{}'", e.index, e.frame,
                       e.kind == Kind::WaitObject ? "object" : "a log line with", e.name);
}

// A timeout leaves `waitStartedAt` and `next` as they were, so a failed script still names the
// wait it stopped at.
std::string ScriptedInputSource::PendingWait() const {
    return waitStartedAt >= 0 && next < entries.size() ? Describe(entries[next]) : std::string();
}

void ScriptedInputSource::Play(InputFeed& feed, const Entry& e) {
    switch (e.kind) {
    case Kind::KeyDown:
        feed.KeyDown(e.key);
        break;
    case Kind::KeyUp:
        feed.KeyUp(e.key);
        break;
    case Kind::MouseMove:
        if (e.hasPosition)
            feed.MousePosition({e.x, e.y});
        if (e.hasDelta)
            feed.MouseMotion({e.dx, e.dy});
        break;
    case Kind::MouseDown:
        feed.MouseButtonDown(e.button);
        break;
    case Kind::MouseUp:
        feed.MouseButtonUp(e.button);
        break;
    case Kind::Scroll:
        feed.Scroll({e.dx, e.dy});
        break;
    case Kind::Axis:
        feed.VirtualAxis(e.name, e.value);
        break;
    case Kind::Button:
        feed.VirtualButton(e.name, e.held);
        break;
    case Kind::Text:
        feed.Text(e.name);
        break;
    // Calls the widget handler directly instead of going through the feed. A click that finds no
    // widget is logged, but the script plays on.
    case Kind::Click: {
        const auto& handler = Input::WidgetClickHandler();
        if (!handler || !handler(e.name))
            Log::Error("{}: entry {} (frame {}): no widget named '{}' to click", origin, e.index, e.frame, e.name);
        break;
    }
    // `Sample` deals with waits itself and doesn't pass them here.
    case Kind::WaitObject:
    case Kind::WaitLog:
        break;
    }
}

} // namespace engine
