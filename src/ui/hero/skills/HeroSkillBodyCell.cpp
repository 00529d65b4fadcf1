/*
 * Shows one skill of a hero as a tappable icon. Create stores the hero, id and kind, and ShowView
 * resolves them to a level record and then a table row, ending early with a hidden or locked cell
 * when either is not found. With both at hand it loads the icon, lets ShowJie write the grade or
 * level text, and lets ShowLook choose colour or grey. BtnClick relies on the record and row left
 * by the last draw to decide between a tip and an info panel.
 */
#include "ui/hero/skills/HeroSkillBodyCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/artifact/HeroShenQiSkillInfoPanel.h"
#include "ui/hero/artifact/ShenQiDisplay.h"
#include "ui/hero/skills/SkillDisplay.h"

namespace Veyrun {
namespace {

using C = HeroSkillBodyCell;
using Engine::Debug;

const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kBlack{0, 0, 0, 1};

// Finds the script of type T in a freshly opened panel, or gives null when the panel itself did
// not open.
template <class T>
T* Target(Engine::GameObject* panel) {
  return panel ? panel->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

Prefab::Node HeroSkillBodyCell::Describe() {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::Describe);
  return std::move(Body("HeroSkillBodyCell").Add(Prefab::Script<C>()));
}

Prefab::Node HeroSkillBodyCell::Body(const char* name) {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::Body, name);
  using namespace Prefab;
  return std::move(Node(name)
                       .Add(Prefab::Widget().Size(100, 100), &C::widget)
                       .Add(BoxCollider({100, 100, 0}))
                       .Add(Prefab::Button())
                       .Children({
                           Node("objSkill").Bind(&C::objSkill).Children({
                               Node("imgIcon").Add(Prefab::Texture().Size(90, 90), &C::imgIcon),
                               Node("txtJie").At(0, -40).Add(Prefab::Label().Size(100, 24), &C::txtJie).Inactive(),
                           }),
                           Node("objLock").Bind(&C::objLock).Inactive().Children({
                               Node("imgLock").Add(Sprite().Size(90, 90)),
                           }),
                       }));
}

void HeroSkillBodyCell::Start() {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::Start, this);
  // A Ref is captured instead of this, so a tap after the cell is destroyed finds nothing to call.
  Engine::Ref<C> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void HeroSkillBodyCell::Create(HeroVo* hero, int32_t id, int32_t type) {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::Create, this, hero, id, type);
  heroVo = hero;
  skillId = id;
  skillType = type;
  ShowView();
}

void HeroSkillBodyCell::ShowView() {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::ShowView, this);
  assetHandles.NewShow();
  // Row and record are cleared before any early return, so they are never left over from another
  // skill and BtnClick can use them as its test for a drawn skill.
  staticSkillVo = nullptr;
  skillLevelVo.reset();
  HeroVo* hero = heroVo.Get();
  // An id of 0 means the hero has no such skill. The whole cell is switched off here, while a
  // missing record further down keeps the cell visible with its lock.
  if (skillId == 0 || !hero) {
    ShowObject(objLock, true);
    ShowObject(objSkill, false);
    gameObject()->SetActive(false);
    return;
  }
  ShowObject(objLock, false);
  ShowObject(objSkill, true);
  // Needed when a cell is reused: the previous draw may have switched the object off.
  gameObject()->SetActive(true);
  if (skillType == SkillDisplay::kPuGong) {
    // The normal attack is always there, at its first level.
    SkillLevelVo first;
    // A stand-alone record, not looked up in the hero's own list, so the steps below treat the
    // normal attack like any other open skill.
    first.templateId = skillId, first.level = 1, first.open = true;
    skillLevelVo = first;
  } else {
    skillLevelVo = SkillDisplay::Record(hero, skillId);
  }
  // The hero has the skill id but no record for it: the lock replaces the icon, and the row stays
  // null.
  if (!skillLevelVo) {
    ShowObject(objLock, true);
    ShowObject(objSkill, false);
    return;
  }
  staticSkillVo = SkillDisplay::Row(skillId, skillLevelVo->level);
  if (!staticSkillVo) {
    Debug::LogError("HeroSkillBodyCell: hero " + std::to_string(hero->index) + " (template " +
                    std::to_string(hero->templateId) + ") has skill " + std::to_string(skillId) + " at level " +
                    std::to_string(skillLevelVo->level) + " without a skill row; its icon is hidden");
    // Drops the record as well, so row and record are either both set or both empty once ShowView
    // ends.
    skillLevelVo.reset();
    gameObject()->SetActive(false);
    return;
  }
  assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(staticSkillVo->icon), imgIcon);
  // ShowJie must come before ShowLook: it always leaves the label hidden, and ShowLook may then
  // turn it on.
  ShowJie(*hero);
  ShowLook(skillLevelVo->open);
}

