/*
 * Draws one team as hero icons, a power figure and skill icons, and opens a hero's details on tap.
 * Create stores the lists and ShowView fills the fixed slots from them by position, hiding the
 * ones left over. Taps rely on the same positions: the tapped icon's place in heroIcons picks the
 * record in heros. Tap handlers are attached by a timed event started in Start and cancelled in
 * OnDestroy, independently of when Create is called.
 */
#include "features/competitive/contest/WeiMianZhanCommonTeamBar.h"

#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/hero/info/HeroChaKanPanel.h"

namespace Veyrun {
namespace {

using B = WeiMianZhanCommonTeamBar;

// Accepts null, so callers can pass a component without testing it first.
void Show(Engine::Component* component, bool shown) {
  if (component) ShowObject(Engine::Ref<Engine::GameObject>(component->gameObject()), shown);
}

// Each icon registers itself in heroIcons, and its place there decides which hero it shows.
Prefab::Node IconNode(const std::string& name, int size) {
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Widget().Size(size, size), &HeroIcon::widget)
                       .Add(Script<HeroIcon>(), &B::heroIcons)
                       .Children(BattleResultParts::HeroIconChildren(static_cast<float>(size))));
}

}  // namespace

Prefab::Node WeiMianZhanCommonTeamBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::Describe, name);
  using namespace Prefab;
  std::vector<Node> children;
  // Seven icons 90 apart run from -270 to 270, centred on the bar; the 80 wide icons leave gaps of
  // 10.
  for (int i = 0; i < kIcons; ++i)
    children.push_back(IconNode("heroIcon" + std::to_string(i), 80).At(-270 + 90 * static_cast<float>(i), 0));
  children.push_back(Node("txtZhanLi").At(-250, 60).Add(Label().Size(160, 28), &B::txtZhanLi));
  // The skill icons stand at x 120, 180 and 240, above the hero icons and to the right of the
  // power label.
  for (int i = 0; i < kSkills; ++i)
    children.push_back(Node("skillIcon" + std::to_string(i))
                           .At(120 + 60 * static_cast<float>(i), 60)
                           .Add(Texture().Size(50, 50), &B::skillIcon));
  return std::move(Node(name).Add(Widget().Size(660, 150)).Children(std::move(children)));
}

void WeiMianZhanCommonTeamBar::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::Start, this);
  // The bar's object is passed along as the event's owner, which is what OnDestroy uses to find
  // and remove it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &B::BindIcons), kTapDelay, {}, gameObject());
  else
    Engine::Debug::LogError("WeiMianZhanCommonTeamBar: no frame timeline; the hero icons take no taps");
}

// Cancels the event if the bar goes away before the delay has passed.
void WeiMianZhanCommonTeamBar::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void WeiMianZhanCommonTeamBar::BindIcons(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::BindIcons, this, unused);
  Engine::Ref<B> self(this);
  for (const Engine::Ref<HeroIcon>& icon : heroIcons)
    if (HeroIcon* i = icon.Get())
      BindClick(i->gameObject(), [self](Engine::GameObject* clicked) {
        if (B* bar = self.Get()) bar->BtnClick(clicked);
      });
}

void WeiMianZhanCommonTeamBar::Create(std::vector<std::shared_ptr<HeroVo>> heroList,
                                      std::vector<std::shared_ptr<SkillMainLevelVo>> skillList, int32_t power) {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::Create, this, heroList, skillList, power);
  heros = std::move(heroList);
  skills = std::move(skillList);
  zhanli = power;
  ShowView();
}

// Redraws every slot from the stored lists, so a bar reused for a shorter team shows nothing of
// the previous one.
void WeiMianZhanCommonTeamBar::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::ShowView, this);
  // 64 bits wide, so adding several 32-bit powers cannot overflow.
  int64_t sum = 0;
  for (size_t i = 0; i < heroIcons.size(); ++i) {
    HeroIcon* icon = heroIcons[i].Get();
    if (!icon) continue;
    if (i < heros.size()) {
      HeroVo* hero = heros[i].get();
      Show(icon, true);
      // An empty entry hides its icon and adds nothing.
      icon->Create(hero);
      if (hero) sum += hero->zhanli;
    } else {
      Show(icon, false);
    }
  }
  // A power from the caller wins over the sum. Heroes of 100 and 250 with an empty entry between
  // them show 350 when the power is 0, and 400 when the caller gave 400.
  if (Ui::Label* label = txtZhanLi.Get()) label->text = std::to_string(zhanli != 0 ? int64_t{zhanli} : sum);
  assetHandles.NewShow();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticMainSkillPool* pool = tables ? tables->staticMainSkillPool.get() : nullptr;
  for (size_t i = 0; i < skillIcon.size(); ++i) {
    Ui::Texture* slot = skillIcon[i].Get();
    if (!slot) continue;
    const SkillMainLevelVo* skill = i < skills.size() ? skills[i].get() : nullptr;
    // Null when the slot has no skill, the tables are absent or they hold no row for this template
    // and level; the slot is hidden in each case.
    const StaticSkillVo* row = skill && pool ? pool->GetStaticDataVo(skill->templateId, skill->level) : nullptr;
    Show(slot, row != nullptr);
    if (row) assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), skillIcon[i]);
  }
}

void WeiMianZhanCommonTeamBar::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanCommonTeamBar::BtnClick, this, button);
  HeroIcon* icon = button ? button->GetComponent<HeroIcon>() : nullptr;
  std::shared_ptr<HeroVo> hero;
  // Searches only as far as both lists reach, so an icon beyond the team finds no hero. An empty
  // entry leaves the pointer null too, and the tap then does nothing.
  for (size_t i = 0; icon && i < heroIcons.size() && i < heros.size(); ++i)
    if (heroIcons[i].Get() == icon) hero = heros[i];
  UIManager* ui = UIManager::Instance();
  if (!hero || !ui) return;
  // The bar keeps the record alive while the details screen is being placed.
  ui->CreateAsync(PANEL_ID::HeroChaKanPanel, [hero](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<HeroChaKanPanel>() : nullptr) panel->Create(hero.get());
  });
}

}  // namespace Veyrun
