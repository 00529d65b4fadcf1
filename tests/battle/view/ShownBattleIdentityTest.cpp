// A battle shown with models comes out as the same battle run without them: a seeded 7 against
// 7 battle with real skills, flying normal attacks, ultimates, summons and the main players'
// immediate casts, headless and shown by presented fighters with their view judges, also
// skipped at frame 300, with its models arriving in reverse order, another engine seed and 30,
// 60 or 144 rendered frames a second with jitter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "battle/core/BattleModel.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/WithModeJudgerSkillCast.h"
#include "core/DataPool.h"
#include "core/defines/SkillDefine.h"
#include "models/BattleVideoModel.h"
#include "models/ModelSet.h"
#include "platform/engine/Journal.h"
#include "platform/engine/Player.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "tables/SkillTables.h"
#include "tables/StaticDataPool.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

struct Fighter {
  int32_t camp;
  int32_t index;
  int64_t hp;
  int32_t nuqi;
  int32_t state;
  friend bool operator==(const Fighter&, const Fighter&) = default;
};

struct Outcome {
  int32_t result = 0;
  int64_t frame = 0;
  double state = 0;
  size_t draws = 0;
  uint64_t hash = 0;
  std::vector<Fighter> fighters;
  std::vector<std::pair<int32_t, int64_t>> reports;  // result and frame of every end report
  int32_t mainCasts = 0;                             // the main players' immediate casts
};

struct Showing {
  const char* name;
  bool reverse;
  int32_t engineSeed;
  double fps;
  double jitter;            // each frame lasts (1 ± jitter) / fps
  int64_t skipAt;           // -1 for none
  float fixedStep = 0.02f;  // the engine's fixed step
  bool models = true;       // false: no model arrives, every fighter plays as a logic fighter
};

class ShownBattleIdentityTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    UseFixtureToughness();
    StaticDataPool::instance->staticZhaoHuanPool = DevBattle::FlightSummonRows();
    DataPool::instance->models->battleVideoModel->seed = 1;
  }

  static DevBattle::Spec Spec() {
    DevBattle::Spec spec;
    spec.realSkills = true;
    spec.flights = true;
    return spec;
  }

  // An automatic battle whose main players' skills aim at the weakest enemy, so their
  // immediate casts go off as soon as their anger allows.
  void ArmMainPlayers() {
    control->battleModel->ziDongZhanDou = true;
    for (const auto& main : {centre()->campActor1, centre()->campActor2}) {
      ASSERT_TRUE(main);
      for (const auto& skill : main->battleRoleVo->battleSkillVos) {
        auto row = std::make_shared<StaticSkillVo>(*skill->staticSkillVo);
        row->relObjType = SkillDefine::JudgeTarget_MinHpEnemy;
        skill->staticSkillVo = row;
      }
    }
  }

  Outcome Read() {
    Outcome o;
    o.result = centre()->nowShengFuState;
    o.frame = centre()->nowFrame;
    o.state = centre()->seed.front();
    const std::string& text = control->logData();
    for (size_t at = text.find("SeedFram"); at != std::string::npos; at = text.find("SeedFram", at + 1)) ++o.draws;
    o.hash = BattleTrace::HashOf(text);
    for (const auto& f : centre()->GetAllActiveList()) {
      const BattleRoleVo& vo = *f->battleRoleVo;
      o.fighters.push_back({vo.initCamp, vo.index, vo.hp, vo.nuqi, f->stateVo->state});
    }
    for (const BattleEndReport& r : endReports) o.reports.emplace_back(r.jieJuType, r.battleFm);
    for (const auto& main : {centre()->campActor1, centre()->campActor2})
      for (const auto& judge : main->skillJudges) o.mainCasts += judge->boundSkiVo->allUseNum;
    return o;
  }

  Outcome Headless() {
    control->trace().SetMode(BattleTraceMode::Text);
    DevBattle::Build(*control, Spec());
    ArmMainPlayers();
    control->StartZhanDou(1);
    for (int step = 0; step < 100000 && centre()->IFWorking(); ++step) centre()->UpdateOnFrame();
    EXPECT_FALSE(centre()->IFWorking());
    return Read();
  }

  Outcome Shown(const Showing& how) {
    endReports.clear();
    control = Engine::GameObject::Create("ShownBattleMap")->AddComponent<BattleControl>();
    control->trace().SetMode(BattleTraceMode::Text);
    Engine::Random::InitState(how.engineSeed);
    Engine::Time::SetFixedDeltaTime(how.fixedStep);
    // The last builder registered for a path wins.
    loads->Prefab("Model/ZhanDouHeros/hero003",
                  [models = how.models](Engine::Transform* p) { return models ? BuildHero(p, "hero003") : nullptr; });
    view->InitBattleFxCenter(&handles, control, Engine::GameObject::Create("Map"));
    DevBattle::Spec spec = Spec();
    spec.fxCenter = view->Handle();
    DevBattle::Build(*control, spec);
    ArmMainPlayers();
    control->hadAddAllWait = true;
    control->WhenNoModelTryStartBat();
    EXPECT_FALSE(control->ifWorking) << "the battle started before its models";
    loads->CompleteAll(how.reverse);
    EXPECT_TRUE(control->ifWorking) << "the last model did not start the battle";
    std::mt19937 jitter(static_cast<uint32_t>(how.fps));
    std::uniform_real_distribution<double> spread(1 - how.jitter, 1 + how.jitter);
    bool skipped = false;
    for (int frame = 0; frame < 400000 && centre()->IFWorking(); ++frame) {
      if (how.skipAt >= 0 && !skipped && centre()->nowFrame >= how.skipAt) {
        control->StartJumpBattleFx();
        skipped = true;
      }
      Engine::Player::Step(spread(jitter) / how.fps);
      // Summons' models arrive a frame after they are asked for.
      loads->CompleteAll(how.reverse);
    }
    EXPECT_FALSE(centre()->IFWorking()) << how.name << ": the battle did not end";
    if (!how.models) {
      for (const auto& f : centre()->GetAllActiveList()) {
        EXPECT_FALSE(f->HasModel());
      }
    }
    if (how.skipAt >= 0) {
      EXPECT_TRUE(skipped);
      EXPECT_FALSE(view->ifUseModel);
    }
    return Read();
  }
};

