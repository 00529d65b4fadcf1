/*
 * Drives an NPC's card: it plays the task's dialog on two speech boxes and a 3D scene, then shows
 * the task, finishes it or opens the enemy card. Create stores the rows and ShowView picks the
 * script; PlayTalk steps through nowTalk, being called back by each line, and ends in ShowTask.
 * The card's buttons send the finish request and hold the panel until ShowFinishedTalk sees the
 * task finished and queues the follow-up screens. A closing talk then reuses PlayTalk with
 * finishedTalk set, and CheckDestroy closes the panel or loads a next task.
 */
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeindex>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/ui/dialog/TanSuoDialogSettings.h"
#include "exploration/ui/dialog/TanSuoTaskStartPanel.h"
#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"
#include "exploration/world/TanSuoDialogScene.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelCloseActionQueue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/ConfigVo.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/services/IHeroGetScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/prompts/CreateRolePanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = TanSuoNPCEventPanel;

constexpr int32_t kOwnLayer = -99999;
constexpr int32_t kCardTask = 1;
constexpr int32_t kStoryTalk = 1;
constexpr int32_t kFinishByTalk = 1;
constexpr int32_t kFinishAllStarts = 6;
constexpr int32_t kChainFinishType = 0;
constexpr int32_t kStateStart = 0;
constexpr int32_t kStateHandIn = 2;
constexpr int32_t kHiddenRewardSubType = 4;
// Index into btnCloseBgs, in the order Describe binds them: 0 is the full-screen background, 1 the
// small corner button. ShowView shows or hides only the latter.
constexpr int32_t kTaskCloseButton = 1;
constexpr const char* kNoDescCondition = "当前进度";
constexpr const char* kLevelShort = " (未达成)";
constexpr const char* kLevelReached = " (已达成)";

// ConditionCurrent and ConditionLine both switch on these values. A type missing from the second
// shows no line, and one missing from the first counts as 0.
enum ConditionType : int32_t { kItem = 1, kTaskProgress = 2, kRoleLevel = 3, kTowerFloor = 4, kChuanSong = 5 };

ModelSet* Models() { return ModelSet::Current(); }
TanSuoModel* Model() {
  ModelSet* models = Models();
  return models ? models->tanSuoModel.get() : nullptr;
}
const RoleVo* Role() {
  ModelSet* models = Models();
  return models ? models->roleVo.get() : nullptr;
}
// Without a role the level is 0, so a condition asking for level 1 or more reads as not reached.
int32_t RoleLevel() {
  const RoleVo* role = Role();
  return role ? role->level : 0;
}
// The role keeps its id as its name until the player names it.
bool RoleUnnamed() {
  const RoleVo* role = Role();
  return role && role->roleId == role->roleName;
}
bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
bool TaskFinished(int32_t id) {
  const TanSuoModel* model = Model();
  return model && Contains(model->finishedTaskIds, id);
}

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
template <class C>
void ShowComponent(const Engine::Ref<C>& component, bool shown) {
  if (C* c = component.Get()) c->gameObject()->SetActive(shown);
}
template <class C>
bool ComponentShown(const Engine::Ref<C>& component) {
  const C* c = component.Get();
  return c && c->gameObject()->activeSelf();
}

// The current count of one condition line; `index` is its place in the row.
int64_t ConditionCurrent(const StaticTanSuoTaskCondition& condition, size_t index, const TanSuoTaskVo* task) {
  ModelSet* models = Models();
  switch (condition.type) {
    // A task carries two counters: the condition at place 0 reads progress, one at a later place
    // reads progress2. Without a held task the count is 0.
    case kTaskProgress: return task ? (index == 0 ? task->progress : task->progress2) : 0;
    case kItem: {
      const PackageModel* bag = models ? models->packageModel.get() : nullptr;
      const PackageModel::Item item = bag ? bag->GetItemByTemplateId(condition.id) : nullptr;
      return item ? item->num : 0;
    }
    // One less than nowLevel, so a nowLevel of 12 counts as 11.
    case kTowerFloor: return models && models->wujinModel ? models->wujinModel->nowLevel - 1 : 0;
    case kChuanSong: {
      const TanSuoModel* model = Model();
      // A yes-or-no condition told as a count: 1 when the current map lists the id in
      // openChuanSongId, otherwise 0.
      return model && model->nowMap && Contains(model->nowMap->openChuanSongId, condition.id) ? 1 : 0;
    }
    default: return 0;
  }
}

// The line of a condition, or nothing for a type the card does not show.
std::optional<std::string> ConditionLine(const StaticTanSuoTaskCondition& condition, size_t index,
                                         const TanSuoTaskVo* task) {
  const std::string name = condition.desc.empty() ? std::string(kNoDescCondition) : condition.desc;
  switch (condition.type) {
    // A level is a threshold, not a count: with num 10, level 9 reads as not reached and level 10
    // as reached.
    case kRoleLevel: return name + (RoleLevel() < condition.num ? kLevelShort : kLevelReached);
    case kItem:
    case kTaskProgress:
    case kTowerFloor:
    case kChuanSong:
      // With 3 of 5 items held the line ends in " (3/5)". The count is not capped, so 7 held reads
      // "(7/5)".
      return name + " (" + std::to_string(ConditionCurrent(condition, index, task)) + "/" +
             std::to_string(condition.num) + ")";
    default: return std::nullopt;
  }
}

