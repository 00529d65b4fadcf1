/*
 * Times a run against a fixed, ordered table of steps. The constructor hooks a log sink and a
 * scene listener, and both feed Reach, which tests each event against the one step now awaited.
 * The count of recorded times doubles as the index of that step, so no separate cursor exists.
 * Recording and reading share one mutex.
 */
#include "player/RoadSummary.h"

#if VEYRUN_DEV_TOOLS

#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/engine/objects/Scene.h"
#include "player/LoginWalker.h"

namespace Veyrun::PlayerHost {
namespace {

struct Step {
  std::string_view name;
  // Whether this log line or scene load (one of them empty) reaches the step.
  bool (*reaches)(std::string_view line, std::string_view scene);
};

// Row order is the road's order: a step moved here is awaited at its new place.
constexpr Step kRoad[] = {
    {"first screen", [](std::string_view line, std::string_view) { return line == kStartTappedLine; }},
    {"login", [](std::string_view line,
                 std::string_view) { return line == "LoginManager: the login server accepted the account"; }},
    {"server choice",
     [](std::string_view line, std::string_view) {
       return line.starts_with("LoginManager: server ") && line.find(") chosen at ") != std::string_view::npos;
     }},
    // The logic server's answer to the login.
    {"logic login", [](std::string_view line, std::string_view) { return line == "logicserver: dispatched 1000"; }},
    {"loading", [](std::string_view, std::string_view scene) { return scene == "PreLoadScene"; }},
    {"main scene", [](std::string_view, std::string_view scene) { return scene == "MainScene"; }},
};
constexpr size_t kSteps = std::size(kRoad);

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

}  // namespace

RoadSummary::RoadSummary() : start_(std::chrono::steady_clock::now()) {
  // Both callbacks capture this, so the destructor must unhook them.
  sink_ = Engine::Debug::AddSink([this](Engine::LogType, std::string_view line) { TakeLine(line); });
  sceneListener_ =
      Engine::SceneManager::AddSceneLoadedListener([this](Engine::Scene& scene) { TakeScene(scene.name()); });
}

RoadSummary::~RoadSummary() {
  Engine::Debug::RemoveSink(sink_);
  Engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
}

void RoadSummary::TakeLine(std::string_view line) { Reach(line, {}); }

void RoadSummary::TakeScene(std::string_view scene) { Reach({}, scene); }

// Nothing may log while the lock is held: a line delivered on the same thread would lock mutex_
// again.
void RoadSummary::Reach(std::string_view line, std::string_view scene) {
  std::lock_guard lock(mutex_);
  // The size test comes first and keeps the index inside the table. An event that comes early is
  // dropped, not remembered: "MainScene" loaded while "loading" is awaited must load again to
  // count.
  if (reached_.size() == kSteps || !kRoad[reached_.size()].reaches(line, scene)) return;
  reached_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
}

bool RoadSummary::Arrived() const {
  std::lock_guard lock(mutex_);
  return reached_.size() == kSteps;
}

std::string RoadSummary::Text() const {
  std::lock_guard lock(mutex_);
  std::string text = "road on the stand-ins, seconds since the player started:\n";
  for (size_t i = 0; i < kSteps; ++i) {
    std::string name(kRoad[i].name);
    // Pads to a column of 16, so "login" gets 11 spaces; a longer name would be cut.
    name.resize(16, ' ');
    text += "  " + name + (i < reached_.size() ? Seconds(reached_[i]) : std::string("-")) + "\n";
  }
  // Below kSteps, the size indexes the first unreached step: with 4 times recorded, the text ends
  // "stopped before loading".
  if (reached_.size() == kSteps)
    text += "road: the main scene loaded after " + Seconds(reached_.back()) + " s\n";
  else
    text += "road: stopped before " + std::string(kRoad[reached_.size()].name) + "\n";
  return text;
}

}  // namespace Veyrun::PlayerHost

#endif
