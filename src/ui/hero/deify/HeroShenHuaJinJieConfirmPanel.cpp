/*
 * Shows what one deification stage step changes and sends that step. Create stores the hero and
 * its current row; ShowView finds the row after it and refreshes both percentages, the gains and
 * the cost. The base template supplies the shared root, rows, cost and button nodes, and
 * SendRequest builds the packet from the held hero.
 */
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/packets/HeroPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/deify/ShenHuaTool.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroShenHuaJinJieConfirmPanel;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node HeroShenHuaJinJieConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Describe);
  using namespace Prefab;
  return std::move(Root("HeroShenHuaJinJieConfirmPanel", PANEL_ID::HeroShenHuaJinJieConfirmPanel)
                       .Children({
                           Node("txtPercent1").At(-160, 200).Add(Prefab::Label().Size(120, 40), &P::txtPercent1),
                           Node("txtPercent2").At(160, 200).Add(Prefab::Label().Size(120, 40), &P::txtPercent2),
                           Rows(),
                           Cost(),
                           ConfirmButton(),
                       }));
}

void HeroShenHuaJinJieConfirmPanel::Create(HeroVo* hero, const StaticShenHuaVo* row) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  // Gains, ShowView and SendRequest go through this tracked reference, since the hero may be freed
  // while the screen is open; heroVo is a plain pointer and gives no such notice.
  heldHero_ = Engine::Ref<HeroVo>(hero);
  nowWeiJieVo = row;
  ShowView();
}

// Needs the next row that ShowView sets, so it must run after that lookup. A missing hero, row or
// template gives an empty list.
std::vector<AttributeVo> HeroShenHuaJinJieConfirmPanel::Gains() const {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::Gains, this);
  HeroVo* hero = heldHero_.Get();
  if (!hero || !nowWeiJieVo || !nextWeiJieVo) return {};
  const StaticHeroVo* tpl = hero->staticHeroVo();
  if (!tpl) {
    Debug::LogError("HeroShenHuaJinJieConfirmPanel: hero " + std::to_string(hero->index) + " has no template row");
    return {};
  }
  return ShenHuaTool::Gains(*hero, *tpl, nowWeiJieVo->atts, nextWeiJieVo->atts);
}

void HeroShenHuaJinJieConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::ShowView, this);
  // The step leads to the row one level up: a current row of level 9 is shown against level 10.
  nextWeiJieVo = nowWeiJieVo ? ShenHuaTool::Row(IntMath::WrappingAdd(nowWeiJieVo->level, 1)) : nullptr;
  if (nowWeiJieVo && !nextWeiJieVo)
    Debug::LogError("HeroShenHuaJinJieConfirmPanel: no deification row for level " +
                    std::to_string(IntMath::WrappingAdd(nowWeiJieVo->level, 1)));
  // A missing row blanks its own percentage, so one side can be empty while the other is filled.
  SetText(txtPercent1, nowWeiJieVo ? std::to_string(ShenHuaTool::Percent(*nowWeiJieVo)) + "%" : "");
  SetText(txtPercent2, nextWeiJieVo ? std::to_string(ShenHuaTool::Percent(*nextWeiJieVo)) + "%" : "");
  ShowGainRows(heldHero_.Get(), Gains());
  UpdateCost({});
}

void HeroShenHuaJinJieConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::UpdateCost, this, unused);
  ShowCost(nowWeiJieVo ? &nowWeiJieVo->needResources : nullptr);
}

bool HeroShenHuaJinJieConfirmPanel::SendRequest() {
  VEYRUN_HOTFIX(&HeroShenHuaJinJieConfirmPanel::SendRequest, this);
  HeroShenHuaPacket pkt;
  HeroVo* hero = heldHero_.Get();
  pkt.id = hero ? hero->index : 0;
  // This screen confirms a single step, so the count is fixed, whereas the page's Send takes it
  // from the control.
  pkt.upTime = 1;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  return true;
}

}  // namespace Veyrun
