/*
 * Builds the hero detail screen and keeps its header, tabs, pages and 3D stages in step with one
 * hero. Create sets the hero and its baselines, fills the view and gets the hero stage;
 * OnHeroSceneReady goes on to ChangePage, which shows or loads the page for nowIndex and picks the
 * scene. Server responses re-enter through ShowView, UpdateRedPoint and UpdateBaoShiPt, which
 * reread heroVo and ignore their payload. Pages, scenes and popups arrive later, so their
 * callbacks hold an Engine::Ref and check it before using the panel. The page index 0–6 ties tabs,
 * dots, paths and component fields together, so their orders must agree.
 */
#include "ui/hero/HeroPanel.h"

#include <type_traits>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroScene.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/IHeroScreenFacts.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/deify/HeroShenHuaComponent.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/gem/HeroBaoShiComponent.h"
#include "ui/hero/guardian/HeroShouHuXingComponent.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/star/HeroXingJieComponent.h"

namespace Veyrun {

// Indexed by page number like kPageFields and the tab and dot names in Describe. Moving an entry
// here alone would load one page's asset under another page's tab.
const std::array<const char*, HeroPanel::kPageCount> HeroPanel::kPagePaths = {
    "UI/HeroPanel/Component/HeroShuXingComponent",  "UI/HeroPanel/Component/HeroEquipComponent",
    "UI/HeroPanel/Component/HeroXingJieComponent",  "UI/HeroPanel/Component/HeroShenQiComponent",
    "UI/HeroPanel/Component/HeroShenHuaComponent",  "UI/HeroPanel/Component/HeroShouHuXingComponent",
    "UI/HeroPanel/Component/HeroBaoShiComponent",
};

namespace {

// Start subscribes this table and OnDestroy unsubscribes the same one, so a new entry is covered
// at both ends. The handlers take a payload just to fit the event signature.
constexpr EventSubscription<HeroPanel> kEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &HeroPanel::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &HeroPanel::UpdateRedPoint},
    {Opcodes::RESPONSE_PACKAGE, &HeroPanel::UpdateRedPoint},
    {Opcodes::RESPONSE_QINGYI, &HeroPanel::UpdateRedPoint},
    {Opcodes::RESPONSE_BAOSHI, &HeroPanel::UpdateBaoShiPt},
};

// A page outside the bound dots is ignored, so a layout with fewer dots than pages does not read
// past the vector.
void ShowDot(const std::vector<Engine::Ref<Engine::GameObject>>& dots, int32_t page, bool on) {
  if (page >= 0 && static_cast<size_t>(page) < dots.size()) ShowObject(dots[static_cast<size_t>(page)], on);
}

// A null object gives null, which lets the popup and page callbacks pass on a failed creation
// without checking it first.
template <class T>
T* Find(Engine::GameObject* go) {
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// Keeps a loaded page's component in its named field.
template <auto Field>
void KeepPage(HeroPanel& panel, Engine::GameObject* page) {
  // The component type is taken from the field itself, so the search cannot ask for a type the
  // field does not hold. If the page carries no such component the field ends up null.
  auto& field = panel.*Field;
  field = Find<std::remove_pointer_t<decltype(field.Get())>>(page);
}

// The named page fields, in page order.
constexpr std::array<void (*)(HeroPanel&, Engine::GameObject*), HeroPanel::kPageCount> kPageFields = {
    &KeepPage<&HeroPanel::shuXingComponent>, &KeepPage<&HeroPanel::equipComponent>,
    &KeepPage<&HeroPanel::xingJieComponent>, &KeepPage<&HeroPanel::shenQiComponent>,
    &KeepPage<&HeroPanel::shenHuaComponent>, &KeepPage<&HeroPanel::shenGeComponent>,
    &KeepPage<&HeroPanel::baoshiComponent>,
};

}  // namespace

// The empty string means there is nothing to say; OnSelectDisable then opens no tip. Pages 0–2 and
// unknown indices take that way out.
std::string HeroPanel::DisabledTip(int32_t index) {
  VEYRUN_HOTFIX(&HeroPanel::DisabledTip, index);
  switch (index) {
    case kShenQiPage:
      return "6星伙伴史诗1阶开放";
    case kShenHuaPage:
      return "伙伴半神1阶开放";
    case kShenGePage:
      return "伙伴传奇1阶开放";
    case kBaoShiPage:
      return "伙伴黄金1阶开放";
    default:
      return "";
  }
}

