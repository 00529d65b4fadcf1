/*
 * Fills one bar of the skill list from a hero and a skill id. Create finds the hero's level record
 * and the table row for that level, then ShowView draws the row and compares the hero's xing with
 * the row's openLevel. A locked bar is greyed and tells what unlocks it; an unlocked one looks up
 * the row one level higher to show its star requirement and the preview button. BtnClick opens the
 * preview panel beside the bar, using the row that Create stored.
 */
#include "ui/hero/skills/HeroSkillBar.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/defines/SkillDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/skills/HeroSkillPreviewPanel.h"
#include "ui/hero/skills/SkillDisplay.h"

namespace Veyrun {
namespace {

using B = HeroSkillBar;

// Labels are optional: a ref that yields nothing is passed over.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

// The binds point at HeroSkillBar fields, so the host has to add a script of this type to the node
// for them to be filled. Both unlock labels and the button start inactive, and ShowView decides
// which of them appear.
Prefab::Node HeroSkillBar::Body(const char* name) {
  VEYRUN_HOTFIX(&HeroSkillBar::Body, name);
  using namespace Prefab;
  return std::move(
      Node(name)
          .Add(Prefab::Widget().Size(600, 160).Pivot(Ui::Pivot::Top), &B::widget)
          .Children({
              Node("imgIcon").At(-240, -60).Add(Prefab::Texture().Size(90, 90), &B::imgIcon),
              Node("txtName").At(-120, -20).Add(Prefab::Label().Size(200, 30), &B::txtName),
              Node("sprSkillType").At(40, -20).Add(Sprite().Size(30, 30), &B::sprSkillType),
              Node("txtSkillType").At(110, -20).Add(Prefab::Label().Size(100, 30), &B::txtSkillType),
              Node("txtNuQi").At(220, -20).Add(Prefab::Label().Size(100, 30), &B::txtNuQi),
              Node("txtDesc").At(40, -70).Add(Prefab::Label().Size(440, 60), &B::txtDesc),
              Node("txtOpen1").At(40, -130).Add(Prefab::Label().Size(440, 30), &B::txtOpen1).Inactive(),
              Node("txtOpen2").At(0, -130).Add(Prefab::Label().Size(360, 30), &B::txtOpen2).Inactive(),
              Node("btnYuLan")
                  .At(230, -130)
                  .Add(Sprite().Size(80, 40))
                  .Add(BoxCollider({80, 40, 0}))
                  .Add(Prefab::Button())
                  .Bind(&B::btnYuLan)
                  .Inactive(),
          }));
}

void HeroSkillBar::Start() {
  VEYRUN_HOTFIX(&HeroSkillBar::Start, this);
  // The handler holds a Ref instead of this, and checks it on each tap, so a click that arrives
  // after the bar is gone does nothing.
  Engine::Ref<B> self(this);
  BindClick(btnYuLan.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

bool HeroSkillBar::Create(HeroVo* hero, int32_t skillId) {
  VEYRUN_HOTFIX(&HeroSkillBar::Create, this, hero, skillId);
  heroVo = hero;
  skillLevelVo = SkillDisplay::Record(hero, skillId);
  // A skill the hero has no record for is shown as its level 1 row, so the list can present skills
  // that are not learned yet.
  const int32_t level = skillLevelVo ? skillLevelVo->level : 1;
  staticSkillVo = SkillDisplay::Row(skillId, level);
  // ShowView needs a row, so a missing one stops here. The caller sees false and can leave the bar
  // out of its layout.
  if (!staticSkillVo) {
    Engine::Debug::LogError("HeroSkillBar: hero " + std::to_string(hero ? hero->index : 0) + " (template " +
                            std::to_string(hero ? hero->templateId : 0) + ") has skill " + std::to_string(skillId) +
                            " without a row at level " + std::to_string(level) + "; its bar is hidden");
    gameObject()->SetActive(false);
    return false;
  }
  ShowView();
  return true;
}

void HeroSkillBar::ShowView() {
  VEYRUN_HOTFIX(&HeroSkillBar::ShowView, this);
  const StaticSkillVo* row = staticSkillVo;
  const HeroVo* hero = heroVo.Get();
  if (!row || !hero) return;
  assetHandles.NewShow();
  const std::string c1 = UITool::ColorHex(color1), c2 = UITool::ColorHex(color2);
  SetText(txtName, row->name);
  assetHandles.LoadTexture(ResourcePathStartDefine::GetSkillIcon(row->icon), imgIcon);
  SetText(txtDesc, SkillDefine::GetSkillDesc(*row, false, c1, c2));
  SetText(txtNuQi, SkillDisplay::NuQiText(*row));
  SetText(txtSkillType, SkillDefine::GetSkillTypeName(row->effectType));
  if (Ui::Sprite* type = sprSkillType.Get()) type->spriteName = SkillDefine::GetSkillTypeIcon(row->effectType);
  // Hidden before the lock test, because the locked branch returns early and would otherwise leave
  // the button from a previous draw.
  ShowObject(btnYuLan, false);
  Ui::Widget* frame = widget.Get();
  // Equality counts as unlocked: with openLevel 5, a hero at xing 4 gets the grey bar and a hero
  // at xing 5 the normal one.
  if (hero->xing < row->openLevel) {
    SetText(txtOpen1, SkillDisplay::UnlockText(row->openLevel, "HeroSkillBar"));
    if (Ui::Label* open = txtOpen1.Get()) open->gameObject()->SetActive(true);
    if (Ui::Label* next = txtOpen2.Get()) next->gameObject()->SetActive(false);
    AITool::SetImgGrey(gameObject(), true);
    if (frame) frame->SetAlpha(kLockedAlpha);
    return;
  }
  // From here on the bar is unlocked. The grey and the alpha have to be reset explicitly, since
  // the same bar may have been drawn locked before.
  if (Ui::Label* open = txtOpen1.Get()) open->gameObject()->SetActive(false);
  AITool::SetImgGrey(gameObject(), false);
  const int32_t level = skillLevelVo ? skillLevelVo->level : row->level;
  // A record at level 4 asks for the level 5 row, and a null result means there is no further
  // level. The wrapping add keeps the largest int32 value from overflowing, which would be
  // undefined for a signed type.
  const StaticSkillVo* next = SkillDisplay::Row(row->id, IntMath::WrappingAdd(level, 1));
  if (Ui::Label* label = txtOpen2.Get()) {
    label->gameObject()->SetActive(next != nullptr);
    if (next) {
      const std::optional<int32_t> stars = SkillDisplay::Stars(next->openLevel);
      // A missing star row is only logged; the sentence is still shown, with the number left out.
      if (!stars)
        Engine::Debug::LogError("HeroSkillBar: no star row " + std::to_string(next->openLevel) + " for skill " +
                                std::to_string(next->id) + " level " + std::to_string(next->level));
      label->text = "(提升至下一级需要伙伴" + (stars ? std::to_string(*stars) : std::string()) + "星)";
    }
  }
  // The button follows the same test as the next-level text, so a skill at its last level offers
  // no preview.
  ShowObject(btnYuLan, next != nullptr);
  if (frame) frame->SetAlpha(1);
}

void HeroSkillBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeroSkillBar::BtnClick, this, clicked);
  UIManager* ui = UIManager::Instance();
  const StaticSkillVo* row = staticSkillVo;
  if (!ui || !row) return;
  // The position and row are read now and captured by value, because the panel arrives later and
  // the callback must not depend on the bar still being there.
  const Engine::Vector3 at = transform()->position();
  ui->CreateAsync(PANEL_ID::HeroSkillPreviewPanel, [row, at](Engine::GameObject* panel) {
    // The panel may come back null or without the expected script; either way nothing is filled
    // in.
    auto* preview = panel ? panel->GetComponentInChildren<HeroSkillPreviewPanel>(true) : nullptr;
    if (!preview) return;
    preview->Create(row);
    preview->SetPosition(at);
  });
}

}  // namespace Veyrun
