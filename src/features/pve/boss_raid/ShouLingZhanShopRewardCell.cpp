/*
 * Draws one bonus of a raid shop ladder from what the group passes in: the table row, the server's
 * record and whether the stage before is claimed. Create stores all three and calls ShowView,
 * which has no other input, so a cell changes when the group creates it again.
 */
#include "features/pve/boss_raid/ShouLingZhanShopRewardCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {

using R = ShouLingZhanShopRewardCell;

Prefab::Node ShouLingZhanShopRewardCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShouLingZhanShopRewardCell::Describe, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(110, 110))
                       .Add(Script<R>())
                       .BindAt("dropItem", &R::dropItem)
                       .Children({
                           DropItem::Describe("dropItem"),
                           Node("objYiLingQu").Add(Sprite().Size(80, 40).Depth(5)).Bind(&R::objYiLingQu),
                       }));
}

void ShouLingZhanShopRewardCell::Create(std::shared_ptr<const StaticShouLingZhanShopVo> row,
                                        std::shared_ptr<const ShouLingZhanShopVo> state, bool lastReward_) {
  VEYRUN_HOTFIX(&ShouLingZhanShopRewardCell::Create, this, row, state, lastReward_);
  staticShouLingZhanShopVo = std::move(row);
  shouLingZhanShopVo = std::move(state);
  lastReward = lastReward_;
  ShowView();
}

void ShouLingZhanShopRewardCell::ShowView() {
  VEYRUN_HOTFIX(&ShouLingZhanShopRewardCell::ShowView, this);
  // A missing row or an empty reward list hides the item; otherwise its first entry is shown, read
  // from the row that this cell keeps alive.
  if (DropItem* item = dropItem.Get()) {
    const bool shown = staticShouLingZhanShopVo && !staticShouLingZhanShopVo->reward.empty();
    item->gameObject()->SetActive(shown);
    if (shown) item->Create(&staticShouLingZhanShopVo->reward.front());
  }
  // A record means the stage is open, so the grey is taken off whatever lastReward says; a redraw
  // may find it left from before.
  if (shouLingZhanShopVo) {
    ShowObject(objYiLingQu, shouLingZhanShopVo->reward);
    AITool::SetImgGrey(gameObject(), false);
  } else {
    ShowObject(objYiLingQu, false);
    // With no record, the claim before it decides: stage 2 is grey while stage 1 is unclaimed and
    // in full colour once it is claimed.
    AITool::SetImgGrey(gameObject(), !lastReward);
  }
}

}  // namespace Veyrun
