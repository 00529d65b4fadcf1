/*
 * Shows a hero's current rank beside the next one, lists what the step adds and what it costs, and
 * sends the rank-up request. Create stores the hero and the current rank row, then ShowView looks
 * up the next row, and the steps, gains and cost are all drawn from those two rows. The next row
 * has to be found before the gains are computed, because Increases reads it from the panel instead
 * of taking it as an argument.
 */
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"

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
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

}  // namespace

// Joins the tier name for lLevel, the step number and the suffix, so a row with sLevel 3 ends in
// "3阶".
std::string HeroJinJieConfirmPanel::WeiJieText(const StaticHeroWeiJieVo& row) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::WeiJieText, row);
  return AITool::GetWeiJie(row.lLevel) + std::to_string(row.sLevel) + "阶";
}

Prefab::Node HeroJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Describe);
  return std::move(Root("HeroJinJieConfirmPanel", PANEL_ID::HeroJinJieConfirmPanel)
                       .Children({Step(1), Step(2), Rows(), Cost(), ConfirmButton()}));
}

// Keeps both pointers without copying, so the hero and the table row must outlive their use by
// this panel. A null row is tolerated: no step is drawn, Increases is empty and ShowCost gets
// null.
void HeroJinJieConfirmPanel::Create(HeroVo* hero, const StaticHeroWeiJieVo* row) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  nowWeiJieVo = row;
  ShowView();
}

// Takes the difference between the two rank rows' attributes and scales it by the hero's template.
// Without either row the list is empty, which also covers a call made before ShowView has set
// nextWeiJieVo.
std::vector<AttributeVo> HeroJinJieConfirmPanel::Increases() const {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::Increases, this);
  if (!nowWeiJieVo || !nextWeiJieVo) return {};
  const std::vector<AttributeVo> increases = StepGains(nowWeiJieVo->atts, nextWeiJieVo->atts);
  const StaticDataPool* tables = StaticTables();
  const StaticHeroVo* hero = heroVo && tables && tables->staticHeroPool
                                 ? tables->staticHeroPool->GetStaticDataVo(heroVo->templateId)
                                 : nullptr;
  if (!hero) {
    // Without the template there is no multiplier: every amount is 0, the rows still show.
    Debug::LogError("HeroJinJieConfirmPanel: no hero template " + std::to_string(heroVo ? heroVo->templateId : 0));
    return HeroShuXingTool::GetWeiJieShuXing(StaticHeroVo{}, increases);
  }
  return HeroShuXingTool::GetWeiJieShuXing(*hero, increases);
}

void HeroJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::ShowView, this);
  const StaticDataPool* tables = StaticTables();
  const StaticHeroWeiJiePool* ranks = tables ? tables->staticHeroWeiJiePool.get() : nullptr;
  // The wrapping add keeps the largest level from overflowing a signed integer; the wrapped value
  // is then just another key to look up.
  nextWeiJieVo = nowWeiJieVo && ranks ? ranks->GetStaticDataVo(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Debug::LogError("HeroJinJieConfirmPanel: no rank row for level " +
                    std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)));
  int index = 1;
  // The index advances for a null row too, so the next rank keeps slot 2 even when the current one
  // is absent.
  for (const StaticHeroWeiJieVo* row : {nowWeiJieVo, nextWeiJieVo}) {
    if (row) ShowStep(index, AITool::GetWeiJieIcon(row->lLevel), WeiJieText(*row), std::to_string(row->sLevel));
    ++index;
  }
  ShowGainRows(heroVo, Increases());
  UpdateCost({});
}

// The cost is read from the current rank's row, since that row holds the price of leaving it, and
// the payload is ignored. ShowView passes an empty one.
void HeroJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::UpdateCost, this, unused);
  ShowCost(nowWeiJieVo ? &nowWeiJieVo->needResources : nullptr);
}

// The request names the hero by its index, not by the templateId used for table lookups, and falls
// back to 0 without a hero.
bool HeroJinJieConfirmPanel::SendRequest() {
  VEYRUN_HOTFIX(&HeroJinJieConfirmPanel::SendRequest, this);
  HeroWeiJiePacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  return true;
}

}  // namespace Veyrun
