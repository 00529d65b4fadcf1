/*
 * Picks one unclaimed goal, draws it, and turns taps into a fold, a claim packet, a guide or a
 * jump. Start binds the taps and subscriptions, then calls the event handlers itself with an empty
 * payload, so the first show takes the same path as later events. The handlers ignore their
 * payload and read the models afresh. ShowView stores the chosen row in staticMuBiaoTaskVo and
 * passes it to ShowGoal; BtnClick later acts on that stored row, so texts and taps refer to the
 * same goal.
 */
#include "ui/main/guide/MuBiaoTaskComponent.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/MuBiaoTaskModel.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/IPlayerProgress.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/main/MainPanel.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/homecity/HomeCityScene.h"

namespace Veyrun {
namespace {

using Listener = void (MuBiaoTaskComponent::*)(const Payload&);

// The subscriptions that live as long as the widget; the main-task one ends at the unlock.
struct Subscription {
  int32_t code;
  Listener listener;
};
// Both tracking codes lead to one handler, since it rereads the tracking flag from the model
// whichever event came.
constexpr Subscription kSubscriptions[] = {
    {Opcodes::RESPONSE_MUBIAOTASK, &MuBiaoTaskComponent::ShowView},
    {GameEventTypeDefine::TanSuoTrackingTask, &MuBiaoTaskComponent::OnTanSuoTrackingTask},
    {GameEventTypeDefine::TanSuoAutoRetrackingTask, &MuBiaoTaskComponent::OnTanSuoTrackingTask},
};
constexpr Subscription kMainTask = {Opcodes::RESPONSE_MAINTASK, &MuBiaoTaskComponent::OnMainTask};

// Null until the static data and its goal table exist; callers treat that as having no goal to
// show.
const StaticMuBiaoTaskPool* GoalTable() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticMuBiaoTaskPool.get() : nullptr;
}

// The main screen's tab shown now; -1 without a main panel.
int32_t NowPage() {
  // The -1 matches no tab, so without a main panel ShowView does not restart tracking.
  const MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  const auto* panel = scene ? dynamic_cast<const MainPanel*>(scene->mainPanel.Get()) : nullptr;
  return panel ? panel->nowPage : -1;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node MuBiaoTaskComponent::Describe() {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::Describe);
  using namespace Prefab;
  using C = MuBiaoTaskComponent;
  // The name serves twice, as the node's name and as the sprite's name in the atlas, so renaming a
  // button here also changes its picture.
  auto button = [](const char* name, float x, float y, int width, int height) {
    return std::move(Node(name).At(x, y).Add(Sprite(kAtlas, name).Size(width, height)).Add(Button()));
  };
  Node body = Node("objMuBiao");
  // The tween is paused because InitTween and BtnClick decide when it plays and record the
  // direction in `open`.
  body.Bind(&C::objMuBiao)
      .Add(Script<TweenController>(), &C::tc)
      // Folded the body sits off the left edge; unfolded at its place.
      .Add(TweenPosition({-320, 0, 0}, {0, 0, 0}).Duration(0.3f).Paused(), &TweenController::tws);
  std::vector<Node> parts = {
      Node("bg").Add(Sprite(kAtlas, "muBiaoBg").Size(300, 170)),
      Node("txtDesc").At(20, 50).Add(Label().Size(240, 40), &C::txtDesc),
      Node("txtProgress").At(40, 10).Add(Label().Size(120, 30), &C::txtProgress),
      button("btnMuBiaoInfo", 100, 10, 90, 44).Bind(&C::btnMuBiaoInfo),
      button("btnGet", 100, -50, 90, 44).Bind(&C::btnGet),
      button("btnMuBiaoClose", 130, 60, 40, 40).Bind(&C::btnMuBiaoClose),
      Node("objTracking").At(-130, 60).Add(Sprite(kAtlas, "muBiaoTracking").Size(40, 40)).Bind(&C::objTracking),
  };
  // Cells stand 120 apart from x = -90: cell 0 is "DropItem0" at -90, and a second one would stand
  // at 30. The name must be the same in Describe and BindAt for the cell to reach `dropItem`.
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    Node cell = DropItem::Describe(name);
    cell.At(-90.0f + 120.0f * i, -30);
    parts.push_back(std::move(cell));
    body.BindAt(name, &C::dropItem);
  }
  body.Children(std::move(parts));
  return Node("MuBiaoTaskComponent")
      .At(-210, 380)
      .Add(Script<C>([](C& widget) {
        widget.colorActive = {0.42f, 0.9f, 0.35f, 1};
        widget.colorInactive = {0.95f, 0.35f, 0.3f, 1};
      }))
      .Children({
          button("btnMuBiaoOpen", -150, 0, 40, 120).Bind(&C::btnMuBiaoOpen),
          button("objQiDai", 0, 0, 300, 170).Bind(&C::objQiDai),
          std::move(body),
      });
}

