/*
 * Fills the guardian-star page from one hero and its attribute row. Create stores both and draws
 * at once; after Start has subscribed, a hero-info reply runs ShowView again, which reads the
 * hero's present level and redraws stars, buttons, map, rank and attribute pairs. Describe binds
 * the nodes to the fields that ShowView writes. The two buttons send nothing themselves: both open
 * the upgrade screen through the tool. One flag pairs the subscription between Start and
 * OnDestroy, and map asset handles given to the page are held until it is destroyed.
 */
#include "ui/hero/guardian/HeroShouHuXingComponent.h"

#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"
#include "ui/hero/guardian/TierMapLoad.h"

namespace Veyrun {
namespace {

using P = HeroShouHuXingComponent;
using Tool = HeroShouHuXingTool;

// ShowView ignores the payload and reads the hero object, so the reply has to be applied to that
// object before this listener runs.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowView},
};

// Binds the node itself to `field`, because BtnClick tells the buttons apart by comparing objects.
// Both callers pass x 0, so the two buttons overlap and ShowView has to keep at most one of them
// visible.
Prefab::Node ButtonNode(const char* name, float x, const char* text, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -520)
                       .Add(Prefab::Widget().Size(220, 70))
                       .Add(BoxCollider({220, 70, 0}))
                       .Add(Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Prefab::Label(text).Size(200, 40))}));
}

}  // namespace

Prefab::Node HeroShouHuXingComponent::Describe() {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::Describe);
  using namespace Prefab;
  return std::move(
      Node("HeroShouHuXingComponent")
          .Add(Script<P>())
          .Children({
              Node("txtTitle").At(0, 560).Add(Prefab::Label("神格").Size(200, 40), &P::txtTitle),
              Node("imgWeiJie").At(-280, 480).Add(Prefab::Sprite().Size(60, 60), &P::imgWeiJie),
              Node("txtWeiJieLevel").At(-280, 480).Add(Prefab::Label().Size(40, 30), &P::txtWeiJieLevel),
              Node("txtWeiJie").At(-180, 480).Add(Prefab::Label().Size(140, 30), &P::txtWeiJie),
              Node("stars").At(0, 420).Children({Node("star").Repeat(5).Add(Prefab::Sprite().Size(40, 40), &P::stars)}),
              Node("tsComponent").At(0, 120).Bind(&P::tsComponent),
              Node("scrollView")
                  .At(0, -300)
                  .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                    // A starting depth; Start replaces it with the detail screen's depth plus one
                    // when it finds that screen.
                    panel.SetAuthoredDepth(1);
                    panel.clipping = Ui::Panel::Clipping::SoftClip;
                    panel.SetBaseClipRegion({0, 0, 600, 220});
                  }))
                  .Add(ScrollView())
                  .Add(Script<EndlessScrollView>(), &P::scrollView)
                  .Children({Node("Content").At(0, 110).Bind(&EndlessScrollView::dragObject)}),
              Node("commonResourceCell")
                  .At(220, 480)
                  .Add(Prefab::Widget().Size(200, 40), &CommonResourceCell::widget)
                  .Add(Script<CommonResourceCell>(
                           [](CommonResourceCell& cell) { cell.resourceType = ResourceType::DROP_COMMONITEM; }),
                       &P::commonResourceCell)
                  .Children({
                      Node("Icon").At(-70, 0).Add(Prefab::Texture().Size(40, 40), &CommonResourceCell::texIcon),
                      Node("Num").Add(Prefab::Label().Size(100, 30), &CommonResourceCell::txtNum),
                      Node("Add").At(80, 0).Bind(&CommonResourceCell::objAdd),
                  }),
              ButtonNode("btnTuPo", 0, "突破", &P::btnTuPo),
              ButtonNode("btnShengJi", 0, "升阶", &P::btnShengJi),
              Node("redpoint").At(100, -490).Add(Prefab::Sprite().Size(24, 24)).Bind(&P::redpoint),
              Node("objYiManJi").At(0, -520).Add(Prefab::Label("已满级").Size(200, 40)).Bind(&P::objYiManJi),
          }));
}

