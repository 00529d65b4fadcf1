#pragma once
// Announces the current map's goals whose counts rise: it remembers the last count of every goal,
// compares after each 1201 and 1202, and shows the risen goals one tip (123) at a time, 0.2 s
// apart after an incomplete goal and 5 s after a completed one. While the battle win panel is
// open the first tip waits for it to close. The exploration main screen carries it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun {

class TanSuoProgressTipController : public Engine::Behaviour {
 public:
  float showTime1 = 0.2f;
  float showTime2 = 5;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  // The last count seen, by goal row id.
  std::map<int32_t, int32_t> lastProgress;
  std::vector<TanSuoProgressVo> nowShowList;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Init();
  void ShowView(const Payload& obj = {});
  void CheckTip(const Payload& obj = {});
  void OnPnClose(const Payload& obj);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
