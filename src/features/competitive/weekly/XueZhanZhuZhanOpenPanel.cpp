/*
 * Builds a notice from a fixed layout, a close button of 720 by 1280 with a picture and one line
 * of text drawn over it, and reads no data to do so.
 */
#include "features/competitive/weekly/XueZhanZhuZhanOpenPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

Prefab::Node XueZhanZhuZhanOpenPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanOpenPanel::Describe);
  using namespace Prefab;
  using P = XueZhanZhuZhanOpenPanel;
  return Node("XueZhanZhuZhanOpenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanZhuZhanOpenPanel";
        panel.intPanelId = PANEL_ID::XueZhanZhuZhanOpenPanel;
      }))
      .Children({
          Node("BtnClose").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgZhuZhan").At(0, 80).Add(Sprite().Size(200, 200).Depth(3)),
          Node("txtDesc").At(0, -80).Add(Label(kText).Size(400, 40).Depth(3)),
      });
}

// Create and ShowView do nothing beyond the hot-fix macro, because Describe has already set the
// text and the picture's place.
void XueZhanZhuZhanOpenPanel::Create() { VEYRUN_HOTFIX(&XueZhanZhuZhanOpenPanel::Create, this); }

void XueZhanZhuZhanOpenPanel::ShowView() { VEYRUN_HOTFIX(&XueZhanZhuZhanOpenPanel::ShowView, this); }

}  // namespace Veyrun
