#pragma once
// The hero feature-unlock popup (95) as the growth results hand it its cards.

#include <vector>

namespace Veyrun {

class HeroVo;
struct StaticHeroSystemOpenVo;

class IHeroSystemOpenTarget {
 public:
  virtual ~IHeroSystemOpenTarget() = default;
  virtual void Create(HeroVo* heroVo, const std::vector<const StaticHeroSystemOpenVo*>& rows) = 0;
};

}  // namespace Veyrun