// A reward the card shows: not a bag item whose row is of the hidden sub-type.
bool RewardShown(const DropVo& drop) {
  // Only common items are looked up in the item table, so other kinds of drop are shown. An item
  // without a row is shown as well, since its sub-type cannot be read.
  if (drop.itemType != ResourceType::DROP_COMMONITEM) return true;
  const StaticDataPool* tables = StaticTables();
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  const StaticItemVo* item = items ? items->GetStaticDataVo(drop.itemId) : nullptr;
  return !item || item->subType != kHiddenRewardSubType;
}

// The panel is dereferenced for typeid, which yields its run-time class and not BasePanel. No
// object or no panel on it gives an empty result, which QueueOpen takes as a screen that did not
// open.
PanelCloseActionQueue::ScreenClass ClassOf(Engine::GameObject* go) {
  const BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
  if (!panel) return std::nullopt;
  return std::type_index(typeid(*panel));
}

}  // namespace

// The start and finish buttons share one place, so ShowView shows one of them at a time. The left
// and right anchors carry no graphics; OnChangeLeftHand copies their positions to the three dialog
// buttons.
Prefab::Node TanSuoNPCEventPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Describe);
  using namespace Prefab;
  auto button = [](const char* name, float x, float y, int width, int height) {
    return std::move(Node(name).At(x, y).Add(Widget().Size(width, height)).Add(Button()));
  };
  auto anchor = [](const char* name, float x, float y, Engine::Ref<Engine::Transform> P::*field) {
    return std::move(Node(name).At(x, y).Bind(field));
  };
  auto toggle = [&](const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*btn,
                    Engine::Ref<Engine::GameObject> P::*on, Engine::Ref<Engine::GameObject> P::*off) {
    return std::move(button(name, x, y, 80, 40)
                         .Bind(btn)
                         .Children({
                             Node("objActive").Add(Label().Size(80, 40)).Bind(on),
                             Node("objInactive").Add(Label().Size(80, 40)).Bind(off),
                         }));
  };
  // The speech boxes stand on the card's sides, where they appear without a slide.
  auto box = [](const char* name, float x, bool left) {
    return std::move(TanSuoNPCDialogComponent::Describe(name, left, {x, -260, 0}, {x, -260, 0}).Inactive());
  };

  std::vector<Node> conditions;
  // Each pass binds a widget field of its own, while the labels all go to the one txtCondition
  // list. LayoutCard pairs label i with widget i, so the order here must hold.
  for (int32_t i = 0; i < kConditionLabels; ++i) {
    static constexpr Engine::Ref<Ui::Widget> P::*kParts[] = {&P::widgetCondition1, &P::widgetCondition2,
                                                             &P::widgetCondition3};
    const std::string name = "widgetCondition" + std::to_string(i + 1);
    conditions.push_back(std::move(Node(name)
                                       .Add(Widget().Size(420, 36), kParts[i])
                                       .Children({
                                           Node("txtCondition").Add(Label().Size(400, 30), &P::txtCondition),
                                       })));
  }
  Node rewards("widgetItem");
  rewards.Add(Widget().Size(420, 120), &P::widgetItem);
  std::vector<Node> slots;
  for (int32_t i = 0; i < kRewardSlots; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    Node cell = DropItem::Describe(name);
    // Slots stand 100 apart from -150: slot 0 at -150, slot 1 at -50, slot 2 at 50.
    cell.At(-150.0f + 100.0f * static_cast<float>(i), 0);
    slots.push_back(std::move(cell));
    rewards.BindAt(name, &P::dropItems);
  }
  rewards.Children(std::move(slots));

  std::vector<Node> fitted = {
      Node("widgetDesc")
          .Add(Widget().Size(420, 90), &P::widgetDesc)
          .Children({
              Node("txtDesc").Add(Label().Size(400, 80), &P::txtDesc),
          }),
  };
  // Description, conditions, rewards: the same order in which LayoutCard stacks them.
  for (Node& condition : conditions) fitted.push_back(std::move(condition));
  fitted.push_back(std::move(rewards));

  return Node("TanSuoNPCEventPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& screen) {
        screen.panelIdString = "TanSuoNPCEventPanel";
        screen.useDestroyTween = false;
      }))
      .BindAt("dialogComponentLeft", &P::dialogComponentLeft)
      .BindAt("dialogComponentRight", &P::dialogComponentRight)
      .Children({
          Node("BtnClose0").At(0, 0).Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          button("BtnClose1", 300, 300, 60, 60).Bind(&BasePanel::btnCloseBgs),
          anchor("skipLeft", -560, 300, &P::skipLeft),
          anchor("skipRight", 560, 300, &P::skipRight),
          anchor("autoLeft", -560, 240, &P::autoLeft),
          anchor("autoRight", 560, 240, &P::autoRight),
          anchor("speedLeft", -560, 180, &P::speedLeft),
          anchor("speedRight", 560, 180, &P::speedRight),
          toggle("btnAuto", 560, 240, &P::btnAuto, &P::objAutoActive, &P::objAutoInactive),
          toggle("btnSpeed", 560, 180, &P::btnSpeed, &P::objSpeedActive, &P::objSpeedInactive),
          button("btnSkip", 560, 300, 80, 40).Bind(&P::btnSkip),
          box("dialogComponentLeft", -200, true),
          box("dialogComponentRight", 200, false),
          Node("groupTask")
              .At(260, 40)
              .Bind(&P::groupTask)
              .Children({
                  Node("txtTarget").At(0, 200).Add(Label().Size(400, 40), &P::txtTarget),
                  Node("fitWidget").At(0, 160).Add(Widget().Size(420, 400), &P::fitWidget).Children(std::move(fitted)),
                  button("btnStartTask", 0, -220, 160, 60).Bind(&P::btnStartTask),
                  button("btnFinishTask", 0, -220, 160, 60).Bind(&P::btnFinishTask),
              }),
      });
}