void HeroShouHuXingComponent::Start() {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::Start, this);
  // The list clips above the detail screen it sits in.
  if (UIManager* ui = UIManager::Instance())
    if (Engine::GameObject* detail = ui->GetPanelById(PANEL_ID::HeroPanel))
      if (auto* screen = detail->GetComponent<BasePanel>(); screen && screen->panel)
        if (EndlessScrollView* list = scrollView.Get(); list && list->panel)
          list->panel.Get()->depth = screen->panel.Get()->depth + 1;
  // The click handlers hold a tracked reference, so a click that comes after the page is gone
  // finds null and does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* btn : {btnTuPo.Get(), btnShengJi.Get()})
    BindClick(btn, [self](Engine::GameObject* clicked) {
      if (P* page = self.Get()) page->BtnClick(clicked);
    });
  // The flag keeps a repeated Start from subscribing twice, which would redraw the page twice for
  // one reply.
  if (!subscribed_) SubscribeAll(this, kEvents, true);
  subscribed_ = true;
}

void HeroShouHuXingComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
  assetHandles.clear();
}

// A null hero is accepted: the row becomes null and ShowView returns before drawing, so the page
// keeps its last look. The pointer is borrowed, so the hero has to outlive its use here.
void HeroShouHuXingComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::Create, this, hero);
  heroVo = hero;
  staticHeroShouHuXingVo = hero ? Tool::AttributeRow(*hero) : nullptr;
  ShowView({});
}

void HeroShouHuXingComponent::KeepMapHandle(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::KeepMapHandle, this, handle);
  assetHandles.push_back(std::move(handle));
}

// Both buttons open the same screen, which works out for itself whether the step is a
// breakthrough.
void HeroShouHuXingComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::BtnClick, this, btn);
  if (!btn || (btn != btnTuPo.Get() && btn != btnShengJi.Get())) return;
  Tool::OpenConfirm(heroVo, staticHeroShouHuXingVo);
}

void HeroShouHuXingComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroShouHuXingComponent::ShowView, this, unused);
  if (!heroVo) return;
  const HeroVo& hero = *heroVo;
  if (CommonResourceCell* cell = commonResourceCell.Get()) {
    // A material id of 0 leaves the cell on the item it already named.
    if (const int32_t material = Tool::MaterialId(Tool::Race(hero))) cell->resourceId = material;
    cell->Init();
    cell->OnPackageInfo({});  // the stock of the item now named
  }
  const StaticHeroShouHuXingLevelVo* now = Tool::NowRow(hero, "HeroShouHuXingComponent");
  // A missing row counts as the top, so no step is offered whose cost can't be read. Stars and map
  // are then left alone, while the rank and the pairs are still drawn.
  const bool top = !now || (now->lLevel == Tool::kTopTier && now->sLevel == Tool::kTopSLevel);
  if (now) Tool::ShowStars(stars, now->lLevel);
  if (top) {
    ShowObject(btnShengJi, false);
    ShowObject(btnTuPo, false);
    ShowObject(redpoint, false);
    ShowObject(objYiManJi, true);
    EventCenter::instance().CallEvent(GameEventTypeDefine::FailGuideEventCommon, Payload{});
  }
  if (now) {
    Tool::LevelRows levels = Tool::TierRows(top ? Tool::kTopTier : now->lLevel);
    if (!top) {
      ShowObject(objYiManJi, false);
      // The last row of the tier calls for a breakthrough: if the rows end at sub-level 9, a hero
      // at 9 sees btnTuPo and one at 8 sees btnShengJi. An empty list falls to btnShengJi.
      const bool last = !levels.empty() && now->sLevel == levels.back()->sLevel;
      ShowObject(btnTuPo, last);
      ShowObject(btnShengJi, !last);
      ShowObject(redpoint, ResourceType::GetResourceEnough(Tool::StepCost(*now, hero, raceLogged_), false, 1));
    }
    // `levels` is moved away here, so nothing after this call may read it.
    TierMaps::Show(this, now->lLevel, {heroVo, staticHeroShouHuXingVo, now, std::move(levels)});
  }
  Tool::ShowRank(hero, imgWeiJie.Get(), txtWeiJieLevel.Get(), txtWeiJie.Get());
  Tool::ShowPairs(scrollView.Get(), Tool::Result(hero, staticHeroShouHuXingVo, hero.shouhuxing));
}

}  // namespace Veyrun