Prefab::Node HeroPanel::Describe() {
  VEYRUN_HOTFIX(&HeroPanel::Describe);
  using namespace Prefab;
  using P = HeroPanel;
  // Both name arrays are in page order and are also used below to spell the path of each dot, so a
  // rename here carries through to the binding.
  static constexpr const char* kTabNames[kPageCount] = {"btnJueSe",  "btnZhuangBei", "btnXingJie", "btnShenQi",
                                                        "btnShenHua", "btnShenGe",    "btnBaoShi"};
  static constexpr const char* kDotNames[kPageCount] = {"juesePt",  "zhuangbeiPt", "xingjiePt", "shenqiPt",
                                                        "shenhuaPt", "shengePt",    "baoshiPt"};
  std::vector<Node> tabs;
  for (int i = 0; i < kPageCount; ++i) {
    Node dot = Node(kDotNames[i]).At(40, 30).Add(Sprite().Size(24, 24)).Inactive();
    // The button's index is set to its loop position, which is what makes the number the tab group
    // reports usable as a page number in OnChangePage.
    tabs.push_back(Node(kTabNames[i])
                       .Add(Widget().Size(100, 90), &P::selectbtns)
                       .Add(BoxCollider({100, 90, 0}))
                       .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects)
                       .Children({
                           Node("ns").Add(Sprite().Size(100, 90)),
                           Node("s").Add(Sprite().Size(100, 90)).Inactive(),
                           Node("disable").Add(Sprite().Size(100, 90)).Inactive(),
                           std::move(dot),
                       }));
  }
  // Five stars 40 apart, centred on the parent: x runs -80, -40, 0, 40, 80. Another count needs
  // another starting offset to stay centred.
  std::vector<Node> stars;
  for (int i = 0; i < 5; ++i)
    stars.push_back(Node("star" + std::to_string(i)).At(-80.0f + 40.0f * static_cast<float>(i), 0)
                        .Add(Sprite().Size(36, 36), &P::imgStars));
  Node root = Node("HeroPanel")
                  .Add(Panel(0))
                  .Add(Script<P>([](P& panel) {
                    panel.panelIdString = "HeroPanel";
                    panel.intPanelId = PANEL_ID::HeroPanel;
                    panel.bl3dPanel = true;
                  }));
  root.Children({
      HeroDisplay::BackButton(),
      HeroStaticInfoComponent::Describe().At(-200, 520),
      Node("widgetZhanLi")
          .At(-200, 440)
          .Add(Widget().Size(240, 40), &P::widgetZhanLi)
          .Children({
              Node("imgZhanLi").Add(Sprite().Size(40, 40), &P::imgZhanLi),
              Node("txtZhanLi").Add(Label().Size(140, 40), &P::txtZhanLi),
          }),
      Node("stars").At(-200, 390).Children(std::move(stars)),
      Node("imgWeiJie").At(-320, 340).Add(Sprite().Size(60, 60), &P::imgWeiJie),
      Node("txtWeiJie").At(-220, 340).Add(Label().Size(140, 30), &P::txtWeiJie),
      Node("txtWeiJieLevel").At(-320, 310).Add(Label().Size(40, 24), &P::txtWeiJieLevel),
      Node("btnLeft").At(-320, 0).Add(Sprite().Size(60, 90)).Add(BoxCollider({60, 90, 0})).Bind(&P::btnLeft).Children({
          Node("leftPt").At(20, 30).Add(Sprite().Size(24, 24)).Bind(&P::leftPt).Inactive(),
      }),
      Node("btnRight").At(320, 0).Add(Sprite().Size(60, 90)).Add(BoxCollider({60, 90, 0})).Bind(&P::btnRight).Children({
          Node("rightPt").At(20, 30).Add(Sprite().Size(24, 24)).Bind(&P::rightPt).Inactive(),
      }),
      Node("selectWidgets")
          .At(0, -580)
          .Add(Widget().Size(700, 90).Pivot(Ui::Pivot::Left), &P::selectWidgets)
          .Add(Script<SelectGroup>(), &P::selectGroup)
          .Children(std::move(tabs)),
      Node("tsComponent").Bind(&P::tsComponent),
  });
  root.BindAt("HeroStaticInfoComponent", &P::heroStaticInfoComponent);
  // The dots are bound by path in page order because ShowDot picks them by position in pagePts.
  for (int i = 0; i < kPageCount; ++i)
    root.BindAt(std::string("selectWidgets/") + kTabNames[i] + "/" + kDotNames[i], &P::pagePts);
  return root;
}

