/*
 * Asks the server for the player's battle records and shows them as rows of a scrolling list. The
 * panel's Start sends the request, subscribes to the answer and hides the list; ShowView, run by
 * that event, sorts the model's records and hands each one to a row as its payload. The row's
 * Create unpacks the record, keeps a shared hold on it and fills labels, marks and portrait from
 * it. An answer rebuilds the rows from scratch, so only the scroll offset is carried over.
 */
#include "features/competitive/weekly/XueZhanZhanJiPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/ListRows.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/bracket/BracketParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanZhanJiModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = XueZhanZhanJiPanel;
using B = XueZhanZhanJiBar;

XueZhanZhanJiModel* Records() { return ModelOf(&ModelSet::xueZhanZhanJiModel); }

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> B::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(200, 30).Depth(3), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanZhanJiBar

Prefab::Node XueZhanZhanJiBar::Describe() {
  VEYRUN_HOTFIX(&XueZhanZhanJiBar::Describe);
  using namespace Prefab;
  // objWin and objLose sit on the same spot and start inactive; ShowView turns on at most one of
  // them.
  return Node("XueZhanZhanJiBar")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          Node("imgIcon").At(-260, 0).Add(Texture().Size(90, 90).Depth(3), &B::imgIcon),
          Text("txtName", -80, 25, &B::txtName),
          Text("txtJiFen", -80, -25, &B::txtJiFen),
          Text("txtZhanLi", 120, -25, &B::txtZhanLi),
          Node("objWin").At(250, 0).Inactive().Add(Sprite().Size(80, 60).Depth(3)).Bind(&B::objWin),
          Node("objLose").At(250, 0).Inactive().Add(Sprite().Size(80, 60).Depth(3)).Bind(&B::objLose),
          Node("objLock").At(300, 40).Inactive().Add(Sprite().Size(40, 40).Depth(4)).Bind(&B::objLock),
      });
}

void XueZhanZhanJiBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanZhanJiBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* record = Bracket::RowOf<std::shared_ptr<XueZhanZhanJiVo>>(data, "XueZhanZhanJiBar", "battle record");
  if (!record) return;
  // Copies the shared pointer out of the payload, so the record outlives both the payload and a
  // later change of the model's list.
  xueZhanZhanJiVo = *record;
  ShowView();
}

void XueZhanZhanJiBar::ShowView() {
  VEYRUN_HOTFIX(&XueZhanZhanJiBar::ShowView, this);
  const XueZhanZhanJiVo* vo = xueZhanZhanJiVo.get();
  if (!vo) return;
  ShowObject(objLock, vo->suo);
  // Camp 1 shows the win mark and camp 2 the lose mark; with another value, such as 0, both stay
  // hidden.
  ShowObject(objWin, vo->winCamp == 1);
  ShowObject(objLose, vo->winCamp == 2);
  WeeklyParts::SetText(txtJiFen, std::to_string(vo->jifen));
  UITool::SetPlayerText(txtName.Get(), vo->roleName);
  WeeklyParts::SetText(txtZhanLi, std::to_string(vo->zhanli));
  // Has to come before the portrait is asked for through the same handles, since a row may be
  // filled again with another record.
  assetHandles.NewShow();
  BracketParts::Portrait(assetHandles, vo->templateId, imgIcon);
}

// ---------------------------------------------------------------------------------------------
// XueZhanZhanJiPanel

Prefab::Node XueZhanZhanJiPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanZhanJiPanel::Describe);
  using namespace Prefab;
  return Node("XueZhanZhanJiPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanZhanJiPanel";
        panel.intPanelId = PANEL_ID::XueZhanZhanJiPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(300, 560)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          EndlessListNode("scrollView", 680, 900),
      });
}

void XueZhanZhanJiPanel::SortRecords(std::vector<std::shared_ptr<XueZhanZhanJiVo>>& records) {
  VEYRUN_HOTFIX(&XueZhanZhanJiPanel::SortRecords, records);
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    // Null entries go last: the test holds only when a is set and b is not, so two nulls compare
    // as equal and the order stays strict, as stable_sort requires. Unlocked 3, null, locked 1,
    // unlocked 5 become locked 1, 5, 3, null.
    if (!a || !b) return static_cast<bool>(a) && !b;
    if (a->suo != b->suo) return a->suo;
    return a->index > b->index;
  });
}

void XueZhanZhanJiPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanZhanJiPanel::Start, this);
  BasePanel::Start();
  if (GameMain* main = GameMain::instance.Get()) {
    XueZhanZhanJiPacket packet;
    packet.operate = 1;
    packet.index = 0;
    main->Send(packet);
  } else {
    Engine::Debug::LogError("XueZhanZhanJiPanel: no entry object; the records are not asked for");
  }
  EventCenter::instance().AddListener(Opcodes::RESPONSE_XUEZHAN_ZHANJI,
                                      CallBackFunctionWithObject::Make(this, &P::ShowView));
  // Lets OnDestroy remove the listener only if Start got as far as adding it.
  listening_ = true;
  // The list stays hidden until the first answer, when ShowView turns it on again.
  if (EndlessScrollView* list = scrollView.Get()) ShowObject(Engine::Ref<Engine::GameObject>(list->gameObject()), false);
}

void XueZhanZhanJiPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanZhanJiPanel::OnDestroy, this);
  // The callback is built anew from the same object and method as in Start, so the two places must
  // change together.
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_XUEZHAN_ZHANJI,
                                           CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = false;
  BasePanel::OnDestroy();
}

void XueZhanZhanJiPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanZhanJiPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  ShowObject(Engine::Ref<Engine::GameObject>(list->gameObject()), true);
  const Ui::Panel* clip = list->panel.Get();
  // Read before the rows are removed and given back once the new ones are in, so another answer
  // leaves the player at the same place. Without a clip panel the offset is zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  if (XueZhanZhanJiModel* model = Records()) {
    // Sorts the model's own vector in place, so other readers of the model see this order too.
    // Without a model the list is left empty.
    SortRecords(model->cells);
    for (const auto& record : model->cells)
      if (record) list->AddChild(B::kPrefabPath, Payload::Of(record));
  }
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
