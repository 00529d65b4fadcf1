/*
 * Shows a countdown to the event start. Start copies the start time out of the model once, and
 * every Update turns that copy into the label's text. A start time that changes in the model while
 * the panel is open is not picked up until ShowViewZJWXBoss runs again.
 */
#include "features/pve/two_faced_boss/ShuangMianYuGaoPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

using P = ShuangMianYuGaoPanel;

Prefab::Node ShuangMianYuGaoPanel::Describe() {
  VEYRUN_HOTFIX(&ShuangMianYuGaoPanel::Describe);
  using namespace Prefab;
  return Node("ShuangMianYuGaoPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShuangMianYuGaoPanel";
        panel.intPanelId = PANEL_ID::ShuangMianYuGaoPanel;
      }))
      .Children({
          Node("BtnClose").At(300, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(640, 640)),
          Node("txtTime").At(0, -200).Add(Label().Size(300, 40).FontSize(28).Depth(2), &P::txtTime),
      });
}

void ShuangMianYuGaoPanel::Start() {
  VEYRUN_HOTFIX(&ShuangMianYuGaoPanel::Start, this);
  BasePanel::Start();
  ShowViewZJWXBoss();
}

void ShuangMianYuGaoPanel::ShowViewZJWXBoss() {
  VEYRUN_HOTFIX(&ShuangMianYuGaoPanel::ShowViewZJWXBoss, this);
  const ShuangMianBossModel* model = ModelOf(&ModelSet::shuangMianBossModel);
  // Without a model the target is 0, and Update passes that to the formatter like any other time.
  yugaoTime = model ? model->startTime : 0;
}

void ShuangMianYuGaoPanel::Update() {
  VEYRUN_HOTFIX(&ShuangMianYuGaoPanel::Update, this);
  if (Ui::Label* label = txtTime.Get()) label->text = AITool::GetCountDownString5(yugaoTime);
}

}  // namespace Veyrun
