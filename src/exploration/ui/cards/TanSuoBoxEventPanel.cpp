/*
 * Shows the name and text of one box from its table row and, on a tap of the open button, sends a
 * request with the row's id and closes the panel. Describe builds the node tree and ties it to the
 * fields, Start binds the button, and Create supplies the row that BtnClick later needs.
 */
#include "exploration/ui/cards/TanSuoBoxEventPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using P = TanSuoBoxEventPanel;

void TanSuoBoxEventPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoBoxEventPanel::Start, this);
  Engine::Ref<P> self(this);
  // The callback holds a tracked reference instead of `this`, so a tap after the panel is gone
  // does nothing.
  BindClick(btnOpen.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void TanSuoBoxEventPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBoxEventPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoBoxEventPanel::Create(std::shared_ptr<const StaticTanSuoResourceVo> row) {
  VEYRUN_HOTFIX(&TanSuoBoxEventPanel::Create, this, row);
  // Shared ownership keeps the row alive for as long as the panel may need its id.
  staticTanSuoResourceVo = std::move(row);
  const StaticTanSuoResourceVo* vo = staticTanSuoResourceVo.get();
  if (!vo) Engine::Debug::LogError("TanSuoBoxEventPanel: opened without a box row; its open button does nothing");
  if (Ui::Label* name = txtName.Get()) name->text = vo ? vo->name : std::string();
  // A missing row clears both labels, so no text of the prefab or of an earlier row stays.
  if (Ui::Label* desc = txtDesc.Get()) desc->text = vo ? vo->desc : std::string();
}

void TanSuoBoxEventPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoBoxEventPanel::BtnClick, this, btn);
  if (!btn || btn != btnOpen.Get()) return;
  const StaticTanSuoResourceVo* vo = staticTanSuoResourceVo.get();
  if (!vo) return;
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::Resource;
  pkt.id = vo->id;
  // Kept while the connection is down, so that the box is not lost.
  pkt.offlineSave = true;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Engine::Debug::LogError("TanSuoBoxEventPanel: no game main; the opening of box " + std::to_string(vo->id) +
                            " is not sent");
  // Closes without waiting for an answer, and also when nothing could be sent.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoBoxEventPanel);
}

Prefab::Node TanSuoBoxEventPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoBoxEventPanel::Describe);
  using namespace Prefab;
  // The member pointers fill the fields the methods above read; without the one on btnOpen, Start
  // would have no button to bind.
  return Node("TanSuoBoxEventPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoBoxEventPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(560, 480)),
          Node("imgName").At(0, 190).Add(Texture().Size(320, 60), &P::imgName),
          Node("txtName").At(0, 190).Add(Label().Size(300, 40).FontSize(26), &P::txtName),
          Node("imgBox").At(0, 60).Add(Texture().Size(200, 180), &P::imgBox),
          Node("txtDesc").At(0, -90).Add(Label().Size(480, 100), &P::txtDesc),
          Node("btnOpen").At(0, -190).Add(Sprite().Size(200, 64)).Add(Button()).Bind(&P::btnOpen),
      });
}

}  // namespace Veyrun
