#pragma once
// Both sides' exploration buffs (121): a section for the player's side (camp 1) above one for the
// enemy's side (camp 2); buffs of any other camp are not listed.

#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class TanSuoBuffMenuBar;

class TanSuoBuffTotalPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Widget> container;
  std::vector<StaticBattleBuffVo> buffList;
  // The two sections once placed, camp 1 first.
  std::vector<Engine::Ref<TanSuoBuffMenuBar>> sections;

  void Start() override;
  void OnDestroy() override;
  void Create(std::vector<StaticBattleBuffVo> buffList);
  void ShowView();
  // Stacks the sections' frames top-down; again whenever a section has laid out its rows.
  void StackSections();

  static Prefab::Node Describe();

 private:
  uint32_t showSerial_ = 0;  // a section template of an earlier show places nothing
};

}  // namespace Veyrun
