/*
 * Shows how many of today's exhibit diamonds are still unclaimed and sends the claim for them.
 * OpenIfWaiting is the gate: it asks the model for the difference and requests the screen only
 * when that is positive. Once the screen exists, Start wires the claim button and ShowView reads
 * the model again, so the amount shown is that of the moment of opening. BtnClick sends a request
 * without any amount and closes the screen.
 */
#include "features/collections/exhibits/DailyRewardPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/ResourceType.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = DailyRewardPanel;

// The claim of the day's diamonds.
constexpr int32_t kClaimOperate = 5;

}  // namespace

// The full-size first child is bound to the base panel's close buttons and not to a member of this
// class, so BtnClick never has to deal with it.
Prefab::Node DailyRewardPanel::Describe() {
  VEYRUN_HOTFIX(&DailyRewardPanel::Describe);
  using namespace Prefab;
  return std::move(Node("DailyRewardPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "DailyRewardPanel";
                         panel.intPanelId = PANEL_ID::DailyRewardPanel;
                       }))
                       .BindAt("dropItem", &P::dropItem)
                       .Children({
                           Node("BtnCloseBg")
                               .Add(Widget().Size(720, 1280))
                               .Add(BoxCollider({720, 1280, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           Node("txtTitle").At(0, 160).Add(Label("每日钻石").Size(300, 40)),
                           DropItem::Describe("dropItem"),
                           Node("btnLingQu")
                               .At(0, -160)
                               .Add(Sprite().Size(200, 70))
                               .Add(BoxCollider({200, 70, 0}))
                               .Add(Button())
                               .Bind(&P::btnLingQu)
                               .Children({Node("Label").Add(Label("领取").Size(160, 40))}),
                       }));
}

int32_t DailyRewardPanel::ClaimableTotal(const ChenLiePinModel& model, bool logRepeats) {
  VEYRUN_HOTFIX(&DailyRewardPanel::ClaimableTotal, model, logRepeats);
  return model.DailyDiamonds(logRepeats);
}

// The result is signed on purpose: a total of 50 with 80 claimed gives -30, which ShowView tells
// apart from a plain 0 in order to log it.
int32_t DailyRewardPanel::Waiting(const ChenLiePinModel& model, bool logRepeats) {
  VEYRUN_HOTFIX(&DailyRewardPanel::Waiting, model, logRepeats);
  return model.DailyDiamondsWaiting(logRepeats);
}

bool DailyRewardPanel::OpenIfWaiting() {
  VEYRUN_HOTFIX(&DailyRewardPanel::OpenIfWaiting);
  const ChenLiePinModel* model = ExhibitParts::Model();
  // The null test must come first because Waiting takes a reference. The probe leaves logRepeats
  // off, so only ShowView reports repeated entries.
  if (!model || Waiting(*model) <= 0 || ExhibitParts::IsOpen(PANEL_ID::DailyRewardPanel)) return false;
  // Open returns nothing, so the true below tells that the screen was asked for, not that it has
  // appeared.
  ExhibitParts::Open(PANEL_ID::DailyRewardPanel);
  return true;
}

void DailyRewardPanel::Start() {
  VEYRUN_HOTFIX(&DailyRewardPanel::Start, this);
  BasePanel::Start();
  // The handler holds a tracked reference instead of the bare pointer, so a click that outlives
  // the panel finds null and does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  ShowView();
}

void DailyRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DailyRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void DailyRewardPanel::ShowView() {
  VEYRUN_HOTFIX(&DailyRewardPanel::ShowView, this);
  const ChenLiePinModel* model = ExhibitParts::Model();
  const int32_t waiting = model ? Waiting(*model, true) : 0;
  // A negative value implies that the model exists, since a missing model yields 0; that is why
  // the message may read from it.
  if (waiting < 0)
    Engine::Debug::LogWarning("DailyRewardPanel: " + std::to_string(model->lingquZuanShiNum) +
                              " diamonds claimed, above the daily total " + std::to_string(ClaimableTotal(*model)) +
                              "; 0 is shown");
  // With a total of 100 and 30 claimed this stores 70; with 120 claimed the difference is -20 and
  // 0 is stored.
  shown = waiting > 0 ? waiting : 0;
  if (DropItem* item = dropItem.Get()) {
    const DropVo entry(ResourceType::DROP_ZUANSHI, 0, shown);
    item->Create(&entry);
  }
}

void DailyRewardPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DailyRewardPanel::BtnClick, this, clicked);
  // The null test matters on its own: an unbound button also reads as null, and the comparison
  // alone would then let a null click through.
  if (!clicked || clicked != btnLingQu.Get()) return;
  // Only the request goes: the server pays what it counts, never what this screen showed.
  if (GameMain* main = GameMain::instance.Get()) {
    DaZaoPacket packet;
    packet.operate = kClaimOperate;
    main->Send(packet);
  } else {
    Engine::Debug::LogError("DailyRewardPanel: no entry object; the claim is not sent");
  }
  // The screen closes at once, without waiting for an answer, and also when no claim could be
  // sent.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::DailyRewardPanel);
}

}  // namespace Veyrun
