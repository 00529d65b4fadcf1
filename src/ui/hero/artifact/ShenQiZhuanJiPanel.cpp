/*
 * Shows the long text of one artifact row: Create stores the row and ShowView writes its desc2
 * into the label.
 */
#include "ui/hero/artifact/ShenQiZhuanJiPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {

Prefab::Node ShenQiZhuanJiPanel::Describe() {
  VEYRUN_HOTFIX(&ShenQiZhuanJiPanel::Describe);
  using namespace Prefab;
  using P = ShenQiZhuanJiPanel;
  return Node("ShenQiZhuanJiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenQiZhuanJiPanel";
        panel.intPanelId = PANEL_ID::ShenQiZhuanJiPanel;
      }))
      .Children({
          Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtDesc").Add(Prefab::Label().Size(600, 800), &P::txtDesc),
      });
}

// Keeps the pointer and copies nothing, so the row must stay alive for as long as ShowView may
// run.
void ShenQiZhuanJiPanel::Create(const StaticShenQiVo* row) {
  VEYRUN_HOTFIX(&ShenQiZhuanJiPanel::Create, this, row);
  staticShenQiVo = row;
  ShowView();
}

void ShenQiZhuanJiPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenQiZhuanJiPanel::ShowView, this);
  // A null row blanks the label, so no text from an earlier row stays on screen.
  if (Ui::Label* label = txtDesc.Get()) label->text = staticShenQiVo ? staticShenQiVo->desc2 : "";
}

}  // namespace Veyrun
