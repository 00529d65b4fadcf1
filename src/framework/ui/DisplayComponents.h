#pragma once
// A label that counts up to a number in about 1.5 s of game time, and a bar of a value out of
// a total with its "now/total" label. Both compute in 64 bits; the bar's fill stays in 0…1.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenFill;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TweenNumber : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtNumber;
  int32_t startNumber = 0;
  int32_t endNumber = 0;
  float lastTime = 0;
  // Seconds per step; infinite for equal numbers, negative for a smaller end.
  float cdTime = 0;

  // The TweenNumber of the label's object (added when missing), started.
  static TweenNumber* Begin(Ui::Label* txtLabel, int32_t stNumber, int32_t enNumber);
  void Create(Ui::Label* txtLabel, int32_t stNumber, int32_t enNumber);
  void Update() override;
};

class RateBar : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::TweenFill> tf;
  Engine::Ref<Ui::Sprite> bar;
  Engine::Ref<Ui::Label> txt;
  int32_t now = 0;
  int32_t total = 0;

  // Tweens the fill to now ÷ total (a total below 1 counts as 1); 0 empties it at once.
  void UpdateView(int32_t nowValue, int32_t totalValue);
  // The same without the tween.
  void UpdateViewNow(int32_t nowValue, int32_t totalValue);
  void Add(int32_t iValue);
  void Delete(int32_t iValue);

 private:
  float Store(int32_t nowValue, int32_t totalValue);
  void SetFillNow(float fill);
};

}  // namespace Veyrun
