/*
 * Shows one hero row as a full-growth preview: Create stores the row and the close callback, Show
 * builds a temporary HeroVo and draws from it, and OnTuJian adds the completion and the tip flag.
 * Codex messages run OnTuJian and ShowGroupGuide again without rebuilding the preview. The arrows
 * and the quick guide both go back through Create, so the page is reused for the next hero rather
 * than opened again. Create must have stored a row before Show runs, because Show dereferences it
 * unchecked.
 */
#include "features/collections/codex/HuoBanTuJianPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/collections/codex/CodexParts.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/info/HeroZhuanJiPanel.h"
#include "ui/hero/skills/HeroSkillBodyCell.h"
#include "ui/hero/skills/SkillDisplay.h"

namespace Veyrun {
namespace {

using P = HuoBanTuJianPanel;
using CodexParts::SetText;

// Both handlers listen to the same message, since a codex change can alter the shown hero's
// completion as well as the set of heroes the quick guide offers.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::OnTuJian},
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::ShowGroupGuide},
};

// Show pairs the cells by index with its own list of five skill ids, so this number and that list
// have to change together.
constexpr int kSkillCells = 5;
constexpr int kQuickGuides = 3;

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(120, 60)).Add(BoxCollider({120, 60, 0})).Add(Button()).Bind(field));
}

Prefab::Node LabelNode(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(160, 30), field));
}

// The 64-bit whole part of an attribute, held within the type's range.
int64_t Whole(double value) {
  // NaN and the infinities have no integer value, so they become 0.
  if (!std::isfinite(value)) return 0;
  // Casting a double outside the int64 range is undefined behaviour, so the bounds sit a little
  // inside the type's limits. 9.21e18 would still fit but already returns the maximum, while
  // 1234.9 goes through the cast and becomes 1234.
  if (value >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

HuoBanTuJianPanel::HuoBanTuJianPanel() = default;
// Defined here and not in the header, because tempVo is a unique_ptr to HeroVo, which the header
// only declares; deleting it needs the complete type.
HuoBanTuJianPanel::~HuoBanTuJianPanel() = default;

Prefab::Node HuoBanTuJianPanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::Describe, panelId);
  using namespace Prefab;
  // The node name is also stored as the panel's id string by the script initialiser below, so the
  // two stay equal under either id.
  const std::string name = panelId == PANEL_ID::HuoBanTuJianSimplePanel ? "HuoBanTuJianSimplePanel" : "HuoBanTuJianPanel";
  std::vector<Node> skills;
  for (int i = 0; i < kSkillCells; ++i) {
    const std::string cell = "skill" + std::to_string(i);
    skills.push_back(std::move(HeroSkillBodyCell::Body(cell.c_str())
                                   .At(-200 + 100 * static_cast<float>(i), 0)
                                   .Add(Script<HeroSkillBodyCell>(), &P::heroSkillBodyCells)));
  }
  // The buttons are bound to one vector in loop order. That order matters: BtnQuickGuideClick uses
  // a button's place in it as the index into staticHeroVos.
  std::vector<Node> guides;
  for (int i = 0; i < kQuickGuides; ++i)
    guides.push_back(std::move(Node("btnQuickGuide" + std::to_string(i))
                                   .At(-130 + 130 * static_cast<float>(i), 0)
                                   .Add(Sprite().Size(120, 120))
                                   .Add(BoxCollider({120, 120, 0}))
                                   .Add(Button())
                                   .Bind(&P::btnQuickGuide)
                                   .Children({CodexParts::GuideIconNode(&P::heroIcons)})));
  Node root = Node(name).Add(Panel(0)).Add(Script<P>([name, panelId](P& panel) {
    panel.panelIdString = name;
    panel.intPanelId = panelId;
    panel.bl3dPanel = true;
  }));
  root.Children({
      Node("BtnClose")
          .At(320, 600)
          .Add(Sprite().Size(60, 60))
          .Add(BoxCollider({60, 60, 0}))
          .Add(Button())
          .Bind(&BasePanel::btnCloseBgs),
      HeroStaticInfoComponent::Describe().At(-200, 520),
      Node("imgHeroIcon").At(200, 400).Add(Texture().Size(120, 160), &P::imgHeroIcon),
      LabelNode("txtShengMing", -200, 300, &P::txtShengMing),
      LabelNode("txtGongJi", 0, 300, &P::txtGongJi),
      LabelNode("txtWuFang", -200, 260, &P::txtWuFang),
      LabelNode("txtFaFang", 0, 260, &P::txtFaFang),
      Node("skillContainer").At(0, 160).Add(Widget().Size(500, 90), &P::skillContainer).Children(std::move(skills)),
      LabelNode("txtWanChengDu", 200, 300, &P::txtWanChengDu),
      Node("redpoint").At(260, 320).Add(Sprite().Size(24, 24)).Bind(&P::redpoint),
      ButtonNode("btnShuXing", -200, -420, &P::btnShuXing),
      ButtonNode("btnZhuanJi", 0, -420, &P::btnZhuanJi),
      ButtonNode("btnShouJiDu", 200, -420, &P::btnShouJiDu),
      ButtonNode("btnLeft", -320, 0, &P::btnLeft),
      ButtonNode("btnRight", 320, 0, &P::btnRight),
      // The quick-guide buttons; the post-defeat coaching points at the first of `btnQuickGuide`.
          Node("groupQuickGuide")
              .At(0, -560)
              .Bind(&P::groupQuickGuide)
              .Children({Node("btnQuickGuide").Children(std::move(guides))}),
  });
  // The header's nodes come from another component's description, which has no access to this
  // panel's fields, so the component is bound from the root once the tree is complete.
  root.BindAt("HeroStaticInfoComponent", &P::heroStaticInfoComponent);
  return root;
}

