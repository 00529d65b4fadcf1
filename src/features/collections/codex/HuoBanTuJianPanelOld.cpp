/*
 * Shows a hero on a page with four tabs: introduction, attribute preview, skill cards and
 * collection progress. The page keeps the hero row and its codex entry; choosing a tab ends in
 * Show, which looks the entry up, activates that one tab and hands both to its Create. The first
 * three tabs skip a repeated Create with the same pair, so switching back and forth costs little.
 * Codex messages reach the page and these tabs separately: the page updates its progress dot, the
 * tabs their completion number.
 */
#include "features/collections/codex/HuoBanTuJianPanelOld.h"

#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "core/defines/Opcodes.h"
#include "features/collections/codex/CodexParts.h"
#include "features/collections/codex/HuoBanTuJianProgress.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/info/HeroGongLvePanel.h"
#include "ui/hero/info/HeroZhuanJiPanel.h"
#include "ui/hero/rank/HeroShuXingListComponent.h"

namespace Veyrun {
namespace {

using CodexParts::SetText;
using J = HuoBanTuJianJianJie;
using X = HuoBanTuJianShuXing;
using K = HuoBanTuJianSkill;
using O = HuoBanTuJianPanelOld;

// Each of these tabs subscribes only its ShowView, so a codex message redraws the completion
// number and leaves pictures, attributes and cards alone.
constexpr EventSubscription<J> kJianJieEvents[] = {{Opcodes::RESPONSE_HERO_TUJIAN, &J::ShowView}};
constexpr EventSubscription<X> kShuXingEvents[] = {{Opcodes::RESPONSE_HERO_TUJIAN, &X::ShowView}};
constexpr EventSubscription<K> kSkillEvents[] = {{Opcodes::RESPONSE_HERO_TUJIAN, &K::ShowView}};
constexpr EventSubscription<O> kPageEvents[] = {{Opcodes::RESPONSE_HERO_TUJIAN, &O::OnTuJian}};

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

// Switching the object off and on again makes whatever runs on enabling run once more after the
// text has changed. The object ends up active even if it was inactive before.
void Relayout(const Engine::Ref<Ui::Label>& label) {
  if (Ui::Label* l = label.Get()) {
    l->gameObject()->SetActive(false);
    l->gameObject()->SetActive(true);
  }
}

// The completion number of the entry a tab was given, without percent sign.
void ShowCompletion(const Engine::Ref<Ui::Label>& label, const std::shared_ptr<TuJianHeroVo>& entry) {
  SetText(label, std::to_string(CodexParts::Percent(entry)));
  Relayout(label);
}

// Name picture, portrait, frame and banner of the attribute and skill tabs.
void ShowPictures(CellAssets& assets, const StaticHeroVo& hero, const Engine::Ref<Ui::Texture>& name,
                  const Engine::Ref<Ui::Texture>& icon, const Engine::Ref<Ui::Sprite>& frame,
                  const Engine::Ref<Ui::Sprite>& banner) {
  assets.NewShow();
  assets.LoadTexture(ResourcePathStartDefine::GetHeroName(hero.icon), name);
  assets.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero.icon), icon);
  // Colours 3 and 4 share one look. Any other colour leaves the frame and banner as they were, so
  // after a change of hero they could still be those of the previous one.
  switch (hero.color) {
    case 1: SetSprite(frame, "TY_kuang_lan"), SetSprite(banner, "TJ_16"); break;
    case 2: SetSprite(frame, "TY_kuang_zi"), SetSprite(banner, "TJ_17"); break;
    case 3:
    case 4: SetSprite(frame, "TY_kuang_cheng"), SetSprite(banner, "TJ_18"); break;
    default: break;
  }
}

