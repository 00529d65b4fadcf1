// The healing links (code 18): which allies are linked, in which order the rules' exchange sort
// leaves equal keys, when the links are updated and healed, and what ends them.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/channel/SkillShaShaServer.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

struct Ally {
  std::string name;
  int32_t percent;
  double attack;
  bool hero = true;
};

// A caster of camp 1 that cannot be healed itself (so only the allies below are candidates)
// and a links row that ticks every 5 frames for 30.
class HealingLinksTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Fighter({1, 1, 100, 1, 2});
    caster->stateVo->ifCanBeZhiLiao = false;
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    skill = std::make_shared<BattleSkillVo>(SkillRow(50002));
    row = &Row(860, "", {}, 0, 30);
    row->eftType = S::Execute_ShaShaZhiLiao;
    row->shuaXinTime = 5;
  }
  // Allies of camp 1 in this battle order, at these health percentages of 1000.
  void Allies(const std::vector<Ally>& list) {
    for (const Ally& a : list) {
      auto f = Fighter({1, nextIndex++, 100, 2, 2}, {}, [&](BattleRoleVo& vo) {
        vo.atbVoList = {{AttributeDefine::Core_Attack, a.attack}};
        vo.ifBuZhenHero = a.hero;
      });
      f->battleRoleVo->hp = 10 * a.percent;
      names[f.get()] = a.name;
      allies.push_back(f);
    }
  }
  std::shared_ptr<SkillShaShaServer> Links(int64_t c = 10) {
    skills().nowFrame = c;
    skills().CreateSkillByExcEftId(caster.get(), SkiLockTargetData::New(), skill, skill, row->id);
    return std::dynamic_pointer_cast<SkillShaShaServer>(skills().GetAllSkillExecuteUnit().back());
  }
  std::vector<std::string> Linked() {
    std::vector<std::string> out;
    for (BaseActive* a : skill->shaShaRemList) out.push_back(names[a]);
    return out;
  }
  ProbeFighter& Named(const std::string& name) {
    for (auto& a : allies)
      if (names[a.get()] == name) return *a;
    throw std::runtime_error("no ally " + name);
  }

  std::shared_ptr<ProbeFighter> caster;
  std::shared_ptr<BattleSkillVo> skill;
  StaticEffectVo* row = nullptr;
  std::vector<std::shared_ptr<ProbeFighter>> allies;
  std::map<BaseActive*, std::string> names;
  int32_t nextIndex = 2;
};

TEST_F(HealingLinksTest, LinksTheThreeLowestAndTakesTheNextWhenOneIsFull) {
  Allies({{"a40", 40, 100}, {"b10", 10, 100}, {"c30", 30, 100}, {"d20", 20, 100}});
  auto links = Links();
  EXPECT_EQ(Linked(), (std::vector<std::string>{"b10", "d20", "c30"}));
  Named("b10").battleRoleVo->hp = 1000;
  links->UpdateShaShaSkiTargets();
  EXPECT_EQ(Linked(), (std::vector<std::string>{"d20", "c30", "a40"}));
  // A linked ally that dies is dropped too.
  Named("c30").stateVo->state = StateDefine::DYING;
  links->UpdateShaShaSkiTargets();
  EXPECT_EQ(Linked(), (std::vector<std::string>{"d20", "a40", "b10"}));
}

