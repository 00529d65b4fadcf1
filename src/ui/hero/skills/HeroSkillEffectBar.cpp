/*
 * Draws one level of a skill as a row whose height fits its text. Create stores its inputs and
 * calls ShowView, which asks Reached which of two looks to draw: coloured text with the unlock
 * label hidden, or grey text on a blackened background with the unlock label under the
 * description. Everything is done within that call, because the popup that stacks these rows reads
 * uiWidget's height right after Create.
 */
#include "ui/hero/skills/HeroSkillEffectBar.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/skills/SkillDisplay.h"

namespace Veyrun {
namespace {

using B = HeroSkillEffectBar;

const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kBlack{0, 0, 0, 1};

// A missing label counts as height 0, so the sums in ShowView need no test of their own.
int Height(const Engine::Ref<Ui::Label>& label) { return label.Get() ? label.Get()->height : 0; }

}  // namespace

Prefab::Node HeroSkillEffectBar::Describe() {
  VEYRUN_HOTFIX(&HeroSkillEffectBar::Describe);
  using namespace Prefab;
  return Node("HeroSkillEffectBar")
      .Add(Prefab::Widget().Size(560, 100).Pivot(Ui::Pivot::Top), &B::uiWidget)
      .Add(Script<B>())
      .Children({
          Node("imgBg").At(0, -50).Add(Sprite().Size(560, 100), &B::imgBg),
          Node("txtLevel").At(-220, -20).Add(Prefab::Label().Size(100, 30), &B::txtLevel),
          Node("txtTitle").At(-100, -20).Add(Prefab::Label().Size(200, 30), &B::txtTitle),
          Node("txtDesc").At(0, -40).Add(Prefab::Label().Size(520, 40), &B::txtDesc),
          Node("txtUnlock").At(-200, -80).Add(Prefab::Label().Size(300, 30), &B::txtUnlock).Inactive(),
      });
}

// A level 3 row is reached by an open record at level 3 or 5, but not by one at level 2, nor by a
// closed record at level 5.
bool HeroSkillEffectBar::Reached(const std::optional<SkillLevelVo>& record, const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&HeroSkillEffectBar::Reached, record, row);
  return !record || (record->open && record->level >= row.level);
}

void HeroSkillEffectBar::Create(HeroVo* hero, const StaticSkillVo* row, const std::optional<SkillLevelVo>& record,
                                int32_t type) {
  VEYRUN_HOTFIX(&HeroSkillEffectBar::Create, this, hero, row, record, type);
  heroVo = hero;
  staticSkillVo = row;
  skillLevelVo = record;
  skillType = type;
  ShowView();
}

void HeroSkillEffectBar::ShowView() {
  VEYRUN_HOTFIX(&HeroSkillEffectBar::ShowView, this);
  const StaticSkillVo* row = staticSkillVo;
  // Without a row the bar keeps its former texts, look and height.
  if (!row) return;
  if (Ui::Label* level = txtLevel.Get()) level->text = "等级" + std::to_string(row->level);
  // Only kZhuDong takes the active look; all other kinds share the second sprite and beidongColor.
  const bool active = skillType == SkillDisplay::kZhuDong;
  if (Ui::Sprite* bg = imgBg.Get()) bg->spriteName = active ? "JINENG_23" : "JINENG_24";
  int textHeight = 0;
  std::string c1, c2;
  if (Reached(skillLevelVo, *row)) {
    const Engine::Color title = active ? zhudongColor : beidongColor;
    for (const Engine::Ref<Ui::Label>* label : {&txtTitle, &txtLevel})
      if (Ui::Label* l = label->Get()) l->color = title;
    // Both branches set the tint and the unlock label's visibility, so a redraw with another
    // record keeps nothing of the earlier look.
    if (Ui::Sprite* bg = imgBg.Get()) bg->color = kWhite;
    if (Ui::Label* unlock = txtUnlock.Get()) unlock->gameObject()->SetActive(false);
    c1 = UITool::ColorHex(title);
    c2 = UITool::ColorHex(colorGreen);
    if (Ui::Label* desc = txtDesc.Get()) desc->text = SkillDisplay::LevelDesc(*row, c1, c2);
    // Measured after the new text is set, since the height has to be that of this text.
    textHeight = Height(txtDesc);
  } else {
    if (Ui::Sprite* bg = imgBg.Get()) bg->color = kBlack;
    for (const Engine::Ref<Ui::Label>* label : {&txtTitle, &txtLevel})
      if (Ui::Label* l = label->Get()) l->color = colorGrey;
    c1 = c2 = UITool::ColorHex(colorGrey);
    if (Ui::Label* desc = txtDesc.Get()) desc->text = SkillDisplay::LevelDesc(*row, c1, c2);
    if (Ui::Label* unlock = txtUnlock.Get()) {
      unlock->gameObject()->SetActive(true);
      unlock->text = SkillDisplay::UnlockText(row->openLevel, "HeroSkillEffectBar");
      const Engine::Vector3 at = unlock->transform()->localPosition();
      // Places the unlock label 3 units below the description: with the description at y -40 and
      // 60 high it lands at -40 - 60 - 3 = -103. Its x and z stay as they were.
      const float descY = txtDesc.Get() ? txtDesc.Get()->transform()->localPosition().y : 0.0f;
      unlock->transform()->SetLocalPosition({at.x, descY - static_cast<float>(Height(txtDesc)) - 3, at.z});
    }
    textHeight = Height(txtDesc) + Height(txtUnlock) + 3;
  }
  // For a locked row with a 60 high description and a 30 high unlock label this is 60 + 30 + 3 +
  // 40 = 133; once reached, the same row is 100.
  if (Ui::Widget* frame = uiWidget.Get()) frame->height = textHeight + baseHeight;
}

}  // namespace Veyrun
