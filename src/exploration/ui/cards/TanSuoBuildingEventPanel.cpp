/*
 * Shows the name and description of one building row on a card. Create can be given a null row and
 * then shows empty texts, while Start ties the open button to BtnClick, which takes no action of
 * its own.
 */
#include "exploration/ui/cards/TanSuoBuildingEventPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using P = TanSuoBuildingEventPanel;

void TanSuoBuildingEventPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoBuildingEventPanel::Start, this);
  Engine::Ref<P> self(this);
  // The tracked reference is looked up at each click, so the handler does not reach into a card
  // that is gone.
  BindClick(btnOpen.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void TanSuoBuildingEventPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBuildingEventPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoBuildingEventPanel::Create(std::shared_ptr<const StaticTanSuoBuildingVo> row) {
  VEYRUN_HOTFIX(&TanSuoBuildingEventPanel::Create, this, row);
  // The card shares ownership of the row, which keeps it alive as long as the card shows it. After
  // the move the parameter is empty, so the code below reads the member.
  staticTanSuoBuildingVo = std::move(row);
  const StaticTanSuoBuildingVo* vo = staticTanSuoBuildingVo.get();
  // A null row is logged but does not end the method: both labels are still set to empty, so no
  // text of an earlier building stays behind.
  if (!vo) Engine::Debug::LogError("TanSuoBuildingEventPanel: opened without a building row");
  if (Ui::Label* name = txtName.Get()) name->text = vo ? vo->name : std::string();
  if (Ui::Label* desc = txtDesc.Get()) desc->text = vo ? vo->desc : std::string();
}

void TanSuoBuildingEventPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoBuildingEventPanel::BtnClick, this, btn);
  (void)btn;
}

Prefab::Node TanSuoBuildingEventPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoBuildingEventPanel::Describe);
  using namespace Prefab;
  // The name label is centred on its picture: 300 by 40 on 320 by 60 leaves 10 units free on every
  // side. The label and the picture share the position (0, 190) and must be moved together.
  return Node("TanSuoBuildingEventPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoBuildingEventPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(560, 480)),
          Node("BtnClose1").At(260, 220).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgName").At(0, 190).Add(Texture().Size(320, 60), &P::imgName),
          Node("txtName").At(0, 190).Add(Label().Size(300, 40).FontSize(26), &P::txtName),
          Node("imgBuilding").At(0, 60).Add(Texture().Size(240, 180), &P::imgBuilding),
          Node("txtDesc").At(0, -90).Add(Label().Size(480, 100), &P::txtDesc),
          Node("btnOpen").At(0, -190).Add(Sprite().Size(200, 64)).Add(Button()).Bind(&P::btnOpen),
      });
}

}  // namespace Veyrun
