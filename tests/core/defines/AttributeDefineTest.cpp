/*
 * Checks the attribute ids of AttributeDefine from three sides: chosen constants against their
 * number and name, the full set of named ids, and the regular layout of the repeated blocks.
 * Name() turns an id into a name and All() lists the entries; TableChecks helpers turn both into
 * sets that can be compared. A new id also needs the expected ranges changed here.
 */
#include "core/defines/AttributeDefine.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "TableChecks.h"
#include "core/defines/GameDefine.h"

namespace Veyrun {
namespace {

using namespace TableChecks;

// Several rows sit at block edges, where a shifted id would show: AllHero_Init_NuQi is 131 and
// RenZu_HP_Percent follows at 132.
TEST(AttributeDefine, NamedIdsCarryTheirNumbers) {
  struct Case {
    int32_t constant;
    int32_t id;
    std::string_view name;
  };
  const Case cases[] = {
      {AttributeDefine::HP, 10, "HP"},
      {AttributeDefine::Cri, 20, "Cri"},
      {AttributeDefine::Init_NuQi, 31, "Init_NuQi"},
      {AttributeDefine::DfeAllEnemyNuQi_WhenFeiLunKT, 71, "DfeAllEnemyNuQi_WhenFeiLunKT"},
      {AttributeDefine::LoginReward, 100, "LoginReward"},
      {AttributeDefine::ShenGeShiLian_Box_Reward_Up, 121, "ShenGeShiLian_Box_Reward_Up"},
      {AttributeDefine::AllHero_HP_Percent, 122, "AllHero_HP_Percent"},
      {AttributeDefine::AllHero_Init_NuQi, 131, "AllHero_Init_NuQi"},
      {AttributeDefine::RenZu_HP_Percent, 132, "RenZu_HP_Percent"},
      {AttributeDefine::RenZu_Cri, 136, "RenZu_Cri"},
      {AttributeDefine::EMO_Final_Result_Down, 170, "EMO_Final_Result_Down"},
      {AttributeDefine::TanKe_HP_Percent, 172, "TanKe_HP_Percent"},
      {AttributeDefine::CiKe_Init_NuQi, 201, "CiKe_Init_NuQi"},
      {AttributeDefine::FaShi_HP_Percent, 202, "FaShi_HP_Percent"},
      {AttributeDefine::SheShou_Cri_Damage_Percent, 218, "SheShou_Cri_Damage_Percent"},
      {AttributeDefine::ZhiLiao_Init_NuQi, 241, "ZhiLiao_Init_NuQi"},
      {AttributeDefine::ZhiLiao_Heal_Up, 242, "ZhiLiao_Heal_Up"},
      {AttributeDefine::TanKe_BeHeal_Up, 243, "TanKe_BeHeal_Up"},
      {AttributeDefine::FuBen_EXP_Att_Percent, 248, "FuBen_EXP_Att_Percent"},
      {AttributeDefine::FuBen_SHENQI_Att_Percent, 251, "FuBen_SHENQI_Att_Percent"},
      {AttributeDefine::JinJieSL_Att_Percent, 256, "JinJieSL_Att_Percent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(c.constant, c.id);
    EXPECT_EQ(AttributeDefine::Name(c.id), c.name);
  }
}

TEST(AttributeDefine, ExactlyTheIdsInUseHaveNames) {
  // From 10 to 256 there are 247 numbers; the gaps take 28, 4 and 4, which leaves 211 ids. The
  // lookup runs well past both ends, so a name given to an id outside fails too.
  const auto expected = RangeWithout(10, 256, {{72, 99}, {244, 247}, {252, 255}});
  EXPECT_EQ(NamedByLookup(AttributeDefine::Name, -100, 1000), expected);
  EXPECT_EQ(AttributeDefine::All().size(), expected.size());
  // As many distinct names as entries means that no name is listed twice.
  EXPECT_EQ(DistinctNames(AttributeDefine::All()).size(), expected.size());
}

TEST(AttributeDefine, EveryBlockHoldsTheSameTenAttributes) {
  struct Block {
    std::string_view prefix;
    int32_t first;
  };
  // Factions and roles sit where their ZhenYingDefine and HeroDutyDefine values put them.
  const Block blocks[] = {
      {"AllHero", 122},
      {"RenZu", 132 + 10 * ZhenYingDefine::RenZu},
      {"ShouZu", 132 + 10 * ZhenYingDefine::ShouZu},
      {"WangLing", 132 + 10 * ZhenYingDefine::WangLingZu},
      {"EMO", 132 + 10 * ZhenYingDefine::EMoZu},
      {"TanKe", 172 + 10 * (HeroDutyDefine::TanKe - 1)},
      {"ZhanShi", 172 + 10 * (HeroDutyDefine::ZhanShi - 1)},
      {"CiKe", 172 + 10 * (HeroDutyDefine::TuXi - 1)},
      {"FaShi", 172 + 10 * (HeroDutyDefine::FaShi - 1)},
      {"SheShou", 172 + 10 * (HeroDutyDefine::SheShou - 1)},
      {"FuZhu", 172 + 10 * (HeroDutyDefine::FuZhu - 1)},
      {"ZhiLiao", 172 + 10 * (HeroDutyDefine::ZhiLiao - 1)},
  };
  // The order is the id order inside a block: Final_Result_Down is offset 8, so
  // EMO_Final_Result_Down is 162 + 8 = 170.
  const std::string_view offsets[] = {
      "HP_Percent", "Core_Attack_Percent", "Phy_Defence_Percent", "Magic_Defence_Percent", "Cri",
      "Cri_Kang",   "Cri_Damage_Percent",  "Final_Result_Up",     "Final_Result_Down",     "Init_NuQi"};
  for (const auto& block : blocks) {
    for (int32_t offset = 0; offset < 10; ++offset) {
      const std::string name = std::string(block.prefix) + "_" + std::string(offsets[offset]);
      SCOPED_TRACE(name);
      EXPECT_EQ(AttributeDefine::Name(block.first + offset), name);
    }
  }
}

}  // namespace
}  // namespace Veyrun
