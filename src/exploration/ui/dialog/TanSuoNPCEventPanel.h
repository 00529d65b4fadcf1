#pragma once
// The NPC event panel (1019): an NPC's talk for its task over the dialog scene, then the task card
// (target, description, up to three condition lines, rewards) with a start or finish button, or
// the enemy card for a fight task. Once the server lists the task as finished it runs the
// follow-ups in turn (rank-up result, new heroes, banner, the talk after the task) and moves on to
// the NPC's next task close by, or closes.
//
// Beyond the plain rules: while the finish reply is missing the card cannot be closed, but it
// becomes closeable again when the connection drops or after `exploration.taskFinishWaitSeconds`
// (the request stays in the offline queue; a later reply still runs the follow-ups while the panel
// is open). Lines of the script that cannot be played are skipped (see TanSuoDialogScript).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "exploration/ui/dialog/TanSuoDialogScript.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class PanelCloseActionQueue;
class TanSuoDialogScene;
class TanSuoNPCDialogComponent;
class TanSuoTaskVo;
struct StaticTanSuoArtResourceVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuoNPCEventPanel : public BasePanel {
 public:
  static constexpr int32_t kRoleNamingTask = 11000004;
  static constexpr int32_t kRoleNamingLine = 7;
  static constexpr int32_t kChainDistance = 19;
  static constexpr int32_t kConditionLabels = 3;
  static constexpr int32_t kRewardSlots = 4;
  static constexpr float kHideWorldDelay = 0.4f;
  static constexpr const char* kWaitSetting = "exploration.taskFinishWaitSeconds";
  static constexpr int64_t kDefaultWaitSeconds = 15;

  // ---- Fields, in the order of their table.
  Engine::Ref<Engine::Transform> skipLeft, skipRight, autoLeft, autoRight, speedLeft, speedRight;  // layout
  Engine::Ref<Engine::GameObject> btnAuto, objAutoActive, objAutoInactive;
  Engine::Ref<Engine::GameObject> btnSpeed, objSpeedActive, objSpeedInactive;
  Engine::Ref<Engine::GameObject> groupTask;
  Engine::Ref<Engine::GameObject> btnFinishTask;
  Engine::Ref<Engine::GameObject> btnStartTask;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<TanSuoNPCDialogComponent> dialogComponentLeft, dialogComponentRight;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Label> txtTarget;
  std::vector<Engine::Ref<Ui::Label>> txtCondition;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<Ui::Widget> widgetDesc, widgetCondition1, widgetCondition2, widgetCondition3, widgetItem;
  Engine::Ref<Ui::Label> txtDesc;
  std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo;
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo = nullptr;
  std::vector<DropVo> dropStrs;  // not read
  int32_t nowTalkIndex = 0;
  // The playable lines of the script; empty until a script is played.
  std::vector<TanSuoDialogLine> nowTalk;
  bool finishedTalk = false;
  bool targetFinished = true;  // not read
  std::string strDesc;
  std::string strTarget;
  std::string strProgress;  // not used
  Engine::Ref<TanSuoDialogScene> tanSuoDialogScene;
  int32_t lastLevel = 0;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  // The NPC with the task it presents; `tanSuoTaskVo` is null for a task not held.
  virtual void Create(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo,
                      std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo,
                      std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo);
  void BtnClick(Engine::GameObject* btn);
  void ShowView();
  void PlayTalk();
  void ShowTask(int32_t nowTalkIndex);
  void Show3DScene(bool left, const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo);
  void ShowFinishedTalk(const Payload& obj);
  void CheckDestroy();
  void CheckSpeed();
  void SetSpeed();
  void CheckAuto();
  void SetAuto();
  void OnChangeLeftHand(const Payload& obj = {});
  void DelayHideTanSuoModel(const Payload& obj);

  // ---- Waiting for the finish reply.
  // Holds the panel open until the reply, the connection's drop or the time-out.
  void WaitForFinish();
  void OnNetDrop(const Payload& obj);
  void OnFinishWaitEnd(const Payload& obj);
  // Gives the opened start banner (77) its task row; linked to the banner's Create when its screen
  // is built.
  void CreateTaskStartPanel(Engine::GameObject* panel, std::shared_ptr<const StaticTanSuoTaskVo> row);

 private:
  // TanSuoNPCEventPanel.cpp
  void ShowConditions();
  void ShowRewards();
  void LayoutCard();
  // Opens `panelId`; the step of `queue` waits for that screen to close (or goes on at once when
  // it cannot open).
  void QueueOpen(PanelCloseActionQueue* queue, int32_t step, int32_t panelId);
  void Listen(bool on);

  bool waitingFinish_ = false;
  bool sceneRequested_ = false;
  bool pendingLeft_ = true;
  const StaticTanSuoArtResourceVo* pendingArt_ = nullptr;
  bool listening_ = false;
  bool followUpsRun_ = false;
};

}  // namespace Veyrun
