#pragma once
// One ore of a smithing round: where it stands, what kind it is, and whether it may still be
// struck. Striking runs the controller's scoring once; removing either strikes it (a timed-out
// round's pick), burns it away or, once decided, lets its cell go.

#include <cstdint>
#include <functional>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

struct StaticDaTieOddsVo;
class DaTieKuangShiCell;

class KuangShiVo {
 public:
  using HitAction = std::function<void(KuangShiVo&)>;

  int32_t pos = 0;  // anchor 0 to 2
  // The kind; null when the tables gave none (such an ore cannot score).
  const StaticDaTieOddsVo* staticDaTieOddsVo = nullptr;
  bool hitable = true;
  bool hited = false;
  HitAction hitAction;
  Engine::Ref<DaTieKuangShiCell> cell;

  void Init(int32_t pos, const StaticDaTieOddsVo* staticDaTieOddsVo, HitAction hitAction);
  void Bind(DaTieKuangShiCell* cell);
  void Hit();
  void SetDisable();
  void Destroy(bool autoHit);
};

}  // namespace Veyrun
