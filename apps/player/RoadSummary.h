#pragma once
// Development builds: the steps of the login road as the run reaches them, for the summary that
// a walk on the stand-ins ends with. A step is reached by its log line or scene load once every
// step before it is; its time is the real time since the summary began (the player's start).
// Log lines may come from any thread.

#if VEYRUN_DEV_TOOLS

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::PlayerHost {

class RoadSummary {
 public:
  RoadSummary();
  ~RoadSummary();
  RoadSummary(const RoadSummary&) = delete;
  RoadSummary& operator=(const RoadSummary&) = delete;

  // The main scene, the last step, has loaded.
  bool Arrived() const;
  // One line per step with its time, or "-" when not reached, then the outcome:
  // "road: the main scene loaded after S s" or "road: stopped before STEP".
  std::string Text() const;

  // Takes a log line or a loaded scene's name; public for the tests.
  void TakeLine(std::string_view line);
  void TakeScene(std::string_view scene);

 private:
  void Reach(std::string_view line, std::string_view scene);

  mutable std::mutex mutex_;
  const std::chrono::steady_clock::time_point start_;
  // Seconds per step, in road order; the reached ones come first.
  std::vector<double> reached_;
  int sink_ = -1;
  int sceneListener_ = -1;
};

}  // namespace Veyrun::PlayerHost

#endif
