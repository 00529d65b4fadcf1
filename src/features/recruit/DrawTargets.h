#pragma once
// What the draw screens ask of the screens they open by panel id: the hero-obtained screen
// (1003, `HeroGetPanel`), the replacement screen (102, `ZhaoMuChangePanel`) and the item-use
// screen (2003, `ItemUsePanel`). Each of those screens derives the interface here; a draw screen
// configures the one it opened through a cast, and logs when the screen at that id offers none,
// so tests can stand recording screens in their place.

#include <cstdint>
#include <functional>
#include <memory>

namespace Veyrun {

class PackageVo;
struct StaticHeroVo;

// 1003, one hero at a time; `destroyCallBack` runs when it is destroyed, before its PnClose.
class HeroGetTarget {
 public:
  virtual ~HeroGetTarget() = default;
  virtual void Create(const StaticHeroVo* staticHeroVo, std::function<void()> destroyCallBack, bool showHuoDe,
                      bool showSuiPian) = 0;
};

// 102: the candidates of `poolId` for the drawn hero `originId`; `changedCallBack` runs once the
// swap request has been sent, `swapFailedCallBack` (may be empty) when it is refused, the
// connection drops or no answer comes in time.
class ZhaoMuChangeTarget {
 public:
  virtual ~ZhaoMuChangeTarget() = default;
  virtual void Create(int32_t poolId, int32_t originId, std::function<void()> changedCallBack,
                      std::function<void()> swapFailedCallBack) = 0;
};

// 2003: one bag entry to use.
class ItemUseTarget {
 public:
  virtual ~ItemUseTarget() = default;
  virtual void Create(std::shared_ptr<PackageVo> packageVo) = 0;
};

}  // namespace Veyrun
