/*
 * Holds the engine's mutable state as one lazily built record per subject, and implements the
 * static Time, Input, Application, Screen and WallClock calls as reads and writes of those
 * records. Injected keys wait in pending sets until BeginInputFrame makes them the frame's, while
 * touches, the mouse and the settings change at once. ResetState puts the records back to their
 * defaults and the wall clock back on system time. The wall clock is guarded by a mutex; the other
 * records have no lock here.
 */
#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/detail/State.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/time/WallClock.h"

namespace Veyrun::Engine {
namespace detail {

// Built on first use, so it can be called while other sources' statics are still being set up. The
// reference stays good afterwards: ResetState assigns over the record and does not replace it.
ClockState& Clock() {
  static ClockState state;
  return state;
}

InputState& InputData() {
  static InputState state;
  return state;
}

AppState& App() {
  static AppState state;
  return state;
}

RandomState& RandomData() {
  static RandomState state;
  return state;
}

JournalState& JournalData() {
  static JournalState state;
  return state;
}

TemplateState& Templates() {
  static TemplateState state;
  return state;
}

RenderState& Render() {
  static RenderState state;
  return state;
}

// Meant to run once per frame. A key injected once before the call that opens frame 10 is in
// `down` until the call that opens frame 11 replaces the set, and in `held` until a release is
// taken in.
void BeginInputFrame() {
  auto& in = InputData();
  in.down = std::move(in.pendingDown);
  in.up = std::move(in.pendingUp);
  // A moved-from set has unspecified contents, so it is emptied explicitly; a leftover key would
  // count as pressed again next frame.
  in.pendingDown.clear();
  in.pendingUp.clear();
  // Presses go in before releases come out: a key tapped within one frame shows in both `down` and
  // `up` and ends up not held. The other order would leave it held with no release to come.
  for (KeyCode k : in.down) in.held.insert(k);
  for (KeyCode k : in.up) in.held.erase(k);
}

void ResetState() {
  Clock() = ClockState{};
  InputData() = InputState{};
  App() = AppState{};
  RandomData() = RandomState{};
  JournalData() = JournalState{};
  Templates() = TemplateState{};
  Render() = RenderState{};
  // The wall clock's state is not one of the records above, so a fixed time has to be lifted
  // separately.
  WallClock::UseSystem();
}

}  // namespace detail

// --- Time

double Time::timeAsDouble() {
  // Inside a fixed step the fixed clock stands in for the frame clock, so code that reads the time
  // need not know which kind of step it runs in.
  auto& c = detail::Clock();
  return c.inFixedStep ? c.fixedTime : c.time;
}
float Time::deltaTime() {
  auto& c = detail::Clock();
  return c.inFixedStep ? c.fixedDelta : static_cast<float>(c.delta);
}
float Time::unscaledTime() { return static_cast<float>(detail::Clock().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(detail::Clock().unscaledDelta); }
double Time::realtimeSinceStartupAsDouble() { return detail::Clock().realtime; }
float Time::fixedTime() { return static_cast<float>(detail::Clock().fixedTime); }
float Time::fixedDeltaTime() { return detail::Clock().fixedDelta; }
// Zero and negative lengths are ignored and the old one stays; so is NaN, whose comparison is
// false.
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) detail::Clock().fixedDelta = seconds;
}
float Time::maximumDeltaTime() { return detail::Clock().maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) detail::Clock().maximumDelta = seconds;
}
float Time::timeScale() { return detail::Clock().scale; }
// A scale of 0 is accepted, unlike the step lengths above; a negative one is ignored.
void Time::SetTimeScale(float scale) {
  if (scale >= 0) detail::Clock().scale = scale;
}
int64_t Time::frameCount() { return detail::Clock().frame; }
bool Time::inFixedTimeStep() { return detail::Clock().inFixedStep; }

// --- Input