void TanSuoNPCEventPanel::Awake() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Awake, this);
  BasePanel::Awake();
  ShowObject(groupTask, false);
  // The saved speed and auto-play settings reach the toggles and the boxes here, ahead of this
  // panel's Start.
  CheckSpeed();
  CheckAuto();
}

void TanSuoNPCEventPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  // One handler serves all five buttons, and BtnClick tells them apart by object. It holds a Ref
  // and looks the panel up again at each click.
  auto onClick = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (Engine::GameObject* btn :
       {btnFinishTask.Get(), btnStartTask.Get(), btnSkip.Get(), btnAuto.Get(), btnSpeed.Get()})
    BindClick(btn, onClick);
  Listen(true);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // The level before the task is finished; ShowFinishedTalk compares against it to decide whether
  // the level-up screen is due.
  lastLevel = RoleLevel();
  // The world models are hidden only after a delay, and the event is filed under this object so
  // that OnDestroy can drop it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::DelayHideTanSuoModel), kHideWorldDelay, {}, gameObject());
  OnChangeLeftHand();
}

void TanSuoNPCEventPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::TanSuoDialogScene);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoNPCEventPanel::RemovePanel() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  EventCenter::instance().CallEvent(GameEventTypeDefine::HideTanSuoModels, Payload(true));
  if (TanSuoDialogScene* scene = tanSuoDialogScene.Get()) scene->CloseScene();
  // A panel closed within the delay would otherwise send HideTanSuoModels with false after the
  // true sent above, undoing it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::DelayHideTanSuoModel));
}

void TanSuoNPCEventPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Listen, this, on);
  // Repeated calls with the same value do nothing, so listeners are neither doubled nor removed
  // twice. Removal builds the callbacks anew and so depends on the same object and methods being
  // named.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const CallBackFunctionWithObject finished = CallBackFunctionWithObject::Make(this, &P::ShowFinishedTalk);
  const CallBackFunctionWithObject dropped = CallBackFunctionWithObject::Make(this, &P::OnNetDrop);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_MAINTASK, finished);
    events.AddListener(GameEventTypeDefine::NetConnectError, dropped);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_MAINTASK, finished);
    events.RemoveListener(GameEventTypeDefine::NetConnectError, dropped);
  }
}

// Opens the card, and is called again by CheckDestroy to show the next task in the same panel.
// Both rows are required, while a null task is allowed and means the player does not hold it;
// ShowView and BtnClick branch on that.
void TanSuoNPCEventPanel::Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo_,
                                 std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo_,
                                 std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Create, this, staticTanSuoNPCVo_, tanSuoTaskVo_, staticTanSuoTaskVo_);
  if (!staticTanSuoNPCVo_ || !staticTanSuoTaskVo_) {
    Debug::LogError(std::string("TanSuoNPCEventPanel: opened without ") +
                    (staticTanSuoNPCVo_ ? "a task row" : "an NPC row") + "; the panel closes");
    ClosePanel(this);
    return;
  }
  staticTanSuoNPCVo = std::move(staticTanSuoNPCVo_);
  tanSuoTaskVo = std::move(tanSuoTaskVo_);
  staticTanSuoTaskVo = std::move(staticTanSuoTaskVo_);
  // A reused panel has already run the follow-ups of the task before; the new task needs its own.
  followUpsRun_ = false;
  ShowView();
}

void TanSuoNPCEventPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::ShowView, this);
  const StaticTanSuoNPCVo& npc = *staticTanSuoNPCVo;
  const StaticTanSuoTaskVo& row = *staticTanSuoTaskVo;
  for (const auto* object : {&btnAuto, &btnSpeed, &btnSkip}) ShowObject(*object, true);
  // After a closing talk these still hold that talk's end state. Left so, PlayTalk would start
  // past the first line and end in CheckDestroy, not in ShowTask.
  nowTalkIndex = 0;
  finishedTalk = false;
  ShowObject(groupTask, false);
  for (const Engine::Ref<Ui::Label>& label : txtCondition) ShowComponent(label, false);
  strTarget = row.desc.size() > 0 ? row.desc[0] : std::string();
  strDesc = row.desc.size() > 1 ? row.desc[1] : std::string();
  if (row.taskState == kStateHandIn) {
    ShowObject(btnStartTask, false);
    ShowObject(btnFinishTask, true);
  } else if (row.taskState == kStateStart) {
    ShowObject(btnStartTask, true);
    ShowObject(btnFinishTask, false);
  }
  ShowComponent(dialogComponentLeft, false);
  ShowComponent(dialogComponentRight, false);
  if (btnCloseBgs.size() > kTaskCloseButton) ShowObject(btnCloseBgs[kTaskCloseButton], false);
  std::string script;
  bool conditions = true;
  // Three cases: a chain offered by the NPC but not held plays its talk and shows no conditions; a
  // held, finished task plays its talk; a held, unfinished task leaves the script empty, so the
  // card opens directly, with the corner close button and no finish button.
  if (!npc.taskId.empty() && !tanSuoTaskVo) {
    script = row.talks;
    const TanSuoModel* model = Model();
    const int32_t first = npc.taskId.front();
    const bool held = model && std::any_of(model->tasks.begin(), model->tasks.end(),
                                           [first](const auto& task) { return task && task->id == first; });
    // The chain's first task is already held or done, so neither button may start the chain a
    // second time.
    if (held || TaskFinished(first)) {
      ShowObject(btnStartTask, false);
      ShowObject(btnFinishTask, false);
    }
    conditions = false;
  } else if (tanSuoTaskVo && tanSuoTaskVo->finish) {
    script = row.talks;
  } else if (tanSuoTaskVo) {
    if (btnCloseBgs.size() > kTaskCloseButton) ShowObject(btnCloseBgs[kTaskCloseButton], true);
    ShowObject(btnFinishTask, false);
    // While the hand-in is not yet possible, the row's extra text takes the place of the
    // description.
    if (row.taskState == kStateHandIn) strDesc = row.extra;
  }
  if (conditions) ShowConditions();
  const StaticDataPool* tables = StaticTables();
  const StaticTanSuoArtResourcePool* art = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  staticTanSuoArtResourceVo = art ? art->GetStaticDataVo(npc.resourceId) : nullptr;
  if (!staticTanSuoArtResourceVo)
    Debug::LogError("TanSuoNPCEventPanel: NPC " + std::to_string(npc.id) + " names art resource " +
                    std::to_string(npc.resourceId) + ", which has no row; the card shows no speaker");
  // Nothing to play in the speech boxes: the card comes up directly.
  if (row.talksType == kStoryTalk || script.empty()) {
    ShowTask(0);
    return;
  }
  nowTalk = TanSuoDialogScript::Parse(script);
  PlayTalk();
}

void TanSuoNPCEventPanel::ShowConditions() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::ShowConditions, this);
  const std::vector<StaticTanSuoTaskCondition>& conditions = staticTanSuoTaskVo->condition;
  // Stops at the shorter list, so with three labels a fourth condition is not shown. A condition
  // without a line leaves its label hidden, as ShowView set it, and the next one keeps its own
  // place.
  for (size_t i = 0; i < conditions.size() && i < txtCondition.size(); ++i) {
    const std::optional<std::string> line = ConditionLine(conditions[i], i, tanSuoTaskVo.get());
    if (!line) continue;
    SetText(txtCondition[i], *line);
    ShowComponent(txtCondition[i], true);
  }
}

void TanSuoNPCEventPanel::PlayTalk() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::PlayTalk, this);
  if (!staticTanSuoTaskVo) return;
  // The dialog pauses at this line until the role has a name. nowTalkIndex is not moved, so when
  // the naming panel calls PlayTalk again RoleUnnamed is false and this same line plays.
  if (staticTanSuoTaskVo->id == kRoleNamingTask && nowTalkIndex == kRoleNamingLine && RoleUnnamed()) {
    Engine::Ref<P> self(this);
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(
          PANEL_ID::CreateRolePanel,
          [self](Engine::GameObject* go) {
            CreateRolePanel* naming = go ? go->GetComponent<CreateRolePanel>() : nullptr;
            if (!naming) return;
            naming->Create([self] {
              if (P* panel = self.Get()) panel->PlayTalk();
            });
          },
          false, kOwnLayer);
    return;
  }
  // The end of the script. The first talk leads to the card, the closing talk to CheckDestroy.
  // ShowTask gets the line count as its index: after 5 lines the last was 4, so a left box that
  // spoke it gets 5 and does not slide in again.
  if (nowTalkIndex >= static_cast<int32_t>(nowTalk.size())) {
    if (finishedTalk)
      CheckDestroy();
    else
      ShowTask(static_cast<int32_t>(nowTalk.size()));
    return;
  }
  const TanSuoDialogLine& line = nowTalk[static_cast<size_t>(nowTalkIndex)];
  TanSuoNPCDialogComponent* shown = (line.left ? dialogComponentLeft : dialogComponentRight).Get();
  ShowComponent(line.left ? dialogComponentRight : dialogComponentLeft, false);
  if (shown) {
    shown->gameObject()->SetActive(true);
    Engine::Ref<P> self(this);
    shown->Create(
        line.art, line.text,
        [self] {
          if (P* panel = self.Get()) panel->PlayTalk();
        },
        nowTalkIndex, true);
  }
  Show3DScene(line.left, line.art);
  // Moved on only once the box and the scene have taken this line; the box's callback enters
  // PlayTalk later and finds the next index.
  ++nowTalkIndex;
}

