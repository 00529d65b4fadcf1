#pragma once
// Orderings of owned heroes: negative when the first sorts first, 0 when they tie.

#include <cstdint>

namespace Veyrun {

class HeroVo;

class SortTool {
 public:
  // Higher combat power first.
  static int32_t SortHeroVoByZhanLi(const HeroVo& h1, const HeroVo& h2);
  // A hero of the default main formation first, then higher power, guardian star, index.
  static int32_t SortHero(const HeroVo& h1, const HeroVo& h2);
};

}  // namespace Veyrun
