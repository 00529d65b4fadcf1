#pragma once
// The exploration main screen (-93): it creates the exploration scene (3D scene 6), binds the
// joystick and the components drawn over the world to it, and hosts the controls laid over the
// world: the top row of buttons (download, progress rewards, small map, map list, speed), the
// left column (the idle-reward box over the row of shop buttons), the rush button and the task
// list. It raises no event of its own; it follows the server's answers and the scene's events.
//
// The members other screens and the tutorial read (the buttons, `groupUI`, `datieButton`,
// `tanSuoSpeedUpButton`, `tanSuoSmallTaskComponent`, `tanSuoGuideComponent`) keep their names.
//
// Beyond the plain rules: the idle time shown never goes below zero (a last idle time ahead of
// the server clock shows "00:00:00"), and the small map is not opened before the scene exists,
// since it has no map to show then.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DaTieTanSuoButton;
class DownloadButton;
class LingYuanGouTanSuoButton;
class SelfJoyStick;
class ShouChongLiBaoButton;
class TalkBubbleComponent;
class TanSuo3DScene;
class TanSuoGuideComponent;
class TanSuoJuQingSkipComponent;
class TanSuoRushButton;
class TanSuoSelfTalkComponent2;
class TanSuoSmallTaskComponent;
class TanSuoSpeedUpButton;
class TanSuoTaskStateComponent;
class TanSuoTaskTrackingComponent2;

class TanSuoPanel2 : public BasePanel {
 public:
  static constexpr const char* kAtlas = "TanSuoPanel2";
  // The main tasks that unlock the rush button and the map list.
  static constexpr int32_t kRushTaskId = 11000009;
  static constexpr int32_t kMapListTaskId = 11000013;
  // Idle time below this shows the resting box.
  static constexpr int32_t kGuaJiShakeSeconds = 1800;
  // The endless-tower floor after which the idle rewards are open.
  static constexpr int32_t kGuaJiTowerLevel = 3;
  // The rank tip shows for levels in this range.
  static constexpr int32_t kRankTipMinLevel = 6;
  static constexpr int32_t kRankTipMaxLevel = 46;
  static constexpr float kRankTipDelay = 0.1f;
  static constexpr const char* kNoTeleportTip = "当前无法传送";
  static constexpr const char* kGuaJiLockedTip = "通关蛮荒试炼第三关之后可以领取挂机奖励";

  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Engine::GameObject> groupGuaJi;
  Engine::Ref<Ui::Widget> widgetGuaJi;
  Engine::Ref<Ui::Widget> widgetFit2;
  Engine::Ref<Ui::Widget> widgetFit2_1;
  Engine::Ref<ShouChongLiBaoButton> shouChongLiBaoButton;
  Engine::Ref<DaTieTanSuoButton> datieButton;
  Engine::Ref<LingYuanGouTanSuoButton> lingyuangouButton;
  Engine::Ref<Engine::GameObject> btnGuaJi;
  Engine::Ref<Ui::Label> txtGuaJi;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<Engine::GameObject> btnSmallMap;
  Engine::Ref<Engine::GameObject> btnTanSuoProgress;
  Engine::Ref<Engine::GameObject> btnMap;
  Engine::Ref<Engine::GameObject> tansuoPropressPt;
  Engine::Ref<Engine::GameObject> mapPt;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<SelfJoyStick> joyStick;
  Engine::Ref<Engine::GameObject> groupUI;
  Engine::Ref<TalkBubbleComponent> talkBubbleComponent;
  Engine::Ref<TanSuoTaskStateComponent> tanSuoTaskStateComponent;
  Engine::Ref<TanSuoTaskTrackingComponent2> trackingComponent;
  Engine::Ref<TanSuoGuideComponent> tanSuoGuideComponent;
  Engine::Ref<TanSuoRushButton> tanSuoRushButton;
  Engine::Ref<TanSuoSmallTaskComponent> tanSuoSmallTaskComponent;
  Engine::Ref<Ui::Widget> widgetFit;
  Engine::Ref<DownloadButton> downloadButton;
  Engine::Ref<Ui::Widget> widgetTanSuoProgress;
  Engine::Ref<Ui::Widget> widgetSmallMap;
  Engine::Ref<Ui::Widget> widgetCuanSong;
  Engine::Ref<TanSuoSpeedUpButton> tanSuoSpeedUpButton;
  Engine::Ref<TanSuoSelfTalkComponent2> tanSuoSelfTalkComponent;
  Engine::Ref<TanSuoJuQingSkipComponent> tanSuoJuQingSkipComponent;

  // Set once the scene has been created.
  Engine::Ref<TanSuo3DScene> tansuoMap;
  int32_t lastLevel = 0;
  int32_t maxGuaDuration = 64800;
  int32_t nowState = 0;

  void Start() override;
  void OnDestroy() override;
  // The scene shows only while the screen does.
  void OnEnable() override;
  void OnDisable() override;
  // The idle-reward box.
  void Update() override;

  // Button visibility, the points of the current map and the red dots.
  void UpdateProgress(const Payload& obj = {});
  void UpdateGuaJi(const Payload& obj = {});
  void OnRoleInfo(const Payload& obj = {});
  void OnChongZhi(const Payload& obj = {});
  void OnTanSuoLockView(const Payload& obj);
  void OnTanSuoJoyStickShow(const Payload& obj);
  // Rank tip after a result screen closes.
  void OnPnClose(const Payload& obj);
  // The delayed half of the rank tip.
  void CheckWeiJieTip(const Payload& obj = {});
  // The top row, left to right.
  void FitButton();
  // The shop row, then the left column.
  void FitButton2();
  void BtnClick(Engine::GameObject* button);
  // "HH:MM:SS" of `seconds`, hours not wrapped.
  static std::string GuaJiText(int64_t seconds);

 private:
  // Adds or removes the eight listeners.
  void Subscribe(bool on);
  void OnSceneReady(Engine::GameObject* root);
  void ShowScene(bool shown);
};

}  // namespace Veyrun
