// Whole battles from the real set-ups on the development judges, each matching its recorded
// outcome in tests/fixtures/battle/setup_battles.txt (result, end frame, generator state, trace
// hash) in every trace mode and with a presentation on the visual clock.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleSetUpSupport.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/services/SkillServices.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "models/competitive/PVPRoleVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/math/Random.h"
#include "tables/battle/BuffTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using namespace Testing;
using T = BattleTypeDefine;

// Bounds a run that would not end: far past every time limit.
constexpr int kStepGuard = 20000;

struct Outcome {
  int32_t seed = 0;
  int32_t result = 0;
  int64_t frame = 0;
  double state = 0;
};

class SetUpBattlesTest : public SetUpTest {
 public:
  using Run = std::function<void(SetUpBattlesTest&)>;
  struct Battle {
    const char* name;
    int32_t type;
    Run setUp;
    // What the battle is there to show, checked after its first run.
    Run check = nullptr;
  };

  // The battle of `b` set up afresh (the same fresh seed each time) with the trace in `mode`.
  void SetUpBattle(const Battle& b, BattleTraceMode mode, bool visual) {
    const BattleSetUpRow* row = BattleSetUpOf(b.type);
    ASSERT_NE(row, nullptr) << b.name;
    InitSetUp(b.type, visual, row->ifPVP && !row->pvpUnlessBenchPve, row->ifVideo);
    SkillServicesSeam::Set(&DevBattle::SkillServices());
    control->trace().SetMode(mode);
    Engine::Random::InitState(7);
    b.setUp(*this);
  }
  // Runs it to its end: frame by frame, or on the engine's fixed steps through the presentation
  // (which loads the models a waiting set-up waits for).
  Outcome RunToEnd(bool visual) {
    if (visual && !control->ifWorking && control->hadAddAllWait) {
      presenting->LoadModels();
      control->WhenNoModelTryStartBat();
    }
    EXPECT_TRUE(control->ifWorking);
    for (int step = 0; step < kStepGuard && centre()->IFWorking(); ++step) {
      if (visual)
        control->FixedUpdate();
      else
        centre()->UpdateOnFrame();
    }
    EXPECT_FALSE(centre()->IFWorking()) << "the battle did not end";
    return {centre()->remberAtFirstRamNumber, centre()->nowShengFuState, centre()->nowFrame, centre()->seed.front()};
  }

  static std::string Line(const char* name, const Outcome& o) {
    std::ostringstream out;
    out << name << ' ' << o.seed << ' ' << o.result << ' ' << o.frame << ' ' << std::setprecision(17) << o.state;
    return out.str();
  }

  // Recorded lines by battle name.
  static std::map<std::string, std::string> Golden() {
    std::map<std::string, std::string> lines;
    std::ifstream in(BattleFixturePath("setup_battles.txt"));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') lines[line.substr(0, line.find(' '))] = line;
    return lines;
  }

  void StoreFormationOnce(int32_t buzhenId) {
    for (const auto& stored : models->buZhenModel->buzhenVos)
      if (stored->index == buzhenId) return;
    StoreFormation(buzhenId);
  }

  // Two record sides of three wolves each, start anger 5000.
  std::shared_ptr<BatVideoRoleVo> sideA, sideB;
  std::vector<int32_t> castFrames{60, 240}, castSlots{0, 0};
  std::vector<int32_t> noFrames;
};

// The test bench: three heroes a side (camp 2 in slots 30 to 32), the last enemy a test boss.
void UseBench(ModelSet& models) {
  BattleCeShiModel& bench = *models.battleCeShiModel;
  const StaticHeroVo* row = StaticDataPool::instance->staticHeroPool->GetStaticDataVo(80300001);
  ASSERT_NE(row, nullptr);
  auto hero = std::make_shared<const StaticHeroVo>(*row);
  bench.heroesCamp1.clear();
  bench.heroesCamp2.clear();
  for (int32_t k = 0; k < 3; ++k) {
    bench.heroesCamp1.push_back(std::make_shared<CeShiHeroVo>(k, 1, hero, false));
    bench.heroesCamp2.push_back(std::make_shared<CeShiHeroVo>(30 + k, 2, hero, false));
  }
  bench.ceShiPveBattleId = -1;
  bench.ceShiIfBOSS = true;
  bench.camp1MainSkiIds = {60001, 0, 0};
  bench.camp2MainSkiIds = {60001, 0, 0};
}