TEST_F(ShownBattleIdentityTest, AShownBattleEndsAsTheSameBattleHeadless) {
  const Outcome headless = Headless();
  ASSERT_GT(headless.frame, 300);
  ASSERT_FALSE(headless.reports.empty());
  ASSERT_GT(headless.mainCasts, 0);
  const std::vector<Showing> showings = {
      {"60 fps", false, 0, 60, 0, -1},
      {"reverse loads", true, 0, 60, 0, -1},
      {"another engine seed", false, 12345, 60, 0, -1},
      {"30 fps with jitter", false, 0, 30, 0.4, -1},
      {"144 fps with jitter", true, 99, 144, 0.4, -1},
      {"skip at 300", false, 0, 60, 0.2, 300},
      {"another fixed step", false, 0, 60, 0.3, -1, 1.0f / 60},
      {"no models", false, 0, 60, 0, -1, 0.02f, false},
  };
  for (const Showing& how : showings) {
    SCOPED_TRACE(how.name);
    const Outcome shown = Shown(how);
    EXPECT_EQ(shown.result, headless.result);
    EXPECT_EQ(shown.frame, headless.frame);
    EXPECT_EQ(shown.state, headless.state);
    EXPECT_EQ(shown.draws, headless.draws);
    EXPECT_EQ(shown.hash, headless.hash);
    EXPECT_EQ(shown.fighters, headless.fighters);
    EXPECT_EQ(shown.reports, headless.reports);
    EXPECT_EQ(shown.mainCasts, headless.mainCasts);
  }
}

TEST_F(ShownBattleIdentityTest, ItsFightersAreShownWithModelsAndItsSummonsToo) {
  Shown({"60 fps", false, 0, 60, 0, -1});
  int presented = 0, summons = 0;
  for (const auto& f : centre()->GetAllActiveList()) {
    if (f->battleRoleVo->ifPlayer) continue;
    auto* shown = dynamic_cast<NormalActive*>(f.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->HasModel());
    for (const auto& judge : shown->skillJudges) {
      EXPECT_NE(dynamic_cast<WithModeJudgerSkillCast*>(judge.get()), nullptr);
    }
    ++presented;
    summons += f->stateVo->ifZhaoHuanWu;
  }
  EXPECT_GE(presented, 14);
  EXPECT_GT(summons, 0);
  EXPECT_FALSE(view->ifFrameWork);
}

// The animator calls of the fixture battle at 60 rendered frames a second, recorded: a change in
// what the fighters ask of their models shows up here (tests/fixtures/battle/README.md).
TEST_F(ShownBattleIdentityTest, TheBattlesAnimatorCallsMatchTheirRecording) {
  Engine::Journal::Clear();
  Shown({"60 fps", false, 0, 60, 0, -1});
  const std::string lines = Engine::Journal::AnimatorLines();
  if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN")) std::ofstream(out, std::ios::binary) << lines;
  const std::string golden = ReadBattleFixture("shown_animator_journal.txt");
  ASSERT_FALSE(lines.empty());
  if (lines == golden) return;
  std::istringstream got(lines), want(golden);
  std::string a, b;
  for (int n = 1;; ++n) {
    const bool moreGot = static_cast<bool>(std::getline(got, a));
    const bool moreWant = static_cast<bool>(std::getline(want, b));
    if (!moreGot && !moreWant) break;
    if (a != b || moreGot != moreWant) {
      ADD_FAILURE() << "line " << n << ": got \"" << (moreGot ? a : "(end)") << "\", recorded \""
                    << (moreWant ? b : "(end)") << "\"";
      break;
    }
  }
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
