#pragma once
// The screen over the walkable daily-dungeon map (415): joystick, rush, talk bubbles and task
// markers bound to the map scene, the menu overlay or the in-level overlay, and the report of a
// won map fight (243 operate 2). Only the fights a map cell started while this screen was open
// are reported here; the enter panel reports its own.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EverydayFuBenLevelUI;
class Normal3DBaseCell;
class Normal3DScene;
class NormalTaskStateComponent;
class SelfJoyStick;
class TalkBubbleComponent;
class TanSuoRushButton;
struct StaticEverydayFuBenEnemyVo;

class EverydayFuBenPanel : public BasePanel {
 public:
  static constexpr const char* kInProgressQuestion = "您当前还有未攻略完成的副本，即将前往该副本。";
  static constexpr int32_t kWin = 1;
  static constexpr const char* kAtlas = "EverydayFuBenPanel";
  static Prefab::Node Describe();

  // The enemy of the last fight a map cell started; kept after the screen closes.
  static std::shared_ptr<const StaticEverydayFuBenEnemyVo> nowBattleVo;
  // A map cell started a fight: the open screen will report its result.
  static void StartedMapFight();

  Engine::Ref<Engine::GameObject> groupUI;
  Engine::Ref<Engine::GameObject> groupMenu;
  Engine::Ref<EverydayFuBenLevelUI> groupLevel;
  Engine::Ref<SelfJoyStick> joyStick;
  Engine::Ref<TalkBubbleComponent> talkBubbleComponent;
  Engine::Ref<NormalTaskStateComponent> normalTaskStateComponent;
  Engine::Ref<TanSuoRushButton> tanSuoRushButton;
  Engine::Ref<Normal3DScene> scene;
  int32_t nowType = 0;
  int32_t initType = 0;
  Engine::Ref<Normal3DBaseCell> nearestCell;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitType(int32_t initType);
  void OnMapChange(const Payload& obj);
  void BattleOnResult(const Payload& obj);
  void JoyStickShow(const Payload& obj);
  void LockView(const Payload& obj);
  // Scene 11 is there: the widgets bound, then the starting type handed to its map.
  void OnSceneLoaded(Engine::GameObject* sceneObject);
  void GoToLevelInProgress(const Payload& obj = {});

 private:
  static EverydayFuBenPanel* open_;
  bool listening_ = false;
  bool fightStarted_ = false;
};

}  // namespace Veyrun
