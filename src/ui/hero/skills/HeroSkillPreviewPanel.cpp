/*
 * Shows a skill's name and the text of its next level in a small popup. Create is the only step
 * that fills it: it keeps the row and writes both labels at once, with no redraw method and no
 * event subscription. To show another row, call Create again.
 */
#include "ui/hero/skills/HeroSkillPreviewPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

Prefab::Node HeroSkillPreviewPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSkillPreviewPanel::Describe);
  using namespace Prefab;
  using P = HeroSkillPreviewPanel;
  return Node("HeroSkillPreviewPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSkillPreviewPanel";
        panel.intPanelId = PANEL_ID::HeroSkillPreviewPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          // Moved as one beside the bar that opened it (SetPosition).
          Node("content").Bind(&P::setPosObj).Children({
              Node("bg").Add(Sprite().Size(480, 200)),
              Node("txtName").At(0, 70).Add(Prefab::Label().Size(300, 30), &P::txtName),
              Node("txtDesc").At(0, -10).Add(Prefab::Label().Size(440, 120), &P::txtDesc),
          }),
      });
}

void HeroSkillPreviewPanel::Start() {
  VEYRUN_HOTFIX(&HeroSkillPreviewPanel::Start, this);
  // Not the base start step: the screen is never marked as started.
}

// A null row is allowed and empties both labels, so no text of an earlier skill stays behind. The
// pointer is kept without ownership, so the row has to outlive its use through staticSkillVo.
void HeroSkillPreviewPanel::Create(const StaticSkillVo* row) {
  VEYRUN_HOTFIX(&HeroSkillPreviewPanel::Create, this, row);
  staticSkillVo = row;
  if (Ui::Label* name = txtName.Get()) name->text = row ? row->name : "";
  if (Ui::Label* desc = txtDesc.Get()) desc->text = row ? row->nextDesc : "";
}

}  // namespace Veyrun
