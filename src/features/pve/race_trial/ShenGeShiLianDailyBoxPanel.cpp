/*
 * Builds and drives two reward dialogs: one shows the daily reward of the race types and sends the
 * claim, the other shows the drops of a single big box row. Describe declares each as a prefab
 * tree and binds its nodes to the fields the other methods read. The daily dialog draws itself in
 * Start and again on each RESPONSE_ShenGeShiLian event, reading the model afresh both times, so a
 * claim keeps no state here. The box dialog has nothing to draw until its opener calls Create with
 * a table row.
 */
#include "features/pve/race_trial/ShenGeShiLianDailyBoxPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using D = ShenGeShiLianDailyBoxPanel;
using X = ShenGeShiLianBoxPanel;
using R = ShenGeShiLianRules;

// Looked up at each use instead of being kept, and callers have to handle null.
ShenGeShiLianModel* Model() { return ModelOf(&ModelSet::shenGeShiLianModel); }

Prefab::Node ButtonNode(const char* name, float x, float y, const char* text) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(160, 60).Depth(3))
                       .Add(BoxCollider({160, 60, 0}))
                       .Add(Button())
                       .Children({Node("Label").Add(Label(text).Depth(4))}));
}

}  // namespace

Prefab::Node ShenGeShiLianDailyBoxPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianDailyBoxPanel::Describe);
  using namespace Prefab;
  Node items = Node("dropItems").At(-200, 60);
  std::vector<Node> cells;
  // The binding order matters: ShowView pairs dropItems[i] with race type i + 1. Offsets within
  // the row are 0, 130, 260 and 390.
  for (int i = 0; i < kTypes; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 130.0f, 0));
    items.BindAt(name, &D::dropItems);
  }
  items.Children(std::move(cells));
  return Node("ShenGeShiLianDailyBoxPanel")
      .Add(Panel(0))
      .Add(Script<D>([](D& panel) {
        panel.panelIdString = "ShenGeShiLianDailyBoxPanel";
        panel.intPanelId = PANEL_ID::ShenGeShiLianDailyBoxPanel;
      }))
      .BindAt("dropTuPo", &D::dropTuPo)
      .Children({
          Node("BtnClose").At(280, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(640, 560)),
          std::move(items),
          DropItem::Describe("dropTuPo").At(0, -80),
          ButtonNode("btnLingQu", 0, -220, "领取").Bind(&D::btnLingQu),
          ButtonNode("btnYiLingQu", 0, -220, "已领取").Bind(&D::btnYiLingQu),
      });
}

void ShenGeShiLianDailyBoxPanel::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianDailyBoxPanel::Start, this);
  BasePanel::Start();
  // The click callback holds a tracked reference, not this, so a click that arrives after the
  // panel is gone does nothing.
  Engine::Ref<D> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject*) {
    if (D* panel = self.Get()) panel->Claim();
  });
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ShenGeShiLian, CallBackFunctionWithObject::Make(this, &D::ShowView));
  listening_ = true;
  // The event only reports later responses, so the first drawing has to be made by hand.
  ShowView();
}

void ShenGeShiLianDailyBoxPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianDailyBoxPanel::OnDestroy, this);
  // The flag is set only in Start, so a panel destroyed before Start ran has nothing to remove.
  // The callback is built from the same object and method as the one that was added.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ShenGeShiLian,
                                           CallBackFunctionWithObject::Make(this, &D::ShowView));
  listening_ = false;
  BasePanel::OnDestroy();
}

DropVo ShenGeShiLianDailyBoxPanel::GetDrop(int32_t type) const {
  VEYRUN_HOTFIX(&ShenGeShiLianDailyBoxPanel::GetDrop, this, type);
  return R::GetDrop(Model(), type);
}

