#pragma once
// A fill bar with evenly spaced step markers that light up as the fill passes them.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenFill;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfProgressStepCell : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> objEnabled;
  Engine::Ref<Ui::Label> txtStep;
  Engine::Ref<Ui::Label> txtStepDisabled;
  int32_t step = 0;
  float progress = 0;

  // Every "^" of `desc` becomes step × multiply; the marker starts unlit.
  void Init(int32_t stepNo, float at, float multiply, const std::string& desc);
  void SetProgress(float nowProgress);
  void SetEnabled(bool bl);
};

class SelfProgressBar : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::TweenFill> tweenFill;
  Engine::Ref<Ui::Widget> stepContainer;
  // The marker template, kept hidden, and the builder of its copies (this engine copies a
  // template by building its description again).
  Engine::Ref<SelfProgressStepCell> templateStepCell;
  std::function<Engine::GameObject*(Engine::Transform*)> stepBuilder;
  std::vector<Engine::Ref<SelfProgressStepCell>> stepCells;

  void InitStep(int32_t allStep, int32_t multiply, const std::string& addString);
  void SetProgress(float progress);
  void TweenToProgress(float progress);
  void Awake() override;
};

}  // namespace Veyrun