void TanSuoNPCEventPanel::Show3DScene(bool left, const StaticTanSuoArtResourceVo* art) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::Show3DScene, this, left, art);
  TanSuoDialogScene* scene = tanSuoDialogScene.Get();
  if (!scene) {
    // The latest speaker is shown once the scene arrives.
    pendingLeft_ = left;
    pendingArt_ = art;
    // One request is enough: lines shown while the scene loads only replace the pending speaker.
    if (sceneRequested_) return;
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    if (!scenes) {
      Debug::LogError("TanSuoNPCEventPanel: no 3D scene manager; the dialog shows no speakers");
      return;
    }
    // Not cleared when the scene fails to open, so later lines neither ask for it nor log the
    // failure again.
    sceneRequested_ = true;
    Engine::Ref<P> self(this);
    scenes->CreateAsync(Scenes::TanSuoDialogScene, [self](Engine::GameObject* go) {
      P* panel = self.Get();
      if (!panel) return;
      TanSuoDialogScene* arrived = go ? go->GetComponent<TanSuoDialogScene>() : nullptr;
      if (!arrived) {
        Debug::LogError("TanSuoNPCEventPanel: the dialog scene did not open; the dialog shows no speakers");
        return;
      }
      panel->tanSuoDialogScene = arrived;
      // The scene is set now, so this second pass goes on to the cells. It uses the pending fields
      // because the dialog may have moved on since the request.
      panel->Show3DScene(panel->pendingLeft_, panel->pendingArt_);
    });
    return;
  }
  TanSuoDialogCell* shown = (left ? scene->cellLeft : scene->cellRight).Get();
  TanSuoDialogCell* hidden = (left ? scene->cellRight : scene->cellLeft).Get();
  if (shown) shown->Create(art);
  if (hidden) hidden->gameObject()->SetActive(false);
}

// Decides what follows the talk: finishing the task unseen, the task card, or the enemy card for
// other row types. Reached at the script's end, from the skip button, or at once when there is no
// script.
void TanSuoNPCEventPanel::ShowTask(int32_t index) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::ShowTask, this, index);
  if (!staticTanSuoTaskVo || !staticTanSuoNPCVo) return;
  const StaticTanSuoTaskVo& row = *staticTanSuoTaskVo;
  UIManager* ui = UIManager::Instance();
  // Skipping can jump over the naming line in PlayTalk, so an unnamed role is asked here as well.
  // No callback is given, because the card does not wait for the name.
  if (row.id == kRoleNamingTask && RoleUnnamed() && ui)
    ui->CreateAsync(PANEL_ID::CreateRolePanel, nullptr, false, kOwnLayer);
  // Hearing the talk is all this task asks, so it is finished here without a card or a button.
  if (row.finishType == kFinishByTalk) {
    if (TanSuoModel* model = Model()) model->FinishTask(row.id);
    // Read before the panel is destroyed; the check after it decides whether the object is
    // destroyed directly too.
    const bool played = !nowTalk.empty();
    if (ui) ui->Destroy(intPanelId);
    if (!played) Engine::Object::Destroy(gameObject());
    return;
  }
  for (const auto* object : {&btnAuto, &btnSpeed, &btnSkip}) ShowObject(*object, false);
  ShowComponent(dialogComponentLeft, true);
  ShowComponent(dialogComponentRight, false);
  // An advance still pending from the last line would call PlayTalk again underneath the open
  // card.
  for (const auto* box : {&dialogComponentLeft, &dialogComponentRight})
    if (TanSuoNPCDialogComponent* b = box->Get()) b->StopAuto();
  if (row.type == kCardTask) {
    // An empty line with no typing and no callback: the box only names the speaker, and nothing
    // advances from it.
    if (TanSuoNPCDialogComponent* left = dialogComponentLeft.Get())
      left->Create(staticTanSuoArtResourceVo, "", nullptr, index, false);
    Show3DScene(true, staticTanSuoArtResourceVo);
    ShowObject(groupTask, true);
    ShowRewards();
    SetText(txtDesc, strDesc);
    SetText(txtTarget, strTarget);
    LayoutCard();
    return;
  }
  // The remaining row types are fights. This panel goes first, then the enemy card opens with the
  // NPC named by the task row, which need not be the one this card was opened for.
  if (ui) ui->Destroy(intPanelId);
  const StaticDataPool* tables = StaticTables();
  const StaticTanSuoNPCPool* npcs = tables ? tables->staticTanSuoNPCPool.get() : nullptr;
  std::shared_ptr<const StaticTanSuoNPCVo> fighter = npcs ? npcs->Hold(npcs->GetStaticDataVo(row.npcId)) : nullptr;
  if (!fighter) {
    Debug::LogError("TanSuoNPCEventPanel: fight task " + std::to_string(row.id) + " names NPC " +
                    std::to_string(row.npcId) + ", which has no row; no enemy card opens");
    return;
  }
  // The callback needs its own share of the row, since this panel may be gone by the time the
  // enemy card has loaded.
  std::shared_ptr<const StaticTanSuoTaskVo> task = staticTanSuoTaskVo;
  if (ui)
    ui->CreateAsync(
        PANEL_ID::TanSuoEnemyEventPanel,
        [task, fighter](Engine::GameObject* go) {
          if (auto* enemy = go ? go->GetComponent<TanSuoEnemyEventPanel>() : nullptr) enemy->Create(task, fighter);
        },
        false, kOwnLayer);
}