// The payload is ignored; the parameter only lets this method serve as an event callback.
void ShenGeShiLianDailyBoxPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianDailyBoxPanel::ShowView, this, unused);
  const ShenGeShiLianModel* model = Model();
  std::vector<DropVo> daily;
  // Types count from 1 and the list from 0, so type 3 lands in daily[2] and is drawn in the third
  // cell.
  for (int32_t t = 1; t <= kTypes; ++t) daily.push_back(GetDrop(t));
  const std::vector<DropVo> scaled = ChenLiePinAttTool::GetDrops(daily, R::kBoxRewardUp);
  for (size_t i = 0; i < dropItems.size(); ++i)
    if (DropItem* cell = dropItems[i].Get()) {
      // A cell beyond the end of the scaled list gets null instead of an index out of range.
      cell->Create(i < scaled.size() ? &scaled[i] : nullptr);
      cell->ChangeNameColor(1);
    }
  const bool claimed = model && model->dailyBox;
  // Both buttons sit at the same position, so exactly one may be visible. Without a model the
  // reward counts as unclaimed.
  ShowObject(btnLingQu, !claimed);
  ShowObject(btnYiLingQu, claimed);
  const DropVo total = R::TuPoTotal(model);
  if (DropItem* cell = dropTuPo.Get()) cell->Create(&total);
}

void ShenGeShiLianDailyBoxPanel::Claim(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenGeShiLianDailyBoxPanel::Claim, this, unused);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Adds up the progress of all types, so one cleared stage in any of them is enough: 0, 0, 3 and
  // 0 give 3 and lead to the question, while four zeros or a missing model give only the tip. The
  // 64-bit sum leaves room for several 32-bit values.
  int64_t cleared = 0;
  if (const ShenGeShiLianModel* model = Model())
    for (const auto& vo : model->vos)
      if (vo) cleared += vo->progress;
  if (cleared < 1) {
    ui->CreateTipsPanel(kNothing);
    return;
  }
  ConfirmRequest request;
  request.desc = kAsk;
  request.exceptGuide = true;
  Engine::Ref<D> self(this);
  // Runs when the player confirms, possibly after this panel has gone. The packet is sent either
  // way; only the closing needs the panel.
  request.OK = CallBackFunctionWithObject::Named(this, "ShenGeShiLianDailyBoxPanel.Claim", [self](const Payload&) {
    ShenGeShiLianPacket packet;
    packet.operate = 4;
    if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
    if (D* panel = self.Get()) ClosePanel(panel);
  });
  ui->CreateConfirmPanel(std::move(request));
}

// The big box.

Prefab::Node ShenGeShiLianBoxPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeShiLianBoxPanel::Describe);
  using namespace Prefab;
  Node items = Node("dropItems").At(-200, 0);
  std::vector<Node> cells;
  for (int i = 0; i < kCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 130.0f, 0));
    items.BindAt(name, &X::dropItems);
  }
  items.Children(std::move(cells));
  return Node("ShenGeShiLianBoxPanel")
      .Add(Panel(0))
      .Add(Script<X>([](X& panel) {
        panel.panelIdString = "ShenGeShiLianBoxPanel";
        panel.intPanelId = PANEL_ID::ShenGeShiLianBoxPanel;
      }))
      .Children({
          Node("BtnClose").At(280, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(640, 480)),
          Node("txtTotalLevel").At(0, 160).Add(Label().Size(200, 30).Depth(2), &X::txtTotalLevel),
          Node("txtLevel").At(0, 110).Add(Label().Size(200, 30).Depth(2), &X::txtLevel),
          std::move(items),
      });
}

// Keeps the pointer and not a copy, so the row must outlive every later ShowView.
void ShenGeShiLianBoxPanel::Create(const StaticShenGeShiLianBoxVo* row) {
  VEYRUN_HOTFIX(&ShenGeShiLianBoxPanel::Create, this, row);
  staticShenGeShiLianBoxVo = row;
  ShowView();
}

void ShenGeShiLianBoxPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenGeShiLianBoxPanel::ShowView, this);
  const StaticShenGeShiLianBoxVo* row = staticShenGeShiLianBoxVo;
  // Returning here leaves the cells and both labels as they were.
  if (!row) {
    Engine::Debug::LogError("ShenGeShiLianBoxPanel: shown without a big box row; nothing is shown");
    return;
  }
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems) cells.push_back(ref.Get());
  DropVo::InitDropItemList(row->drops, cells);
  const ShenGeShiLianModel* model = Model();
  if (Ui::Label* label = txtTotalLevel.Get()) label->text = std::to_string(row->clearNum);
  // Stages still missing for this box: with clearNum 50 and a total challenge level of 32 the
  // label reads 18. Without a model nothing is subtracted and it reads 50.
  if (Ui::Label* label = txtLevel.Get())
    label->text = std::to_string(row->clearNum - (model ? model->totalChallengeLevel : 0));
}

}  // namespace Veyrun
