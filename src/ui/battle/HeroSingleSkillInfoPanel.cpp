/*
 * Shows one skill's name and description in a small movable box. Describe builds the box and binds
 * its two labels, and both ways of opening it, for a hero or for an enemy, end in ShowSkill, which
 * fills them.
 */
#include "ui/battle/HeroSingleSkillInfoPanel.h"

#include "base/HotFix.h"
#include "core/defines/SkillDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

Prefab::Node HeroSingleSkillInfoPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::Describe);
  using namespace Prefab;
  using P = HeroSingleSkillInfoPanel;
  return Node("HeroSingleSkillInfoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSingleSkillInfoPanel";
        panel.intPanelId = PANEL_ID::HeroSingleSkillInfoPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          // Moved as one beside what opened it (SetPosition).
          Node("content").Bind(&P::setPosObj).Children({
              Node("bg").Add(Sprite().Size(520, 260)),
              Node("txtName").At(0, 90).Add(Label(), &P::txtName),
              Node("txtDesc").At(0, -10).Add(Label().Size(480, 160), &P::txtDesc),
          }),
      });
}

// The hero has no influence on the text; only the skill row is drawn.
void HeroSingleSkillInfoPanel::Create(const StaticSkillVo* staticSkillVo, const StaticHeroVo* staticHeroVo) {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::Create, this, staticSkillVo, staticHeroVo);
  ShowSkill(staticSkillVo);
}

void HeroSingleSkillInfoPanel::CreateEnemy(const StaticSkillVo* staticSkillVo,
                                           const StaticEnemyShuXingVo* staticEnemyShuXingVo) {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::CreateEnemy, this, staticSkillVo, staticEnemyShuXingVo);
  // An enemy's skill reads as any skill's; the row only says whose it is.
  ShowSkill(staticSkillVo);
}

// Reads the skill row during the call and keeps no pointer to it, so the row need not outlive the
// panel. The two labels are checked separately, and one that is missing does not stop the other
// from being filled.
void HeroSingleSkillInfoPanel::ShowSkill(const StaticSkillVo* staticSkillVo) {
  VEYRUN_HOTFIX(&HeroSingleSkillInfoPanel::ShowSkill, this, staticSkillVo);
  // A null skill writes an empty string instead of skipping the label, so text from an earlier
  // skill cannot linger.
  if (Ui::Label* name = txtName.Get()) name->text = staticSkillVo ? staticSkillVo->name : std::string();
  if (Ui::Label* desc = txtDesc.Get())
    desc->text = staticSkillVo ? SkillDefine::GetSkillDesc(*staticSkillVo, false, "", "") : std::string();
}

}  // namespace Veyrun