const std::vector<SetUpBattlesTest::Battle>& Battles() {
  using S = SetUpBattlesTest;
  static const std::vector<S::Battle> battles = {
    {"pve_video", T::FUBEN,
     [](S& t) {
       t.StoreFormationOnce(1);
       t.control->InitPVEVideo(1, 1, S::Template({2002, 2002, 2002}), &t.noFrames, &t.noFrames);
     }},
    {"fuben_first", T::FUBEN,
     [](S& t) {
       t.control->InitPVE(1, S::Template({2002, 2002, 2002}, 1), nullptr, nullptr, PveFirstMainNuQi(T::FUBEN, 1));
     }},
    {"tower_background", T::WUJIN,
     [](S& t) {
       t.StoreFormationOnce(BackgroundBuZhenId(T::WUJIN, 0));
       t.models->wujinModel->jianBuff = 30;
       t.control->InitNoPfbHouTaiPVE(160, S::Template({2002, 2002, 2002, 2002}), 0);
     },
     [](S& t) {
       ASSERT_FALSE(t.endReports.empty());
       EXPECT_EQ(t.endReports.back().wjBuff, 30) << "the tower's weakening in the report";
     }},
    {"sparring", T::QIECUO,
     [](S& t) {
       t.StoreFormationOnce(1);
       PVPRoleVo b;
       b.poses.assign(40, 0);
       for (int32_t k = 0; k < 3; ++k) {
         auto hero = std::make_shared<HeroVo>(*t.models->heroModel->heros[static_cast<size_t>(k)]);
         hero->index = 11 + k;
         b.heros.push_back(hero);
       }
       b.poses[0] = 11;
       b.poses[2] = 12;
       b.poses[19] = 13;
       b.skills = t.sideB->skills;
       t.control->InitQieCuo(1, b, nullptr, nullptr);
     }},
    {"arena_record", T::JJC,
     [](S& t) {
       t.models->battleVideoModel->seed = 9;
       t.control->InitJJCVideoWithPfb(9, *t.sideA, *t.sideB, nullptr, nullptr);
     }},
#if VEYRUN_DEV_TOOLS
    {"recorded_casts", T::CESHI_YANZHENGMANHUANG,
     [](S& t) {
       t.models->battleVideoModel->seed = 11;
       t.control->InitManHuangVideoNoPfb(11, *t.sideA, *t.sideB, &t.castFrames, &t.castSlots);
     },
     [](S& t) {
       EXPECT_EQ(t.centre()->campActor1->battleRoleVo->battleSkillVos[0]->allUseNum, 1) << "the recorded cast";
     }},
#endif
    {"multi_bar_boss", T::SHENHUASHILIAN,
     [](S& t) {
       t.UseBossTables();
       BatVideoRoleVo b = *t.sideB;
       ReplayFighter::RecordOf(b.heros.front())->shenHuaBossType = 1;
       t.control->InitShenHuaBossVideo(13, *t.sideA, b, nullptr, nullptr);
     }},
#if VEYRUN_DEV_TOOLS
    {"test_bench", T::CESHI_ZHANDOU,
     [](S& t) {
       t.UseBenchRanks();
       UseBench(*t.models);
       t.control->InitCeShi(CeShiSeed(t.models->battleCeShiModel->remberSeed));
     }},
#endif
  };
  return battles;
}

