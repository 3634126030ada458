/*
 * Brings the cursor settings to SDL and SDL's events to the feed, once per frame. `Sample` first
 * applies the lock, visibility and confinement that the game has set, then empties the event
 * queue. Each event passes through two switches: the first handles closing and resizing and always
 * runs, the second handles keys, text, mouse and touch and is skipped when `isWindowOnly` is set.
 * The helpers translate SDL's key codes, button numbers and top-left origin into the engine's own.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/input/Cursor.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"

#include <SDL.h>

namespace engine {
namespace {
// The ranges rely on letters, digits, function keys and keypad digits being numbered in the same
// order on both sides: `SDLK_c` is 2 past `SDLK_a`, so it becomes `KeyCode::A` + 2, which is C.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
    // Needs its own case because SDL numbers keypad 0 after keypad 9, outside the range above.
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_PERIOD:
        return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
        return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
        return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
        return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_MINUS:
        return KeyCode::Minus;
    case SDLK_EQUALS:
        return KeyCode::Equals;
    case SDLK_PERIOD:
        return KeyCode::Period;
    case SDLK_COMMA:
        return KeyCode::Comma;
    case SDLK_SLASH:
        return KeyCode::Slash;
    case SDLK_BACKSLASH:
        return KeyCode::Backslash;
    case SDLK_SEMICOLON:
        return KeyCode::Semicolon;
    case SDLK_QUOTE:
        return KeyCode::Quote;
    case SDLK_BACKQUOTE:
        return KeyCode::BackQuote;
    case SDLK_LEFTBRACKET:
        return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET:
        return KeyCode::RightBracket;
    // Keys without a counterpart become None, which the feed ignores.
    default:
        return KeyCode::None;
    }
}

// The numbers can't be passed through: SDL counts left 1, middle 2, right 3, while the engine has
// right as 1 and middle as 2. Other buttons give -1, for which the state has no tracker.
int FromSdlButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// SDL counts window pixels from the top; the game counts from the bottom like viewports do.
Vector2 FromWindow(int x, int y) {
    // The -1 keeps the result within the rows 0 to height - 1: at a height of 720, row 0 becomes
    // 719 and row 719 becomes 0.
    return {static_cast<float>(x), static_cast<float>(Screen::height - 1 - y)};
}
} // namespace

void SdlInputSource::Sample(InputFeed& feed) {
    bool locked = Cursor::lockState == CursorLockMode::Locked;
    // SDL is called only when a setting differs from the one last applied; `hasApplied` forces the
    // first call, when there is nothing to compare with.
    if (!hasApplied || locked != appliedLock || Cursor::visible != appliedVisible) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        // A locked cursor is hidden even if the game has left `Cursor::visible` on.
        SDL_ShowCursor(Cursor::visible && !locked ? SDL_ENABLE : SDL_DISABLE);
        appliedLock = locked;
        appliedVisible = Cursor::visible;
        hasApplied = true;
    }
    // Repeated every frame, outside the comparison above, because the window under the mouse can
    // change or be null; confinement then takes hold once a window has the mouse.
    if (SDL_Window* window = SDL_GetMouseFocus())
        SDL_SetWindowGrab(window, Cursor::lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            feed.CloseRequested();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                    int w = 0, h = 0;
                    SDL_GL_GetDrawableSize(window, &w, &h);
                    // An empty size is not stored, so `Screen` keeps the last usable one.
                    if (w > 0 && h > 0) {
                        Screen::width = w;
                        Screen::height = h;
                    }
                }
            }
            break;
        default:
            break;
        }
        // The loop still goes on to the next event, so unused input is taken off the queue and
        // doesn't pile up.
        if (isWindowOnly)
            continue;
        switch (event.type) {
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held. Without this test a held
            // Backspace or Return would add its character below again and again.
            if (event.key.repeat)
                break;
            feed.KeyDown(FromSdl(event.key.keysym.sym));
            // SDL's text events don't carry Backspace or Return, so both are added to the text as
            // control characters.
            if (event.key.keysym.sym == SDLK_BACKSPACE)
                feed.Text("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                feed.Text("\n");
            break;
        case SDL_KEYUP:
            feed.KeyUp(FromSdl(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            feed.Text(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            feed.MousePosition(FromWindow(event.motion.x, event.motion.y));
            // SDL's y grows downwards, so a `yrel` of -5, a move up, is fed as +5.
            feed.MouseMotion({static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The position goes in with the button, so the click has its place even if no motion
            // event came before it.
            feed.MousePosition(FromWindow(event.button.x, event.button.y));
            feed.MouseButtonDown(FromSdlButton(event.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            feed.MousePosition(FromWindow(event.button.x, event.button.y));
            feed.MouseButtonUp(FromSdlButton(event.button.button));
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel direction SDL gives both values with the opposite sign; the
            // factor -1 turns them back.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            feed.Scroll({flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers also arrive as synthesised left-button mouse events, which makes a touch the
            // primary pointer; the touch list carries every finger.
            Touch touch;
            touch.fingerId = static_cast<int>(event.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window from its top left. On a 1280
            // by 720 screen, x 0.5 and y 0.25 become 640 and 540. The delta is scaled the same
            // way, with y only negated, as a difference has no origin.
            touch.position = {event.tfinger.x * static_cast<float>(Screen::width),
                              (1.0f - event.tfinger.y) * static_cast<float>(Screen::height)};
            touch.deltaPosition = {event.tfinger.dx * static_cast<float>(Screen::width),
                                   -event.tfinger.dy * static_cast<float>(Screen::height)};
            touch.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                          : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
            feed.TouchEvent(touch);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace engine
