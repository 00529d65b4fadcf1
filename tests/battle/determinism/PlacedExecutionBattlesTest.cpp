// Two development battles of 7 against 7 with real skills, each matching its golden line
// (tests/fixtures/battle/<name>_battles.txt: result, end frame, random state, draws, trace hash)
// and whole text trace in every trace mode:
// - "area": normal attacks that place an area (code 6), fire a rocket onto an area (code 15) or
//   raise a totem (code 23); channelled ultimates that fire a mortar (16), jump from enemy to
//   enemy (8), strike three times (14) or raise an ultimate totem (23) that sets the others off;
// - "domains": ultimates that raise a marking domain (19) or a ticking domain (21), with the
//   owners' passives that read the marks (1172, 1173 for undead attackers; 1181 on lost health).

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleSetUpSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/dev/DevBattle.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "core/defines/SkillDefine.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

#if VEYRUN_DEV_TOOLS

// Bounds a run that would not end: far past every time limit.
constexpr int kStepGuard = 20000;
constexpr int32_t kExtraRow = 990;

struct RowSpec {
  int32_t code, yanChi, shuaXin, allTime, speed, findDis;
  int32_t find;  // EftTarget_* of the hit
  double radius;
  int32_t effect;  // SkiEft_* damage
  double coefficient;
};

StaticEffectVo MakeRow(int32_t id, const RowSpec& r) {
  StaticEffectVo row;
  row.id = id;
  row.eftType = r.code;
  row.targetType = S::JudgeTarget_MoRen;
  row.yanChiTime = r.yanChi;
  row.shuaXinTime = r.shuaXin;
  row.eftAllTime = r.allTime;
  row.flySpeed = r.speed;
  row.findTargetDis = r.findDis;
  row.maxFlightDis = 2000;
  row.findParm = r.find == S::EftTarget_AcotrRoundEenmy ? PasSkiEftVo(r.find, std::vector<double>{1, 0, 0})
                                                        : PasSkiEftVo(r.find, std::vector<double>{0, r.radius, 0});
  row.eftsParms.emplace_back(r.effect, std::vector<double>{r.coefficient});
  return row;
}

class PlacedExecutionBattlesTest : public SetUpTest {
 public:
  struct Run {
    int32_t result = 0;
    int64_t frame = 0;
    double state = 0;
    size_t draws = 0;
    uint64_t hash = 0;
    std::string text;
    // What the battle is there to show, seen frame by frame.
    std::set<int32_t> codes;
    bool zMarked = false, wMarked = false;
    int passive1181 = 0;
  };

  // Rows per battle, rebuilt for each run so that every run starts from the table's values.
  std::vector<StaticEffectVo> rows;

  void AreaSkills() {
    const RowSpec normals[] = {
        {S::Execute_TuoShouBaoFengXue, 0, 4, 8, 0, 0, S::EftTarget_SkillRoundEenmy, 60, S::SkiEft_PhyDmg, 30},
        {S::Execute_HuoJianBaoFengXue, 0, 5, 10, 0, 0, S::EftTarget_SkillRoundEenmy, 60, S::SkiEft_MagDmg, 25},
        {S::Execute_TuTengZhu, 0, 6, 60, 0, 0, S::EftTarget_SkillRoundEenmy, 80, S::SkiEft_PhyDmg, 20}};
    const RowSpec ultimates[] = {
        {S::Execute_PaiJiPao, 6, 0, 0, 40, 0, S::EftTarget_SkillRoundEenmy, 100, S::SkiEft_MagDmg, 150},
        {S::Execute_LongWangLianDan, 2, 5, 24, 0, 200, S::EftTarget_AcotrRoundEenmy, 0, S::SkiEft_PhyDmg, 80},
        {S::Execute_XueShiAOELianJi, 4, 10, 24, 18, 0, S::EftTarget_SkillRoundEenmy, 80, S::SkiEft_PhyDmg, 70},
        {S::Execute_TuTengZhu, 0, 6, 30, 0, 0, S::EftTarget_SkillRoundEenmy, 100, S::SkiEft_MagDmg, 40}};
    rows.clear();
    rows.reserve(8);
    for (int32_t k = 0; k < 3; ++k) rows.push_back(MakeRow(941 + k, normals[k]));
    for (int32_t k = 0; k < 4; ++k) rows.push_back(MakeRow(951 + k, ultimates[k]));
    EachFighter([&](BaseActive& f, int32_t slot) {
      BattleRoleVo& vo = *f.battleRoleVo;
      vo.battleSkillVos[0]->skiEffectVos = {&rows[static_cast<size_t>(slot % 3)]};
      BattleSkillVo& ultimate = *vo.battleSkillVos[1];
      auto channelled = std::make_shared<StaticSkillVo>(*ultimate.staticSkillVo);
      channelled->yinDaoTime = 24;
      ultimate.staticSkillVo = channelled;
      ultimate.skiEffectVos = {&rows[3 + static_cast<size_t>(slot % 4)]};
    });
  }