// Wires up what Describe has bound: tab callbacks, server events, arrows and the widget list for
// the power row. The callbacks capture a Ref, not `this`, so one that fires after the panel is
// gone finds null and does nothing.
void HeroPanel::Start() {
  VEYRUN_HOTFIX(&HeroPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<HeroPanel> self(this);
  if (SelectGroup* group = selectGroup.Get()) {
    group->callBack = [self](int32_t index) {
      if (HeroPanel* panel = self.Get()) panel->OnChangePage(index);
    };
    group->callBackDisable = [self](int32_t index) {
      if (HeroPanel* panel = self.Get()) panel->OnSelectDisable(index);
    };
  }
  SubscribeAll(this, kEvents, true);
  // Remembered so that OnDestroy undoes the subscription just when this method has made it.
  subscribed_ = true;
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  for (const Engine::Ref<Engine::GameObject>* arrow : {&btnLeft, &btnRight})
    BindClick(arrow->Get(), [self](Engine::GameObject* clicked) {
      if (HeroPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Cleared first so that the list holds the icon and the text once each, in that order. ShowView
  // hands it to SetWidgetCenter whenever the power text, and with it the width, may have changed.
  zhanliWidgets.clear();
  if (Ui::Sprite* icon = imgZhanLi.Get()) zhanliWidgets.push_back(icon);
  if (Ui::Label* text = txtZhanLi.Get()) zhanliWidgets.push_back(text);
}

// Gives back what the panel obtained outside its own node tree: the page asset handles, the three
// 3D scenes and the event subscriptions. The scenes belong to _3DSceneManager and are named by id,
// so the panel's own references to them are not needed here.
void HeroPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Assets::ReleaseAll(pageHandles_);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) {
    scenes->Destroy(Scenes::HeroScene);
    scenes->Destroy(Scenes::HeroShenHuaScene);
    scenes->Destroy(Scenes::HeroShenQiScene);
  }
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

// Pages 0–2 are open even with no hero set; the later ones need a hero, its template row and a
// colour of at least 3. OnHeroSceneReady asks this when a newly shown hero may not have the page
// the previous one was on.
bool HeroPanel::PageOpen(int32_t index) const {
  VEYRUN_HOTFIX(&HeroPanel::PageOpen, this, index);
  if (index < kShenQiPage) return true;
  if (!heroVo || !staticHeroVo) return false;
  if (staticHeroVo->color <= 2) return false;
  switch (index) {
    // The limits differ in kind: deification and guardian star open strictly above theirs, so
    // level 100 is still closed for the former and 101 is open, while gems open at baoShiOpenLevel
    // itself. The artifact page falls to the default and has no level limit.
    case kShenHuaPage:
      return heroVo->level > kShenHuaOpenLevel;
    case kShenGePage:
      return heroVo->level > kShenGeOpenLevel;
    case kBaoShiPage:
      return heroVo->level >= HeroModel::baoShiOpenLevel;
    default:
      return true;
  }
}

// Entry point for opening the screen and for each arrow step. The baselines must be set before
// ShowView, which compares against them; otherwise the difference between two heroes would be
// announced as a gain.
void HeroPanel::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroPanel::Create, this, hero);
  if (!hero) {
    Engine::Debug::LogError("HeroPanel: Create without a hero; the screen stays as it was");
    return;
  }
  heroVo = hero;
  staticHeroVo = hero->staticHeroVo();
  if (!staticHeroVo)
    Engine::Debug::LogError("HeroPanel: hero " + std::to_string(hero->index) + " has no template row");
  // Opening a hero never shows a gain popup.
  lastZhanLi = 0;
  // The vector is the panel's own copy, against which ShowView later measures what the hero has
  // gained.
  lastAttrubuteVo = hero->atts;
  ShowStatic();
  ShowView({});
  // On a later hero the stage already exists, so the step that normally follows its creation is
  // run directly with the same object.
  if (heroSceneObj) {
    OnHeroSceneReady(heroSceneObj.Get());
    return;
  }
  if (sceneRequested_) return;  // the scene on its way picks up the hero shown then
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) return;
  sceneRequested_ = true;
  // The callback reads heroVo when the scene arrives, not now, so arrow taps made during the load
  // end on the last hero chosen.
  Engine::Ref<HeroPanel> self(this);
  scenes->CreateAsync(Scenes::HeroScene, [self](Engine::GameObject* scene) {
    if (HeroPanel* panel = self.Get()) panel->OnHeroSceneReady(scene);
  });
}