void HuoBanTuJianPanel::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::Start, this);
  BasePanel::Start();
  // The flag keeps the subscription from being made twice and tells OnDestroy whether there is one
  // to remove.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  // The click closures hold a Ref and ask it again on each click, so a click that arrives after
  // the panel is gone does nothing.
  Engine::Ref<P> self(this);
  // The five buttons share one handler; BtnClick tells them apart by comparing the clicked object
  // with the fields.
  const auto click = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* button : {btnShuXing.Get(), btnZhuanJi.Get(), btnShouJiDu.Get(), btnLeft.Get(), btnRight.Get()})
    BindClick(button, click);
  for (const auto& button : btnQuickGuide)
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnQuickGuideClick(clicked);
    });
}

void HuoBanTuJianPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The exchange empties the member before the callback runs, so a callback that leads back here
  // can't run a second time.
  if (destroyCallBack) std::exchange(destroyCallBack, nullptr)();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
}

// Works on a fresh page and on one already showing a hero. An earlier close callback is replaced
// without being called, so a caller that wants to keep it must pass it in again, as the arrows do.
void HuoBanTuJianPanel::Create(const StaticHeroVo* hero, std::function<void()> onClose, bool showGroupGuide) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::Create, this, hero, onClose, showGroupGuide);
  if (!hero) {
    Engine::Debug::LogError(std::string(panelIdString) + ": no hero row to show; the page is unchanged");
    return;
  }
  staticHeroVo = hero;
  destroyCallBack = std::move(onClose);
  Show();
  // Called directly so that completion and tip flag are right at once, without waiting for the
  // next codex message.
  OnTuJian();
  if (showGroupGuide) {
    ShowGroupGuide();
    return;
  }
  // The shown code has nothing that sets this flag back to true. A later Create that asks for the
  // guide still reaches ShowGroupGuide, which then hides it.
  guideAllowed_ = false;
  ShowObject(groupQuickGuide, false);
  ShowObject(btnShouJiDu, false);
  ShowObject(btnLeft, false);
  ShowObject(btnRight, false);
}

