#pragma once
// The on-screen joystick of the walkable 3D maps. Pressing `btnShow` opens it at full alpha where
// the press area is; `Show(false)` opens it at the touch and fades it in over `showTime`. While
// open, every fixed step turns the finger's offset from the stick's centre into a unit direction
// for `callBack` (second argument always 1); the knob follows the finger up to `radius`. The
// action button shows the nearest map cell's task picture and acts on that cell. The on/off
// switch is saved per account and server under "<login>_<server>_JoystickState" (1 on, the
// default; anything else off).

#include <cstdint>
#include <functional>
#include <string>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class NormalMapCell;
class NormalMapScene;
class TanSuoMapCell;
class TanSuoMapScene;

using SelfJoyStickCallBack = std::function<void(Engine::Vector3 direction, float lenth)>;

class SelfJoyStick : public Engine::Behaviour {
 public:
  static constexpr const char* kStateKey = "_JoystickState";

  float showTime = 0.3f;
  float radius = 100;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::Transform> objPad;
  Engine::Ref<Engine::Transform> objArrow;
  Engine::Ref<Engine::GameObject> btnShow;
  Engine::Ref<Engine::GameObject> imgShow;
  Engine::Ref<Engine::GameObject> objMiaoSha;  // optional
  Engine::Ref<Engine::GameObject> btnAction;
  Engine::Ref<Ui::Sprite> imgAction;
  Engine::Ref<Engine::GameObject> btnState;
  Engine::Ref<Engine::GameObject> objStateOn;
  Engine::Ref<Engine::GameObject> objStateOff;

  SelfJoyStickCallBack callBack;
  std::function<void(bool)> onChangeState;
  std::function<void()> OnShowJoystick;
  std::function<void()> OnHideJoystick;

  Engine::Vector3 screenParam;
  float scaleParam = 1;
  Engine::Vector3 startPos;
  float nowAlpha = 0;
  float deltaAlpha = 0;
  bool showState = true;
  Engine::Ref<TanSuoMapScene> tanSuo3DScene;
  Engine::Ref<TanSuoMapCell> nearestTanSuoCell;
  Engine::Ref<NormalMapScene> normal3DScene;
  Engine::Ref<NormalMapCell> nearestNormalCell;
  int32_t lastTaskState = 0;
  int32_t lastTaskSubState = 0;

  void Create(std::function<void(bool)> onChangeState, SelfJoyStickCallBack callBack,
              std::function<void()> OnShowJoystick, std::function<void()> OnHideJoystick);
  void InitAction(TanSuoMapScene* scene);
  void InitAction(NormalMapScene* scene);
  void Show(bool btnPos);
  void Hide();
  void BtnClick(Engine::GameObject* clicked);
  void OnCheckJoyStickState(const Payload& obj = {});
  void OnCheckNeareatTanSuoCell(TanSuoMapCell* cell);
  void OnCheckNeareatNormalCell(NormalMapCell* cell);
  void OnShowPress(Engine::GameObject* pressed, bool isPressed);
  static std::string GetTaskStateImg(int32_t state, int32_t subType);
  // The per-account key of the on/off switch.
  static std::string StateKey();

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void SetAlpha(float alpha);
  void ShowMiaoSha(bool shown);
  void ShowAction(bool shown);
  void ShowStateLooks();
};

}  // namespace Veyrun