// Builds the nodes the attribute and skill tabs have in common. The tab class is the template
// parameter because the fields are given as pointers to members, whose type names the class. The
// frame lies at the portrait's position and is given depth 2.
template <class S>
std::vector<Prefab::Node> Pictures(Engine::Ref<Ui::Texture> S::*name, Engine::Ref<Ui::Texture> S::*icon,
                                   Engine::Ref<Ui::Sprite> S::*frame, Engine::Ref<Ui::Sprite> S::*banner,
                                   Engine::Ref<Ui::Label> S::*completion) {
  using namespace Prefab;
  std::vector<Node> nodes;
  nodes.push_back(std::move(Node("imgName").At(-200, 440).Add(Texture().Size(200, 60), name)));
  nodes.push_back(std::move(Node("imgIcon").At(-200, 340).Add(Texture().Size(100, 100), icon)));
  nodes.push_back(std::move(Node("imgColorIcon").At(-200, 340).Add(Sprite().Size(110, 110).Depth(2), frame)));
  nodes.push_back(std::move(Node("imgColor").At(0, 440).Add(Sprite().Size(200, 40), banner)));
  nodes.push_back(std::move(Node("txtWanChengDu").At(200, 440).Add(Label().Size(100, 30), completion)));
  return nodes;
}

Prefab::Node Choice(const char* name, float y, Engine::Ref<SelectGroup> X::*group, int options) {
  using namespace Prefab;
  std::vector<Node> buttons;
  // Options count from 1, and the same number becomes the button's index, which ShowAtt reads as
  // the choice. The x positions run -50, 50, 150.
  for (int i = 1; i <= options; ++i)
    buttons.push_back(std::move(Node("choice" + std::to_string(i))
                                    .At(-150 + 100 * static_cast<float>(i), 0)
                                    .Add(Sprite().Size(90, 40))
                                    .Add(BoxCollider({90, 40, 0}))
                                    .Add(Button())
                                    .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects)));
  return std::move(Node(name).At(0, y).Add(Script<SelectGroup>(), group).Children(std::move(buttons)));
}

Prefab::Node Block(const char* name, Engine::Ref<Ui::Widget> X::*widget, std::vector<Prefab::Node> children) {
  using namespace Prefab;
  return std::move(Node(name).Add(Widget().Size(600, 60), widget).Children(std::move(children)));
}

// The level of the last row of a table whose `lLevel` equals `lLevel`; 0, logged, without one.
template <class Pool>
int32_t LastLevelOf(const Pool* pool, int32_t lLevel, const char* what, int32_t heroId) {
  // With no pool the result is an empty container of the pool's own return type. The call inside
  // decltype is never evaluated, so the null pointer isn't dereferenced there.
  const auto rows = pool ? pool->GetStaticDataVoLevel(lLevel) : decltype(pool->GetStaticDataVoLevel(0)){};
  // Takes the tier's last row in the order the pool returns it, without searching for the highest
  // level. If the rows of tier 2 end with level 20, the result is 20.
  if (rows.empty() || !rows.back()) {
    Engine::Debug::LogError(std::string("HuoBanTuJianShuXing: hero ") + std::to_string(heroId) + ": no " + what +
                            " row of tier " + std::to_string(lLevel) + "; that choice adds nothing");
    return 0;
  }
  return rows.back()->level;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Introduction

Prefab::Node HuoBanTuJianJianJie::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::Describe, name);
  using namespace Prefab;
  // Both buttons differ only in name, x position and target field, so they share this builder.
  const auto button = [](const char* n, float x, Engine::Ref<Engine::GameObject> J::*field) {
    return std::move(
        Node(n).At(x, -420).Add(Sprite().Size(160, 60)).Add(BoxCollider({160, 60, 0})).Add(Button()).Bind(field));
  };
  return std::move(Node(name).Add(Widget().Size(640, 1000)).Children({
      Node("imgName").At(-200, 440).Add(Texture().Size(200, 60), &J::imgName),
      Node("txtWanChengDu").At(200, 440).Add(Label().Size(100, 30), &J::txtWanChengDu),
      Node("imgColor").At(0, 440).Add(Sprite().Size(200, 40), &J::imgColor),
      Node("imgZhiYe").At(-200, 360).Add(Sprite().Size(40, 40), &J::imgZhiYe),
      Node("txtZhiYe").At(-120, 360).Add(Label().Size(120, 30), &J::txtZhiYe),
      Node("imgZhongZu").At(60, 360).Add(Sprite().Size(40, 40), &J::imgZhongZu),
      Node("txtZhongZu").At(140, 360).Add(Label().Size(120, 30), &J::txtZhongZu),
      Node("txtJianPing").At(0, 200).Add(Label().Size(560, 200), &J::txtJianPing),
      button("BtnZhuanJi", -120, &J::BtnZhuanJi),
      button("BtnGongLue", 120, &J::BtnGongLue),
  }));
}

