#pragma once
// The combat-power popup (panel 4003): counts the power up from the old value to the new one
// with an effect, then closes by itself. It runs on real time, so game speed leaves its pace
// alone; each Create restarts both clocks.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroZhanLiUpPanel : public BasePanel, public IHeroZhanLiUpTarget {
 public:
  static constexpr const char* kEffect = "Effects/UIFX/Fx_zhanli";

  float deleteTime = 3;
  float stopTime = 1.5f;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Engine::Transform> tsEffect;
  int64_t nowZhanLi = 0;
  int64_t targetZhanLi = 0;
  float deleteTargetTime = 0;
  float stopTargetTime = 0;

  static Prefab::Node Describe();

  void Create(int64_t nowZhanLi, int64_t targetZhanLi);
  // The detail screen's powers.
  void Create(int32_t oldZhanLi, int32_t newZhanLi) override;
  void FixedUpdate() override;

 private:
  // The count while it runs: the span narrowed to single precision, cut toward zero.
  int64_t CountAt(float realTime) const;
  bool closing_ = false;
};

}  // namespace Veyrun
