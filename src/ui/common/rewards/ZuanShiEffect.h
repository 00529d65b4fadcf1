#pragma once
// An icon burst: a flash at the start point, then icons that spring outward in random
// directions and sweep along bowed curves to the end point, each leaving an arrival burst. The
// flash, icons and bursts are pooled copies; the tuning is authored on the effect's template.
// The effect destroys itself once its longest icon is done and `destroyDelay` has passed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TweenPositionBezier;

class ZuanShiEffect final : public Engine::Behaviour {
 public:
  // Authored.
  float duration = 1;
  float durationRange = 0;
  float randonRange = 0;
  float destroyDelay = 0;
  int32_t num = 1;
  float lineDuration = 1;
  float lineDurationRange = 1;
  float linebaseDis = 1;
  float lineRandomRange = 0;
  std::vector<Engine::AnimationCurve> lineCurves;
  std::vector<Engine::AnimationCurve> bezireCurves;
  std::string path1;
  float delay1 = 0;
  std::string path2;
  std::string path3;

  // State.
  Engine::Vector3 from;
  Engine::Vector3 to;
  float startTime = 0;
  float totalTime = 0;
  std::function<void()> onFinish;

  // `from` and `to` in the effect's local space; `finish` (may be empty) runs when it goes.
  void Create(Engine::Vector3 fromPos, Engine::Vector3 toPos, std::function<void()> finish);
  void CreateOneEft();
  void PlayBeziar(TweenPositionBezier* tp);
  // The unit vector perpendicular to `direction` in its plane with (1, 1, 1).
  static Engine::Vector3 GetOffsetVector(Engine::Vector3 direction);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DelayCreate(const Payload& param);
  void IconArrived(Engine::GameObject* icon);
  void StartIcon(Engine::GameObject* icon);
  // Built once, so a warm pool hands out copies without a callback allocated per icon.
  CallBackGameObject replay_;
  CallBackGameObject iconReady_;
  bool destroying_ = false;
};

}  // namespace Veyrun