void TanSuoNPCEventPanel::ShowRewards() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::ShowRewards, this);
  std::vector<DropVo> shown;
  // Filtered before the slots are filled, so a hidden reward leaves no gap: of three drops with
  // the second hidden, the first and third are handed over as a list of two.
  for (const DropVo& drop : staticTanSuoTaskVo->drops)
    if (RewardShown(drop)) shown.push_back(drop);
  std::vector<IDropItem*> slots;
  for (const Engine::Ref<DropItem>& slot : dropItems)
    if (DropItem* item = slot.Get()) slots.push_back(item);
  DropVo::InitDropItemList(shown, slots);
}

void TanSuoNPCEventPanel::LayoutCard() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::LayoutCard, this);
  UITool::Widgets stacked;
  if (Ui::Widget* desc = widgetDesc.Get()) stacked.push_back(desc);
  const Engine::Ref<Ui::Widget>* parts[] = {&widgetCondition1, &widgetCondition2, &widgetCondition3};
  // A condition without text is left out of the stack and switched off, so the parts below close
  // up. With conditions 1 and 3 shown, the stack is description, condition 1, condition 3,
  // rewards.
  for (size_t i = 0; i < std::size(parts); ++i) {
    Ui::Widget* part = parts[i]->Get();
    if (part && i < txtCondition.size() && ComponentShown(txtCondition[i])) stacked.push_back(part);
    // The label's own flag is read, not that of the widget around it, so switching the widget off
    // does not change the answer when the card is laid out again.
    if (part) part->gameObject()->SetActive(i < txtCondition.size() && ComponentShown(txtCondition[i]));
  }
  if (Ui::Widget* items = widgetItem.Get()) stacked.push_back(items);
  if (Ui::Widget* fit = fitWidget.Get()) UITool::SetWidgetTop(fit, stacked, 0);
}

void TanSuoNPCEventPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnFinishTask.Get() || btn == btnStartTask.Get()) {
    TanSuoModel* model = Model();
    if (!model || !staticTanSuoTaskVo || !staticTanSuoNPCVo) return;
    const StaticTanSuoNPCVo& npc = *staticTanSuoNPCVo;
    // The chain is only offered so far, so it has to be started first. With the finish type for
    // this, each task of the chain is then finished straight away; otherwise starting is all the
    // button does.
    if (!npc.taskId.empty() && !tanSuoTaskVo) {
      model->StartNPCTask(npc);
      if (staticTanSuoTaskVo->finishType == kFinishAllStarts)
        for (int32_t id : npc.taskId) {
          WaitForFinish();
          model->FinishTask(id);
        }
    } else {
      // The wait is set up before the request, so that the reply finds it in place and can end it.
      WaitForFinish();
      model->FinishTask(staticTanSuoTaskVo->id);
    }
  } else if (btn == btnSkip.Get()) {
    // During the closing talk there is no card left to show, so skipping closes the panel and does
    // not look for a next task. Before that it jumps to the card.
    if (finishedTalk || !staticTanSuoTaskVo) {
      ClosePanel(this);
    } else {
      ShowTask(0);
    }
  } else if (btn == btnAuto.Get()) {
    SetAuto();
  } else if (btn == btnSpeed.Get()) {
    SetSpeed();
  }
}

// Keeps the player from closing the card until the task is reported finished, the connection drops
// or the time runs out; each of these goes through OnFinishWaitEnd.
void TanSuoNPCEventPanel::WaitForFinish() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::WaitForFinish, this);
  closeable = false;
  GameMain* main = GameMain::instance.Get();
  // Offline the reply cannot come before a reconnection: the player is not held.
  if (!main || !main->GetNetConnecting()) {
    closeable = true;
    return;
  }
  waitingFinish_ = true;
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  const TimeLineCall end = TimeLineCall::Make(this, &P::OnFinishWaitEnd);
  // Finishing several tasks in a row comes here once for each. Removing the earlier timer lets the
  // full wait count from the last request and leaves a single event pending.
  timeLine->RemoveTimeEvent(end);
  const int64_t seconds = Settings::Current().GetInt(kWaitSetting, kDefaultWaitSeconds);
  timeLine->AddTimeEvent(end, static_cast<float>(seconds), {}, gameObject());
}

void TanSuoNPCEventPanel::OnNetDrop(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::OnNetDrop, this, obj);
  // waitingFinish_ is set only on a path where BtnClick has checked the task row, and Create never
  // stores a null one, so the row can be read below.
  if (!waitingFinish_) return;
  Debug::Log("TanSuoNPCEventPanel: the connection dropped while task " + std::to_string(staticTanSuoTaskVo->id) +
             " waits for its finish; the card can be closed, the request stays queued");
  OnFinishWaitEnd({});
}

void TanSuoNPCEventPanel::OnFinishWaitEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::OnFinishWaitEnd, this, obj);
  // Reply, drop and timeout can all arrive for one wait; the first ends it and the others do
  // nothing.
  if (!waitingFinish_) return;
  waitingFinish_ = false;
  closeable = true;
  // When the reply or a drop came first the timer is still running, and it could cut short a later
  // wait.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnFinishWaitEnd));
}

