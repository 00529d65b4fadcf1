#pragma once
// 3D scene 24, the smithing game: the smith, three ore anchors and the bonus group. It owns the
// controller of the current game, steps it every frame, turns pick-layer taps into ore hits or
// bonus taps, and plays the swings, effects, shakes, camera move and music that go with them.
// The smithing screen creates it, starts each game through StartGame and destroys it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "features/recruit/smithing/DaTieConfig.h"
#include "features/recruit/smithing/DaTieController.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class TweenPosition;
}
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class _3DClickListener;
class DaTieCameraShake;
class DaTieCharactor;
class DaTieHappyTimeCell;
class DaTieKuangShiCell;
class HappyTimeController;
class KuangShiVo;

class DaTieScene : public Base3DScene {
 public:
  static constexpr const char* kSceneName = "DaTieScene";
  static constexpr const char* kMusic = "bgm/datie";
  static constexpr const char* kHappyMusic = "bgm/happyTime";
  static constexpr const char* kHappyBackground = "Effects/3DEft/datie/Fx_datie_BG_loop";
  static constexpr float kSpeedUpSeconds = 0.1f;
  static constexpr int32_t kPickDistance = 3000;
  static constexpr int32_t kObjectLayer = 10;

  // "3DObject_1", the layer taps are picked on (layer kObjectLayer when no layer has the name).
  static int32_t ObjectLayer();

  // From the scene asset.
  Engine::Ref<_3DClickListener> clickListener;
  Engine::Ref<Engine::GameObject> groupDaTie;
  Engine::Ref<Engine::GameObject> groupHappyTime;
  std::vector<Engine::Ref<Engine::Transform>> kuangshiTrans;
  Engine::Ref<DaTieCharactor> charactor;
  Engine::Ref<DaTieCameraShake> cameraShake;
  Engine::Ref<DaTieCameraShake> cameraShakeHappyTime;
  Engine::Ref<Ui::TweenPosition> tweenCamera;

  std::shared_ptr<DaTieController> daTieController;
  // Once loaded, every later game takes it at once.
  std::optional<DaTieConfig> config;
  std::shared_ptr<HappyTimeController> happyTimeController;
  Engine::Ref<DaTieHappyTimeCell> happyTimeCell;
  DaTieController::Ores nowKuangShiVos;
  // In ore order: a cell's index is its ore's index in the round; empty until it arrives.
  std::vector<Engine::Ref<DaTieKuangShiCell>> nowKuangShiCells;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  Engine::Vector3 originCameraPos;
  bool tweened = false;
  float endHappyTimeSpeedUpTime = 0;
  std::function<void(HappyTimeController&)> enterHappyTimeCallBack;
  std::function<void(HappyTimeController&)> endHappyTimeCallBack;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void StartGame(int32_t bonus);
  void OnClick(Engine::GameObject* clicked, const Engine::RaycastHit& hit);
  void OnNewRound(const DaTieController::Ores& kuangShiVos);
  void OnHit(DaTieKuangShiCell& cell);
  void OnGameOver(int32_t type, int32_t point);
  void OnEnterHappyTime(HappyTimeController& happyTimeController);
  void OnEndHappyTime();
  // The speed hook: double speed for a moment after each tap of the bonus round.
  void SpeedUpdate();
  void OnPnClose(const Payload& panel);

 private:
  void ClearGroups();
  void Hold(Assets::AssetHandlePtr handle);
  void Begin(DaTieController& controller, int32_t bonus);
  void PlayMusic(const char* path);

  // Bumped by every game and round: cells of an earlier one are dropped on arrival.
  uint64_t roundRequest_ = 0;
  uint64_t gameRequest_ = 0;
};

}  // namespace Veyrun
