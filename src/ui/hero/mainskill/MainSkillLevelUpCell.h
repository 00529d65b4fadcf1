#pragma once
// One step of a main skill's tier with what it unlocks: the row's label and addition (its desc,
// "label#addition"), marked reached when the skill's level is past it, and an effect played on
// the step the skill stands on. A plain component; no screen places it yet.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class MainSkillLevelUpCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/MainCharactorPanel/MainSkillPanel/MainSkillLevelUpCell";
  static constexpr const char* kEffectPrefix = "Effects/UIFX/";

  std::optional<StaticMainSkillCostVo> staticMainSkillCostVo;
  int32_t nowLevel = 0;
  Engine::Ref<Ui::Label> txtJie, txtAdd;
  Engine::Ref<Engine::GameObject> objJiHuo, objWeiJiHuo;
  Engine::Color colorActive{1, 0.87f, 0.6f, 1};
  Engine::Color colorInactive{0.5f, 0.5f, 0.5f, 1};
  std::string eftName = "Fx_jinengshengji1";
  Engine::Ref<Engine::Transform> tsEft;
  CellAssets assetHandles;

  static Prefab::Node Describe();

  void Create(int32_t nowLevel, const StaticMainSkillCostVo& staticMainSkillCostVo);
  void ShowView();
  void PlayEft();
};

}  // namespace Veyrun