void TanSuoNPCEventPanel::ShowFinishedTalk(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::ShowFinishedTalk, this, obj);
  // Each main-task reply arrives here, also those about other tasks, so the finished list is
  // checked for this one.
  if (!staticTanSuoTaskVo || followUpsRun_ || !TaskFinished(staticTanSuoTaskVo->id)) return;
  // Once per task shown: a later reply that still lists it must not replay the banner.
  followUpsRun_ = true;
  OnFinishWaitEnd({});
  // Needed besides the call above, which returns early when no wait was running.
  closeable = true;
  // The queued steps run later, when CheckDestroy may already have loaded another task into the
  // field; they must keep to the row that was finished.
  const std::shared_ptr<const StaticTanSuoTaskVo> row = staticTanSuoTaskVo;
  auto* queue = gameObject()->AddComponent<PanelCloseActionQueue>();
  Engine::Ref<P> self(this);
  // Gives each optional screen its place in the queue. With a level-up and a hero they are 0 and
  // 1; with a hero alone, the hero is 0. A step moves the queue on only while typeIndex equals its
  // place, so the numbers must follow the order of the Add calls.
  int32_t step = 0;
  if (RoleLevel() > lastLevel) {
    const int32_t at = step++;
    // Added without a class, because the screen does not exist yet; QueueOpen fills it in once the
    // screen is open.
    queue->Add(std::nullopt, [self, queue = Engine::Ref<PanelCloseActionQueue>(queue), at](const Payload&) {
      if (P* panel = self.Get()) panel->QueueOpen(queue.Get(), at, PANEL_ID::MainWeiJieUpResultPanel);
    });
  }
  std::vector<DropVo> heroes;
  for (const DropVo& drop : row->drops)
    if (drop.itemType == ResourceType::DROP_HERO) heroes.push_back(drop);
  if (!heroes.empty()) {
    const int32_t at = step++;
    queue->Add(std::nullopt, [queue = Engine::Ref<PanelCloseActionQueue>(queue), at, heroes](const Payload&) {
      // The hero screen says when it is gone; the queue goes on then.
      ModelServices::HeroGetScreensSeam::Get().CreateItem(
          heroes,
          [queue, at] {
            PanelCloseActionQueue* q = queue.Get();
            // A report that comes late or twice finds the queue on another step and must not skip
            // one.
            if (!q || q->typeIndex != at) return;
            ++q->typeIndex;
            q->Next();
          },
          kOwnLayer);
    });
  }
  // Comes last and is queued for each finished task: first the banner or finish screen for the
  // row's state, then the closing talk if the row has one.
  queue->Add(std::nullopt, [self, row](const Payload&) {
    P* panel = self.Get();
    if (!panel) return;
    UIManager* ui = UIManager::Instance();
    if (row->taskState == kStateStart) {
      if (ui)
        ui->CreateAsync(
            PANEL_ID::TanSuoTaskStartPanel,
            [self, row](Engine::GameObject* go) {
              if (P* owner = self.Get()) owner->CreateTaskStartPanel(go, row);
            },
            false, kOwnLayer);
    } else if (row->taskState == kStateHandIn) {
      // Runs while the card is still up, since the reward slots lie in groupTask, which is hidden
      // below before a closing talk.
      for (const Engine::Ref<DropItem>& slot : panel->dropItems)
        if (DropItem* item = slot.Get(); item && item->gameObject()->activeSelf()) item->ShowFlyEft({0, 50, 0}, false);
      if (ui) ui->CreateAsync(PANEL_ID::TanSuoTaskFinishPanel, nullptr, false, kOwnLayer);
    }
    if (row->finishedTalks.empty()) {
      panel->CheckDestroy();
      return;
    }
    // From here on the end of the script leads to CheckDestroy, and the skip button closes the
    // panel.
    panel->finishedTalk = true;
    panel->nowTalkIndex = 0;
    ShowObject(panel->groupTask, false);
    // ShowTask hid these for the card; the closing talk needs them again.
    for (const auto* object : {&panel->btnSkip, &panel->btnAuto, &panel->btnSpeed}) ShowObject(*object, true);
    panel->nowTalk = TanSuoDialogScript::Parse(row->finishedTalks);
    panel->PlayTalk();
  });
  // Started only after the last Add, so the queue begins with its steps complete and in order.
  queue->StartAction();
}

// Opens a follow-up screen for one queue step. Once it is open, its class is stored for the queue;
// if it cannot open, the step is passed over so that the steps behind it still run.
void TanSuoNPCEventPanel::QueueOpen(PanelCloseActionQueue* queue, int32_t step, int32_t panelId) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::QueueOpen, this, queue, step, panelId);
  Engine::Ref<PanelCloseActionQueue> held(queue);
  // Moves the queue past this step by hand, and only if it still stands there.
  auto goOn = [held, step] {
    PanelCloseActionQueue* q = held.Get();
    if (!q || q->typeIndex != step) return;
    ++q->typeIndex;
    q->Next();
  };
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    goOn();
    return;
  }
  ui->CreateAsync(
      panelId,
      [held, step, panelId, goOn](Engine::GameObject* go) {
        PanelCloseActionQueue* q = held.Get();
        if (!q) return;
        PanelCloseActionQueue::ScreenClass type = ClassOf(go);
        if (!type) {
          Debug::LogError("TanSuoNPCEventPanel: panel " + std::to_string(panelId) +
                          " did not open; the follow-ups go on without it");
          goOn();
          return;
        }
        // The class goes to the place Add left empty. The bound is checked because the list
        // belongs to the queue and is read here some time after the step was added.
        if (step < static_cast<int32_t>(q->pnTypeList.size())) q->pnTypeList[static_cast<size_t>(step)] = type;
      },
      false, kOwnLayer);
}