// Runs once for the created stage and again for each later hero. The request flag is cleared
// before the null check, so after a failed creation the next Create can ask again.
void HeroPanel::OnHeroSceneReady(Engine::GameObject* scene) {
  VEYRUN_HOTFIX(&HeroPanel::OnHeroSceneReady, this, scene);
  sceneRequested_ = false;
  if (!scene) return;
  heroSceneObj = scene;
  heroScene = scene->GetComponent<HeroScene>();
  if (HeroScene* stage = heroScene.Get()) stage->Create(heroVo);
  // The page stays the same from hero to hero unless the new one has not opened it. For example,
  // going from a level 120 hero on page 4 to one at level 80 falls back to page 0.
  if (nowIndex >= kShenQiPage && !PageOpen(nowIndex)) nowIndex = 0;
  if (SelectGroup* group = selectGroup.Get()) group->SetIndex(nowIndex);
  ChangePage();
}

// Sets what depends on the hero's template and not on its progress, so Create calls it once per
// hero while ShowView repeats on each update. Tabs 0–2 and the gem tab show for every colour; the
// artifact, deification and guardian star tabs need colour 3 or more.
void HeroPanel::ShowStatic() {
  VEYRUN_HOTFIX(&HeroPanel::ShowStatic, this);
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(staticHeroVo);
  const bool rare = staticHeroVo && staticHeroVo->color >= 3;
  SelectGroup* group = selectGroup.Get();
  UITool::Widgets shown;
  for (int32_t i = 0; i < kPageCount; ++i) {
    const bool on = (i < kShenQiPage || i == kBaoShiPage) || rare;
    if (group && static_cast<size_t>(i) < group->selects.size())
      if (SelectBtn* tab = group->selects[static_cast<size_t>(i)].Get()) tab->gameObject()->SetActive(on);
    // Just the visible tabs go into the layout list, so the row closes up instead of leaving holes
    // for hidden ones.
    if (on && static_cast<size_t>(i) < selectbtns.size())
      if (Ui::Widget* w = selectbtns[static_cast<size_t>(i)].Get()) shown.push_back(w);
  }
  if (Ui::Widget* row = selectWidgets.Get()) UITool::SetWidgetLeft(row, shown, 0);
}