void HuoBanTuJianJianJie::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::Start, this);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kJianJieEvents, true);
  }
  // The closures keep a Ref instead of the bare pointer, so a click that outlives the tab is
  // dropped.
  Engine::Ref<J> self(this);
  for (Engine::GameObject* button : {BtnZhuanJi.Get(), BtnGongLue.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (J* tab = self.Get()) tab->BtnClick(clicked);
    });
}

void HuoBanTuJianJianJie::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kJianJieEvents, false);
  }
}

void HuoBanTuJianJianJie::Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry) {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::Create, this, hero, entry);
  // Skips the redraw when neither the hero nor the entry object has changed. The entry is compared
  // by pointer: going from no entry to one counts as a change, while new values inside the same
  // object don't and are left to ShowView.
  if (!hero || (hero == staticHeroVo && entry == tuJianHeroVo)) return;
  staticHeroVo = hero;
  tuJianHeroVo = std::move(entry);
  ShowStatic();
  ShowView();
}

// Draws what depends on the table row alone. Reads staticHeroVo unchecked, so it may run only
// after Create has stored a row.
void HuoBanTuJianJianJie::ShowStatic() {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::ShowStatic, this);
  const StaticHeroVo& hero = *staticHeroVo;
  assetHandles.NewShow();
  assetHandles.LoadSizedTexture(ResourcePathStartDefine::GetHeroName(hero.icon), {imgName});
  // Colours count from 1, so index 0 is only a filler. A colour outside 1 to 3 sets an empty
  // sprite name instead of reading past the array.
  static constexpr const char* kColors[] = {"", "HB_lanse", "HBzise", "HB_chengse"};
  SetSprite(imgColor, hero.color >= 1 && hero.color <= 3 ? kColors[hero.color] : "");
  SetText(txtZhongZu, ZhenYingDefine::GetZhongZuName(hero.zhongzu));
  // These values count from 0 and need no filler. The picture numbers don't follow the index: 2
  // gives VEYM_12 and 3 gives VEYM_11.
  static constexpr const char* kRaces[] = {"VEYM_09", "VEYM_10", "VEYM_12", "VEYM_11"};
  SetSprite(imgZhongZu, hero.zhongzu >= 0 && hero.zhongzu <= 3 ? kRaces[hero.zhongzu] : "");
  SetText(txtZhiYe, HeroStaticInfoComponent::GetZhiYeName(hero.duty));
  // Counts from 1 again, with a filler at index 0; a duty of 4 gives VEYM_13, for example. The
  // upper bound in the check below has to grow with the array.
  static constexpr const char* kDuties[] = {"",        "TY_TANKE",   "VEYM_14",  "VEYM_15",
                                            "VEYM_13", "TY_SHESHOU", "TY_FUZHU", "TY_ZHILIAO"};
  SetSprite(imgZhiYe, hero.duty >= 1 && hero.duty <= 7 ? kDuties[hero.duty] : "");
  SetText(txtJianPing, hero.jianPing);
}

// Runs from Create and from codex messages. It reads the entry Create stored and doesn't look it
// up again.
void HuoBanTuJianJianJie::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::ShowView, this, unused);
  ShowCompletion(txtWanChengDu, tuJianHeroVo);
}

void HuoBanTuJianJianJie::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HuoBanTuJianJianJie::BtnClick, this, clicked);
  if (!clicked || !staticHeroVo) return;
  // The id is captured, not the row; the row is looked up when the open callback runs.
  const int32_t id = staticHeroVo->id;
  if (clicked == BtnZhuanJi.Get())
    CodexParts::Open(PANEL_ID::HeroZhuanJiPanel, [id](Engine::GameObject& panel) {
      if (auto* bio = panel.GetComponent<HeroZhuanJiPanel>()) bio->Create(CodexParts::HeroRow(id));
    });
  else if (clicked == BtnGongLue.Get())
    CodexParts::Open(PANEL_ID::HeroGongLvePanel, [id](Engine::GameObject& panel) {
      if (auto* guide = panel.GetComponent<HeroGongLvePanel>()) guide->Create(CodexParts::HeroRow(id));
    });
}