bool Input::GetKeyDown(KeyCode key) { return detail::InputData().down.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return detail::InputData().held.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return detail::InputData().up.count(key) > 0; }
int Input::touchCount() { return static_cast<int>(detail::InputData().touches.size()); }
// An index outside the current touches gives a default Touch, so a caller may keep an index while
// the list changes.
Touch Input::GetTouch(int index) {
  auto& t = detail::InputData().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(index)];
}
Vector3 Input::mousePosition() { return detail::InputData().mouse; }
bool Input::GetMouseButton(int button) { return GetKey(button == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(button == 0 ? KeyCode::Mouse0 : KeyCode::Mouse1); }
Input::Gyroscope& Input::gyro() { return detail::InputData().gyro; }
// Held keys read as up at once, with no GetKeyUp for them. Pending presses are left alone, so a
// key injected before this call still goes down at the next BeginInputFrame.
void Input::ResetInputAxes() {
  auto& in = detail::InputData();
  in.held.clear();
  in.down.clear();
  in.up.clear();
  in.axesResets += 1;
}
int Input::inputAxesResetCount() { return detail::InputData().axesResets; }
// Nothing shows until the next BeginInputFrame; pressing a key twice before it counts once, as the
// pending keys are a set.
void Input::PressKey(KeyCode key) { detail::InputData().pendingDown.insert(key); }
void Input::ReleaseKey(KeyCode key) { detail::InputData().pendingUp.insert(key); }
void Input::SetTouches(std::vector<Touch> touches) { detail::InputData().touches = std::move(touches); }
void Input::SetMousePosition(Vector3 position) { detail::InputData().mouse = position; }

// --- Application and Screen

RuntimePlatform Application::platform() { return detail::App().platform; }
void Application::SetPlatform(RuntimePlatform platform) { detail::App().platform = platform; }
NetworkReachability Application::internetReachability() { return detail::App().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) {
  detail::App().reachability = reachability;
}
// The reference is to the live record, so a later SetIdentifier or ResetState changes what it
// reads; copy the string to keep a value. The path getters below work the same way.
const std::string& Application::identifier() { return detail::App().identifier; }
void Application::SetIdentifier(std::string identifier) { detail::App().identifier = std::move(identifier); }
int Application::targetFrameRate() { return detail::App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { detail::App().targetFrameRate = fps; }
bool Application::runInBackground() { return detail::App().runInBackground; }
void Application::SetRunInBackground(bool run) { detail::App().runInBackground = run; }
const std::string& Application::persistentDataPath() { return detail::App().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { detail::App().persistentDataPath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return detail::App().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { detail::App().streamingAssetsPath = std::move(path); }
const std::string& Application::dataPath() { return detail::App().dataPath; }
void Application::SetDataPath(std::string path) { detail::App().dataPath = std::move(path); }
// Only raises a flag, which stays up until ClearQuitRequest or ResetState.
void Application::Quit() { detail::App().quitRequested = true; }
bool Application::quitRequested() { return detail::App().quitRequested; }
void Application::ClearQuitRequest() { detail::App().quitRequested = false; }

int Screen::width() { return detail::App().screenWidth; }
int Screen::height() { return detail::App().screenHeight; }
bool Screen::fullScreen() { return detail::App().fullScreen; }
void Screen::SetResolution(int width, int height, bool fullScreen) {
  auto& a = detail::App();
  a.screenWidth = width;
  a.screenHeight = height;
  a.fullScreen = fullScreen;
}
SleepTimeout Screen::sleepTimeout() { return detail::App().sleep; }
void Screen::SetSleepTimeout(SleepTimeout timeout) { detail::App().sleep = timeout; }

// --- WallClock

namespace {
// With `fixed` set, the two values after it are the clock's answer; otherwise they are ignored.
// The mutex covers all three, so time and offset change together.
struct WallState {
  std::mutex mutex;
  bool fixed = false;
  int64_t fixedMs = 0;
  int32_t fixedOffset = 0;
};
WallState& Wall() {
  static WallState state;
  return state;
}
}  // namespace

int64_t WallClock::NowUnixMs() {
  auto& w = Wall();
  std::lock_guard lock(w.mutex);
  if (w.fixed) return w.fixedMs;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t WallClock::UtcOffsetSeconds() {
  auto& w = Wall();
  {
    // The lock is released before the time zone lookup, which needs none of the guarded values.
    std::lock_guard lock(w.mutex);
    if (w.fixed) return w.fixedOffset;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC at this moment, daylight saving included: 28800 for UTC+8, -18000 for
  // UTC-5.
  return static_cast<int32_t>(local.tm_gmtoff);
}

void WallClock::SetFixed(int64_t unixMs, int32_t utcOffsetSeconds) {
  auto& w = Wall();
  std::lock_guard lock(w.mutex);
  w.fixed = true;
  w.fixedMs = unixMs;
  w.fixedOffset = utcOffsetSeconds;
}

// SetFixed(1000, 0) and then Advance(250) makes NowUnixMs return 1250. While the system clock is
// in use a caller sees no change, and the next SetFixed overwrites the sum.
void WallClock::Advance(int64_t ms) {
  auto& w = Wall();
  std::lock_guard lock(w.mutex);
  w.fixedMs += ms;
}

void WallClock::UseSystem() {
  auto& w = Wall();
  std::lock_guard lock(w.mutex);
  w.fixed = false;
}

}  // namespace Veyrun::Engine
