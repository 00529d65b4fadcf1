#pragma once
// A fill bar animated through one or more full bars (experience that fills a level, wraps to
// the next and goes on), with the text "<value>/<maximum>" of the current bar. One bar object
// plays one animation: the bar index carries on from an earlier run.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SelfAnimFillProgressBar final : public Engine::Behaviour {
 public:
  float eachFillDuration = 0.3f;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  int64_t startNum = 0;
  std::vector<int64_t> maxNums;
  int64_t addNum = 0;
  int64_t nowNum = 0;
  int64_t nowToNum = 0;
  int64_t nowMaxNum = 0;
  int32_t nowIndex = 0;
  float nextTime = 0;
  std::function<void(int32_t)> onProgress;
  std::function<void()> onFinish;

  // A list without bars or with a maximum of 0 or less is refused (logged): Play then only
  // finishes.
  void Init(int64_t startNum, int64_t addNum, std::vector<int64_t> maxNums, std::function<void(int32_t)> onProgress,
            std::function<void()> onFinish);
  void Play();
  void ResetSingle(int64_t from);
  void FrameStep();

  void OnDestroy() override;

 private:
  void End();
  bool valid_ = false;
};

}  // namespace Veyrun