// ---------------------------------------------------------------------------------------------
// Attribute preview

HuoBanTuJianShuXing::HuoBanTuJianShuXing() = default;
// Defined where HeroVo is a complete type, which destroying the preview hero in previewVo needs.
HuoBanTuJianShuXing::~HuoBanTuJianShuXing() = default;

Prefab::Node HuoBanTuJianShuXing::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::Describe, name);
  using namespace Prefab;
  std::vector<Node> children =
      Pictures<X>(&X::imgName, &X::imgIcon, &X::imgColorIcon, &X::imgColor, &X::txtWanChengDu);
  children.push_back(HeroShuXingListComponent::Describe().At(0, 200));
  // The blocks get no position here, because ShowAtt stacks them according to the hero's colour.
  // The two rank groups lie at the same spot in one block; ShowAtt shows the one with two options
  // below colour 3 and the one with three from colour 3.
  children.push_back(std::move(Node("widgetContainer")
                                   .At(0, -480)
                                   .Add(Widget().Size(600, 420), &X::widgetContainer)
                                   .Children({
                                       Block("widgetTip", &X::widgetTip, {}),
                                       Block("widgetWeiJie", &X::widgetWeiJie,
                                             {Choice("selectGroupWeiJie1", 0, &X::selectGroupWeiJie1, 2),
                                              Choice("selectGroupWeiJie2", 0, &X::selectGroupWeiJie2, 3)}),
                                       Block("widgetXingJi", &X::widgetXingJi,
                                             {Choice("selectGroupXingJi", 0, &X::selectGroupXingJi, 3)}),
                                       Block("widgetShenQi", &X::widgetShenQi,
                                             {Choice("selectGroupShenQi", 0, &X::selectGroupShenQi, 2)}),
                                       Block("widgetShenHua", &X::widgetShenHua,
                                             {Choice("selectGroupShenHua", 0, &X::selectGroupShenHua, 2)}),
                                       Block("widgetShouHuXing", &X::widgetShouHuXing,
                                             {Choice("selectGroupShouHuXing", 0, &X::selectGroupShouHuXing, 2)}),
                                       Block("widgetZhuangBei", &X::widgetZhuangBei,
                                             {Choice("selectGroupZhuangBei", 0, &X::selectGroupZhuangBei, 2)}),
                                   })));
  Node root = Node(name).Add(Widget().Size(640, 1000));
  root.Children(std::move(children));
  root.BindAt("HeroShuXingListComponent", &X::heroShuXingListComponent);
  return root;
}

void HuoBanTuJianShuXing::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::Start, this);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kShuXingEvents, true);
  }
  Engine::Ref<X> self(this);
  // Pairs each group with the field that holds its choice. Both rank groups write nowSelectWeiJie,
  // since only one of them is shown at a time.
  const std::pair<Engine::Ref<SelectGroup>*, int32_t X::*> groups[] = {
      {&selectGroupWeiJie1, &X::nowSelectWeiJie},   {&selectGroupWeiJie2, &X::nowSelectWeiJie},
      {&selectGroupXingJi, &X::nowSelectXingJi},     {&selectGroupShenQi, &X::nowSelectShenQi},
      {&selectGroupShenHua, &X::nowSelectShenHua},   {&selectGroupShouHuXing, &X::nowSelectShouHuXing},
      {&selectGroupZhuangBei, &X::nowSelectZhuangBei}};
  for (const auto& [group, choice] : groups)
    if (SelectGroup* g = group->Get()) {
      // The index is set before the callback is attached, so on the first start this preselection
      // can't trigger an attribute redraw through it.
      g->SetIndex(1);
      // The init-capture copies the member pointer. A structured binding can't be captured by
      // plain name before C++20, and the copy also outlives the loop.
      g->callBack = [self, choice = choice](int32_t index) {
        if (X* tab = self.Get()) {
          tab->*choice = index;
          // A choice goes straight to ShowAtt, as Create would return early for the unchanged
          // hero. Before the first Create ShowAtt has no hero and returns.
          tab->ShowAtt();
        }
      };
    }
}

