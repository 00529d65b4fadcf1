#pragma once
// Ids of every attribute a hero, skill, item, title, exhibit or account-wide bonus can carry.
// They stand in the static tables and in server messages. Gaps (72 to 99, 244 to 247, 252 to
// 255) name no attribute.
//
// Ids 122 to 241 are bonus blocks of ten: each block (every hero, a faction, a role) holds the
// same ten attributes at the same offsets, and an id is named "<block>_<attribute>". Both the
// constants and the name table below are expanded from the two lists here, so a block or an
// offset is written once.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/defines/NamedCode.h"

// X(name, id): ids below the blocks.
#define VEYRUN_ATTRIBUTES_BEFORE_BLOCKS(X)                                                                             \
  X(HP, 10)                                                                                                            \
  X(HP_Percent, 11) X(Core_Attack, 12) X(Core_Attack_Percent, 13) X(Phy_Defence, 14) X(Phy_Defence_Percent, 15) X(     \
      Magic_Attack, 16) X(Magic_Attack_Percent, 17) X(Magic_Defence, 18) X(Magic_Defence_Percent, 19) X(Cri, 20)       \
      X(Cri_Damage_Percent, 21) X(Cri_Kang, 22) X(Phy_ChuanTou, 23) X(Phy_ChuanTou_Defence, 24) X(Magic_ChuanTou, 25)  \
          X(Magic_ChuanTou_Defence, 26) X(Phy_Result, 27) X(Phy_Result_Defence, 28) X(Magic_Result, 29)                \
              X(Magic_Result_Defence, 30) X(Init_NuQi, 31) X(Atk_NuQi, 32) X(BeAtk_NuQi, 33) X(Speed, 34)              \
                  X(Speed_Percent, 35) X(Sheng_A, 36) X(Sheng_D, 37) X(BaoShangKangXing, 38) X(Phy_RenXing, 39)        \
                      X(Phy_PoRen, 40) X(Magic_RenXing, 41) X(Magic_PoRen, 42) X(Heal_Up, 43) X(BeHeal_Up, 44)         \
                          X(QiYong, 45) X(Atk_NuQi_Percent, 46) X(Skill_CD_Down_Percent, 47) X(AllDmg_XiXue, 48)       \
                              X(AtkSpeed_Up, 49) X(WuShi_WuFang, 50) X(WuShi_FaFang, 51) X(AtFa_JDRZ_NQ_Point, 52) X(  \
                                  AtFa_JDSR_NQ_Point, 53) X(AtFa_JDWL_NQ_Point, 54) X(AtFa_JDEM_NQ_Point, 55)          \
                                  X(BeAtkNuQiDown_RenZu, 56) X(BeAtkNuQiDown_ShouZu, 57) X(BeAtkNuQiDown_WangLing, 58) \
                                      X(BeAtkNuQiDown_FeiLun, 59) X(AtkNuQiDown_RenZu, 60) X(AtkNuQiDown_ShouZu, 61)   \
                                          X(AtkNuQiDown_WangLing, 62) X(AtkNuQiDown_FeiLun, 63)                        \
                                              X(AddNuQiWhenKill_RenZu, 64) X(AddNuQiWhenKill_ShouZu, 65)               \
                                                  X(AddNuQiWhenKill_WangLing, 66) X(AddNuQiWhenKill_FeiLun, 67)        \
                                                      X(DfeAllEnemyNuQi_WhenRenZuKT, 68)                               \
                                                          X(DfeAllEnemyNuQi_WhenShouZuKT, 69)                          \
                                                              X(DfeAllEnemyNuQi_WhenWangLingKT, 70)                    \
                                                                  X(DfeAllEnemyNuQi_WhenFeiLunKT,                      \
                                                                    71) /* account-wide bonuses for modes and shops */ \
      X(LoginReward, 100) X(TanSuo_Att_Percent, 101) X(ShenGeShiLian_Att_Percent, 102) X(PVP_Att_Percent, 103)         \
          X(ShenHuaShiLian_Att_Percent, 104) X(WuJin_Att_Percent, 105) X(XueZhan_Att_Percent, 106)                     \
              X(ShenYuan_Att_Percent, 107) X(TanSuo_MoveSpeed_Up, 108) X(PVP_Box_Reward_Up, 109)                       \
                  X(PVP_Week_Reward_Up, 110) X(PVP_BattleJifen_Reward_Up, 111) X(WuJin_XueRuo_Up, 112)                 \
                      X(Shop_JinBiShuaXin_Count, 113) X(Shop_BuyItem_Count, 114) X(ShenHuaShiLian_Reward_Up, 115)      \
                          X(XueZhan_Box_Reward_Up, 116) X(XueZhan_Week_Reward_Up, 117) X(FuBen_Reward, 118)            \
                              X(ShenYuan_JiFen_Up, 119) X(ShenYuan_Week_Reward_Up, 120)                                \
                                  X(ShenGeShiLian_Box_Reward_Up, 121)