void MuBiaoTaskComponent::Start() {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::Start, this);
  // The handler captures a tracked reference instead of `this`, so a tap that arrives after the
  // widget is destroyed finds it empty and does nothing.
  Engine::Ref<MuBiaoTaskComponent> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (MuBiaoTaskComponent* widget = self.Get()) widget->BtnClick(clicked);
  };
  for (Engine::GameObject* button :
       {btnMuBiaoOpen.Get(), btnMuBiaoClose.Get(), btnMuBiaoInfo.Get(), objQiDai.Get(), btnGet.Get()})
    BindClick(button, onClick);
  // Subscribing comes before OnMainTask, which drops the main-task subscription when the unlock
  // task is already finished. The other way round, Listen would add it again after the unlock.
  Listen(true);
  OnMainTask({});
  ShowView({});
  OnTanSuoTrackingTask({});
  ShowObject(objMuBiao, true);
  ShowObject(objQiDai, false);
}

void MuBiaoTaskComponent::OnDestroy() {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::OnDestroy, this);
  Listen(false);
}

// Two flags are needed because the main-task subscription can end earlier than the others. A
// repeated call in the same direction changes nothing, and switching off after the unlock removes
// just the fixed subscriptions. Removal builds a new callback from the same object and method as
// the one added.
void MuBiaoTaskComponent::Listen(bool on) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::Listen, this, on);
  EventCenter& bus = EventCenter::instance();
  if (on && !listening_) {
    for (const Subscription& s : kSubscriptions) bus.AddListener(s.code, CallBackFunctionWithObject::Make(this, s.listener));
    bus.AddListener(kMainTask.code, CallBackFunctionWithObject::Make(this, kMainTask.listener));
    listening_ = mainTaskListening_ = true;
  } else if (!on && listening_) {
    for (const Subscription& s : kSubscriptions)
      bus.RemoveListener(s.code, CallBackFunctionWithObject::Make(this, s.listener));
    listening_ = false;
  }
  if (!on && mainTaskListening_) {
    bus.RemoveListener(kMainTask.code, CallBackFunctionWithObject::Make(this, kMainTask.listener));
    mainTaskListening_ = false;
  }
}

void MuBiaoTaskComponent::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::ShowView, this, obj);
  const StaticMuBiaoTaskPool* table = GoalTable();
  const MuBiaoTaskModel* goals = ModelOf(&ModelSet::muBiaoTaskModel);
  const StaticMuBiaoTaskVo* current = nullptr;
  MuBiaoTaskModel::Task task;
  if (table && goals) {
    // Table order decides; a goal the server never sent is passed over.
    for (const StaticMuBiaoTaskVo& row : table->datapool) {
      MuBiaoTaskModel::Task candidate = goals->GetTaskById(row.id);
      if (candidate && !candidate->hadGetReward) {
        current = &row;
        task = std::move(candidate);
        break;
      }
    }
  }
  // Dropping the row as well as hiding the widget makes BtnClick refuse the guide and claim
  // buttons, instead of acting on a goal that is finished.
  if (!current) {
    staticMuBiaoTaskVo.reset();
    gameObject()->SetActive(false);
    return;
  }
  // The row is stored before the restart below, because BtnClick reads it from this member and not
  // from `current`.
  staticMuBiaoTaskVo = table->Hold(current);
  // The restart goes through BtnClick as if the guide button had been tapped, so it makes the same
  // choice between guide and jump and is dropped while the home city's camera flies. With param2 =
  // 5, a goal at 4 restarts and one at 5 does not.
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  // Tracking goes on after each goal update, but only while the exploration tab is shown.
  if (tanSuo && tanSuo->mubiaoTracking && task->num < current->param2 && NowPage() == kTanSuoTab)
    BtnClick(btnMuBiaoInfo.Get());
  ShowGoal(task->num, *staticMuBiaoTaskVo);
}

// Takes progress and row from its caller and reads no model. With param2 = 5, num = 3 gives "3/5"
// in colorInactive without the claim button; num = 5 gives "5/5" in colorActive with it.
void MuBiaoTaskComponent::ShowGoal(int32_t num, const StaticMuBiaoTaskVo& row) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::ShowGoal, this, num, row);
  SetText(txtDesc, row.desc);
  SetText(txtProgress, std::to_string(num) + "/" + std::to_string(row.param2));
  if (row.reward.empty())
    Engine::Debug::LogError("MuBiaoTaskComponent: goal " + std::to_string(row.id) +
                            " of Config/MuBiaoTask has no reward; the reward cells are hidden");
  // Each cell gets the first reward entry, so raising kRewardCells alone would repeat it. An empty
  // list must be caught before front(), which is undefined there; the cell gets null instead.
  for (const Engine::Ref<DropItem>& cell : dropItem)
    if (DropItem* item = cell.Get()) item->Create(row.reward.empty() ? nullptr : &row.reward.front());
  // Progress beyond the target still counts as reached, so 7 of 5 can be claimed.
  const bool reached = num >= row.param2;
  ShowObject(btnGet, reached);
  if (Ui::Label* progress = txtProgress.Get()) progress->color = reached ? colorActive : colorInactive;
  gameObject()->SetActive(true);
}