void HuoBanTuJianShuXing::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kShuXingEvents, false);
  }
}

void HuoBanTuJianShuXing::Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry) {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::Create, this, hero, entry);
  // The choices aren't reset for a new hero: ShowAtt below applies the current ones to it.
  if (!hero || (hero == staticHeroVo && entry == tuJianHeroVo)) return;
  staticHeroVo = hero;
  tuJianHeroVo = std::move(entry);
  ShowStatic();
  ShowView();
  ShowAtt();
}

void HuoBanTuJianShuXing::ShowStatic() {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::ShowStatic, this);
  ShowPictures(assetHandles, *staticHeroVo, imgName, imgIcon, imgColorIcon, imgColor);
}

void HuoBanTuJianShuXing::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::ShowView, this, unused);
  ShowCompletion(txtWanChengDu, tuJianHeroVo);
}

// Turns the current choices into levels, builds a preview hero from them, fills the attribute list
// and then lays out the choice blocks for the hero's colour. It rebuilds everything on each call,
// so it can be run after any single change.
void HuoBanTuJianShuXing::ShowAtt() {
  VEYRUN_HOTFIX(&HuoBanTuJianShuXing::ShowAtt, this);
  if (!staticHeroVo) return;
  const StaticHeroVo& hero = *staticHeroVo;
  const StaticDataPool* t = CodexParts::Tables();
  // The rank choice is used as the table's tier as it is: choice 2 reads tier 2 and yields the
  // level of that tier's last row.
  const int32_t rank = LastLevelOf(t ? t->staticHeroWeiJiePool.get() : nullptr, nowSelectWeiJie, "rank", hero.id);
  // Star tiers start at 0 while the choices start at 1, hence the subtraction: choices 1, 2 and 3
  // read tiers 0, 1 and 2.
  const int32_t star = LastLevelOf(t ? t->staticHeroShengXingPool.get() : nullptr, nowSelectXingJi - 1, "star", hero.id);
  // These groups offer two options: 1 means none of this growth and gives level 0, 2 means the
  // table's maximum. A missing table also gives 0.
  const auto maxOr0 = [](int32_t choice, auto pool, auto get) { return choice >= 2 && pool ? get(*pool) : 0; };
  const int32_t shenqi = maxOr0(nowSelectShenQi, t ? t->staticHeroShenQiUpPool.get() : nullptr,
                                [](const StaticHeroShenQiUpPool& p) { return p.GetStaticHeroShenQiMaxLevel(); });
  const int32_t shenhua = maxOr0(nowSelectShenHua, t ? t->staticShenHuaPool.get() : nullptr,
                                 [](const StaticShenHuaPool& p) { return p.GetStaticShenHuaMaxLevel(); });
  const int32_t shouhuxing =
      maxOr0(nowSelectShouHuXing, t ? t->staticHeroShouHuXingLevelPool.get() : nullptr,
             [](const StaticHeroShouHuXingLevelPool& p) { return p.GetStaticShouHuXingMaxLevel(); });
  const StaticEquipPool* equips = t ? t->staticEquipPool.get() : nullptr;
  // One choice covers all three pieces of equipment, but the maximum level is looked up for each
  // piece by its own id.
  const auto equip = [this, equips](int32_t id) {
    return nowSelectZhuangBei >= 2 && equips ? equips->GetStaticEquipMaxLv(id) : 0;
  };
  // The old preview hero is destroyed here, so the attribute list has to be given the new one in
  // the same call.
  previewVo = std::make_unique<HeroVo>();
  previewVo->InitStaticData(hero.id, 0, rank, star, shenqi, shenhua, shouhuxing, equip(hero.wuqiId), equip(hero.yifuId),
                            equip(hero.shipinId));
  if (HeroShuXingListComponent* list = heroShuXingListComponent.Get()) list->Create(previewVo.get(), &hero, 0);
  const bool high = hero.color >= 3;
  const auto show = [](const Engine::Ref<SelectGroup>& g, bool shown) {
    if (SelectGroup* s = g.Get()) s->gameObject()->SetActive(shown);
  };
  const auto block = [](const Engine::Ref<Ui::Widget>& w, bool shown) {
    if (Ui::Widget* b = w.Get()) b->gameObject()->SetActive(shown);
  };
  show(selectGroupWeiJie1, !high);
  show(selectGroupWeiJie2, high);
  block(widgetShouHuXing, high);
  block(widgetShenQi, high);
  block(widgetShenHua, high);
  // Only the blocks visible for this hero go into the stack, so hidden ones leave no gap. From
  // colour 3 that is up to seven blocks, below it up to four. The order of the add calls is the
  // order handed to the layout, with a spacing of 0.
  UITool::Widgets stack;
  const auto add = [&stack](const Engine::Ref<Ui::Widget>& w) {
    if (Ui::Widget* b = w.Get()) stack.push_back(b);
  };
  add(widgetZhuangBei);
  if (high) {
    add(widgetShouHuXing);
    add(widgetShenHua);
    add(widgetShenQi);
  }
  add(widgetXingJi);
  add(widgetWeiJie);
  add(widgetTip);
  UITool::SetWidgetBottom(widgetContainer.Get(), stack, 0);
}

