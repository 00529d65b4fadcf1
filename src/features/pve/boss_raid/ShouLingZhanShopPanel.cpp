/*
 * Lays out the raid shop screen and starts its two ladders. Start runs the base panel's start,
 * fits the scrolling area to the screen, hands each ladder its type through ShowView and then
 * tells the model that the shop was opened. After that the panel takes no part in updates, since
 * each group listens for raid data and redraws itself.
 */
#include "features/pve/boss_raid/ShouLingZhanShopPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "features/pve/boss_raid/ShouLingZhanShopGroup.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/ListFit.h"

namespace Veyrun {

using S = ShouLingZhanShopPanel;

Prefab::Node ShouLingZhanShopPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanShopPanel::Describe);
  using namespace Prefab;
  // group0 is bound before group1 because ShowView gives ladder 1 to the first entry of groups and
  // ladder 2 to the second.
  return Node("ShouLingZhanShopPanel")
      .Add(Panel(0))
      .Add(Script<S>([](S& panel) {
        panel.panelIdString = "ShouLingZhanShopPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanShopPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("topPoint").At(0, 560).Bind(&S::topPoint),
          Node("bottomPoint").At(0, -600).Bind(&S::bottomPoint),
          Node("scrollPanel")
              .At(0, -20)
              .Add(Script<Ui::Panel>([](Ui::Panel& clip) {
                     clip.SetAuthoredDepth(1);
                     clip.clipping = Ui::Panel::Clipping::SoftClip;
                     clip.SetBaseClipRegion({0, 0, 700, 1100});
                   }),
                   &S::scrollPanel)
              .Add(ScrollView())
              .BindAt("dragObject", &S::dragObject)
              .BindAt("group0", &S::groups)
              .BindAt("group1", &S::groups)
              .Children({
                  Node("dragObject"),
                  ShouLingZhanShopGroup::Describe("group0").At(0, 300),
                  ShouLingZhanShopGroup::Describe("group1").At(0, -340),
              }),
      });
}

void ShouLingZhanShopPanel::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanShopPanel::Start, this);
  BasePanel::Start();
  FitPanel();
  ShowView();
  // Reported once per opening, after the ladders are drawn; without a model the shop still opens.
  if (ShouLingZhanModel* model = ModelOf(&ModelSet::shouLingZhanModel)) model->ClickShopTip();
}

void ShouLingZhanShopPanel::FitPanel() {
  VEYRUN_HOTFIX(&ShouLingZhanShopPanel::FitPanel, this);
  Ui::Panel* panel = scrollPanel.Get();
  if (!panel) return;
  ListFit::BetweenAnchors(panel, topPoint.Get(), bottomPoint.Get());
  // A copy taken after the fit, so its height can still be used below once the panel's own region
  // has been replaced.
  const Ui::ClipRegion clip = panel->baseClipRegion();
  // Moves the clip's offset into the panel's position and zeroes it, which leaves the visible area
  // where it was but centred on the panel. With the panel at y -20 and a clip centre of y 30, the
  // panel goes to y 10 and the clip centre to 0.
  if (clip.x != 0 || clip.y != 0) {
    Engine::Transform* at = panel->transform();
    const Engine::Vector3 was = at->localPosition();
    at->SetLocalPosition({was.x + clip.x, was.y + clip.y, was.z});
    panel->SetBaseClipRegion({0, 0, clip.width, clip.height});
  }
  if (Engine::Transform* content = dragObject.Get()) {
    const Engine::Vector3 was = content->localPosition();
    // With the clip centred on 0, half its height is its top edge: a height of 1100 puts the
    // content at y 550. This holds only after the step above.
    content->SetLocalPosition({was.x, clip.height / 2, was.z});
  }
}

void ShouLingZhanShopPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanShopPanel::ShowView, this, unused);
  // Both ladders are checked before either is created, so a broken layout shows an error and not
  // half a shop.
  if (groups.size() < 2 || !groups[0].Get() || !groups[1].Get()) {
    Engine::Debug::LogError("ShouLingZhanShopPanel: the layout lacks its two ladders; nothing is shown");
    return;
  }
  groups[0]->Create(1);
  groups[1]->Create(2);
}

}  // namespace Veyrun
