// The test bench's endless-energy switch reaches battles of every type: while it is on, each
// battle starts with the map's halo 2501 at 400, which makes every normal attack's anger five
// times as large; off, no battle has it.

#include <gtest/gtest.h>

#if VEYRUN_DEV_TOOLS

#include <functional>
#include <memory>
#include <string>

#include "base/InstallScope.h"
#include "battle/BattleSetUpSupport.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/HaloVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/skills/SkillLibrary.h"
#include "core/defines/GameDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/math/Random.h"

namespace Veyrun {
namespace {

using namespace Testing;
using T = BattleTypeDefine;

constexpr int kStepGuard = 20000;

// The game's skill centre, which holds the halos, with the development judges, which let the
// fixture's heroes fight to an end.
class CentreWithDevJudges final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return Skills::Real().CreateSkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    return DevBattle::SkillServices().CreateJudge(actor, std::move(skill), index, control);
  }
};

class UnlimitedFirepowerTest : public SetUpTest {
 public:
  void SetUp() override {
    SetUpTest::SetUp();
    services.Set<SkillServicesSeam>(&centreWithDevJudges);
  }
  void TearDown() override {
    models->battleCeShiModel->ceShiIfWuXianHuoLi = false;
    services.End();
    SetUpTest::TearDown();
  }

  struct Case {
    const char* name;
    std::function<void(UnlimitedFirepowerTest&)> start;
  };

  // A controller for `type` as its row of the set-up table says.
  void InitFor(int32_t type) {
    const BattleSetUpRow* row = BattleSetUpOf(type);
    ASSERT_NE(row, nullptr);
    InitSetUp(type, false, row->ifPVP && !row->pvpUnlessBenchPve, row->ifVideo);
  }
  const BattleSkiUnitCenter::Halos& EnergyHalos() const {
    return HalosOfType(control, PasSkiEftDefine::GH_WUXIANHUOLI_GIVEALLHERO);
  }
  // The anger the first fighter of camp 1 gains by a normal attack worth 100.
  int32_t FirstAttackAnger() const {
    for (const auto& fighter : centre()->GetAllActiveList())
      if (fighter && fighter->battleRoleVo->now_camp == 1) {
        fighter->battleRoleVo->huiNuPuGong = 100;
        return fighter->actorLogAsb->GetAtk_NuQi();
      }
    ADD_FAILURE() << "no fighter in camp 1";
    return 0;
  }

  CentreWithDevJudges centreWithDevJudges;
  InstallScope services;
};

// Seeded headless battles of types other than the bench's own.
const UnlimitedFirepowerTest::Case kCases[] = {
    {"daily_dungeon",
     [](UnlimitedFirepowerTest& t) {
       t.InitFor(T::FUBEN);
       t.control->InitPVE(1, SetUpTest::Template({2002, 2002, 2002}, 1), nullptr, nullptr,
                          PveFirstMainNuQi(T::FUBEN, 1));
     }},
    {"arena_record",
     [](UnlimitedFirepowerTest& t) {
       t.InitFor(T::JJC);
       auto a = t.RecordSide(1, 4, 3, 2002, 0);
       auto b = t.RecordSide(2, 1, 3, 2002, 0);
       t.models->battleVideoModel->seed = 9;
       t.control->InitJJCVideoWithPfb(9, *a, *b, nullptr, nullptr);
     }},
};

TEST_F(UnlimitedFirepowerTest, EveryBattleStartsWithTheHaloOnlyWhileTheSwitchIsOn) {
  ArmHeroes(true);
  for (const Case& c : kCases) {
    for (bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
      models->battleCeShiModel->ceShiIfWuXianHuoLi = on;
      Engine::Random::InitState(7);
      c.start(*this);
      ASSERT_TRUE(control->ifWorking);
      const BattleSkiUnitCenter::Halos& halos = EnergyHalos();
      if (!on) {
        EXPECT_TRUE(halos.empty());
        EXPECT_EQ(FirstAttackAnger(), 100);
      } else {
        ASSERT_EQ(halos.size(), 1u);
        EXPECT_EQ(halos.front()->ownVo, control->battleSkiUnitCenter->mapBattleRoleVo) << "owned by the map";
        EXPECT_EQ(Settlement::HaloParm(*halos.front(), 0), 400);
        // Worked by hand: the anger percentage goes from 100 to 100 + 400.
        EXPECT_EQ(FirstAttackAnger(), 500);
      }
      for (int step = 0; step < kStepGuard && centre()->IFWorking(); ++step) centre()->UpdateOnFrame();
      EXPECT_FALSE(centre()->IFWorking()) << "the battle ends";
    }
  }
}

}  // namespace
}  // namespace Veyrun

#endif
