#pragma once
// Development builds: walks a road (RoadFile.h) through the UI tree, one step at a time, checked
// at the end of every frame: a step that waits is tried again on the next frame until it holds
// or its time limit of game time has passed. As each step passes its time since the start is
// printed with its place ("road: 12.350 s  first-session:14  screen 92"); a walk that arrives ends
// the run, one whose step runs
// out of time ends it with the step's line, what it waited for and the UI tree of the top
// screen. The walker only taps, types and reads: no step calls a screen's operation or sets a
// model's field.

#if VEYRUN_DEV_TOOLS

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "player/road/RoadFile.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::PlayerHost {

class RoadWalker {
 public:
  enum class State { Walking, Arrived, TimedOut };

  // Prints to `out`; checks from the end of the next frame on.
  RoadWalker(Road road, std::ostream& out);
  ~RoadWalker();
  RoadWalker(const RoadWalker&) = delete;
  RoadWalker& operator=(const RoadWalker&) = delete;

  // Orders a cut of the link to the game server (step `cut`): "before" or "after" the answer to
  // the next request `code`; false, with the reason, when it cannot be ordered.
  using Cutter = std::function<bool(const std::string& when, int32_t code, std::string* why)>;
  // Without one (a run on a real server) a cut step waits until its time runs out.
  void SetCutter(Cutter cutter) { cutter_ = std::move(cutter); }

  State state() const { return state_; }
  size_t stepsPassed() const { return next_; }
  // Game seconds since the walk began.
  double Elapsed() const;
  // "road: the game walked in S s (N steps)" once it arrived, else where it stopped (nothing after
  // a step that ran out of time, which said so itself).
  std::string Closing() const;

  // One check; public for the tests, which drive it themselves.
  void Check();
  void TakeLine(std::string line);
  void TakeScene(std::string scene);

 private:
  // Whether `step` holds now (its action done); else what it waits for, in `waiting`.
  bool Try(const RoadStep& step, std::string& waiting);
  bool TryTap(Engine::GameObject* object, const std::string& what, std::string& waiting);
  // A hold: the press once the object takes it (phase 1 from then on), the release when its
  // seconds have passed since the press.
  bool TryHold(const RoadStep& step, std::string& waiting);
  // Whether a scene named `text` loaded, or a line holding it was logged, since the step became
  // current; what came up to it is then used up.
  bool Happened(bool scene, const std::string& text);
  void Pass(const RoadStep& step);
  void TimeOut(const RoadStep& step, const std::string& waiting);

  Road road_;
  std::ostream& out_;
  State state_ = State::Walking;
  size_t next_ = 0;
  double begin_ = 0;
  // Game time at which the current step became current; a walk's phase (RoadMap::Walk).
  double stepStart_ = 0;
  int walkPhase_ = 0;
  // Game time of a hold's press.
  double holdStart_ = 0;
  // Log lines and loaded scenes, in the order they came, since the step before the current one
  // passed (after the line or scene a log or scene step found).
  struct Event {
    bool scene = false;
    std::string text;
  };
  mutable std::mutex mutex_;
  std::vector<Event> events_;
  // A log or scene step passed: what came after what it found waits for the next steps.
  bool keepEvents_ = false;
  Cutter cutter_;
  int hook_ = -1;
  int sink_ = -1;
  int sceneListener_ = -1;
};

// The line that names a record of the role by its hash (FNV-1a, 64 bits, in hex), which two walks
// of one road on one build agree on: "road: the role as the server records it: hash H (N lines)".
std::string RecordLine(std::string_view record);

}  // namespace Veyrun::PlayerHost

#endif
