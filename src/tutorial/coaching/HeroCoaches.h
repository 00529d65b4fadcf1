#pragma once
// The five hero coaches: from the defeat panel through the heroes tab and the hero list to the
// hero screen's page of one kind of growth, hero after hero of the default main formation that
// shows that kind's notice.

#include <memory>
#include <vector>

#include "tutorial/coaching/BattleFailGuide.h"

namespace Veyrun {

class HeroPanel;
class HeroVo;

// The shared road of the hero coaches.
class BFGHero : public BattleFailGuide {
 public:
  bool CheckGuide() override;
  void StartGuide() override;
  CoachStep GetNextStep() override;

  // Formation heroes with the notice, filled by StartGuide; a hero leaves on reaching its button.
  std::vector<std::shared_ptr<HeroVo>> waitHero;

 protected:
  // The coach's notice test of one hero.
  virtual bool Passes(const HeroVo& hero) const = 0;
  // What else must hold once a formation hero passes.
  virtual bool Opens() const { return true; }
  // The hero screen's page rules.
  virtual CoachStep PageStep(HeroPanel& screen, HeroVo* hero) = 0;

  void Forget(const HeroVo* hero);
  static CoachStep NextHero(HeroPanel& screen);
  static CoachStep Tab(HeroPanel& screen, int32_t index, const char* desc);
  static bool TabDotShown(HeroPanel& screen, int32_t index);
};

class BFGHeroLevel final : public BFGHero {
 protected:
  bool Passes(const HeroVo& hero) const override;
  bool Opens() const override;
  CoachStep PageStep(HeroPanel& screen, HeroVo* hero) override;
};

class BFGHeroEquip final : public BFGHero {
 protected:
  bool Passes(const HeroVo& hero) const override;
  bool Opens() const override;
  CoachStep PageStep(HeroPanel& screen, HeroVo* hero) override;
};

class BFGHeroShenQi final : public BFGHero {
 protected:
  bool Passes(const HeroVo& hero) const override;
  CoachStep PageStep(HeroPanel& screen, HeroVo* hero) override;
};

class BFGHeroShenGe final : public BFGHero {
 protected:
  bool Passes(const HeroVo& hero) const override;
  CoachStep PageStep(HeroPanel& screen, HeroVo* hero) override;
};

class BFGHeroShenHua final : public BFGHero {
 protected:
  bool Passes(const HeroVo& hero) const override;
  CoachStep PageStep(HeroPanel& screen, HeroVo* hero) override;
};

}  // namespace Veyrun
