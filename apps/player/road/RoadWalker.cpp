/*
 * Drives a road from the engine's end-of-frame hook: each frame Check tries the current step once,
 * then passes it, leaves it for the next frame, or times it out. Log lines and scene loads arrive
 * through listeners between checks and queue up in a list guarded by a mutex, from which log and
 * scene steps take what they look for. Passing a step resets the step clock and the press phase
 * and trims that queue. After the last step, or a timeout, the state leaves Walking and the
 * application is asked to quit.
 */
#include "player/road/RoadWalker.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "player/road/RoadMap.h"
#include "player/road/RoadTree.h"

namespace Veyrun::PlayerHost {
namespace {

using Kind = RoadStep::Kind;

// The one clock for the start, step limits, waits and holds; their differences only make sense
// while all of them read it.
double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

RoadWalker::RoadWalker(Road road, std::ostream& out) : road_(std::move(road)), out_(out) {
  begin_ = stepStart_ = Now();
  // The hook and both listeners capture `this`, so the walker must stay at one address while they
  // are registered; the destructor removes all three.
  hook_ = Engine::Player::AddEndOfFrameHook([this] { Check(); });
  sink_ = Engine::Debug::AddSink([this](Engine::LogType, std::string_view line) { TakeLine(std::string(line)); });
  sceneListener_ =
      Engine::SceneManager::AddSceneLoadedListener([this](Engine::Scene& scene) { TakeScene(scene.name()); });
  out_ << "road: " << road_.name << ", " << road_.steps.size() << " steps; game seconds since the start:" << std::endl;
}

RoadWalker::~RoadWalker() {
  Engine::Player::RemoveEndOfFrameHook(hook_);
  Engine::Debug::RemoveSink(sink_);
  Engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
}

double RoadWalker::Elapsed() const { return Now() - begin_; }

void RoadWalker::TakeLine(std::string line) {
  // The lock lets lines come in from a thread other than the one that runs Check.
  std::lock_guard lock(mutex_);
  events_.push_back({false, std::move(line)});
}

void RoadWalker::TakeScene(std::string scene) {
  std::lock_guard lock(mutex_);
  events_.push_back({true, std::move(scene)});
}

void RoadWalker::Check() {
  // Frames may still end after Quit is asked for. Without this, an arrived walk would index past
  // the last step, and a timed-out one would report again.
  if (state_ != State::Walking) return;
  const RoadStep& step = road_.steps[next_];
  std::string waiting;
  if (Try(step, waiting)) {
    Pass(step);
    return;
  }
  // Looked at only after the try has failed, so a step that holds on a late frame still passes.
  // Its `waiting` text comes from this same try and tells the state at the timeout.
  if (Now() - stepStart_ > step.limit) TimeOut(step, waiting);
}

bool RoadWalker::Happened(bool scene, const std::string& text) {
  std::lock_guard lock(mutex_);
  for (size_t i = 0; i < events_.size(); ++i) {
    const Event& event = events_[i];
    // A scene must match by its full name, a log line only has to contain the text.
    if (event.scene != scene || (scene ? event.text != text : event.text.find(text) == std::string::npos)) continue;
    // What came after it stays for the steps that follow (several things happen in one frame).
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    // Tells Pass not to clear the queue. With line A, scene S and line B queued, finding S drops A
    // and S and leaves B; a later step looking for A would no longer find it, so log and scene
    // steps must follow the order of events.
    keepEvents_ = true;
    return true;
  }
  return false;
}

bool RoadWalker::TryTap(Engine::GameObject* object, const std::string& what, std::string& waiting) {
  if (!object || !object->activeInHierarchy()) {
    waiting = what + " to be there and active";
    return false;
  }
  // A finger's tap: down, up, and the click the toolkit makes of them.
  const bool pressed = Ui::Events::Press(object, true);
  // Each result is stored before the test below, so the release and the click are sent even when
  // the press was handled. Joining the calls with || would skip them and leave the object pressed.
  const bool released = Ui::Events::Press(object, false);
  const bool clicked = Ui::Events::Click(object);
  // One handled part is enough, as an object may listen for just the press or just the click.
  if (pressed || released || clicked) return true;
  waiting = what + " to take a tap (it is there, but nothing handles the tap, or input is held" +
            (Ui::EventListener::blockClick ? ", or the tutorial's block lets only its target through)" : ")");
  return false;
}

bool RoadWalker::TryHold(const RoadStep& step, std::string& waiting) {
  // Looked up again on every try, because the object may go away between the press and the
  // release.
  Engine::GameObject* object = RoadTree::Find(step.target);
  if (walkPhase_ == 0) {
    if (!object || !object->activeInHierarchy()) {
      waiting = step.target + " to be there and active";
      return false;
    }
    if (!Ui::Events::Press(object, true)) {
      waiting = step.target + " to take a press (it is there, but nothing handles the press, or input is held)";
      return false;
    }
    // From here on the later tries skip the press and only watch the time. The hold is counted
    // from the press, while the step's limit counts from the step's start, so time spent waiting
    // for the object uses up the limit.
    walkPhase_ = 1;
    holdStart_ = Now();
  }
  waiting = Seconds(step.seconds) + " s of game time to pass with " + step.target + " held";
  // For a hold of 0.5 s pressed at 12.0 s, the first check at 12.5 s or later releases. A hold of
  // 0 s is pressed and released in the same check.
  if (Now() - holdStart_ < step.seconds) return false;
  // The finger lifts from where it pressed, even when what it held has gone meanwhile.
  if (object) Ui::Events::Press(object, false);
  return true;
}

bool RoadWalker::Try(const RoadStep& step, std::string& waiting) {
  switch (step.kind) {
    case Kind::Tap:
      return TryTap(RoadTree::Find(step.target), step.target, waiting);
    case Kind::Type: {
      Engine::GameObject* object = RoadTree::Find(step.target);
      if (object && Ui::Events::Type(object, step.text)) return true;
      waiting = step.target + " to be an active input that takes text";
      return false;
    }
    case Kind::See: {
      const Engine::GameObject* object = RoadTree::Find(step.target);
      waiting = step.target + " to be there and active";
      return object && object->activeInHierarchy();
    }
    case Kind::Label: {
      const Engine::GameObject* object = RoadTree::Find(step.target);
      // An inactive object is treated as having no label, so text that is not on show cannot pass
      // the step.
      const std::string* text = object && object->activeInHierarchy() ? RoadTree::LabelText(*object) : nullptr;
      if (text && *text == step.text) return true;
      waiting = step.target + " to read " + Quoted(step.text) +
                (text ? " (it reads " + Quoted(*text) + ")" : object ? " (it has no label, or is inactive)" : "");
      return false;
    }
    case Kind::Screen:
      waiting = "screen " + std::to_string(step.id) + " to open and start";
      return RoadTree::OpenScreen(step.id) != nullptr;
    case Kind::Closed:
      waiting = "screen " + std::to_string(step.id) + " to close";
      return !RoadTree::ScreenOpen(step.id);
    case Kind::Scene:
      waiting = "the scene " + step.target + " to load";
      return Happened(true, step.target);
    case Kind::Log:
      waiting = "a log line holding " + Quoted(step.target);
      return Happened(false, step.target);
    case Kind::Answer:
      return TryTap(RoadTree::DialogButton(step.target), "a confirm dialog's button " + Quoted(step.target), waiting);
    case Kind::Guide: {
      Engine::GameObject* target = RoadTree::GuideTarget();
      // Without a name any target will do. With one, a different target is left untapped and the
      // step waits; a missing target goes on to TryTap, which reports it.
      if (target && !step.target.empty() && target->name() != step.target) {
        waiting = "the guide mask to point at " + step.target + " (it points at " + target->name() + ")";
        return false;
      }
      return TryTap(target, step.target.empty() ? "the guide mask's target" : "the guide mask's target " + step.target,
                    waiting);
    }
    case Kind::Walk:
      return RoadMap::Walk(step.x, step.y, walkPhase_, waiting);
    case Kind::Touch:
      return RoadMap::Touch(step.target, walkPhase_, waiting);
    case Kind::Hold:
      return TryHold(step, waiting);
    case Kind::Wait:
      waiting = Seconds(step.seconds) + " s of game time to pass";
      // Counted from the moment the step before passed, not from the first try of this one.
      return Now() - stepStart_ >= step.seconds;
    case Kind::Cut: {
      std::string why = "no stand-in game server to order it from";
      // Testing `cutter_` first matters, as calling an empty std::function throws. The step passes
      // as soon as the cut is ordered and does not wait for the link to drop.
      if (cutter_ && cutter_(step.target, step.id, &why)) return true;
      waiting = "the cut to be ordered (" + why + ")";
      return false;
    }
  }
  return false;
}

void RoadWalker::Pass(const RoadStep& step) {
  out_ << "road: " << Seconds(Elapsed()) << " s  " << step.file << ":" << step.lineNumber << "  " << step.line
       << std::endl;
  {
    // What the next step waits for happens from here on, this step's own action included; after a
    // log or scene step, from the line or scene it found on (several come in one frame).
    std::lock_guard lock(mutex_);
    if (!keepEvents_) events_.clear();
    keepEvents_ = false;
  }
  // The phase is shared by walk, touch and hold steps. If it were not set back to 0, the next of
  // them would believe its press was already made.
  stepStart_ = Now();
  walkPhase_ = 0;
  if (++next_ < road_.steps.size()) return;
  // `next_` now equals the number of steps, so it counts them all as passed but is no longer a
  // valid index.
  state_ = State::Arrived;
  Engine::Application::Quit();
}

void RoadWalker::TimeOut(const RoadStep& step, const std::string& waiting) {
  // `next_` stays on the failed step, so stepsPassed() leaves it out; the message adds 1 to count
  // from one.
  state_ = State::TimedOut;
  out_ << "road: step " << next_ + 1 << " (" << step.file << " line " << step.lineNumber << ") ran out of its "
       << Seconds(step.limit) << " s at " << Seconds(Elapsed()) << " s: " << step.line << "\n"
       << "road: it waited for " << waiting << "\n"
       << "road: the top screen, " << RoadTree::TopScreen() << std::flush;
  Engine::Application::Quit();
}

std::string RoadWalker::Closing() const {
  if (state_ == State::Arrived)
    return "road: the game walked in " + Seconds(Elapsed()) + " s (" + std::to_string(road_.steps.size()) + " steps)\n";
  if (state_ == State::TimedOut) return {};
  // Only a walk still under way gets here, one whose run ended for some other reason; that keeps
  // `next_` a valid index.
  const RoadStep& step = road_.steps[next_];
  return "road: stopped at step " + std::to_string(next_ + 1) + " of " + std::to_string(road_.steps.size()) + " (" +
         step.file + " line " + std::to_string(step.lineNumber) + ") after " + Seconds(Elapsed()) +
         " s: " + step.line + "\n";
}

std::string RecordLine(std::string_view record) {
  uint64_t hash = 14695981039346656037ull;
  // Read as unsigned so that bytes above 127 are not sign-extended, which would change the hash.
  // The XOR comes before the multiplication, as FNV-1a demands, and the product wraps at 64 bits.
  for (unsigned char c : record) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Sixteen digits and the closing zero; the format pads with leading zeros, so the hash has the
  // same width in every run.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  // Counts newlines, so a last line without one is left out: "a\nb" gives 1, and an empty record
  // gives 0.
  const size_t lines = static_cast<size_t>(std::count(record.begin(), record.end(), '\n'));
  return std::string("road: the role as the server records it: hash ") + hex + " (" + std::to_string(lines) +
         " lines)\n";
}

}  // namespace Veyrun::PlayerHost

#endif