TEST_F(HealingLinksTest, TheExchangeSortDecidesTheOrderOfEqualKeys) {
  struct Case {
    const char* what;
    std::vector<Ally> allies;
    std::vector<std::string> linked;
  };
  const Case cases[] = {
      // Equal in both keys: the swap with the lower one carries the first behind the second,
      // where a stable sort would keep x ahead of y.
      {"equal pair behind a lower one", {{"x", 50, 100}, {"y", 50, 100}, {"z", 40, 100}}, {"z", "y", "x"}},
      {"equal health, higher attack first", {{"x", 50, 100}, {"y", 50, 300}, {"z", 50, 200}}, {"y", "z", "x"}},
      {"plain ascending", {{"x", 30, 100}, {"y", 20, 100}, {"z", 10, 100}}, {"z", "y", "x"}},
      // The first in battle order is swapped to the back and left out.
      {"four equal but one", {{"w", 50, 100}, {"x", 50, 100}, {"y", 50, 100}, {"z", 10, 100}}, {"z", "x", "y"}},
      // A summon's health counts a hundred times and a hero's attack ten times: 1 percent ties
      // 100 percent, and the hero's 100 × 10 beats the summon's 500.
      {"a summon at 1 percent against a full hero",
       {{"h", 100, 100}, {"s", 1, 500, false}, {"a", 50, 100}, {"b", 60, 100}},
       {"a", "b", "h"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& a : allies) a->battleRoleVo->now_camp = 9;  // out of the earlier cases
    Allies(c.allies);
    Links();
    EXPECT_EQ(Linked(), c.linked);
    skills().GetAllSkillExecuteUnit().clear();
  }
  // The keys are written into the actors.
  EXPECT_EQ(Named("s").stateVo->tempNowHpPfb, 100);
  EXPECT_EQ(Named("s").stateVo->tempNowAtk, 500);
  EXPECT_EQ(Named("h").stateVo->tempNowHpPfb, 100);
  EXPECT_EQ(Named("h").stateVo->tempNowAtk, 1000);
}

TEST_F(HealingLinksTest, AtFullHealthTheLinksAreDroppedAndRefilledAtEveryUpdate) {
  Allies({{"p", 100, 100}, {"q", 100, 100}, {"r", 100, 100}, {"s", 100, 100}});
  auto links = Links();
  EXPECT_EQ(Linked(), (std::vector<std::string>{"p", "q", "r"}));
  // A fresh choice each time: the strongest unlinked one now leads, and its swap with the
  // first carries that one to the back.
  Named("s").battleRoleVo->atbVoList = {{AttributeDefine::Core_Attack, 200}};
  links->UpdateShaShaSkiTargets();
  EXPECT_EQ(Linked(), (std::vector<std::string>{"s", "q", "r"}));
}

TEST_F(HealingLinksTest, UpdatesAndHealsOnItsTimelineUntilTheCasterDiesNotWhenItLeavesTheChannel) {
  struct Case {
    int32_t yanChi;
    std::vector<std::string> events;
  };
  // Without delay the creation frame updates twice (creation and first tick) before healing.
  const Case cases[] = {{0, {"10 update", "10 update", "10 heal", "15 update", "15 heal"}},
                        {3, {"10 update", "13 update", "13 heal"}}};
  std::vector<std::string> events;
  VEYRUN_HOTFIX_FILL(&SkillShaShaServer::UpdateShaShaSkiTargets,
                     [&](SkillShaShaServer*) { events.push_back(std::to_string(skills().nowFrame) + " update"); });
  VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect,
                     [&](BaseSkillExecute*) { events.push_back(std::to_string(skills().nowFrame) + " heal"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yanChi);
    events.clear();
    row->yanChiTime = c.yanChi;
    caster->stateVo->state = StateDefine::USESKILL_CONTINUE;
    caster->battleRoleVo->hp = 1000;
    auto links = Links();
    for (int64_t f = 11; f <= 17; ++f) {
      // Out of the channel at once: the links go on; the caster's death at 17 ends them.
      caster->stateVo->state = StateDefine::NONE;
      if (f == 17) caster->battleRoleVo->hp = 0;
      skills().UpdateFrameScene(f);
    }
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  }
  VEYRUN_HOTFIX_FILL(&SkillShaShaServer::UpdateShaShaSkiTargets, nullptr);
  VEYRUN_HOTFIX_FILL(&BaseSkillExecute::TakeTheSkillEffect, nullptr);
}

}  // namespace
}  // namespace Veyrun
