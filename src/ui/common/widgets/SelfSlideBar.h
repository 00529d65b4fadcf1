#pragma once
// A horizontal slider: while its knob is pressed the knob follows the pointer along the track
// (0 … track width, whole units), `nowValue` = x / width and the optional fill follows;
// `OnChanging` on every frame the knob moved, `OnChanged` once on the first frame after release.
// Setting `NowValue` moves the knob without callbacks; outside 0 … 1 it reads as 0. A value set
// before the slider's first frame is kept.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfSlideBar : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> btn;
  Engine::Ref<Ui::Widget> uiWidget;
  Engine::Ref<Ui::Sprite> imgDi;  // optional
  std::function<void(SelfSlideBar*)> OnChanging;
  std::function<void(SelfSlideBar*)> OnChanged;
  bool ifPress = false;
  Engine::Ref<Engine::Camera> uiCamera;
  int32_t lastPos = 0;
  float nowValue = 0;
  bool changing = false;

  float NowValue() const { return nowValue; }
  void SetNowValue(float value);

  void Start() override;
  void Update() override;

 private:
  // The track's width; 0 (logged once) when there is no track or it has no width.
  int32_t TrackWidth();
  bool zeroWidthLogged_ = false;
};

}  // namespace Veyrun
