#pragma once
// Mutable engine state behind the static facades; only the host loop writes it.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/SceneLighting.h"

namespace Veyrun::Engine::detail {

struct ClockState {
  double time = 0;
  double delta = 0;
  double unscaledTime = 0;
  double unscaledDelta = 0;
  double realtime = 0;
  double fixedTime = 0;
  float fixedDelta = 0.02f;
  float maximumDelta = 1.0f / 3.0f;
  float scale = 1.0f;
  int64_t frame = 0;
  bool inFixedStep = false;
};

struct InputState {
  std::set<KeyCode> held;
  std::set<KeyCode> down;
  std::set<KeyCode> up;
  std::set<KeyCode> pendingDown;
  std::set<KeyCode> pendingUp;
  std::vector<Touch> touches;
  Vector3 mouse;
  Input::Gyroscope gyro;
  int axesResets = 0;
};

struct AppState {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string identifier = "com.veyrun.client";
  int targetFrameRate = -1;
  bool runInBackground = false;
  std::string persistentDataPath = ".";
  std::string streamingAssetsPath = ".";
  std::string dataPath = ".";
  std::string lastOpenedURL;
  bool quitRequested = false;
  int screenWidth = 1280;
  int screenHeight = 720;
  bool fullScreen = false;
  SleepTimeout sleep = SleepTimeout::SystemSetting;
};

struct RandomState {
  // The state a fixed seed of 0 spreads to, so a fresh engine draws the same numbers.
  std::array<uint32_t, 4> state{0u, 1u, 1812433255u, 1900727105u};
};

struct JournalState {
  std::vector<SpawnRecord> spawns;
  std::vector<NumberRecord> numbers;
  std::vector<CameraRecord> cameraMoves;
  std::vector<AnimatorCall> animatorCalls;
  std::vector<DirectorCall> directorCalls;
  bool enabled = true;
  int64_t linePointWrites = 0;
};

// The builders of template objects, by object; an entry whose object is gone is dead and is
// dropped when the map has doubled since the last sweep. Not part of the journal: clearing the
// record keeps the templates.
struct TemplateState {
  std::unordered_map<const GameObject*, std::pair<Ref<GameObject>, TemplateBuilder>> builders;
  size_t sweepAt = 64;
};

// Values every shader reads (global shader properties), by name.
struct RenderState {
  std::map<std::string, Vector4, std::less<>> globalVectors;
  RenderPipelineAsset pipeline;
  SceneLightingState lighting;
  // Destroyed materials, held until the frame's destroy pass marks them.
  std::vector<std::shared_ptr<Material>> materialsToDestroy;
};

ClockState& Clock();
InputState& InputData();
AppState& App();
RandomState& RandomData();
JournalState& JournalData();
TemplateState& Templates();
RenderState& Render();

// Input: makes the injected presses and releases the current frame's.
void BeginInputFrame();
// The destroy pass's share for materials (Material::Destroy).
void DestroyPendingMaterials();
void ResetState();

}  // namespace Veyrun::Engine::detail