// X(block, first id): every hero, the factions in ZhenYingDefine order, the roles in
// HeroDutyDefine order (CiKe is the block of role 3).
#define VEYRUN_ATTRIBUTE_BLOCKS(X)                                                                                   \
  X(AllHero, 122)                                                                                                    \
  X(RenZu, 132) X(ShouZu, 142) X(WangLing, 152) X(EMO, 162) X(TanKe, 172) X(ZhanShi, 182) X(CiKe, 192) X(FaShi, 202) \
      X(SheShou, 212) X(FuZhu, 222) X(ZhiLiao, 232)

// X(block, first id, attribute, offset): the ten attributes of one block.
#define VEYRUN_ATTRIBUTE_BLOCK_OFFSETS(X, block, first)                                              \
  X(block, first, HP_Percent, 0)                                                                     \
  X(block, first, Core_Attack_Percent, 1) X(block, first, Phy_Defence_Percent, 2)                    \
      X(block, first, Magic_Defence_Percent, 3) X(block, first, Cri, 4) X(block, first, Cri_Kang, 5) \
          X(block, first, Cri_Damage_Percent, 6) X(block, first, Final_Result_Up, 7)                 \
              X(block, first, Final_Result_Down, 8) X(block, first, Init_NuQi, 9)

// X(name, id): ids after the blocks.
#define VEYRUN_ATTRIBUTES_AFTER_BLOCKS(X)                                               \
  X(ZhiLiao_Heal_Up, 242)                                                               \
  X(TanKe_BeHeal_Up, 243) X(FuBen_EXP_Att_Percent, 248) X(FuBen_EQUIP_Att_Percent, 249) \
      X(FuBen_SKILL_Att_Percent, 250) X(FuBen_SHENQI_Att_Percent, 251) X(JinJieSL_Att_Percent, 256)

namespace Veyrun {

class AttributeDefine {
 public:
#define VEYRUN_ATTRIBUTE_CONSTANT(name, id) static constexpr int32_t name = id;
#define VEYRUN_ATTRIBUTE_BLOCK_CONSTANT(block, first, attribute, offset) \
  static constexpr int32_t block##_##attribute = first + offset;
#define VEYRUN_ATTRIBUTE_BLOCK_CONSTANTS(block, first) \
  VEYRUN_ATTRIBUTE_BLOCK_OFFSETS(VEYRUN_ATTRIBUTE_BLOCK_CONSTANT, block, first)

  VEYRUN_ATTRIBUTES_BEFORE_BLOCKS(VEYRUN_ATTRIBUTE_CONSTANT)
  VEYRUN_ATTRIBUTE_BLOCKS(VEYRUN_ATTRIBUTE_BLOCK_CONSTANTS)
  VEYRUN_ATTRIBUTES_AFTER_BLOCKS(VEYRUN_ATTRIBUTE_CONSTANT)

#undef VEYRUN_ATTRIBUTE_BLOCK_CONSTANTS
#undef VEYRUN_ATTRIBUTE_BLOCK_CONSTANT
#undef VEYRUN_ATTRIBUTE_CONSTANT

  // Name for logs; "" for an id no attribute uses.
  static std::string_view Name(int32_t id);

  // Every attribute in value order.
  static std::span<const NamedCode> All();
};

}  // namespace Veyrun
