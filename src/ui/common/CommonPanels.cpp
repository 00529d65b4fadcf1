/*
 * Builds the reward window and fills its grid with one label per reward. Describe sets up the tree
 * and binds `grid`; Create, called once the window is open, replaces the grid's content and can be
 * called again with a new list.
 */
#include "ui/common/CommonPanels.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void GetRewardPanel::Create(const std::vector<DropVo>& list, bool combine) {
  VEYRUN_HOTFIX(&GetRewardPanel::Create, this, list, combine);
  dropVos = combine ? DropVo::CombineDropVos(list) : list;
  // The list is stored before this check, so `dropVos` is up to date even when no grid is bound.
  if (!grid) return;
  // Counts down so that removing a child cannot shift the ones still to be visited.
  for (int i = grid->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(grid->GetChild(i)->gameObject());
  // Counts of 5 and 12 give "item0" with "5" and "item1" with "12".
  for (size_t i = 0; i < dropVos.size(); ++i) {
    Engine::GameObject* item = Engine::GameObject::Create("item" + std::to_string(i), grid.Get());
    item->AddComponent<Ui::Label>()->text = std::to_string(dropVos[i].itemNum);
  }
}

// The prefabs' trees. Building makes each inactive, sets the authored values, then activates it,
// so the components wake with the asset's values.

Prefab::Node GetRewardPanel::Describe(const std::string& name, int32_t panelId) {
  VEYRUN_HOTFIX(&GetRewardPanel::Describe, name, panelId);
  using namespace Prefab;
  return Node(name)
      .Add(Panel(0))
      .Add(Script<GetRewardPanel>([name, panelId](GetRewardPanel& window) {
        window.panelIdString = name;
        window.intPanelId = panelId;
      }))
      .Children({
          Node("grid").Bind(&GetRewardPanel::grid),
          Node("btnClose").At(0, -300).Add(Button()).Bind(&GetRewardPanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