void TanSuoNPCEventPanel::CreateTaskStartPanel(Engine::GameObject* panel,
                                               std::shared_ptr<const StaticTanSuoTaskVo> row) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::CreateTaskStartPanel, this, panel, row);
  if (TanSuoTaskStartPanel* banner = panel ? panel->GetComponent<TanSuoTaskStartPanel>() : nullptr) banner->Create(row);
}

// Ends the card, or loads the next task of the chain into it. A candidate must be held by the
// player, be in the start state, be shown in the list and belong to an NPC close by; the first
// match in nextTaskId order wins. Other finish types close at once.
void TanSuoNPCEventPanel::CheckDestroy() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::CheckDestroy, this);
  if (!staticTanSuoTaskVo || !staticTanSuoNPCVo) return;
  const StaticTanSuoTaskVo& row = *staticTanSuoTaskVo;
  if (row.finishType == kChainFinishType) {
    const TanSuoModel* model = Model();
    const StaticDataPool* tables = StaticTables();
    const StaticTanSuoNPCPool* npcs = tables ? tables->staticTanSuoNPCPool.get() : nullptr;
    for (int32_t next : row.nextTaskId) {
      if (!model || !npcs) break;
      for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks) {
        if (!task || task->id != next) continue;
        const StaticTanSuoTaskVo* nextRow = task->staticTanSuoTaskVo();
        if (!nextRow || nextRow->taskState != kStateStart || !nextRow->showInList) continue;
        const StaticTanSuoNPCVo* npc = npcs->GetStaticDataVo(nextRow->npcId);
        if (!npc) continue;
        // Steps along both axes added up: from (10, 4) to (7, 6) is 3 + 2 = 5. A distance equal to
        // kChainDistance still counts as near.
        const int32_t distance = std::abs(npc->x - staticTanSuoNPCVo->x) + std::abs(npc->y - staticTanSuoNPCVo->y);
        if (distance > kChainDistance) continue;
        const StaticTanSuoTaskPool* tasks = tables->staticTanSuoTaskPool.get();
        // The card keeps its row beyond this call, so it takes a shared hold and not the bare
        // pointer from the table.
        std::shared_ptr<const StaticTanSuoTaskVo> held = tasks ? tasks->Hold(nextRow) : nullptr;
        if (!held) continue;
        // The loops must end right after this: Create replaces the row whose nextTaskId is being
        // walked. The panel stays open for the new task, so ClosePanel is not reached.
        Create(npcs->Hold(npc), task, held);
        return;
      }
    }
  }
  ClosePanel(this);
}

void TanSuoNPCEventPanel::CheckSpeed() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::CheckSpeed, this);
  TanSuoDialogSettings::ShowSwitch(TanSuoDialogSettings::Speed(), objSpeedActive.Get(), objSpeedInactive.Get(), dialogComponentLeft.Get(),
                                   dialogComponentRight.Get(), &TanSuoNPCDialogComponent::SetSpeed);
}

void TanSuoNPCEventPanel::SetSpeed() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::SetSpeed, this);
  // The new value comes from what is on screen: a visible inactive label means the setting is off,
  // so true is stored. This needs CheckSpeed to have set the labels first, as Awake does; the call
  // below then brings labels and boxes in line.
  TanSuoDialogSettings::SetSpeed(Shown(objSpeedInactive));
  CheckSpeed();
}

void TanSuoNPCEventPanel::CheckAuto() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::CheckAuto, this);
  TanSuoDialogSettings::ShowSwitch(TanSuoDialogSettings::Auto(), objAutoActive.Get(), objAutoInactive.Get(), dialogComponentLeft.Get(),
                                   dialogComponentRight.Get(), &TanSuoNPCDialogComponent::SetAuto);
}

void TanSuoNPCEventPanel::SetAuto() {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::SetAuto, this);
  // Toggled like the speed. Switching it on can advance the dialog at once, because a box whose
  // line is complete calls its callback from its own SetAuto.
  TanSuoDialogSettings::SetAuto(Shown(objAutoInactive));
  CheckAuto();
}

void TanSuoNPCEventPanel::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::OnChangeLeftHand, this, obj);
  const bool left = TanSuoDialogSettings::LeftHand();
  // Each button is paired with its anchor for the chosen hand: speed at height 180, auto-play at
  // 240 and skip at 300 on either side, x being -560 or 560.
  const std::pair<Engine::Ref<Engine::GameObject>*, Engine::Ref<Engine::Transform>*> places[] = {
      {&btnSpeed, left ? &speedLeft : &speedRight},
      {&btnAuto, left ? &autoLeft : &autoRight},
      {&btnSkip, left ? &skipLeft : &skipRight},
  };
  for (const auto& [button, anchor] : places) {
    Engine::GameObject* b = button->Get();
    const Engine::Transform* a = anchor->Get();
    // Local positions are copied as they are, which is right only while buttons and anchors share
    // a parent; Describe puts both directly under the panel's root.
    if (b && a) b->transform()->SetLocalPosition(a->localPosition());
  }
}

void TanSuoNPCEventPanel::DelayHideTanSuoModel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCEventPanel::DelayHideTanSuoModel, this, obj);
  EventCenter::instance().CallEvent(GameEventTypeDefine::HideTanSuoModels, Payload(false));
}

}  // namespace Veyrun
