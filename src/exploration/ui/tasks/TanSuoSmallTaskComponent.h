#pragma once
// The side task list of the exploration main screen: the current map's name, the followed
// progress goal and the open tasks with their progress. A tap on a row tracks that task (and
// walks to it, or points to the guide that helps); a collected item flies into the row that
// needed it; new and handed-in chains play their effects; on the first map a hand points at the
// tracked row until a touch hides it for a while.
//
// `Instance` is the live list: a weak reference, so a destroyed list counts as absent.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;
class TanSuo3DBaseCell;
class TanSuo3DScene;
class TanSuoTaskVo;
struct StaticTanSuoTaskVo;

class TanSuoSmallTaskComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kBarPath = "UI/TanSuoPanel/TanSuoSmallTaskComponent/TanSuoSmallTaskBar";
  static constexpr const char* kBarPath2 = "UI/TanSuoPanel/TanSuoSmallTaskComponent/TanSuoSmallTaskBar2";
  static constexpr const char* kBarPath3 = "UI/TanSuoPanel/TanSuoSmallTaskComponent/TanSuoSmallTaskBar3";
  static constexpr const char* kProgressBarPath = "UI/TanSuoPanel/TanSuoSmallTaskComponent/TanSuoProgressTrackingBar";
  // The list waits this long after a hand-in so the finish effect plays on the old row.
  static constexpr float kFinishRebuildDelay = 1.6f;
  static constexpr float kGuideCheckDelay = 0.1f;
  // The map on which the guide hand points at the tracked row.
  static constexpr int32_t kGuideMapId = 1;
  static constexpr int32_t kTowerGuide = 23;
  static constexpr int32_t kOtherMapGuide = 26;

  // Kinds of a collect flight.
  static constexpr int32_t kFlyBoxItem = 1;
  static constexpr int32_t kFlyEnemy = 2;
  static constexpr int32_t kFlyNpcItem = 3;
  static constexpr int32_t kFlyEventItem = 4;

  static Engine::Ref<TanSuoSmallTaskComponent> Instance;

  // The list's subtree on the exploration main screen.
  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Engine::Transform> transTask;
  Engine::Ref<Engine::Transform> trasnLeft;
  Engine::Ref<Engine::Transform> trasnRight;
  float nextShowGuideTime = 3;
  Engine::Ref<Engine::GameObject> groupGuideParent;
  Engine::Ref<Engine::GameObject> groupGuide;
  Engine::Ref<Engine::GameObject> groupGuideLeft;
  Engine::Ref<Engine::GameObject> groupGuideRight;
  Engine::Ref<Ui::Label> txtMapName;
  Engine::Ref<Engine::GameObject> btnTask;
  Engine::Ref<EndlessScrollView> taskScrollView;

  // Run time.
  bool init = true;
  std::vector<int32_t> playedChainId;
  std::vector<std::shared_ptr<const StaticTanSuoTaskVo>> lastTaskVo;
  Engine::Ref<TanSuo3DBaseCell> lastTrackingCell;
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init(TanSuo3DScene* scene);
  // A touch of the scene or the joystick, handed to the live list.
  static void CheckClick(Engine::GameObject* clickBtn);
  void OnCheckClick(Engine::GameObject* btnObj);

  void ShowView(const Payload& obj = {});
  void GetNewList(const Payload& obj = {});
  void OnTanSuoCollectFly(const Payload& obj);
  void OnTanSuoChangeTrackingCell(const Payload& obj = {});
  void OnPnClose(const Payload& obj);
  void OnGuide(const Payload& obj = {});
  void OnChangeLeftHand(const Payload& obj = {});
  void BtnClick(Engine::GameObject* btn);

  // Main line first, then by id; negative when a comes first.
  static int32_t SortTask(TanSuoTaskVo& a, TanSuoTaskVo& b);
  bool CheckFinishEffect();
  void DelayShowGuide(const Payload& obj = {});
  void DelayCheckGuide(const Payload& obj = {});

 private:
  void Subscribe(bool on);
  // The row object showing that task; null when it has none.
  Engine::GameObject* RowOf(int32_t taskId) const;
  bool subscribed_ = false;
  bool guideShowQueued_ = false;
};

}  // namespace Veyrun