TEST_F(SetUpBattlesTest, EachBattleMatchesItsRecordedOutcome) {
  ArmHeroes(true);
  InitSetUp();
  sideA = RecordSide(1, 4, 3, 2002, 5000);
  sideB = RecordSide(2, 1, 3, 2002, 5000);
  const std::map<std::string, std::string> golden = Golden();
  std::ostringstream produced;
  for (const Battle& b : Battles()) {
    SCOPED_TRACE(b.name);
    std::string hashed;
    for (BattleTraceMode mode : {BattleTraceMode::Off, BattleTraceMode::Hash, BattleTraceMode::Text}) {
      SCOPED_TRACE(static_cast<int>(mode));
      SetUpBattle(b, mode, false);
      const Outcome o = RunToEnd(false);
      std::ostringstream line;
      line << Line(b.name, o);
      if (mode == BattleTraceMode::Hash) line << ' ' << std::hex << control->trace().hash();
      if (mode == BattleTraceMode::Text) line << ' ' << std::hex << BattleTrace::HashOf(control->logData());
      const auto it = golden.find(b.name);
      const std::string recorded = it == golden.end() ? "(no recorded line)" : it->second;
      EXPECT_EQ(line.str(), mode == BattleTraceMode::Off ? recorded.substr(0, recorded.rfind(' ')) : recorded);
      if (mode == BattleTraceMode::Hash) hashed = line.str();
      if (mode == BattleTraceMode::Off && b.check) b.check(*this);
    }
    // A presentation on the visual clock changes nothing the logic decides.
    SetUpBattle(b, BattleTraceMode::Hash, true);
    std::ostringstream line;
    line << Line(b.name, RunToEnd(true)) << ' ' << std::hex << control->trace().hash();
    EXPECT_EQ(line.str(), hashed) << "with a presentation";
    EXPECT_GE(presenting->starts, 1);
    produced << hashed << '\n';
  }
  if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN"))
    std::ofstream(out) << "# battle seed result endFrame randomState traceHash\n" << produced.str();
}

// A background battle of type 2 (stored formation, no start anger), replayed by InitPVEVideo
// from its report's seed, formation and cast lists (items 9, 2, 7, 8), ends the same.
TEST_F(SetUpBattlesTest, ABackgroundBattleReplaysFromItsReport) {
  ArmHeroes(true);
  StoreFormation(1);
  const StaticBattleEnemyVo t = Template({2002, 2002, 2002});
  InitSetUp(T::EVERYDAY_FUBEN);
  SkillServicesSeam::Set(&DevBattle::SkillServices());
  Engine::Random::InitState(3);
  control->InitNoPfbHouTaiPVE(1, t, 0);
  const Outcome first = RunToEnd(false);
  ASSERT_FALSE(endReports.empty());
  const BattleEndReport report = endReports.back();
  const std::vector<int32_t> frames = *report.remUseSkiFrames, slots = *report.remUseSkis;
  InitSetUp(T::EVERYDAY_FUBEN, false, false, true);
  SkillServicesSeam::Set(&DevBattle::SkillServices());
  control->InitPVEVideo(report.seed, report.buZhenId, t, &frames, &slots);
  const Outcome replay = RunToEnd(false);
  EXPECT_EQ(replay.seed, first.seed);
  EXPECT_EQ(replay.result, first.result);
  EXPECT_EQ(replay.frame, first.frame);
  EXPECT_EQ(replay.state, first.state);
}

#if VEYRUN_DEV_TOOLS
// One development battle with real skills, run in every trace mode: the same outcome in each, a
// hashed trace equal to the text one, and the text trace with its golden line (name, seed,
// result, end frame, random state, draws, trace hash) against tests/fixtures/battle/<file> and
// <file>.trace. Naming a file in the variable `writeTo` records both anew.
struct GoldenRun {
  Outcome outcome;
  size_t draws = 0;
  int summons = 0;
  uint64_t hash = 0;
  std::string text;
};