// ---------------------------------------------------------------------------------------------
// Skill list

Prefab::Node HuoBanTuJianSkill::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::Describe, name);
  using namespace Prefab;
  std::vector<Node> children =
      Pictures<K>(&K::imgName, &K::imgIcon, &K::imgColorIcon, &K::imgColor, &K::txtWanChengDu);
  // Starts out as an empty holder; ShowSkill fills it with card copies and clears it again for the
  // next hero.
  children.push_back(std::move(Node("cards").At(0, 200).Bind(&K::cardParent)));
  return std::move(Node(name).Add(Widget().Size(640, 1000)).Children(std::move(children)));
}

void HuoBanTuJianSkill::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::Start, this);
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kSkillEvents, true);
  }
}

void HuoBanTuJianSkill::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kSkillEvents, false);
  }
}

void HuoBanTuJianSkill::Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::Create, this, hero, entry);
  if (!hero || (hero == staticHeroVo && entry == tuJianHeroVo)) return;
  staticHeroVo = hero;
  tuJianHeroVo = std::move(entry);
  // ShowStatic comes first because it opens a new round on assetHandles, the same object ShowSkill
  // then loads the card template through.
  ShowStatic();
  ShowView();
  ShowSkill();
}

void HuoBanTuJianSkill::ShowStatic() {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::ShowStatic, this);
  ShowPictures(assetHandles, *staticHeroVo, imgName, imgIcon, imgColorIcon, imgColor);
}

void HuoBanTuJianSkill::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::ShowView, this, unused);
  ShowCompletion(txtWanChengDu, tuJianHeroVo);
}

