#pragma once
// The guardian star's tier map: one node per level of a tier, showing which levels are reached
// and which is the hero's current one; a tap on the current node opens the upgrade screen.
// Six map assets exist, one per tier (suffixes 0 to 5).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroShouHuXingLevelVo;
struct StaticHeroShouHuXingVo;

class HeroShouHuXingCell : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> objEnable;
  Engine::Ref<Engine::GameObject> objDisable;
  Engine::Ref<Engine::GameObject> objNow;
  Engine::Ref<Ui::Label> txtJie;
  Engine::Ref<Engine::GameObject> objLine;
  HeroVo* heroVo = nullptr;
  const StaticHeroShouHuXingVo* staticHeroShouHuXingVo = nullptr;
  const StaticHeroShouHuXingLevelVo* nowLevelVo = nullptr;
  const StaticHeroShouHuXingLevelVo* cellLevelVo = nullptr;

  void Start() override;
  void Create(HeroVo* heroVo, const StaticHeroShouHuXingVo* row, const StaticHeroShouHuXingLevelVo* nowLevelVo,
              const StaticHeroShouHuXingLevelVo* cellLevelVo);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
};

class HeroShouHuXingPageComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPrefix = "UI/HeroPanel/HeroShengXingPanel/ShouHuXingPageComponent";
  static constexpr int32_t kMapCount = 6;

  std::vector<Engine::Ref<HeroShouHuXingCell>> cells;
  const StaticHeroShouHuXingVo* staticHeroShouHuXingVo = nullptr;
  const StaticHeroShouHuXingLevelVo* staticHeroShouHuXingLevelVo = nullptr;

  // The map asset of a tier; tiers above 5 use tier 5's.
  static std::string PrefabPath(int32_t lLevel);
  // The map of one tier with `nodes` nodes.
  static Prefab::Node Describe(int32_t nodes);
  // The node count of each tier's map.
  static int32_t NodesOf(int32_t lLevel);

  void Create(HeroVo* heroVo, const StaticHeroShouHuXingVo* row, const StaticHeroShouHuXingLevelVo* nowLevelVo,
              const std::vector<const StaticHeroShouHuXingLevelVo*>& levelList);
  // Shifts each node's connectors onto the place of the previous node's.
  void SetPos();
};

}  // namespace Veyrun
