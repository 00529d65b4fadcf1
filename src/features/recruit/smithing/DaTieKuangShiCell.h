#pragma once
// One ore on its anchor: loads the kind's model, and when its round is decided either shows the
// strike (the smith swings, the hit effect, gone after destroyHitDelay) or fades out over
// destroyDelay of game time. Removal is delayed on game time; the round timers run on real time.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

struct StaticDaTieOddsVo;
class MatPropChanger;

class DaTieKuangShiCell : public Engine::Behaviour {
 public:
  static constexpr const char* kAssetPath = "3DScene/DaTieScene/DaTieKuangShiCell";
  static constexpr const char* kAlpha = "_Alpha";

  float destroyHitDelay = 0.15f;
  float destroyDelay = 0.3f;
  Engine::Ref<Engine::Transform> tsModel;
  Engine::Ref<MatPropChanger> propChanger;
  std::function<void(DaTieKuangShiCell&)> onHit;
  // Null for an ore the tables gave no kind: no model, nothing to strike.
  const StaticDaTieOddsVo* staticDaTieOddsVo = nullptr;
  bool hited = false;
  float startLerpTime = 0;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;

  void Init(const StaticDaTieOddsVo* staticDaTieOddsVo);
  void OnHit();
  void OnBurned();
  void OnRemove();
  void StartDestroy();
  void DestroyObj(const Payload& unused);
  // The fade hook: "_Alpha" from 1 down over destroyDelay of game time.
  void Fade();
};

}  // namespace Veyrun
