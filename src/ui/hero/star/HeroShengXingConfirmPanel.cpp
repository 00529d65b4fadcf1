/*
 * Lets the player confirm a hero's next star step and sends it. Create stores the hero and the
 * current star row; ShowView looks up the row after it, decides between a whole new star and a
 * step within the same star, and fills the stars, button, gains and cost to match. Increases works
 * out the gains and ShowRows turns them into bars. Either button leads to BtnClick, which sends
 * one packet and closes the panel. Increases reads nextShengXingVo, so it has to run after
 * ShowView's lookup.
 */
#include "ui/hero/star/HeroShengXingConfirmPanel.h"

#include <memory>
#include <string>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/packets/HeroPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"
#include "ui/hero/star/HeroXingJieComponent.h"
#include "ui/hero/star/StarLayout.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = HeroShengXingConfirmPanel;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// With duplicate codes the first entry wins. The result points into `atts`, so it is valid only
// while that vector is alive and unchanged.
const AttributeVo* FirstOf(const std::vector<AttributeVo>& atts, int32_t code) {
  for (const AttributeVo& att : atts)
    if (att.attLogic == code) return &att;
  return nullptr;
}

// Both buttons are built at the same spot, so ShowView has to keep at most one of them active.
Prefab::Node ConfirmButton(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(0, -280).Add(Prefab::Widget().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Add(Button()).Bind(field));
}

}  // namespace

Prefab::Node HeroShengXingConfirmPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::Describe);
  using namespace Prefab;
  return Node("HeroShengXingConfirmPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroShengXingConfirmPanel";
        panel.intPanelId = PANEL_ID::HeroShengXingConfirmPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtTitle").At(0, 300).Add(Prefab::Label().Size(200, 40), &P::txtTitle),
          StarLayout::Stars("stars1", -160, 220, &P::stars1),
          StarLayout::Stars("stars2", 160, 220, &P::stars2),
          Node("groupSLevel").At(0, 170).Bind(&P::groupSLevel).Children({
              Node("txtSLevel1").At(-160, 0).Add(Prefab::Label().Size(60, 30), &P::txtSLevel1),
              Node("txtSLevel2").At(160, 0).Add(Prefab::Label().Size(60, 30), &P::txtSLevel2),
          }),
          Node("fitWidget")
              .At(0, 100)
              .Add(Prefab::Widget().Size(520, 240), &P::fitWidget)
              .Children({Node("cellContainer").Bind(&P::cellContainer)}),
          StarLayout::Cost(0, -200, &P::needResource),
          ConfirmButton("btnJinHua", &P::btnJinHua),
          ConfirmButton("btnShengXing", &P::btnShengXing),
      });
}

void HeroShengXingConfirmPanel::Start() {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::Start, this);
  // The common start step is left out on purpose: this screen is never marked as started.
  Engine::Ref<P> self(this);
  // Both buttons share one handler, which tells them from other objects but not from each other.
  for (Engine::GameObject* button : {btnJinHua.Get(), btnShengXing.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
}

// Only the address of `row` is kept. A null row is accepted and ends in ShowView's branch with
// nothing to confirm.
void HeroShengXingConfirmPanel::Create(HeroVo* hero, const StaticHeroShengXingVo* row) {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::Create, this, hero, row);
  heroVo = hero;
  nowShengXingVo = row;
  ShowView();
}

std::vector<AttributeVo> HeroShengXingConfirmPanel::Increases() const {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::Increases, this);
  if (!nowShengXingVo || !nextShengXingVo) return {};
  std::vector<AttributeVo> growth;
  for (const AttributeVo& next : nextShengXingVo->atts) {
    const AttributeVo* now = FirstOf(nowShengXingVo->atts, next.attLogic);
    // A value of 120 now and 150 next gives a gain of 30; a code that the current row lacks counts
    // in full, as 150. A code found only in the current row yields no entry.
    growth.emplace_back(next.attLogic, now ? next.attValue - now->attValue : next.attValue);
  }
  const StaticHeroVo* hero = heroVo ? heroVo->staticHeroVo() : nullptr;
  // Both tool calls below need the hero's template, so without it there are no gains to show.
  if (!hero) {
    Debug::LogError("HeroShengXingConfirmPanel: no hero template " + std::to_string(heroVo ? heroVo->templateId : 0) +
                    "; no rows");
    return {};
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroWeiJiePool* ranks = tables ? tables->staticHeroWeiJiePool.get() : nullptr;
  // A template was found, so heroVo is set and can be read without another test.
  const StaticHeroWeiJieVo* rank = ranks ? ranks->GetStaticDataVo(heroVo->level) : nullptr;
  if (!rank)
    Debug::LogError("HeroShengXingConfirmPanel: no rank row " + std::to_string(heroVo->level) + " for hero " +
                    std::to_string(heroVo->index) + "; percentage rises count no rank value");
  // A missing rank row gives an empty list, so the gains are still worked out, only without rank
  // values.
  const std::vector<AttributeVo> rankAtts =
      rank ? HeroShuXingTool::GetWeiJieShuXing(*hero, rank->atts) : std::vector<AttributeVo>{};
  return HeroShuXingTool::GetXingJiShuXing(*hero, growth, rankAtts);
}

void HeroShengXingConfirmPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroShengXingPool* stars = tables ? tables->staticHeroShengXingPool.get() : nullptr;
  // The next row is the one whose level is higher by 1. At the largest int32 level the addition
  // wraps round instead of being undefined signed overflow.
  nextShengXingVo =
      nowShengXingVo && stars ? stars->GetStaticDataVo(IntMath::WrappingAdd(nowShengXingVo->level, 1)) : nullptr;
  // Reached after the last star row, or when the current row or the table is missing. With both
  // buttons off, nothing can be sent from the panel; in the log, -1 stands for no current row and
  // 0 for no hero.
  if (!nowShengXingVo || !nextShengXingVo) {
    Debug::LogError("HeroShengXingConfirmPanel: no star row after " +
                    std::to_string(nowShengXingVo ? nowShengXingVo->level : -1) + " for hero " +
                    std::to_string(heroVo ? heroVo->index : 0) + "; nothing to confirm");
    ShowObject(btnJinHua, false);
    ShowObject(btnShengXing, false);
    ShowObject(groupSLevel, false);
    UpdateCost({});
    return;
  }
  HeroXingJieComponent::ShowStars(stars1, nowShengXingVo->lLevel);
  HeroXingJieComponent::ShowStars(stars2, nextShengXingVo->lLevel);
  // A step from lLevel 2, sLevel 4 to lLevel 3, sLevel 0 is a star up. From sLevel 3 to 4 within
  // lLevel 2 it is not, and the labels then read "+3" and "+4".
  const bool starUp = nextShengXingVo->lLevel > nowShengXingVo->lLevel;
  // On a star up the two labels keep their old text, which does not show because groupSLevel is
  // hidden below.
  if (!starUp) {
    SetText(txtSLevel1, "+" + std::to_string(nowShengXingVo->sLevel));
    SetText(txtSLevel2, "+" + std::to_string(nextShengXingVo->sLevel));
  }
  SetText(txtTitle, starUp ? "升星" : "进化");
  // The two buttons get opposite states, so exactly one can be tapped at their common place.
  ShowObject(btnShengXing, starUp);
  ShowObject(btnJinHua, !starUp);
  ShowObject(groupSLevel, !starUp);
  ShowRows(Increases());
  UpdateCost({});
}

void HeroShengXingConfirmPanel::ShowRows(const std::vector<AttributeVo>& amounts) {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::ShowRows, this, amounts);
  Engine::Ref<P> self(this);
  // The first callback fills one bar with one gain; the second receives the bars' widgets and lays
  // them out in fitWidget. Both test the tracked reference, so they do nothing once the panel is
  // gone.
  HeroShengXingConfirmShuXingBar::ShowRows(
      rowLoads_, cellContainer.Get(), amounts,
      [self](HeroShengXingConfirmShuXingBar& bar, const AttributeVo& gain) {
        if (P* panel = self.Get()) bar.Create(panel->heroVo, gain, ":");
      },
      [self](const std::vector<Ui::Widget*>& widgets) {
        if (P* panel = self.Get()) UITool::SetWidgetTop(panel->fitWidget.Get(), widgets, 0);
      });
}

void HeroShengXingConfirmPanel::UpdateCost(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::UpdateCost, this, unused);
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  // The cost is hidden without a hero or star row, and also while shouhuxingOpen is set. This test
  // has to stay ahead of StepCost, which is given the dereferenced star row.
  if (!heroVo || heroVo->shouhuxingOpen || !nowShengXingVo) {
    cost->gameObject()->SetActive(false);
    return;
  }
  cost->gameObject()->SetActive(true);
  cost->Create(HeroXingJieComponent::StepCost(heroVo->staticHeroVo(), *nowShengXingVo), true);
}

void HeroShengXingConfirmPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShengXingConfirmPanel::BtnClick, this, btn);
  // The null test matters: an unbound button field also reads as null, and a null `btn` would
  // otherwise match it.
  if (!btn || (btn != btnJinHua.Get() && btn != btnShengXing.Get())) return;
  // The screen closes at the end of the frame: a second tap before then sends nothing more.
  if (sent_ || !heroVo) return;
  // Set before the packet goes out, and no method here clears it, so one panel instance sends at
  // most one step.
  sent_ = true;
  HeroShengXingPacket pkt;
  // The packet carries only the hero's index, so a star up and a smaller step are requested in the
  // same way.
  pkt.index = heroVo->index;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  // Closes at once without waiting for an answer to the packet.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

}  // namespace Veyrun