// Rebuilds all that depends on the hero row alone; completion and tip flag are left to OnTuJian.
// Needs a non-null staticHeroVo, which Create has checked.
void HuoBanTuJianPanel::Show() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::Show, this);
  const StaticHeroVo& hero = *staticHeroVo;
  if (HeroStaticInfoComponent* header = heroStaticInfoComponent.Get()) header->Create(&hero);
  pictures_.NewShow();
  if (imgHeroIcon) pictures_.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(hero.icon), imgHeroIcon);
  if (HeroIcon* icon = heroIcon.Get()) icon->CreateStatic(&hero);
  const StaticDataPool* t = CodexParts::Tables();
  const bool high = hero.color >= 3;
  // Gives 0 for a colour below 3 or a missing table, so a hero of colour 2 is previewed without
  // these three growths. The equipment maxima below don't depend on colour.
  const auto maxOf = [high](auto pool, auto get) { return high && pool ? get(*pool) : 0; };
  const int32_t shenqi = maxOf(t ? t->staticHeroShenQiUpPool.get() : nullptr,
                               [](const StaticHeroShenQiUpPool& p) { return p.GetStaticHeroShenQiMaxLevel(); });
  const int32_t shenhua = maxOf(t ? t->staticShenHuaPool.get() : nullptr,
                                [](const StaticShenHuaPool& p) { return p.GetStaticShenHuaMaxLevel(); });
  const int32_t shouhuxing =
      maxOf(t ? t->staticHeroShouHuXingLevelPool.get() : nullptr,
            [](const StaticHeroShouHuXingLevelPool& p) { return p.GetStaticShouHuXingMaxLevel(); });
  const StaticEquipPool* equips = t ? t->staticEquipPool.get() : nullptr;
  const auto equipMax = [equips](int32_t id) { return equips ? equips->GetStaticEquipMaxLv(id) : 0; };
  // Replacing the pointer destroys the previous preview hero, so nothing may keep a raw pointer to
  // it across a Show.
  tempVo = std::make_unique<HeroVo>();
  tempVo->InitStaticData(hero.id, 0, hero.maxLevel, kMaxStar, shenqi, shenhua, shouhuxing, equipMax(hero.wuqiId),
                         equipMax(hero.yifuId), equipMax(hero.shipinId));
  // The labels must stay in the order of CodexParts::kFourAtts, as both are read with the same
  // index.
  const Engine::Ref<Ui::Label>* labels[] = {&txtShengMing, &txtGongJi, &txtWuFang, &txtFaFang};
  for (size_t i = 0; i < std::size(labels); ++i)
    SetText(*labels[i], AITool::ZipNumber(Whole(CodexParts::AttValue(tempVo->atts, CodexParts::kFourAtts[i]))));
  const StaticSkillPool* skills = t ? t->staticSkillPool.get() : nullptr;
  // Level 0 stands for a skill the hero lacks (id 0 or less) and for a missing skill table.
  const auto top = [skills](int32_t id) { return skills && id > 0 ? skills->GetMaxLevel(id) : 0; };
  tempVo->InitStaticSkill(top(hero.skillIdZhuDong), top(hero.skillIdBeiDong1), top(hero.skillIdBeiDong2),
                          top(hero.skillIdShenQi));
  using namespace SkillDisplay;
  // The order is the order of the cells on screen, and the second value tells the cell which kind
  // of skill it holds.
  const std::pair<int32_t, int32_t> cells[] = {{hero.skillIdPuGong, kPuGong},     {hero.skillIdZhuDong, kZhuDong},
                                               {hero.skillIdBeiDong1, kBeiDong},  {hero.skillIdBeiDong2, kBeiDong},
                                               {hero.skillIdShenQi, kShenQi}};
  UITool::Widgets row;
  for (size_t i = 0; i < heroSkillBodyCells.size() && i < std::size(cells); ++i) {
    HeroSkillBodyCell* cell = heroSkillBodyCells[i].Get();
    if (!cell) continue;
    cell->Create(tempVo.get(), cells[i].first, cells[i].second);
    // The first cell takes part in the centring even without a skill id, the others only with one.
    // With ids 101, 102, 0, 104, 0 the cells 0, 1 and 3 are centred as a row of three. The
    // remaining cells still had Create called, with their id of 0.
    if (i == 0 || cells[i].first > 0)
      if (Ui::Widget* w = cell->widget.Get()) row.push_back(w);
  }
  UITool::SetWidgetCenter(skillContainer.Get(), row, true, skillIconSpace);
}

void HuoBanTuJianPanel::OnTuJian(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::OnTuJian, this, unused);
  // The message can arrive before the first Create, when there is no hero to look up.
  if (!staticHeroVo) return;
  tuJianHeroVo = CodexParts::Entry(staticHeroVo->id);
  SetText(txtWanChengDu, std::to_string(CodexParts::Percent(tuJianHeroVo)) + "%");
  ShowObject(redpoint, CodexParts::Tip(staticHeroVo->id));
}

