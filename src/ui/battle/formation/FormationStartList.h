#pragma once
// What the formation screen hands to the battle start: the fight's formation index, the models
// detached from the formation scene (so the battle reuses them), the heroes and main skills on
// the grid, and the asset handles of those models and of the map, which the receiver now owns.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class HeroVo;

struct FormationStartList {
  using ModelsByCell = std::vector<std::pair<std::array<int32_t, 2>, Engine::GameObject*>>;

  int32_t buzhenId = 0;
  ModelsByCell myModels;
  ModelsByCell enemyModels;
  std::vector<std::shared_ptr<HeroVo>> heroList;
  std::vector<SkillMainLevelVo> skills;
  std::vector<Assets::AssetHandlePtr> handles;
};

using FormationStartCallBack = std::function<void(std::shared_ptr<FormationStartList>)>;

}  // namespace Veyrun
