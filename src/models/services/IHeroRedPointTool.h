#pragma once
// The red-dot rules of a hero's growth screens, as the hero record refreshes its flags. The
// rules belong to the main-screen layer; until it installs them a stand-in answers.

#include <set>
#include <string>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class HeroVo;

class IHeroRedPointTool {
 public:
  virtual ~IHeroRedPointTool() = default;
  virtual bool HeroWeiJie(const HeroVo& vo) = 0;
  virtual bool HeroStar(const HeroVo& vo) = 0;
  virtual bool HeroShenQiUp(const HeroVo& vo) = 0;
  virtual bool HeroShenHua(const HeroVo& vo) = 0;
  virtual bool HeroEquip(const HeroVo& vo) = 0;
  virtual bool HeroShouHuXing(const HeroVo& vo) = 0;
  virtual bool BaoShi(const HeroVo& vo) = 0;
  virtual bool HeroQingYi(const HeroVo& vo) = 0;
};

namespace ModelServices {

// Answers true for the rules named in `on`, false for the others; records each question.
class HeroRedPointToolStandIn final : public IHeroRedPointTool {
 public:
  bool HeroWeiJie(const HeroVo&) override { return Ask("HeroWeiJie"); }
  bool HeroStar(const HeroVo&) override { return Ask("HeroStar"); }
  bool HeroShenQiUp(const HeroVo&) override { return Ask("HeroShenQiUp"); }
  bool HeroShenHua(const HeroVo&) override { return Ask("HeroShenHua"); }
  bool HeroEquip(const HeroVo&) override { return Ask("HeroEquip"); }
  bool HeroShouHuXing(const HeroVo&) override { return Ask("HeroShouHuXing"); }
  bool BaoShi(const HeroVo&) override { return Ask("BaoShi"); }
  bool HeroQingYi(const HeroVo&) override { return Ask("HeroQingYi"); }

  std::set<std::string> on;
  std::vector<std::string> calls;

 private:
  bool Ask(const char* rule) {
    calls.emplace_back(rule);
    return on.count(rule) != 0;
  }
};

using HeroRedPointToolSeam = Seam<IHeroRedPointTool, HeroRedPointToolStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