// Refreshes everything that changes with the hero's progress. It runs from Create and on each hero
// info response, and announces gains by comparing the hero with lastZhanLi and lastAttrubuteVo.
void HeroPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroPanel::ShowView, this, unused);
  if (!heroVo) return;
  UpdateRedPoint({});
  UpdateBaoShiPt({});
  HeroVo* hero = heroVo;
  UIManager* ui = UIManager::Instance();
  // Zero means no baseline yet, which is how Create keeps the first view quiet. With 1200 stored
  // and 1500 now, the popup gets (1200, 1500); with 1500 stored and 1200 now, the lower value is
  // simply recorded in the else branch.
  if (lastZhanLi > 0 && lastZhanLi < hero->zhanli && ui) {
    Engine::Ref<HeroPanel> self(this);
    ui->CreateAsync(PANEL_ID::HeroZhanLiUpPanel, [self](Engine::GameObject* popup) {
      HeroPanel* panel = self.Get();
      if (!panel || !panel->heroVo) return;
      // Read again on arrival because the hero or its power may have changed since the request.
      const int32_t now = panel->heroVo->zhanli;
      if (auto* target = Find<IHeroZhanLiUpTarget>(popup)) target->Create(panel->lastZhanLi, now);
      if (HeroScene* stage = panel->heroScene.Get()) stage->ShowZhanLiUp();
      if (auto* shenHua = Find<IHeroPageScene>(panel->heroShenHuaSceneObj.Get())) shenHua->ShowZhanLiUp();
      // The baseline moves here and not at the request, since the popup still needs the old value.
      // It also moves when the popup could not be created.
      panel->lastZhanLi = now;
    });
  } else {
    lastZhanLi = hero->zhanli;
  }
  if (Ui::Label* power = txtZhanLi.Get()) power->text = std::to_string(hero->zhanli);
  if (Ui::Widget* box = widgetZhanLi.Get()) UITool::SetWidgetCenter(box, zhanliWidgets, true, 5);
  std::vector<AttributeVo> rises = HeroShuXingTool::GetDeltaAtts(lastAttrubuteVo, hero->atts);
  // With nothing gained, or no UIManager to show it, the baseline moves at once, so the same rise
  // is not reported on a later refresh.
  if (rises.empty() || !ui) {
    lastAttrubuteVo = hero->atts;
  } else {
    Engine::Ref<HeroPanel> self(this);
    // The rises are moved into the callback because the local vector is gone by the time the popup
    // arrives. The popup is filled even if the panel has closed; just the baseline update needs
    // the panel.
    ui->CreateAsync(PANEL_ID::HeroShuXingUpPanel, [self, rises = std::move(rises)](Engine::GameObject* popup) {
      if (auto* target = Find<IHeroShuXingUpTarget>(popup)) target->Create(rises, "");
      HeroPanel* panel = self.Get();
      if (panel && panel->heroVo) panel->lastAttrubuteVo = panel->heroVo->atts;
    });
  }
  HeroDisplay::ShowStars(imgStars, *hero, loggedGaps_);
  // Null when no rank row is found; the badge and both labels are then blanked so that the
  // previous hero's rank does not linger.
  staticHeroWeiJieVo = HeroDisplay::RankRow(*hero, loggedGaps_);
  const StaticHeroWeiJieVo* rank = staticHeroWeiJieVo;
  if (Ui::Sprite* badge = imgWeiJie.Get()) badge->spriteName = rank ? AITool::GetWeiJieIcon(rank->lLevel) : "";
  if (Ui::Label* name = txtWeiJie.Get())
    name->text = rank ? AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶" : "";
  if (Ui::Label* step = txtWeiJieLevel.Get()) step->text = rank ? std::to_string(rank->sLevel) : "";
  if (SelectGroup* group = selectGroup.Get()) {
    // These conditions repeat the level limits in PageOpen, and the two must change together. The
    // tab would otherwise offer a page that OnHeroSceneReady turns away from.
    const auto enable = [group](int32_t i, bool on) {
      if (static_cast<size_t>(i) < group->selects.size())
        if (SelectBtn* tab = group->selects[static_cast<size_t>(i)].Get()) tab->SetEnable(on);
    };
    enable(kShenHuaPage, hero->level > kShenHuaOpenLevel);
    enable(kShenGePage, hero->level > kShenGeOpenLevel);
    enable(kBaoShiPage, hero->level >= HeroModel::baoShiOpenLevel);
  }
}

