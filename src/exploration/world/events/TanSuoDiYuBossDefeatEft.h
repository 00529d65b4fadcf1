#pragma once
// The defeat effect of a hell-difficulty boss, placed where the boss stood: hidden until the
// battle-win panel of the boss's battle closes, then shown for `destroyTime`; when that battle is
// the map's final one, the hell-boss defeat panel (142) opens after `showPanelTime`. It holds the
// handle of its own template and releases it when destroyed. One win shows it once.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class TanSuo3DScene;
struct StaticTanSuoTaskVo;

namespace Prefab {
class Node;
}

class TanSuoDiYuBossDefeatEft : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "3DScene/TanSuo3DScene/Effect/TanSuoDiYuBossDefeatEft";

  // ---- Fields, in the order of their table.
  float destroyTime = 3;
  float showPanelTime = 2;
  Engine::Ref<Engine::GameObject> objEffect;  // template
  Engine::Ref<TanSuo3DScene> tanSuoMap;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  // Hides the effect.
  void Awake() override;
  // Releases the handles, stops listening, drops the delayed calls.
  void OnDestroy() override;

  virtual void Create(TanSuo3DScene* tanSuoMap, std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
                      Assets::AssetHandlePtr assetHandle);
  // 100026: the closing panel.
  void OnPnClose(const Payload& obj);
};

}  // namespace Veyrun
