#pragma once
// A hero's state in the abyss season: what the abyss request reports per hero.

#include <cstdint>

namespace Veyrun {

struct HeroBattleDataVo {
  int32_t templateId = 0;
  int32_t hp = 0;
  int32_t nuqi = 0;
};

}  // namespace Veyrun