// While the unlock task is unfinished the subscription stays, so the next main-task message checks
// again.
void MuBiaoTaskComponent::OnMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::OnMainTask, this, obj);
  if (!PlayerProgressSeam::Get().IsTaskFinished(kUnlockTask)) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The unlock is final: the main task is not heard again.
  if (mainTaskListening_) {
    EventCenter::instance().RemoveListener(kMainTask.code, CallBackFunctionWithObject::Make(this, kMainTask.listener));
    mainTaskListening_ = false;
  }
  InitTween();
}

// Sets the starting fold state. activeSelf looks at the body's own switch and not at its parents,
// so a hidden widget does not by itself count as folded. `open` has to agree with the direction
// last played, since BtnClick uses it to ignore repeated taps.
void MuBiaoTaskComponent::InitTween() {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::InitTween, this);
  const Engine::GameObject* body = objMuBiao.Get();
  if (!body || !body->activeSelf()) {
    open = false;
    return;
  }
  open = true;
  if (TweenController* tween = tc.Get()) tween->PlayForward();
}

void MuBiaoTaskComponent::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::OnTanSuoTrackingTask, this, obj);
  const TanSuoModel* tanSuo = ModelOf(&ModelSet::tanSuoModel);
  // Without an exploration model the marker is hidden, the same as with tracking off.
  ShowObject(objTracking, tanSuo && tanSuo->mubiaoTracking);
}

// Finds the control by comparing object pointers. A null `btn` has to be turned away first,
// because it would compare equal to any button reference that is empty. ShowView also calls this
// with the guide button, so the checks here apply to automatic restarts too.
void MuBiaoTaskComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::BtnClick, this, btn);
  // The home city's camera is flying: the widget takes no taps.
  if (HomeCityScene::playing || !btn) return;
  TweenController* tween = tc.Get();
  if (btn == btnMuBiaoOpen.Get()) {
    if (open) return;
    if (tween) tween->PlayForward();
    open = true;
  } else if (btn == btnMuBiaoClose.Get() || btn == objQiDai.Get()) {
    if (!open) return;
    if (tween) tween->PlayReverse();
    open = false;
  } else if (btn == btnMuBiaoInfo.Get() || btn == btnGet.Get()) {
    const StaticMuBiaoTaskVo* row = staticMuBiaoTaskVo.get();
    if (!row) {
      Engine::Debug::LogWarning("MuBiaoTaskComponent: a tap on " + btn->name() + " with no goal shown; ignored");
      return;
    }
    if (btn == btnGet.Get()) {
      // The widget moves on when the server's next 1218 arrives.
      MuBiaoTaskPacket packet;
      packet.id = row->id;
      if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
      return;
    }
    const MuBiaoTaskModel* goals = ModelOf(&ModelSet::muBiaoTaskModel);
    // A row with repeatTime of 0 or less opens the guide every time. For other rows the jump needs
    // the model to hold the goal and ShowGuide to say no; a missing model or goal falls back to
    // the guide.
    const bool jump = row->repeatTime > 0 && goals && goals->GetTaskById(row->id) && !goals->ShowGuide(row->id);
    if (jump)
      JumpTool::Jump(row->activeType, 0);
    else
      OpenGuide(row->id);
  }
}

void MuBiaoTaskComponent::OpenGuide(int32_t id) {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::OpenGuide, this, id);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("MuBiaoTaskComponent: no panel manager; the guide of goal " + std::to_string(id) +
                            " is not shown");
    return;
  }
  // The panel arrives later, so the callback captures the goal's id and not the widget, which may
  // be gone by then.
  ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [id](Engine::GameObject* go) {
    if (!go) return;
    if (MuBiaoGuidePanel* guide = go->GetComponent<MuBiaoGuidePanel>())
      guide->Create(id);
    else
      Engine::Debug::LogError("MuBiaoTaskComponent: screen 4005 holds no goal guide; goal " + std::to_string(id) +
                              " is not guided");
  });
}

// Shows the goal even if its reward was already taken, and does not restart tracking. The row
// becomes the stored one, so taps act on it until ShowView chooses again.
void MuBiaoTaskComponent::TestTask() {
  VEYRUN_HOTFIX(&MuBiaoTaskComponent::TestTask, this);
  const MuBiaoTaskModel* goals = ModelOf(&ModelSet::muBiaoTaskModel);
  const StaticMuBiaoTaskPool* table = GoalTable();
  MuBiaoTaskModel::Task task = goals ? goals->GetTaskById(testGuideId) : nullptr;
  // A row found here implies that both the task and the table exist, which is why they are used
  // below without another check.
  const StaticMuBiaoTaskVo* row = task && table ? table->GetStaticDataVo(testGuideId) : nullptr;
  if (!row) {
    gameObject()->SetActive(false);
    return;
  }
  staticMuBiaoTaskVo = table->Hold(row);
  ShowGoal(task->num, *staticMuBiaoTaskVo);
}

}  // namespace Veyrun
