#pragma once
// What the attributes page asks of the hero screens it opens that other features build: the
// rank reset (139), the strategy guide (8) and the bonds (27). The biography (6) is reached
// through the jump tool's HeroBiographySetUpSeam, which takes the template id.

#include <functional>

namespace Veyrun {

class HeroVo;

class IHeroResetTarget {
 public:
  virtual ~IHeroResetTarget() = default;
  // `onResetSuccess` runs once the reset is asked of the server.
  virtual void Create(HeroVo* heroVo, std::function<void()> onResetSuccess) = 0;
};

class IHeroGongLveTarget {
 public:
  virtual ~IHeroGongLveTarget() = default;
  virtual void Create(HeroVo* heroVo) = 0;
};

class IHeroQingYiTarget {
 public:
  virtual ~IHeroQingYiTarget() = default;
  virtual void Create(HeroVo* heroVo) = 0;
};

}  // namespace Veyrun
