#pragma once
// The equipment red dot of one part of a hero, as the equipment page asks it. The rule belongs
// to the main-screen layer, which installs it; until then a stand-in answers.

#include <cstdint>
#include <set>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class HeroVo;

class IHeroEquipRedPoint {
 public:
  virtual ~IHeroEquipRedPoint() = default;
  virtual bool HeroEquip(const HeroVo& vo, int32_t part) = 0;
};

namespace StandIns {

// Answers true for the parts in `on`; records the parts asked.
class HeroEquipRedPoint final : public IHeroEquipRedPoint {
 public:
  bool HeroEquip(const HeroVo&, int32_t part) override {
    asked.push_back(part);
    return on.count(part) != 0;
  }
  std::set<int32_t> on;
  std::vector<int32_t> asked;
};

}  // namespace StandIns

using HeroEquipRedPointSeam = Seam<IHeroEquipRedPoint, StandIns::HeroEquipRedPoint>;

}  // namespace Veyrun
