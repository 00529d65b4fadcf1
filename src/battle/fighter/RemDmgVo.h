#pragma once
// One absorbed hit remembered by an absorbing skill execution: the amount and who dealt it.

#include <cstdint>

namespace Veyrun {

class BaseActive;

class RemDmgVo {
 public:
  RemDmgVo() = default;
  RemDmgVo(int64_t t_dmg, BaseActive* t_actor);

  int64_t dmg = 0;
  BaseActive* dmgFromActor = nullptr;
};

}  // namespace Veyrun