  void DomainSkills() {
    rows.clear();
    rows.reserve(4);
    rows.push_back(MakeRow(
        961, {S::Execute_WangZheLingYu, 0, 0, 150, 0, 250, S::EftTarget_SkillRoundEenmy, 0, S::SkiEft_MagDmg, 0}));
    rows.push_back(
        MakeRow(962, {S::Execute_WYLZLY, 0, 15, 120, 0, 200, S::EftTarget_SkillRoundEenmy, 200, S::SkiEft_MagDmg, 40}));
    rows.push_back(
        MakeRow(963, {S::Execute_ZhiJie, 5, 0, 8, 0, 0, S::EftTarget_SkillRoundEenmy, 100, S::SkiEft_MagDmg, 150}));
    rows.push_back(
        MakeRow(kExtraRow, {S::Execute_ZhiJie, 0, 0, 0, 0, 0, S::EftTarget_AcotrRoundEenmy, 0, S::SkiEft_PhyDmg, 60}));
    // The extra row is found by id.
    auto pool = std::make_shared<StaticEffectPool>();
    pool->datapool.push_back(rows.back());
    StaticDataPool::instance->staticEffectPool = pool;
    EachFighter([&](BaseActive& f, int32_t slot) {
      BattleRoleVo& vo = *f.battleRoleVo;
      const std::shared_ptr<BattleSkillVo> ultimate = vo.battleSkillVos[1];
      // The domain first: only the first row may trigger passives.
      ultimate->skiEffectVos = {&rows[slot % 2 == 0 ? 0 : 1], &rows[2]};
      if (slot % 2 == 0) {
        AddPassive(vo, PasSkiEftDefine::BSJTAtkWLLYTagEnemyDmgWhileUp, {20}, ultimate);
        AddPassive(vo, PasSkiEftDefine::BSJTAtkWLLYTagEnemyYaSeExcHpPfbDmg, {5, 30}, ultimate);
      } else {
        AddPassive(vo, PasSkiEftDefine::WhenWYLYEnemyLoseHpTakeEftId, {10, 30, kExtraRow}, ultimate);
      }
    });
  }

  // Every fighter of both sides but the main players, with its slot in its side.
  void EachFighter(const std::function<void(BaseActive&, int32_t)>& edit) {
    for (const auto& f : centre()->GetAllActiveList()) {
      if (f->battleRoleVo->ifPlayer) continue;
      edit(*f, (f->battleRoleVo->index - 1) % 7);
    }
  }