void HuoBanTuJianSkill::ShowSkill() {
  VEYRUN_HOTFIX(&HuoBanTuJianSkill::ShowSkill, this);
  const StaticHeroVo& hero = *staticHeroVo;
  const StaticDataPool* t = CodexParts::Tables();
  const StaticSkillPool* skills = t ? t->staticSkillPool.get() : nullptr;
  // The list is refilled from scratch, since the load callback below builds its cards from this
  // member.
  staticSkillVoLst.clear();
  for (int32_t id : {hero.skillIdPuGong, hero.skillIdZhuDong, hero.skillIdBeiDong1, hero.skillIdBeiDong2,
                     hero.skillIdShenQi}) {
    // An id of 0 or less means the hero has no such skill, so it is passed over without a log
    // entry, unlike an id whose row is missing.
    if (id <= 0) continue;
    // The cards are given the level-1 row of each skill, independent of the levels a player has
    // reached.
    const StaticSkillVo* row = skills ? skills->GetStaticDataVo(id, 1) : nullptr;
    if (row)
      staticSkillVoLst.push_back(row);
    else
      Engine::Debug::LogError("HuoBanTuJianSkill: hero " + std::to_string(hero.id) + ": skill " + std::to_string(id) +
                              " has no level-1 row; it gets no card");
  }
  Engine::Transform* parent = cardParent.Get();
  // Old cards are removed from the last to the first, so the remaining indices stay valid even if
  // a destroyed child leaves its parent at once. This happens before the early return below, so a
  // hero without skill rows ends with no cards.
  if (parent)
    for (int i = parent->childCount() - 1; i >= 0; --i)
      if (Engine::Transform* child = parent->GetChild(i)) Engine::Object::Destroy(child->gameObject());
  if (staticSkillVoLst.empty() || !parent) return;
  Engine::Ref<K> self(this);
  // The callback may run after this function has returned, so it checks the tab and the holder
  // again and takes hero and rows from the tab as they are then.
  assetHandles.LoadTemplate(HuoBanTuJianSkillBar::kPrefabPath, [self](const CellAssets::Copier& copy) {
    K* tab = self.Get();
    Engine::Transform* cards = tab ? tab->cardParent.Get() : nullptr;
    if (!cards) return;
    // Cards are placed downwards, each below the summed heights of those before. With heights 120
    // and 90 the first three lie at 0, -120 and -210.
    float y = 0;
    for (const StaticSkillVo* row : tab->staticSkillVoLst) {
      Engine::GameObject* go = copy(cards);
      auto* card = go ? go->GetComponent<HuoBanTuJianSkillBar>() : nullptr;
      // A copy without the card component is skipped and leaves y as it was.
      if (!card) continue;
      go->transform()->SetLocalPosition({0, y, 0});
      // The card is filled before its height is read, so a height that depends on its content is
      // already the right one.
      card->Create(tab->staticHeroVo, row);
      if (Ui::Widget* frame = card->barUIWidget.Get()) y -= static_cast<float>(frame->height);
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The page

Prefab::Node HuoBanTuJianPanelOld::Describe() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::Describe);
  using namespace Prefab;
  std::vector<Node> tabs;
  // The tab numbers run from 1 to 4 and are the values Show switches on. The buttons lie at x
  // -180, -60, 60 and 180.
  for (int32_t i = 1; i <= 4; ++i)
    tabs.push_back(std::move(Node("tab" + std::to_string(i))
                                 .At(-300 + 120 * static_cast<float>(i), 0)
                                 .Add(Sprite().Size(110, 60))
                                 .Add(BoxCollider({110, 60, 0}))
                                 .Add(Button())
                                 .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects)));
  // The dot is a sibling of the tab buttons, placed at the upper right corner of the fourth. It
  // has no SelectBtn and so isn't one of the group's choices.
  tabs.push_back(std::move(Node("ptProgress").At(240, 25).Add(Sprite().Size(24, 24)).Bind(&O::ptProgress)));
  return Node("HuoBanTuJianPanelOld")
      .Add(Panel(0))
      .Add(Script<O>([](O& page) { page.panelIdString = "HuoBanTuJianPanelOld"; }))
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 560).Add(Script<SelectGroup>(), &O::selectGroup).Children(std::move(tabs)),
          HuoBanTuJianJianJie::Describe("jianjie").Add(Script<J>(), &O::jianjieComponent),
          HuoBanTuJianShuXing::Describe("shuxing").Add(Script<X>(), &O::shuxingComponent),
          HuoBanTuJianSkill::Describe("skill").Add(Script<K>(), &O::skillComponent),
          HuoBanTuJianProgress::Describe("collection").Add(Script<HuoBanTuJianProgress>(), &O::collectionComponent),
      });
}

void HuoBanTuJianPanelOld::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::Start, this);
  BasePanel::Start();
  Engine::Ref<O> self(this);
  // The group reports a pressed tab through this callback. Create doesn't rely on it and calls
  // OnSelect itself, so the first tab also appears if Create runs before Start.
  if (SelectGroup* tabs = selectGroup.Get())
    tabs->callBack = [self](int32_t tab) {
      if (O* page = self.Get()) page->OnSelect(tab);
    };
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kPageEvents, true);
  }
}

