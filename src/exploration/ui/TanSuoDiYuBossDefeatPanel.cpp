/*
 * Shows a notice naming the map whose boss fell. Create keeps the map row and then calls ShowView,
 * which writes the sentence into the label that Describe binds, so the label has to be bound
 * before Create runs or the text is skipped.
 */
#include "exploration/ui/TanSuoDiYuBossDefeatPanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuoDiYuBossDefeatPanel::Create(std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_) {
  VEYRUN_HOTFIX(&TanSuoDiYuBossDefeatPanel::Create, this, staticTanSuoMapVo_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  // The row has to be stored first, because ShowView takes no argument and reads the map name from
  // the field.
  ShowView();
}

void TanSuoDiYuBossDefeatPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoDiYuBossDefeatPanel::ShowView, this);
  if (!staticTanSuoMapVo)
    Engine::Debug::LogError("TanSuoDiYuBossDefeatPanel: opened without a map row; the notice names no map");
  // A missing row gives an empty name, so the head and tail are joined directly and the notice
  // still opens.
  const std::string mapName = staticTanSuoMapVo ? staticTanSuoMapVo->mapName : std::string();
  if (Ui::Label* desc = txtDesc.Get()) desc->text = kDescHead + mapName + kDescTail;
}

Prefab::Node TanSuoDiYuBossDefeatPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoDiYuBossDefeatPanel::Describe);
  using namespace Prefab;
  using P = TanSuoDiYuBossDefeatPanel;
  return Node("TanSuoDiYuBossDefeatPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoDiYuBossDefeatPanel";
        panel.intPanelId = PANEL_ID::TanSuoDiYuBossDefeatPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(1280, 720)).Add(Button()).Bind(&P::btnCloseBgs),
          Node("txtDesc").At(0, 40).Add(Label(), &P::txtDesc),
      });
}

}  // namespace Veyrun
