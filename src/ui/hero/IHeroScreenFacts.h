#pragma once
// What the hero screens read of the main-screen layer: the goal guide's current id and its
// parameters, and the gem-synthesis red-dot flag. Until that layer installs its answers a
// stand-in says there is no goal guide and no gem to synthesise; tests set its fields.

#include <cstdint>
#include <map>
#include <utility>

#include "base/Seam.h"

namespace Veyrun {

class IHeroScreenFacts {
 public:
  virtual ~IHeroScreenFacts() = default;
  // MuBiaoGuidePanel.GetNowGuideId.
  virtual int32_t GoalGuideId() = 0;
  // MuBiaoGuidePanel.GetParam(guideId, index).
  virtual int32_t GoalGuideParam(int32_t guideId, int32_t index) = 0;
  // RedPointManager's blBaoShi: a gem can be synthesised.
  virtual bool CanSynthesiseGem() = 0;
};

namespace StandIns {
class HeroScreenFacts final : public IHeroScreenFacts {
 public:
  int32_t goalGuideId = 0;
  std::map<std::pair<int32_t, int32_t>, int32_t> params;
  bool blBaoShi = false;

  int32_t GoalGuideId() override { return goalGuideId; }
  int32_t GoalGuideParam(int32_t guideId, int32_t index) override {
    auto at = params.find({guideId, index});
    return at == params.end() ? 0 : at->second;
  }
  bool CanSynthesiseGem() override { return blBaoShi; }
};
}  // namespace StandIns
using HeroScreenFactsSeam = Seam<IHeroScreenFacts, StandIns::HeroScreenFacts>;
extern template class Seam<IHeroScreenFacts, StandIns::HeroScreenFacts>;

}  // namespace Veyrun
