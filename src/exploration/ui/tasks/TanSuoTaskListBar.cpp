/*
 * Fills one row of the task list panel and keeps its tracked mark and selected look up to date.
 * Create takes the task and the callback from the payload and calls ShowView, which writes the
 * texts and then refreshes both marks. After that the tracking events renew the tracked mark
 * directly, while the panel calls SetSelect when its selection changes. A tap goes back to the
 * panel through the callback.
 */
#include "exploration/ui/tasks/TanSuoTaskListBar.h"

#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/tasks/TanSuoTaskListPanel.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "framework/prefab/Prefab.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = TanSuoTaskListBar;
// Both events end in the same handler, which reads the model again and ignores the payload.
constexpr EventSubscription<B> kSubscriptions[] = {
    {GameEventTypeDefine::TanSuoTrackingTask, &B::OnTanSuoTrackingTask},
    {GameEventTypeDefine::TanSuoAutoRetrackingTask, &B::OnTanSuoTrackingTask},
};

constexpr const char* kAtlas = "TanSuoTaskListPanel";
constexpr int32_t kMainTaskType = 1;

}  // namespace

// The root widget is bound to the field of the base class EndlessScrollBar. The selected picture
// and the tracked mark start hidden until ShowView decides about them.
Prefab::Node TanSuoTaskListBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::Describe);
  using namespace Prefab;
  return Node("TanSuoTaskListBar")
      .Add(Widget().Size(300, 80), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Add(BoxCollider({300, 80, 0}))
      .Children({
          Node("objUnSelect").Add(Sprite(kAtlas, "barNormal").Size(300, 80).Depth(1)).Bind(&B::objUnSelect),
          Node("objSelect").Inactive().Add(Sprite(kAtlas, "barSelect").Size(300, 80).Depth(1)).Bind(&B::objSelect),
          Node("txtType").At(-110, 0).Add(Label().Size(60, 30).FontSize(20).Depth(3), &B::txtType),
          Node("txtTitle").At(10, 0).Add(Label().Size(160, 30).FontSize(20).Depth(3), &B::txtTitle),
          Node("txtState").At(110, 0).Add(Label().Size(90, 30).FontSize(18).Depth(3), &B::txtState),
          Node("objTarget").Inactive().At(-140, 30).Add(Sprite(kAtlas, "tracking").Size(30, 30).Depth(4)).Bind(&B::objTarget),
      });
}

void TanSuoTaskListBar::Awake() {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::Awake, this);
  Subscribe(true);
}

void TanSuoTaskListBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::OnDestroy, this);
  Subscribe(false);
}

void TanSuoTaskListBar::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::Subscribe, this, on);
  // Keeps the handlers registered at most once and lets OnDestroy run without an earlier Awake.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void TanSuoTaskListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* record = data.As<std::shared_ptr<TanSuoTaskListBarData>>();
  // The payload, the record and its task are checked before a field is assigned, so a bad payload
  // leaves the previous task, row and callback together instead of mixing old and new.
  if (!record || !*record || !(*record)->task) {
    Engine::Debug::LogError("TanSuoTaskListBar: a row without its task; it keeps what it shows");
    return;
  }
  tanSuoTaskVo = (*record)->task;
  // May be null when the task has no static row; ShowView then leaves the texts alone but still
  // refreshes the marks.
  staticTanSuoTaskVo = TanSuoTaskTool::StaticRow(*tanSuoTaskVo);
  callback = (*record)->callback;
  ShowView();
}

void TanSuoTaskListBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::ShowView, this);
  const StaticTanSuoTaskVo* row = staticTanSuoTaskVo.get();
  if (row && tanSuoTaskVo) {
    if (Ui::Label* type = txtType.Get()) type->text = row->taskType == kMainTaskType ? kMainLine : kSideLine;
    if (Ui::Label* state = txtState.Get()) {
      // State 0 reads as open to accept and 1 as under way. In the remaining states the task's own
      // finish flag decides: state 2 reads as ready to hand in when finish is set, and as under
      // way when it is not.
      if (row->taskState == 0)
        state->text = kToAccept;
      else if (row->taskState == 1)
        state->text = kUnderWay;
      else
        state->text = tanSuoTaskVo->finish ? kToHandIn : kUnderWay;
    }
    if (Ui::Label* title = txtTitle.Get()) title->text = row->desc.empty() ? std::string() : row->desc.front();
  }
  OnTanSuoTrackingTask();
  SetSelect();
}

void TanSuoTaskListBar::SetSelect() {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::SetSelect, this);
  // Compares the shared pointers, not the ids, so the row lights up only for the very object the
  // panel has selected. The first test keeps a row without a task dark while nothing is selected.
  const bool selected = tanSuoTaskVo && tanSuoTaskVo == TanSuoTaskListPanel::nowTaskVo;
  ShowObject(objSelect, selected);
  ShowObject(objUnSelect, !selected);
}

void TanSuoTaskListBar::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::OnTanSuoTrackingTask, this, obj);
  const TanSuoModel* model = TanSuoTaskTool::Model();
  // The followed progress goal does not hide the mark; a goal guide does.
  const bool tracked = model && tanSuoTaskVo && !model->mubiaoTracking && model->nowTrackingStaticVo &&
                       model->nowTrackingStaticVo->id == tanSuoTaskVo->id;
  ShowObject(objTarget, tracked);
}

void TanSuoTaskListBar::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&TanSuoTaskListBar::BtnClick, this, goObj);
  EndlessScrollBar::BtnClick(goObj);
  // The callback makes the panel select this task and call SetSelect on its rows, this one
  // included, so the row does not change its own look here.
  if (callback && tanSuoTaskVo) callback(tanSuoTaskVo);
}

}  // namespace Veyrun