// Most dots need the hero to be in the formation; the star dot on page 2 does not. The gem dot is
// left to UpdateBaoShiPt, which has its own event.
void HeroPanel::UpdateRedPoint(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroPanel::UpdateRedPoint, this, unused);
  if (!heroVo) return;
  const HeroVo& h = *heroVo;
  const bool in = HeroDisplay::InFormation(h);
  ShowDot(pagePts, 0, in && (h.weiJieTip || h.qingyiTip));
  ShowDot(pagePts, 1, in && h.equipTip);
  ShowDot(pagePts, 2, h.starTip);
  ShowDot(pagePts, kShenQiPage, in && h.shenqiTip);
  ShowDot(pagePts, kShenHuaPage, in && h.shenhuaTip);
  ShowDot(pagePts, kShenGePage, in && h.shouhuxingTip);
  bool any = false;
  // Looks for some other hero that deserves attention, under the same formation rule as above, and
  // stops at the first. The shown hero is skipped because its tips already appear on the tabs.
  for (const std::shared_ptr<HeroVo>& other : HeroListPanel::nowList) {
    if (!other || other.get() == heroVo) continue;
    if (other->starTip || (HeroDisplay::InFormation(*other) && HeroDisplay::AnyTip(*other))) {
      any = true;
      break;
    }
  }
  // Both arrows get the same dot because the roster walk wraps around: a hero with a tip can be
  // reached in either direction.
  ShowObject(leftPt, any);
  ShowObject(rightPt, any);
}

// The hero's own gem tip lights the dot by itself. The ability to synthesise a gem is not tied to
// this hero, so it counts just when the hero has reached the gem level.
void HeroPanel::UpdateBaoShiPt(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroPanel::UpdateBaoShiPt, this, unused);
  if (!heroVo) return;
  ShowDot(pagePts, kBaoShiPage,
             heroVo->baoshiTip ||
                 (HeroScreenFactsSeam::Get().CanSynthesiseGem() && heroVo->level >= HeroModel::baoShiOpenLevel));
}

// Called by the tab group after a tap, so it does not set the group's index again as
// ChangePage(int32_t) does.
void HeroPanel::OnChangePage(int32_t index) {
  VEYRUN_HOTFIX(&HeroPanel::OnChangePage, this, index);
  nowIndex = index;
  ChangePage();
}

// nowIndex is left alone, so tapping a disabled tab keeps the current page on screen.
void HeroPanel::OnSelectDisable(int32_t index) {
  VEYRUN_HOTFIX(&HeroPanel::OnSelectDisable, this, index);
  const std::string tip = DisabledTip(index);
  if (UIManager* ui = UIManager::Instance(); ui && !tip.empty()) ui->CreateTipsPanel(tip);
}

// For switching from code instead of by a tap: checks the range and moves the tab highlight along.
// It does not ask PageOpen, so the caller decides whether the page is open for this hero.
void HeroPanel::ChangePage(int32_t index) {
  // The method is overloaded, so its address needs the cast to pick one version, and each version
  // is registered under its own name.
  VEYRUN_HOTFIX_AS(static_cast<void (HeroPanel::*)(int32_t)>(&HeroPanel::ChangePage), "HeroPanel.ChangePageAt", this,
                   index);
  if (index < 0 || index >= kPageCount) {
    Engine::Debug::LogError("HeroPanel: no page " + std::to_string(index));
    return;
  }
  if (SelectGroup* group = selectGroup.Get()) group->SetIndex(index);
  nowIndex = index;
  ChangePage();
}

// Brings the screen in line with nowIndex, which must already be within 0–6 because it indexes the
// arrays unchecked. Calling it again for the same page is how a new hero reaches a page that is
// already loaded.
void HeroPanel::ChangePage() {
  VEYRUN_HOTFIX_AS(static_cast<void (HeroPanel::*)()>(&HeroPanel::ChangePage), "HeroPanel.ChangePage", this);
  const int32_t index = nowIndex;
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->gameObject()->SetActive(true);
  if (Engine::GameObject* page = pages[static_cast<size_t>(index)].Get()) {
    page->SetActive(true);
    ConfigurePage(page, heroVo);
  } else if (!loading_[static_cast<size_t>(index)] && tsComponent) {
    loading_[static_cast<size_t>(index)] = true;
    Engine::Ref<HeroPanel> self(this);
    Tools::CreateGameObjectAsync2(kPagePaths[static_cast<size_t>(index)], tsComponent.Get(), Engine::Vector3::zero(),
                                  Engine::Vector3::one(),
                                  [self, index](Engine::GameObject* page, Assets::AssetHandlePtr handle) {
                                    if (HeroPanel* panel = self.Get()) {
                                      panel->OnPageLoaded(index, page, std::move(handle));
                                    } else {
                                      // With the panel gone nobody else owns the new page or its
                                      // asset handle, so both are given up here.
                                      if (page) Engine::Object::Destroy(page);
                                      if (handle) handle->Release();
                                    }
                                  });
  }
  for (int32_t i = 0; i < kPageCount; ++i)
    if (i != index) ShowObject(pages[static_cast<size_t>(i)], false);
  // The artifact, deification and gem pages show without the shared header; pages 0, 1, 2 and 5
  // keep it.
  const bool header = !(index == kShenQiPage || index == kShenHuaPage || index == kBaoShiPage);
  if (HeroStaticInfoComponent* h = heroStaticInfoComponent.Get()) h->gameObject()->SetActive(header);
  // Page numbers are not scene numbers: page 3 maps to scene 2, page 4 to scene 1, and the rest
  // share the hero stage, 0.
  ChangeScene(index == kShenQiPage ? 2 : (index == kShenHuaPage ? 1 : 0));
}