GoldenRun RunGoldenDevBattle(BattleControl& control, const DevBattle::Spec& spec, const char* name, const char* file,
                             const char* writeTo) {
  const auto run = [&](BattleTraceMode mode) {
    control.trace().SetMode(mode);
    DevBattle::Build(control, spec);
    BattleCenter& centre = *control.battleCenter;
    control.StartZhanDou(1);
    for (int step = 0; step < kStepGuard && centre.IFWorking(); ++step) centre.UpdateOnFrame();
    EXPECT_FALSE(centre.IFWorking()) << "the battle did not end";
    GoldenRun r;
    for (const auto& f : centre.GetAllActiveList()) r.summons += f->stateVo->ifZhaoHuanWu;
    r.outcome = {1, centre.nowShengFuState, centre.nowFrame, centre.seed.front()};
    r.text = control.logData();
    // Every draw writes one trace line.
    for (size_t at = r.text.find("SeedFram"); at != std::string::npos; at = r.text.find("SeedFram", at + 1)) ++r.draws;
    r.hash = mode == BattleTraceMode::Text ? BattleTrace::HashOf(r.text) : control.trace().hash();
    return r;
  };
  const GoldenRun off = run(BattleTraceMode::Off);
  const GoldenRun hashed = run(BattleTraceMode::Hash);
  const GoldenRun text = run(BattleTraceMode::Text);
  for (const GoldenRun* r : {&hashed, &text}) {
    EXPECT_EQ(r->outcome.result, off.outcome.result);
    EXPECT_EQ(r->outcome.frame, off.outcome.frame);
    EXPECT_EQ(r->outcome.state, off.outcome.state);
  }
  EXPECT_EQ(hashed.hash, text.hash);
  EXPECT_NE(off.outcome.result, 0);

  std::ostringstream produced;
  produced << SetUpBattlesTest::Line(name, text.outcome) << ' ' << text.draws << ' ' << std::hex << text.hash;
  if (const char* out = std::getenv(writeTo)) {
    std::ofstream(out) << "# battle seed result endFrame randomState draws traceHash\n" << produced.str() << '\n';
    std::ofstream(std::string(out) + ".trace", std::ios::binary) << text.text;
  }
  std::string expected;
  std::istringstream golden(ReadBattleFixture(file));
  for (std::string line; std::getline(golden, line);)
    if (!line.empty() && line[0] != '#') expected = line;
  EXPECT_EQ(produced.str(), expected);
  EXPECT_EQ(text.text, ReadBattleFixture(std::string(file) + ".trace"));
  return text;
}

// The development battle of 7 against 7 with real skills whose normal attacks fly (execution
// codes 1, 2, 3, 5, 9 and 12), whose ultimates summon (effect codes 11 and 30) and whose
// executions end with passives, from seed 1, against tests/fixtures/battle/flight_battles.txt.
TEST_F(SetUpBattlesTest, AFlightBattleMatchesItsGoldenTrace) {
  UseFixtureToughness();
  StaticDataPool::instance->staticZhaoHuanPool = DevBattle::FlightSummonRows();
  DevBattle::Spec spec;
  spec.realSkills = true;
  spec.flights = true;
  const GoldenRun text =
      RunGoldenDevBattle(*control, spec, "flights", "flight_battles.txt", "VEYRUN_WRITE_GOLDEN_FLIGHTS");
  // Summons came, projectiles flew and the end passives drew.
  EXPECT_GT(text.summons, 0);
  EXPECT_NE(text.text.find(" needFrame:"), std::string::npos);
  EXPECT_NE(text.text.find("fun:ZhiXingJiNengJieShuShiBeiDong id:0"), std::string::npos);
  EXPECT_NE(text.text.find("fun:ZhiXingJiNengJieShuShiBeiDong id:1"), std::string::npos);
  EXPECT_NE(text.text.find("fun:ZhiXingJiNengJieShuShiBeiDong id:2"), std::string::npos);
  StaticDataPool::instance->staticZhaoHuanPool.reset();
}

// The development battle of 5 against 5 whose ultimates channel: storms, a grab, strikes, a
// whirlwind, a roar, a barrage, blows, an absorbing field that strikes back and healing links
// (execution codes 4, 7, 10, 11, 13, 17, 18, 20 and 22), from seed 1 to its time limit, against
// tests/fixtures/battle/channel_battles.txt.
TEST_F(SetUpBattlesTest, AChannelBattleMatchesItsGoldenTrace) {
  UseFixtureToughness();
  DevBattle::Spec spec;
  spec.perSide = 5;
  spec.realSkills = true;
  spec.channels = true;
  const GoldenRun text =
      RunGoldenDevBattle(*control, spec, "channels", "channel_battles.txt", "VEYRUN_WRITE_GOLDEN_CHANNELS");
  // It ran to its time limit, the roar re-locked and the field's blast (skill 20002) struck
  // back at what the field absorbed.
  EXPECT_EQ(text.outcome.frame, 1800);
  EXPECT_NE(text.text.find("LongHouChange"), std::string::npos);
  EXPECT_NE(text.text.find("skillId:20002 damage:"), std::string::npos);
}
#endif

}  // namespace
}  // namespace Veyrun
