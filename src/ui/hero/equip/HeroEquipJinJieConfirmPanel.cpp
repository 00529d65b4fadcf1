/*
 * Asks the player to confirm a grade breakthrough by showing the current equipment row beside the
 * next one, with the gains and the cost. Create stores the hero and the current row, and ShowView
 * derives the next row from the table before anything is drawn. SendRequest then builds the
 * upgrade packet from that same hero and row.
 */
#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/packets/HeroPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/hero/equip/EquipInfoItem.h"

namespace Veyrun {

Prefab::Node HeroEquipJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Describe);
  return std::move(Root("HeroEquipJinJieConfirmPanel", PANEL_ID::HeroEquipJinJieConfirmPanel)
                       .Children({Step(1), Step(2), Rows(), Cost(), ConfirmButton()}));
}

void HeroEquipJinJieConfirmPanel::Create(HeroVo* hero, const StaticEquipVo* row) {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  nowWeiJieVo = row;
  ShowView();
}

// Both rows are needed, so at the end of the table the gain list is empty. ShowView must have set
// the next row before this is called.
std::vector<AttributeVo> HeroEquipJinJieConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::Gains, this);
  if (!nowWeiJieVo || !nextWeiJieVo) return {};
  return StepGains(nowWeiJieVo->atts, nextWeiJieVo->atts);
}

void HeroEquipJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEquipPool* equips = tables ? tables->staticEquipPool.get() : nullptr;
  // The next row has the same id and one level more: level 10 leads to level 11. The wrapping add
  // keeps the sum defined even at the largest level, where a plain signed add would not be.
  nextWeiJieVo = nowWeiJieVo && equips
                     ? equips->GetStaticDataVo(nowWeiJieVo->id, IntMath::WrappingAdd(nowWeiJieVo->level, 1))
                     : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Engine::Debug::LogError("HeroEquipJinJieConfirmPanel: no equipment row for " + std::to_string(nowWeiJieVo->id) +
                            " level " + std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)));
  // Slot 1 takes the current row and slot 2 the next. A missing row skips ShowStep, so this pass
  // does not write its slot.
  int index = 1;
  for (const StaticEquipVo* row : {nowWeiJieVo, nextWeiJieVo}) {
    if (row)
      ShowStep(index, AITool::GetWeiJieIcon(row->lLevel),
               AITool::GetWeiJie(row->lLevel) + "+" + std::to_string(row->sLevel), std::to_string(row->sLevel));
    ++index;
  }
  ShowGainRows(heroVo, Gains());
  UpdateCost({});
}

void HeroEquipJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::UpdateCost, this, unused);
  // The cost is that of the current row, which holds the price of leaving it, so it can be shown
  // even when no next row exists.
  ShowCost(nowWeiJieVo ? &nowWeiJieVo->needResources : nullptr);
}

bool HeroEquipJinJieConfirmPanel::SendRequest() {
  VEYRUN_HOTFIX(&HeroEquipJinJieConfirmPanel::SendRequest, this);
  if (!nowWeiJieVo) return false;
  HeroEquipPacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.equipType = EquipInfoItem::EquipType(heroVo, nowWeiJieVo->id);
  // One confirmation asks for a single level.
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  // True means there was a row to ask for; it does not depend on GameMain being present.
  return true;
}

}  // namespace Veyrun