// Chooses the text by comparing the skill id with the template's artifact id, not by skillType.
// For the artifact, a grade row with sLevel 3 gives GetWeiJie's result for lLevel followed by 3阶;
// other skills get their level number. It reads staticSkillVo without a test, so ShowView may call
// it only once the row is found.
void HeroSkillBodyCell::ShowJie(const HeroVo& hero) {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::ShowJie, this, hero);
  Ui::Label* label = txtJie.Get();
  if (!label) return;
  const StaticHeroVo* template_ = hero.staticHeroVo();
  if (template_ && skillId == template_->skillIdShenQi) {
    const StaticHeroShenQiUpVo* grade = ShenQiDisplay::Row(hero.shenqi);
    if (!grade)
      Debug::LogError("HeroSkillBodyCell: hero " + std::to_string(hero.index) + " has no artifact level row " +
                      std::to_string(hero.shenqi) + "; its grade is left empty");
    label->text = grade ? AITool::GetWeiJie(grade->lLevel) + std::to_string(grade->sLevel) + "阶" : std::string();
  } else {
    label->text = std::to_string(staticSkillVo->level);
  }
  label->gameObject()->SetActive(false);
}

void HeroSkillBodyCell::ShowLook(bool open) {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::ShowLook, this, open);
  Engine::GameObject* look = objSkill.Get();
  Ui::Texture* icon = imgIcon.Get();
  // Kinds above kPuGong are treated as artifact kinds too, so the numeric order of the
  // SkillDisplay constants matters here.
  const bool artifact = skillType == SkillDisplay::kShenQi || skillType > SkillDisplay::kPuGong;
  const HeroVo* hero = heroVo.Get();
  bool lit = open;
  // An open artifact skill also needs the hero's level: at 35 it stays dark, at 36 it is lit.
  // Other kinds depend on the open flag alone.
  if (open && artifact) lit = hero && hero->level >= kShenQiShowLevel;
  if (look) AITool::SetImgGrey(look, !lit);
  if (icon) icon->color = lit ? kWhite : kBlack;
  // The only place where the label is made visible, so just a lit artifact shows its text.
  if (open && artifact && lit && txtJie.Get()) txtJie.Get()->gameObject()->SetActive(true);
}

void HeroSkillBodyCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeroSkillBodyCell::BtnClick, this, clicked);
  UIManager* ui = UIManager::Instance();
  // A grey skill passes this test, since it has both row and record, and so its popup can still be
  // read while it is locked.
  if (!staticSkillVo || !skillLevelVo) {
    if (skillType == SkillDisplay::kShenQi || skillType == SkillDisplay::kPuGong) {
      if (ui) ui->CreateTipsPanel(kNoSkill);
    } else if (skillType == SkillDisplay::kShenQi2) {
      if (ui) ui->CreateTipsPanel(kNoShenQiSkill);
    }
    return;
  }
  if (!ui) return;
  // Held as a Ref because the panel opens later; the callbacks resolve the hero at that moment.
  Engine::Ref<HeroVo> hero = heroVo;
  if (skillType == SkillDisplay::kShenQi) {
    ui->CreateAsync(PANEL_ID::HeroShenQiSkillInfoPanel, [hero](Engine::GameObject* panel) {
      if (auto* info = Target<HeroShenQiSkillInfoPanel>(panel)) info->Create(hero.Get());
    });
    return;
  }
  // Record, row and kind are copied out of the cell, which may be redrawn for another skill before
  // the panel arrives.
  const SkillLevelVo record = *skillLevelVo;
  const StaticSkillVo* row = staticSkillVo;
  const int32_t type = skillType;
  ui->CreateAsync(PANEL_ID::HeroSkillInfoPanel, [hero, record, row, type](Engine::GameObject* panel) {
    if (auto* info = Target<HeroSkillInfoPanelBase>(panel)) info->Create(hero.Get(), record, *row, type);
  });
}

}  // namespace Veyrun
