/*
 * Drains SDL's queue and sorts the events: presses and touches go to the hand, motion keys and
 * sensor readings to the phone's motion, and window changes to the window or the device. Pointer
 * positions are converted to stage coordinates on the way. Whether the controls card is open is
 * also kept here: while it is, a press, F1 or Esc only closes it, and other key presses are
 * ignored.
 */
#include "platform/desktop/input.h"

#include <utility>

namespace quillon {
namespace {

std::optional<Motion::Key> motionKey(const SDL_Keysym& key) {
    // A layout without Latin letters has these keys where a US keyboard has them.
    const bool latin = key.sym < 0x80 || (key.sym & SDLK_SCANCODE_MASK) != 0;
    // Letter scancodes run in alphabetical order: the S key is 18 after A, and SDLK_a + 18 is
    // SDLK_s.
    const SDL_Keycode code = latin ? key.sym : SDLK_a + (key.scancode - SDL_SCANCODE_A);
    switch (code) {
        case SDLK_s: return Motion::Key::Shake;
        case SDLK_LEFT: return Motion::Key::TiltLeft;
        case SDLK_RIGHT: return Motion::Key::TiltRight;
        case SDLK_q: return Motion::Key::TurnLeft;
        case SDLK_e: return Motion::Key::TurnRight;
        default: return std::nullopt;
    }
}

// By position, because some layouts have their digits on Shift.
std::optional<Orientation> postureKey(SDL_Scancode key) {
    for (const int one : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
        // The digits 1 to 6 are consecutive in both blocks. The keypad's 3 is out of range when
        // counted from SDL_SCANCODE_1, and gives 3 when counted from SDL_SCANCODE_KP_1.
        const int digit = key - one + 1;
        if (digit >= 1 && digit <= 6) return static_cast<Orientation>(digit);
    }
    return std::nullopt;
}

// Ctrl wins if both are held.
Hand::Grip gripOf(Uint16 modifiers) {
    if ((modifiers & KMOD_CTRL) != 0) return Hand::Grip::Mirrored;
    return (modifiers & KMOD_SHIFT) != 0 ? Hand::Grip::Together : Hand::Grip::OneFinger;
}

// SDL measures the push that holds the device up, in metres a second squared.
Vec3 gravityOf(const SDL_SensorEvent& event) {
    // Negated to give the pull instead of the push, and divided so that a device at rest reads a
    // length of about 1.
    return -Vec3{event.data[0], event.data[1], event.data[2]} / SDL_STANDARD_GRAVITY;
}

}  // namespace

void Input::openAccelerometer() {
    if (!sensors_.emplace(SDL_INIT_SENSOR).started()) return;
    // Stops at the first accelerometer that opens. One that fails to open leaves the pointer null,
    // and the search goes on.
    for (int index = 0; index < SDL_NumSensors() && !accelerometer_; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(index));
    }
}

void Input::poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    // Once the queue is empty SDL's state is no longer ahead of the events, and it includes
    // modifiers that changed without a key event here.
    modifiers_ = SDL_GetModState();
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: window_.resetRenderer(); break;
        case SDL_KEYDOWN:
            modifiers_ = event.key.keysym.mod;
            // Repeats of a held F1 would otherwise open and close the card over and over.
            if (event.key.repeat == 0) onKeyDown(event.key.keysym);
            break;
        case SDL_KEYUP:
            modifiers_ = event.key.keysym.mod;
            // Handled even while the card is open, so that a motion key let go then does not stay
            // pressed.
            if (const auto key = motionKey(event.key.keysym)) device_.motion().release(*key);
            break;
        case SDL_MOUSEBUTTONDOWN: onButtonDown(event.button); break;
        case SDL_MOUSEMOTION:
            device_.hand().moveCursor(window_.toStage({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) device_.hand().release();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onTouch(event.tfinger); break;
        case SDL_SENSORUPDATE: device_.motion().sense(gravityOf(event.sensor)); break;
        default: break;
    }
}

void Input::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_.invalidate(); break;
        case SDL_WINDOWEVENT_MINIMIZED: device_.setMinimised(true); break;
        // A minimised window may come back maximised, so either event ends the minimised state.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: device_.setMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The matching releases may go to another window, so whatever is held is let go now;
            // otherwise fingers and keys could stay down.
            device_.hand().liftAll();
            device_.motion().releaseAll();
            break;
        default: break;
    }
}

void Input::onKeyDown(const SDL_Keysym& key) {
    if (controlsCardOpen_) {
        if (key.sym == SDLK_F1 || key.sym == SDLK_ESCAPE) controlsCardOpen_ = false;
    } else if (key.sym == SDLK_F1) {
        controlsCardOpen_ = true;
        // Ends the mouse's grip in progress; pinned fingers and real touches stay.
        device_.hand().release();
    } else if (const auto motion = motionKey(key)) {
        device_.motion().press(*motion);
    } else if (const auto posture = postureKey(key.scancode)) {
        device_.motion().pose(*posture);
    }
}

void Input::onButtonDown(const SDL_MouseButtonEvent& event) {
    const Vec2 cursor = window_.toStage({event.x, event.y});
    if (!admitPress(cursor)) return;
    if (event.button == SDL_BUTTON_LEFT) device_.hand().press(cursor, gripOf(modifiers_));
    if (event.button == SDL_BUTTON_RIGHT) device_.hand().togglePin(cursor);
}

void Input::onTouch(const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives touches as fractions of the window: an x of 0.25 in a window 800 wide becomes 200
    // before the change to stage coordinates.
    const Vec2 position = window_.toStage(Vec2{event.x, event.y} * window_.size());
    if (event.type == SDL_FINGERDOWN) {
        if (admitPress(position)) device_.hand().touchDown(event.fingerId, position);
        return;
    }
    // A lift comes through here too, so that the finger reaches its final place before Up is
    // reported. A touch that was not admitted matches no finger and changes nothing.
    device_.hand().touchMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) device_.hand().touchUp(event.fingerId);
}

// The press that closes the card is used up by it. The card closes before the bounds are checked,
// so a press beside the stage closes it too.
bool Input::admitPress(Vec2 position) {
    const bool closedTheCard = std::exchange(controlsCardOpen_, false);
    return !closedTheCard && Rect{{}, kStageSize}.contains(position);
}

}  // namespace quillon
