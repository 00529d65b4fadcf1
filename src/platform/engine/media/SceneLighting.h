#pragma once
// The scene-wide lighting as state records: fog, ambient light and the sky material, the baked
// light-map list, and the groups of objects static-batched together. Nothing is lit or merged;
// what the game set is kept for the code and the tests to read, back to the defaults with the
// engine. Main thread only.

#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {

class GameObject;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };

// Fog, ambient light and sky of the scenes shown.
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
  // Null: no sky.
  std::shared_ptr<Material> skybox;

  static RenderSettings& current();
};

// The environment lighting, derived from the sky and ambient settings.
class DynamicGI {
 public:
  // Recomputes it from the settings in use (counted).
  static void UpdateEnvironment();
  static int environmentUpdates();
};

// One baked light map: its colour picture and its direction picture (null for none).
struct LightmapData {
  const Texture2D* lightmapColor = nullptr;
  const Texture2D* lightmapDir = nullptr;
};

// The light maps renderers index into with their `lightmapIndex`.
class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps();
  static void SetLightmaps(std::vector<LightmapData> lightmaps);
};

// One static batch: the objects merged, in the order given, under their root.
struct StaticBatch {
  Ref<GameObject> root;
  std::vector<Ref<GameObject>> objects;
};

class StaticBatchingUtility {
 public:
  static void Combine(const std::vector<GameObject*>& objects, GameObject* staticBatchRoot);
  static const std::vector<StaticBatch>& batches();
};

namespace detail {

struct SceneLightingState {
  RenderSettings settings;
  int environmentUpdates = 0;
  std::vector<LightmapData> lightmaps;
  std::vector<StaticBatch> batches;
};

}  // namespace detail
}  // namespace Veyrun::Engine