// Takes over a finished load. The flag is cleared before the failure exit so that choosing the tab
// again retries, and the handle is kept even without a page so that OnDestroy releases it.
void HeroPanel::OnPageLoaded(int32_t index, Engine::GameObject* page, Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&HeroPanel::OnPageLoaded, this, index, page, handle);
  loading_[static_cast<size_t>(index)] = false;
  if (handle) pageHandles_.push_back(std::move(handle));
  if (!page) return;  // the page stays absent; its tab stays selected
  pages[static_cast<size_t>(index)] = page;
  kPageFields[static_cast<size_t>(index)](*this, page);
  // Uses the hero shown now, which may differ from the one shown when the load began.
  ConfigurePage(page, heroVo);
  // Another page may have been chosen while this one loaded: it must not cover that one.
  if (index != nowIndex) page->SetActive(false);
}

// Goes through the IHeroPage interface, so a page of any kind is filled the same way; an object
// without it is left as it is.
void HeroPanel::ConfigurePage(Engine::GameObject* page, HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroPanel::ConfigurePage, page, hero);
  if (auto* target = Find<IHeroPage>(page)) target->Create(hero);
}

void HeroPanel::ConfigureScene(Engine::GameObject* scene, HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroPanel::ConfigureScene, scene, hero);
  if (auto* target = Find<IHeroPageScene>(scene)) target->Create(hero);
}

// Takes the overlay camera off the stack before switching the scene off, the counterpart of the
// AddCameraStack calls made on showing. A null scene is accepted because callers pass stages that
// may not have been created yet.
void HeroPanel::HideScene(Engine::GameObject* sceneObj) {
  VEYRUN_HOTFIX(&HeroPanel::HideScene, sceneObj);
  if (!sceneObj) return;
  Base3DScene* scene = sceneObj->GetComponent<Base3DScene>();
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (scenes && scene && scene->overlayCamera) scenes->RemoveCameraStack(scene->overlayCamera.Get());
  sceneObj->SetActive(false);
}

// Keeps one of the three stages in front. The two page scenes are created on demand by
// ShowPageScene; the hero stage is requested by Create, so here it is just switched on if it
// exists.
void HeroPanel::ChangeScene(int32_t page) {
  VEYRUN_HOTFIX(&HeroPanel::ChangeScene, this, page);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (page == 0) {
    Engine::GameObject* stage = heroSceneObj.Get();
    // Acts just on a hidden stage: one that is already active has its camera on the stack, and
    // adding it again would stack it twice.
    if (stage && !stage->activeSelf()) {
      stage->SetActive(true);
      if (scenes) {
        Base3DScene* scene = heroScene.Get();
        scenes->AddCameraStack(scene);
        scenes->GetLayerData(1).nowScene = scene;
      }
    }
    HideScene(heroShenHuaSceneObj.Get());
    HideScene(heroShenQiSceneObj.Get());
    return;
  }
  if (Engine::GameObject* stage = heroSceneObj.Get(); stage && stage->activeSelf()) HideScene(stage);
  if (page == 1)
    ShowPageScene(Scenes::HeroShenHuaScene, heroShenHuaSceneObj, heroShenQiSceneObj);
  else
    ShowPageScene(Scenes::HeroShenQiScene, heroShenQiSceneObj, heroShenHuaSceneObj);
}

