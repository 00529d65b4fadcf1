/*
 * Checks the skill and battle constants against the numbers, runs and names they must have. Row
 * macros turn each code list into a constexpr table of NamedCode, and the helpers in TableChecks.h
 * then work on these tables alone. One test pins chosen constants, one compares whole lists with
 * their expected runs, and two look for shared numbers and for gaps between skill levels. A new
 * entry in a list reaches its table by itself, but the expected run below has to be widened by
 * hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableChecks.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "core/defines/SpecialSkillIds.h"

namespace Veyrun {
namespace {

using namespace TableChecks;

// Tables walk the class constants, so a list entry the class lacks does not compile.
#define SKILL_ROW(name, value) NamedCode{SkillDefine::name, #name},
// Like the other row macros, this one drops the value argument and reads the class constant
// instead. The table thus holds the number that code using the class gets, and #name keeps the
// spelling for the name checks.
#define SPECIAL_SKILL_ROW(name, value) NamedCode{SpecialSkillIds::name, #name},
#define DMG_ROW(name, value) NamedCode{DmgTypeDefine::name, #name},
#define REC_ROW(name, value) NamedCode{RecTypeDefine::name, #name},
#define BATTLE_INFO_ROW(name, value) NamedCode{BattleInfoDefine::name, #name},
#define ADD_OBJ_ROW(name, value) NamedCode{AddObjPointDefine::name, #name},
#define CONFINE_ROW(name, value) NamedCode{ConfineObjDefine::name, #name},
#define STATE_ROW(name, value) NamedCode{StateDefine::name, #name},
// Each list expands to one NamedCode per entry. This has to happen while the row macros are
// defined, as they are undefined right after the last table.
constexpr NamedCode kJudges[] = {VEYRUN_SKILL_JUDGES(SKILL_ROW)};
constexpr NamedCode kJudgeTargets[] = {VEYRUN_SKILL_JUDGE_TARGETS(SKILL_ROW)};
constexpr NamedCode kExecutes[] = {VEYRUN_SKILL_EXECUTES(SKILL_ROW)};
constexpr NamedCode kEftTargets[] = {VEYRUN_SKILL_EFT_TARGETS(SKILL_ROW)};
constexpr NamedCode kSkiEfts[] = {VEYRUN_SKILL_EFFECTS(SKILL_ROW)};
constexpr NamedCode kFxStays[] = {VEYRUN_SKILL_FX_STAYS(SKILL_ROW)};
constexpr NamedCode kSpecialSkills[] = {VEYRUN_SPECIAL_SKILL_IDS(SPECIAL_SKILL_ROW)};
constexpr NamedCode kDmgTypes[] = {VEYRUN_DMG_TYPES(DMG_ROW)};
constexpr NamedCode kRecTypes[] = {VEYRUN_REC_TYPES(REC_ROW)};
constexpr NamedCode kBattleInfos[] = {VEYRUN_BATTLE_INFOS(BATTLE_INFO_ROW)};
constexpr NamedCode kAddObjPoints[] = {VEYRUN_ADD_OBJ_POINTS(ADD_OBJ_ROW)};
constexpr NamedCode kConfineObjs[] = {VEYRUN_CONFINE_OBJS(CONFINE_ROW)};
constexpr NamedCode kStates[] = {VEYRUN_ACTOR_STATES(STATE_ROW)};
#undef STATE_ROW
#undef CONFINE_ROW
#undef ADD_OBJ_ROW
#undef BATTLE_INFO_ROW
#undef REC_ROW
#undef DMG_ROW
#undef SPECIAL_SKILL_ROW
#undef SKILL_ROW

// Takes the first set by value, so it can grow that copy and return it while the caller's set
// stays as it was.
std::set<int32_t> Union(std::set<int32_t> a, const std::set<int32_t>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(SkillCodes, NamedConstantsCarryTheirNumbers) {
  // Each row is tested twice by ExpectListed: the constant must equal the number, and the table
  // must hold an entry with both that number and that name. Digits in a name are no guide to its
  // number: JudgeTarget_109 carries 1009, while JudgeTarget_1014 carries 1014.
  const Listed cases[] = {
      {kJudges, SkillDefine::Judge_SiWangChuFaSkill, 3, "Judge_SiWangChuFaSkill"},
      {kJudgeTargets, SkillDefine::JudgeTarget_MoRen, 0, "JudgeTarget_MoRen"},
      {kJudgeTargets, SkillDefine::JudgeTarget_InitHpMinEnemy, 23, "JudgeTarget_InitHpMinEnemy"},
      {kJudgeTargets, SkillDefine::JudgeTarget_MinDisFirend, 1001, "JudgeTarget_MinDisFirend"},
      {kJudgeTargets, SkillDefine::JudgeTarget_109, 1009, "JudgeTarget_109"},
      {kJudgeTargets, SkillDefine::JudgeTarget_1014, 1014, "JudgeTarget_1014"},
      {kExecutes, SkillDefine::Execute_ZhiJie, 1, "Execute_ZhiJie"},
      {kExecutes, SkillDefine::Execute_TuTengZhu, 23, "Execute_TuTengZhu"},
      {kEftTargets, SkillDefine::EftTarget_RemberExcSuiJiLifeTarget, 16, "EftTarget_RemberExcSuiJiLifeTarget"},
      {kEftTargets, SkillDefine::EftTarget_AcotrRoundPartner, 1001, "EftTarget_AcotrRoundPartner"},
      {kEftTargets, SkillDefine::EftTarget_AllLiveAZuPartner, 1018, "EftTarget_AllLiveAZuPartner"},
      {kSkiEfts, SkillDefine::SkiEft_ShenSuoFeiYaShenQiDmg, 40, "SkiEft_ShenSuoFeiYaShenQiDmg"},
      {kSkiEfts, SkillDefine::SkiEft_NewPhyDmg, 101, "SkiEft_NewPhyDmg"},
      {kSkiEfts, SkillDefine::SkiEft_PhyDmgByBuffIdNum, 112, "SkiEft_PhyDmgByBuffIdNum"},
      {kFxStays, SkillDefine::SkiFxStay_CasterButtom, 0, "SkiFxStay_CasterButtom"},
      {kFxStays, SkillDefine::SkiFxStay_TargetNowPos, 11, "SkiFxStay_TargetNowPos"},
      {kFxStays, SkillDefine::SkiFxStay_GenSuiRenWuJiaoXia, 25, "SkiFxStay_GenSuiRenWuJiaoXia"},
      {kFxStays, SkillDefine::SkiFxStay_ExcNol, 999, "SkiFxStay_ExcNol"},
      {kSpecialSkills, SpecialSkillIds::GTJT1, 41, "GTJT1"},
      {kSpecialSkills, SpecialSkillIds::Zdjk1, 99, "Zdjk1"},
      {kSpecialSkills, SpecialSkillIds::KuanBaoChongFeng2, 211, "KuanBaoChongFeng2"},
      {kSpecialSkills, SpecialSkillIds::PoHuaiZhiZhang, 10000, "PoHuaiZhiZhang"},
      {kSpecialSkills, SpecialSkillIds::WuXingZhiRen, 10019, "WuXingZhiRen"},
      {kDmgTypes, DmgTypeDefine::GuDingWuShang, 3, "GuDingWuShang"},
      {kDmgTypes, DmgTypeDefine::GuDingFaShang, 13, "GuDingFaShang"},
      {kDmgTypes, DmgTypeDefine::WuLiFanTanDmg, 31, "WuLiFanTanDmg"},
      {kRecTypes, RecTypeDefine::ZuiDaShengMingZhiLiao, 4, "ZuiDaShengMingZhiLiao"},
      {kBattleInfos, BattleInfoDefine::hero_KillNum, 12, "hero_KillNum"},
      {kAddObjPoints, AddObjPointDefine::AtActor_DownButNoXZ, 7, "AtActor_DownButNoXZ"},
      {kConfineObjs, ConfineObjDefine::DeadPerObj, 3, "DeadPerObj"},
      {kStates, StateDefine::NONE, 0, "NONE"},
      {kStates, StateDefine::USESKILL_CONTINUE, 3, "USESKILL_CONTINUE"},
      {kStates, StateDefine::TUJI, 6, "TUJI"},
      {kStates, StateDefine::WRECKAGE, 9, "WRECKAGE"},
  };
  ExpectListed(cases);
}

// Each list fills exactly its runs, once per number, and every name carries the list's prefix
// (so a constant filed under the wrong prefix shows up).
TEST(SkillCodes, EveryListFillsItsRunsOnce) {
  struct Case {
    std::string_view list;
    // A view of one of the arrays above, which live for the whole program, so copying a case
    // copies no entries.
    std::span<const NamedCode> table;
    std::set<int32_t> codes;
    std::string_view prefix;
  };
  // Runs are closed at both ends. JudgeTarget_ covers 0 to 23 and 1001 to 1014, which makes 24 +
  // 14 = 38 codes; SkiFxStay_ covers 0 to 25 and the lone 999, which makes 27. An empty prefix
  // matches every name, so for those lists only the numbers are checked.
  const Case cases[] = {
      {"Judge_", kJudges, RangeWithout(1, 3, {}), "Judge_"},
      {"JudgeTarget_", kJudgeTargets, Union(RangeWithout(0, 23, {}), RangeWithout(1001, 1014, {})), "JudgeTarget_"},
      {"Execute_", kExecutes, RangeWithout(1, 23, {}), "Execute_"},
      {"EftTarget_", kEftTargets, Union(RangeWithout(1, 16, {}), RangeWithout(1001, 1018, {})), "EftTarget_"},
      {"SkiEft_", kSkiEfts, Union(RangeWithout(1, 40, {}), RangeWithout(101, 112, {})), "SkiEft_"},
      {"SkiFxStay_", kFxStays, Union(RangeWithout(0, 25, {}), {999}), "SkiFxStay_"},
      {"RecTypeDefine", kRecTypes, RangeWithout(1, 4, {}), ""},
      {"BattleInfoDefine", kBattleInfos, RangeWithout(0, 12, {}), "hero_"},
      {"AddObjPointDefine", kAddObjPoints, RangeWithout(0, 7, {}), "AtActor_"},
      {"ConfineObjDefine", kConfineObjs, RangeWithout(0, 3, {}), ""},
      {"StateDefine", kStates, RangeWithout(0, 9, {}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.list));
    // Comparing whole sets finds missing numbers as well as extra ones. A set folds duplicates
    // into one, though, so two names on the same number pass here and are caught by the
    // SharedNumbers check that follows.
    EXPECT_EQ(Codes(c.table), c.codes);
    EXPECT_TRUE(SharedNumbers(c.table).empty());
    for (const auto& entry : c.table) EXPECT_TRUE(entry.name.starts_with(c.prefix)) << entry.name;
  }
}

// For these two tables no full run is stated, only that a number belongs to a single name. Adding
// a code that leaves a gap is fine; reusing a number fails.
TEST(SkillCodes, DamageKindsAndSpecialSkillsNeverShareANumber) {
  EXPECT_TRUE(SharedNumbers(kDmgTypes).empty());
  EXPECT_TRUE(SharedNumbers(kSpecialSkills).empty());
}

// The level is the run of digits that ends a name. KuanBaoChongFeng2 is 211, so KuanBaoChongFeng1
// has to exist with 210. Names without trailing digits, such as PoHuaiZhiZhang, and level 1
// entries are skipped, as they have no level before them.
TEST(SkillCodes, LevelsOfASpecialSkillTakeConsecutiveIds) {
  // Compared with an empty vector instead of asking empty(), so a failure prints the offending
  // names.
  EXPECT_EQ(BrokenLevels(kSpecialSkills), std::vector<std::string>{});
}

}  // namespace
}  // namespace Veyrun