void HuoBanTuJianPanelOld::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::OnDestroy, this);
  BasePanel::OnDestroy();
  // The member is emptied before the call, so the callback runs at most once for each time it was
  // set, even if it leads back here.
  if (destroyCallBack) std::exchange(destroyCallBack, nullptr)();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kPageEvents, false);
  }
}

// Stores hero and callback, brings the dot up to date, then picks the first tab to show. A
// callback from an earlier Create is replaced without being called.
void HuoBanTuJianPanelOld::Create(const StaticHeroVo* hero, std::function<void()> onClose, bool jumpTip) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::Create, this, hero, onClose, jumpTip);
  if (!hero) {
    Engine::Debug::LogError("HuoBanTuJianPanelOld: no hero row to show; the page is unchanged");
    return;
  }
  staticHeroVo = hero;
  destroyCallBack = std::move(onClose);
  // Must come before the tab is picked, because the next lines read the dot's active state as the
  // answer to whether there is something to claim.
  OnTuJian();
  const Engine::GameObject* dot = ptProgress.Get();
  // The progress tab is opened only if the caller asked for the jump and the dot is on. In the
  // other cases, including a page without a dot, it is the introduction.
  const int32_t tab = jumpTip && dot && dot->activeSelf() ? 4 : 1;
  // Selects the tab directly, then sets the group's index so that its buttons agree. Should
  // SetIndex call back into OnSelect, the first three tabs ignore the repeated hero and entry.
  OnSelect(tab);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(tab);
}

void HuoBanTuJianPanelOld::OnSelect(int32_t tab) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::OnSelect, this, tab);
  nowSelect = tab;
  Show();
}

void HuoBanTuJianPanelOld::Show() {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::Show, this);
  // Without a hero, or with a number outside 1 to 4, the page stays as it is; the range check
  // comes before any tab is switched off.
  if (!staticHeroVo || nowSelect < 1 || nowSelect > 4) return;
  // Looked up on each tab change, so a tab is handed the entry as it is at that moment and redraws
  // if it is another object than before.
  tuJianHeroVo = CodexParts::Entry(staticHeroVo->id);
  // The order must match the tab numbers: the object at index i belongs to tab i + 1, so nowSelect
  // 3 leaves only index 2, the skill tab, active.
  Engine::GameObject* objects[] = {jianjieComponent ? jianjieComponent->gameObject() : nullptr,
                                   shuxingComponent ? shuxingComponent->gameObject() : nullptr,
                                   skillComponent ? skillComponent->gameObject() : nullptr,
                                   collectionComponent ? collectionComponent->gameObject() : nullptr};
  for (int i = 0; i < 4; ++i)
    if (objects[i]) objects[i]->SetActive(i + 1 == nowSelect);
  // Only the chosen tab gets the hero. The others keep what they last showed until they are
  // selected, so a hero's pictures and cards aren't loaded for tabs nobody opens.
  switch (nowSelect) {
    case 1:
      if (J* tab = jianjieComponent.Get()) tab->Create(staticHeroVo, tuJianHeroVo);
      break;
    case 2:
      if (X* tab = shuxingComponent.Get()) tab->Create(staticHeroVo, tuJianHeroVo);
      break;
    case 3:
      if (K* tab = skillComponent.Get()) tab->Create(staticHeroVo, tuJianHeroVo);
      break;
    case 4:
      if (HuoBanTuJianProgress* tab = collectionComponent.Get()) {
        tab->Create(staticHeroVo, tuJianHeroVo);
        // Runs after Create on each selection of this tab, so the tab already has its hero and
        // entry.
        tab->CheckOpen();
      }
      break;
    default: break;
  }
}

void HuoBanTuJianPanelOld::OnTuJian(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianPanelOld::OnTuJian, this, unused);
  // Codex messages can arrive before Create has set a hero.
  if (!staticHeroVo) return;
  // The dot needs both conditions: a hero who isn't owned gets none, even if Tip reports something
  // for the id.
  ShowObject(ptProgress, CodexParts::Owned(staticHeroVo->id) && CodexParts::Tip(staticHeroVo->id));
}

}  // namespace Veyrun
