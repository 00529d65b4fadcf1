/*
 * Builds the guardian-star screen of one hero and redraws it as a whole from the hero's current
 * state. Create stores the hero and its attribute row and calls ShowView; once Start has
 * subscribed, each hero-info response runs the same ShowView until OnDestroy. ShowView looks up
 * the level row, hands stars, header and list to HeroShouHuXingTool, and leaves the map to
 * TierMaps::Show, which may finish later and then passes its asset handle to KeepMapHandle.
 */
#include "ui/hero/guardian/HeroShouHuXingPanel.h"

#include <algorithm>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"
#include "ui/hero/guardian/TierMapLoad.h"

namespace Veyrun {
namespace {

using P = HeroShouHuXingPanel;
using Tool = HeroShouHuXingTool;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
};

}  // namespace

Prefab::Node HeroShouHuXingPanel::Describe() {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("HeroShouHuXingPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "HeroShouHuXingPanel";
            panel.intPanelId = PANEL_ID::HeroShouHuXingPanel;
          }))
          .Children({
              Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
              Node("txtTitle").At(0, 560).Add(Prefab::Label("神格").Size(200, 40), &P::txtTitle),
              Node("imgWeiJie").At(-280, 480).Add(Prefab::Sprite().Size(60, 60), &P::imgWeiJie),
              Node("txtWeiJieLevel").At(-280, 480).Add(Prefab::Label().Size(40, 30), &P::txtWeiJieLevel),
              Node("txtWeiJie").At(-180, 480).Add(Prefab::Label().Size(140, 30), &P::txtWeiJie),
              Node("stars").At(0, 420).Children({Node("star").Repeat(5).Add(Prefab::Sprite().Size(40, 40), &P::stars)}),
              Node("tsComponent").At(0, 120).Bind(&P::tsComponent),
              Node("scrollView")
                  .At(0, -300)
                  .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                    panel.SetAuthoredDepth(1);
                    panel.clipping = Ui::Panel::Clipping::SoftClip;
                    panel.SetBaseClipRegion({0, 0, 600, 220});
                  }))
                  .Add(ScrollView())
                  .Add(Script<EndlessScrollView>(), &P::scrollView)
                  .Children({Node("Content").At(0, 110).Bind(&EndlessScrollView::dragObject)}),
              Node("btnTuPo")
                  .At(0, -520)
                  .Add(Prefab::Widget().Size(220, 70))
                  .Add(BoxCollider({220, 70, 0}))
                  .Add(Button())
                  .Bind(&P::btnTuPo)
                  .Children({Node("Label").Add(Prefab::Label("突破").Size(200, 40))}),
          }));
}

void HeroShouHuXingPanel::Start() {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::Start, this);
  // No common start step: this screen is never marked as started.
  Engine::Ref<P> self(this);
  // The handler holds a tracked reference instead of `this`, so a click that comes after the panel
  // is gone finds null and does nothing.
  BindClick(btnTuPo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The flag pairs subscribing with unsubscribing: a repeated Start adds no second handler, and
  // OnDestroy without a Start removes none.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroShouHuXingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  BasePanel::OnDestroy();
}

void HeroShouHuXingPanel::Create(HeroVo* hero, const StaticHeroShouHuXingVo* row) {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::Create, this, hero, row);
  heroVo = hero;
  staticHeroShouHuXingVo = row;
  ShowView({});
}

// Called by TierMaps::Show for a load that was not overtaken; the handle of an earlier tier stays
// in the list beside the new one.
void HeroShouHuXingPanel::KeepMapHandle(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::KeepMapHandle, this, handle);
  assetHandles.push_back(std::move(handle));
}

void HeroShouHuXingPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::BtnClick, this, btn);
  if (!btn || btn != btnTuPo.Get()) return;
  Tool::OpenConfirm(heroVo, staticHeroShouHuXingVo);
}

void HeroShouHuXingPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingPanel::ShowView, this, unused);
  // A hero-info response can arrive after Start but before Create has set the hero.
  if (!heroVo) return;
  const HeroVo& hero = *heroVo;
  const StaticHeroShouHuXingLevelVo* now = Tool::NowRow(hero, "HeroShouHuXingPanel");
  if (now) {
    Tool::ShowStars(stars, now->lLevel);
    // Tiers above the top one use its rows: tier 6 reads the rows of tier 5.
    Tool::LevelRows levels = Tool::TierRows(std::min(now->lLevel, Tool::kTopTier));
    // Breakthrough is offered only on the tier's last row: if that row has sLevel 10, the button
    // shows at 10 and hides at 9. The empty test must come first, because back() on an empty list
    // is undefined.
    ShowObject(btnTuPo, !levels.empty() && now->sLevel == levels.back()->sLevel);
    // `levels` is moved away here, so the button test above has to read it first.
    TierMaps::Show(this, now->lLevel, {heroVo, staticHeroShouHuXingVo, now, std::move(levels)});
  } else {
    // Without a level row the stars and the map keep what they last showed; the rank header and
    // the list below are still refreshed.
    ShowObject(btnTuPo, false);
  }
  Tool::ShowRank(hero, imgWeiJie.Get(), txtWeiJieLevel.Get(), txtWeiJie.Get());
  Tool::ShowPairs(scrollView.Get(), Tool::Result(hero, staticHeroShouHuXingVo, hero.shouhuxing));
}

}  // namespace Veyrun
