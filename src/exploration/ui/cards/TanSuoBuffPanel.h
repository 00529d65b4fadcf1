#pragma once
// One side's exploration buffs (120), as the enemy card, the formation screen and the battle
// screen open it: the map's buffs and the battle's listed buffs of that side, on a list that
// keeps its place when refreshed; both total buttons open both sides together (121).

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BuffTables.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class EndlessScrollView;

class TanSuoBuffPanel : public TanSuoBuffPanelBase {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::GameObject> btnTotalSelf;
  Engine::Ref<Engine::GameObject> btnTotalEnemy;
  Engine::Ref<Engine::GameObject> groupSelf;
  Engine::Ref<Engine::GameObject> groupEnemy;
  Engine::Ref<Engine::GameObject> objNoBuff;
  // Both sides, the map's first; rows are copies, so a table swapped meanwhile changes nothing.
  std::vector<StaticBattleBuffVo> buffList;
  int32_t camp = 1;

  void Start() override;
  void OnDestroy() override;
  // Battle buff ids without a row or not shown in the UI are left out.
  void Create(const std::vector<const StaticBattleBuffVo*>& mapBuffList, const std::vector<int32_t>& batBuffListId,
              int32_t camp) override;
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

  static Prefab::Node Describe();
};

}  // namespace Veyrun