  Run RunBattle(void (PlacedExecutionBattlesTest::*skills)(), BattleTraceMode mode) {
    control->trace().SetMode(mode);
    DevBattle::Spec spec;
    spec.realSkills = true;
    DevBattle::Build(*control, spec);
    (this->*skills)();
    control->StartZhanDou(1);
    Run r;
    for (int step = 0; step < kStepGuard && centre()->IFWorking(); ++step) {
      centre()->UpdateOnFrame();
      for (const auto& unit : control->battleSkiUnitCenter->GetAllSkillExecuteUnit())
        if (unit->ownActive) r.codes.insert(unit->GetSkiEftType());
      for (const auto& f : centre()->GetAllActiveList()) {
        r.zMarked = r.zMarked || f->stateVo->WZLYFromActor;
        r.wMarked = r.wMarked || f->stateVo->WYLZLYFromActor;
      }
    }
    EXPECT_FALSE(centre()->IFWorking()) << "the battle did not end";
    for (const auto& f : centre()->GetAllActiveList())
      if (const auto& p = f->stateVo->beiDong1181; p && p->oldTakeEftTime > 0) ++r.passive1181;
    r.result = centre()->nowShengFuState;
    r.frame = centre()->nowFrame;
    r.state = centre()->seed.front();
    r.text = control->logData();
    // Every draw writes one trace line.
    for (size_t at = r.text.find("SeedFram"); at != std::string::npos; at = r.text.find("SeedFram", at + 1)) ++r.draws;
    r.hash = mode == BattleTraceMode::Text ? BattleTrace::HashOf(r.text) : control->trace().hash();
    return r;
  }

  // The battle in every trace mode, against its golden files; the text run is returned.
  Run CheckAgainstGolden(const std::string& name, void (PlacedExecutionBattlesTest::*skills)()) {
    UseFixtureToughness();
    const auto keptEffects = StaticDataPool::instance->staticEffectPool;
    const Run off = RunBattle(skills, BattleTraceMode::Off);
    const Run hashed = RunBattle(skills, BattleTraceMode::Hash);
    const Run text = RunBattle(skills, BattleTraceMode::Text);
    StaticDataPool::instance->staticEffectPool = keptEffects;
    for (const Run* r : {&hashed, &text}) {
      EXPECT_EQ(r->result, off.result);
      EXPECT_EQ(r->frame, off.frame);
      EXPECT_EQ(r->state, off.state);
    }
    EXPECT_EQ(hashed.hash, text.hash);
    EXPECT_NE(off.result, 0);

    std::ostringstream produced;
    produced << name << " 1 " << text.result << ' ' << text.frame << ' ' << std::setprecision(17) << text.state << ' '
             << text.draws << ' ' << std::hex << text.hash;
    const std::string file = name + "_battles.txt";
    if (const char* dir = std::getenv("VEYRUN_WRITE_GOLDEN_BATTLES")) {
      const std::string out = std::string(dir) + "/" + file;
      std::ofstream(out) << "# battle seed result endFrame randomState draws traceHash\n" << produced.str() << '\n';
      std::ofstream(out + ".trace", std::ios::binary) << text.text;
    }
    std::string expected;
    std::istringstream golden(ReadBattleFixture(file));
    for (std::string line; std::getline(golden, line);)
      if (!line.empty() && line[0] != '#') expected = line;
    EXPECT_EQ(produced.str(), expected);
    EXPECT_EQ(text.text, ReadBattleFixture(file + ".trace"));
    return text;
  }
};

TEST_F(PlacedExecutionBattlesTest, AnAreaMortarJumpAndTotemBattleMatchesItsGoldenTrace) {
  const Run run = CheckAgainstGolden("area", &PlacedExecutionBattlesTest::AreaSkills);
  for (int32_t code : {S::Execute_TuoShouBaoFengXue, S::Execute_HuoJianBaoFengXue, S::Execute_TuTengZhu,
                       S::Execute_PaiJiPao, S::Execute_LongWangLianDan, S::Execute_XueShiAOELianJi})
    EXPECT_TRUE(run.codes.count(code)) << "code " << code << " never ran";
  // A jump drew its next target.
  EXPECT_NE(run.text.find("minTargets size:"), std::string::npos);
}

TEST_F(PlacedExecutionBattlesTest, ADomainBattleMatchesItsGoldenTrace) {
  const Run run = CheckAgainstGolden("domain", &PlacedExecutionBattlesTest::DomainSkills);
  EXPECT_TRUE(run.codes.count(S::Execute_WangZheLingYu));
  EXPECT_TRUE(run.codes.count(S::Execute_WYLZLY));
  EXPECT_TRUE(run.zMarked);
  EXPECT_TRUE(run.wMarked);
  EXPECT_GT(run.passive1181, 0);
}

#endif

}  // namespace
}  // namespace Veyrun
