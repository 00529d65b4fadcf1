/*
 * Fills the shared growth confirm layout for one artifact step and sends that step when confirmed.
 * Create keeps the row the screen was opened with; ShowView finds the row one level above it, then
 * draws both steps, the gains between them and the cost. The layout parts and the drawing helpers
 * come from the base class.
 */
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"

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
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/artifact/ShenQiDisplay.h"

namespace Veyrun {

Prefab::Node HeroShenQiJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Describe);
  return std::move(Root("HeroShenQiJinJieConfirmPanel", PANEL_ID::HeroShenQiJinJieConfirmPanel)
                       .Children({Step(1), Step(2), Rows(), Cost(), ConfirmButton()}));
}

void HeroShenQiJinJieConfirmPanel::Create(HeroVo* hero, const StaticHeroShenQiUpVo* now) {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Create, this, hero, now);
  heroVo = hero;
  nowWeiJieVo = now;
  ShowView();
}

std::vector<AttributeVo> HeroShenQiJinJieConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::Gains, this);
  if (!nowWeiJieVo || !nextWeiJieVo) return {};
  const std::vector<AttributeVo> gains = StepGains(nowWeiJieVo->atts, nextWeiJieVo->atts);
  const StaticHeroVo* hero = heroVo ? heroVo->staticHeroVo() : nullptr;
  // The gains are still passed on with an empty template, so the attributes stay listed, each with
  // 0, instead of disappearing.
  if (!hero) {
    Engine::Debug::LogError("HeroShenQiJinJieConfirmPanel: no hero template; every gain shows 0");
    return HeroShuXingTool::GetShenQiShuXing(StaticHeroVo{}, gains);
  }
  return HeroShuXingTool::GetShenQiShuXing(*hero, gains);
}

void HeroShenQiJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::ShowView, this);
  // This must come before Gains, which reads nextWeiJieVo. WrappingAdd keeps the sum defined at
  // the largest level, where a plain signed + would overflow.
  nextWeiJieVo = nowWeiJieVo ? ShenQiDisplay::Row(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Engine::Debug::LogError("HeroShenQiJinJieConfirmPanel: no artifact level row " +
                            std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) + "; no gains shown");
  // The index moves on even when a row is missing, so the present step stays in place 1 and the
  // next one in place 2. A row with sLevel 3 gets the step name followed by "+3".
  int index = 1;
  for (const StaticHeroShenQiUpVo* row : {nowWeiJieVo, nextWeiJieVo}) {
    if (row)
      ShowStep(index, AITool::GetWeiJieIcon(row->lLevel),
               AITool::GetWeiJie(row->lLevel) + "+" + std::to_string(row->sLevel), std::to_string(row->sLevel));
    ++index;
  }
  ShowGainRows(heroVo, Gains());
  UpdateCost({});
}

void HeroShenQiJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::UpdateCost, this, unused);
  // The cost comes from the present row, not the next: a row holds the price of leaving its level.
  ShowCost(nowWeiJieVo ? &nowWeiJieVo->needResources : nullptr);
}

bool HeroShenQiJinJieConfirmPanel::SendRequest() {
  VEYRUN_HOTFIX(&HeroShenQiJinJieConfirmPanel::SendRequest, this);
  HeroShenQiPacket pkt;
  pkt.index = heroVo ? heroVo->index : 0;
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  return true;
}

}  // namespace Veyrun