// The caller passes the scene to show and the one it replaces, so both page scenes share this
// path. An existing scene is switched on and reused; a missing one is requested once.
void HeroPanel::ShowPageScene(int32_t sceneId, Engine::Ref<Engine::GameObject>& sceneObj,
                              Engine::Ref<Engine::GameObject>& other) {
  VEYRUN_HOTFIX(&HeroPanel::ShowPageScene, this, sceneId, sceneObj, other);
  HideScene(other.Get());
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (Engine::GameObject* shown = sceneObj.Get()) {
    Base3DScene* scene = shown->GetComponent<Base3DScene>();
    if (!shown->activeSelf()) {
      shown->SetActive(true);
      if (scenes && scene) scenes->AddCameraStack(scene);
    }
    // Done even when the scene was already active, since an arrow tap arrives here with the same
    // page but a different hero.
    ConfigureScene(shown, heroVo);
    if (scenes && scene) scenes->GetLayerData(1).nowScene = scene;
    return;
  }
  // A reference, so setting it below marks the flag of the scene being requested. The callback
  // picks the flag again by id and clears it before the null check, which lets a failed creation
  // be retried.
  bool& loading = sceneId == Scenes::HeroShenHuaScene ? loadingShenHuaScene_ : loadingShenQiScene_;
  if (loading || !scenes) return;
  loading = true;
  Engine::Ref<HeroPanel> self(this);
  scenes->CreateAsync(sceneId, [self, sceneId](Engine::GameObject* scene) {
    HeroPanel* panel = self.Get();
    if (!panel) return;
    const bool shenHua = sceneId == Scenes::HeroShenHuaScene;
    (shenHua ? panel->loadingShenHuaScene_ : panel->loadingShenQiScene_) = false;
    if (!scene) return;
    (shenHua ? panel->heroShenHuaSceneObj : panel->heroShenQiSceneObj) = scene;
    ConfigureScene(scene, panel->heroVo);
  });
}

// Walks the roster from nowHero and wraps at both ends: in a list of 5, left from position 0 gives
// 4 and right from 4 gives 0. An empty roster returns nowHero. Without checkTip the entry is
// returned as it stands, so a null slot comes back as null.
HeroVo* HeroPanel::GetNextHero(HeroVo* nowHero, bool left, bool checkTip) {
  VEYRUN_HOTFIX(&HeroPanel::GetNextHero, this, nowHero, left, checkTip);
  const std::vector<std::shared_ptr<HeroVo>>& list = HeroListPanel::nowList;
  const int32_t count = static_cast<int32_t>(list.size());
  if (count == 0) return nowHero;
  // Stays -1 for a hero that is not in the roster. One step then lands on an end of the list:
  // right gives position 0, left gives -2, which wraps to the last.
  int32_t at = -1;
  for (int32_t i = 0; i < count; ++i)
    if (list[static_cast<size_t>(i)].get() == nowHero) at = i;
  const auto step = [count, left](int32_t from) {
    const int32_t next = from + (left ? -1 : 1);
    return next < 0 ? count - 1 : (next >= count ? 0 : next);
  };
  int32_t pos = step(at);
  if (!checkTip) return list[static_cast<size_t>(pos)].get();
  // Each position at most once.
  for (int32_t visited = 0; visited < count; ++visited) {
    HeroVo* candidate = list[static_cast<size_t>(pos)].get();
    if (candidate && HeroDisplay::AnyTip(*candidate)) return candidate;
    pos = step(pos);
  }
  return nowHero;
}

void HeroPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroPanel::BtnClick, this, btn);
  if (!btn || HeroListPanel::nowList.empty()) return;
  const bool left = btn == btnLeft.Get();
  if (!left && btn != btnRight.Get()) return;
  const Engine::GameObject* dot = (left ? leftPt : rightPt).Get();
  // A lit dot on the arrow changes its meaning: the tap skips to the next hero with a tip instead
  // of the direct neighbour.
  HeroVo* next = GetNextHero(heroVo, left, dot && dot->activeSelf());
  // Getting the same hero back means there was nowhere to go; calling Create then would reset the
  // baselines and rebuild the view for nothing.
  if (next && next != heroVo) Create(next);
}

}  // namespace Veyrun