void HuoBanTuJianPanel::ShowGroupGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::ShowGroupGuide, this, unused);
  if (!guideAllowed_) {
    // Emptying the list also disarms the buttons, because BtnQuickGuideClick rejects an index
    // beyond its size.
    staticHeroVos.clear();
    ShowObject(groupQuickGuide, false);
    return;
  }
  CodexParts::ShowGroupGuide("HuoBanTuJianPanel", btnQuickGuide, heroIcons, groupQuickGuide, staticHeroVos);
}

// Browses the list panel's static nowList. With the list 11, 7, 5 the hero after 5 is 11 and the
// one before 11 is 5. A hero that isn't listed, such as 9, enters at an end: 5 going back, 11
// going forward. An empty list gives 0.
int32_t HuoBanTuJianPanel::Neighbour(int32_t heroId, int step) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::Neighbour, heroId, step);
  const std::vector<int32_t>& list = HuoBanTuJianListPanel::nowList;
  if (list.empty()) return 0;
  const auto found = std::find(list.begin(), list.end(), heroId);
  if (found == list.end()) return step < 0 ? list.back() : list.front();
  const auto at = static_cast<size_t>(found - list.begin());
  if (step < 0) return at == 0 ? list.back() : list[at - 1];
  return at + 1 >= list.size() ? list.front() : list[at + 1];
}

void HuoBanTuJianPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::BtnClick, this, clicked);
  if (!clicked || !staticHeroVo) return;
  // The open callbacks capture the id and look the row up again when they run, so they don't
  // depend on which hero the page shows by then.
  const int32_t id = staticHeroVo->id;
  if (clicked == btnShuXing.Get()) {
    HeroVo* preview = tempVo.get();
    // The sheet needs the preview object itself, not an id. The Ref covers the case that another
    // Show has replaced tempVo before the callback runs: the sheet is then left unfilled.
    Engine::Ref<HeroVo> kept(preview);
    CodexParts::Open(
        PANEL_ID::HeroTuJianShuXingPanel,
        [kept](Engine::GameObject& panel) {
          if (auto* sheet = panel.GetComponent<HeroShuXingPanelBase>())
            if (HeroVo* hero = kept.Get()) sheet->Create(hero, 0);
        },
        nowLayer);
  } else if (clicked == btnZhuanJi.Get()) {
    CodexParts::Open(
        PANEL_ID::HeroZhuanJiPanel,
        [id](Engine::GameObject& panel) {
          if (auto* bio = panel.GetComponent<HeroZhuanJiPanel>()) bio->Create(CodexParts::HeroRow(id));
        },
        nowLayer);
  } else if (clicked == btnShouJiDu.Get()) {
    CodexParts::Open(PANEL_ID::HuoBanTuJianProgressPanel, [id](Engine::GameObject& panel) {
      if (auto* progress = panel.GetComponent<HuoBanTuJianProgressPanel>()) progress->Create(CodexParts::HeroRow(id));
    });
  } else if (clicked == btnLeft.Get() || clicked == btnRight.Get()) {
    const StaticHeroVo* next = CodexParts::HeroRow(Neighbour(id, clicked == btnLeft.Get() ? -1 : 1));
    if (!next) return;
    // Create takes the callback by value, so it gets a copy and can move that into destroyCallBack
    // without emptying its own source.
    Create(next, destroyCallBack, true);
    CodexParts::ShowOnStage(next, false);
  }
}

void HuoBanTuJianPanel::BtnQuickGuideClick(Engine::GameObject* pressed) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanel::BtnQuickGuideClick, this, pressed);
  const int i = CodexParts::IndexOf(btnQuickGuide, pressed);
  // There can be fewer heroes than buttons: with two heroes, a press on the third button has index
  // 2 and is ignored.
  if (i < 0 || static_cast<size_t>(i) >= staticHeroVos.size()) return;
  const int32_t id = staticHeroVos[static_cast<size_t>(i)];
  const StaticHeroVo* hero = CodexParts::HeroRow(id);
  if (!hero) return;
  // The page's close callback is replaced by the one from DestroyStage, as the next line puts the
  // hero on the stage and closing the page has to clear it.
  Create(hero, CodexParts::DestroyStage(), true);
  CodexParts::ShowOnStage(hero, true);
  CodexParts::Open(PANEL_ID::HuoBanTuJianProgressPanel, [id](Engine::GameObject& panel) {
    if (auto* progress = panel.GetComponent<HuoBanTuJianProgressPanel>()) progress->Create(CodexParts::HeroRow(id));
  });
}

}  // namespace Veyrun
