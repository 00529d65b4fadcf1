/*
 * Expands six lists of (name, code) pairs into int32_t constants and declares the stateless
 * helpers that turn table rows into skill texts. Each list is a macro that takes another macro and
 * applies it to every pair, so one edit to a list reaches the constants and any other code that
 * walks it. The row struct carries just what the description needs: an id and level to find the
 * next row, and two "#"-separated strings that are read in step. The type passed to
 * GetSkillTypeName and GetSkillTypeIcon belongs to none of the six lists; it is a position in a
 * table of the .cpp file.
 */
#pragma once
// Codes the static skill tables use to describe a skill: its kind, how the caster picks a target,
// how it is carried out, whom each effect reaches, what the effect does and where its visual
// effect sits. The tables store the numbers, so none may change. Numbers repeat across prefixes
// but never within one. Each list expands to the constants; the tests walk the same lists.
// SkillDefine also turns a skill row's description into the text skill screens show.

#include <cstdint>
#include <string>
#include <vector>

// X(name, code): the skill's kind.
#define VEYRUN_SKILL_JUDGES(X) X(Judge_ZhuDongSkill, 1) X(Judge_BeiDongSkill, 2) X(Judge_SiWangChuFaSkill, 3)

// Target choice: 0 to 23 pick among enemies, 1001 to 1014 among allies.
#define VEYRUN_SKILL_JUDGE_TARGETS(X)                                                                                \
  X(JudgeTarget_MoRen, 0)                                                                                            \
  X(JudgeTarget_MinDisEnemy, 1) X(JudgeTarget_MinHpEnemy, 2) X(JudgeTarget_MaxAtkEnemy, 3) X(                        \
      JudgeTarget_EnemyKuiLeiMaxBuff, 4) X(JudgeTarget_OwnPosAndTargetLine, 5) X(JudgeTarget_MaxNeighborEmyPos, 6)   \
      X(JudgeTarget_MaxDisEnemy, 7) X(JudgeTarget_LockEnemy, 8) X(JudgeTarget_YouXianDanTiDaDuan, 9) X(              \
          JudgeTarget_MainAllEnemy, 10) X(JudgeTarget_OwnPosAndNeedCanAtk, 11) X(JudgeTarget_CurrentDeadEnemy, 12)   \
          X(JudgeTarget_EnemyMaxBeLock, 13) X(JudgeTarget_LongWangEnemyMinDis, 14) X(JudgeTarget_EnemyMaxNumPos, 15) \
              X(JudgeTarget_LockTargetPos, 16) X(JudgeTarget_LockMaxDisTargetPos, 17)                                \
                  X(JudgeTarget_LockMinHpEnemyOutMinDis, 18) X(JudgeTarget_LockSecHpEnemyOutMinDis, 19)              \
                      X(JudgeTarget_LockSuiJiEnemy, 20) X(JudgeTarget_LockMaxHpPfbEnemyOutMinDis, 21)                \
                          X(JudgeTarget_LockSecMaxHpPfbEnemyOutMinDis, 22) X(JudgeTarget_InitHpMinEnemy, 23)         \
                              X(JudgeTarget_MinDisFirend, 1001) X(JudgeTarget_MinHpFriend, 1002)                     \
                                  X(JudgeTarget_MaxAtkFriend, 1003) X(JudgeTarget_MaxBuffFirend, 1004)               \
                                      X(JudgeTarget_OwnPosAndOwnFoward, 1005) X(JudgeTarget_1006, 1006)              \
                                          X(JudgeTarget_MaxDisFirend, 1007) X(JudgeTarget_CanXueYouJun, 1008)        \
                                              X(JudgeTarget_109, 1009) X(JudgeTarget_MainAllFirend, 1010)            \
                                                  X(JudgeTarget_111, 1011) X(JudgeTarget_CurrentDeadFriend, 1012)    \
                                                      X(JudgeTarget_BeLockFriend, 1013) X(JudgeTarget_1014, 1014)

// How the skill is carried out.
#define VEYRUN_SKILL_EXECUTES(X)                                                                           \
  X(Execute_ZhiJie, 1)                                                                                     \
  X(Execute_ZiDan, 2) X(Execute_ZhiFei, 3) X(Execute_BaoFengXue, 4) X(Execute_HuiXuanBiao, 5)              \
      X(Execute_TuoShouBaoFengXue, 6) X(Execute_AMuYinDaoJi, 7) X(Execute_LongWangLianDan, 8)              \
          X(Execute_ShunFaZhiFei, 9) X(Execute_ZhengYiLianJi, 10) X(Execute_XuanFengZhan, 11)              \
              X(Execute_YanShiHuoJian, 12) X(Execute_LongHouChang, 13) X(Execute_XueShiAOELianJi, 14)      \
                  X(Execute_HuoJianBaoFengXue, 15) X(Execute_PaiJiPao, 16) X(Execute_LongHouLianJi, 17)    \
                      X(Execute_ShaShaZhiLiao, 18) X(Execute_WangZheLingYu, 19) X(Execute_AnDongNiBFX, 20) \
                          X(Execute_WYLZLY, 21) X(Execute_LangRenLianDa, 22) X(Execute_TuTengZhu, 23)

// Whom an effect reaches: 1 to 16 enemies, 1001 to 1018 allies.
#define VEYRUN_SKILL_EFT_TARGETS(X)                                                                                    \
  X(EftTarget_AcotrRoundEenmy, 1)                                                                                      \
  X(EftTarget_SkillRoundEenmy, 2) X(EftTarget_AcotrRoundEnemyButActor, 3) X(EftTarget_AllLiveEnemy, 4)                 \
      X(EftTarget_BuLuSiCubeEnemy, 5) X(EftTarget_FengYuCubeEnemy, 6) X(EftTarget_SkillSectorEnemy, 7)                 \
          X(EftTarget_SkillPosCubeEnemy, 8) X(EftTarget_ShanDianLianEnemy, 9) X(EftTarget_ZuiJinDuoGeEnemy, 10)        \
              X(EftTarget_ShanXingNeiEnemyOutMainTarget, 11) X(EftTarget_XueShiCubeEnemy, 12)                          \
                  X(EftTarget_LongHouRemberTarget, 13) X(EftTarget_DuoRenYouXianXuLiYinDao, 14)                        \
                      X(EftTarget_DuoRenYouXianAtk, 15) X(EftTarget_RemberExcSuiJiLifeTarget, 16)                      \
                          X(EftTarget_AcotrRoundPartner, 1001) X(EftTarget_SkillRoundPartner, 1002)                    \
                              X(EftTarget_AcotrRoundPartnerButActor, 1003) X(EftTarget_AllLivePartner, 1004)           \
                                  X(EftTarget_BuLuSiCubePartner, 1005) X(EftTarget_FengYuCubePartner, 1006)            \
                                      X(EftTarget_SkillSectorPartner, 1007) X(EftTarget_AcotrCubePartner, 1008)        \
                                          X(EftTarget_ShanDianLianPartner, 1009) X(EftTarget_ZuiJinDuoGePartner, 1010) \
                                              X(EftTarget_MaxAtkFriendsAndOwn, 1011)                                   \
                                                  X(EftTarget_MinHpBfbFriendsAndOwn, 1012)                             \
                                                      X(EftTarget_JinGuLian, 1013)                                     \
                                                          X(EftTarget_MinHpBfbFriendsInScence, 1014)                   \
                                                              X(EftTarget_GongJiLiYouGaoDaoDi, 1015)                   \
                                                                  X(EftTarget_GetShaShaRemberList, 1016)               \
                                                                      X(EftTarget_MakeOwnBecomeOnlyTarget, 1017)       \
                                                                          X(EftTarget_AllLiveAZuPartner, 1018)

// What an effect does: 1 to 40 and 101 to 112.
#define VEYRUN_SKILL_EFFECTS(X)                                                                                        \
  X(SkiEft_PhyDmg, 1)                                                                                                  \
  X(SkiEft_MagDmg, 2) X(SkiEft_ZhiLiaoByAtk, 3) X(SkiEft_HaveExcEftZhiLiao, 4) X(SkiEft_AddBuff, 5)                    \
      X(SkiEft_HaDiSiShangHai, 6) X(SkiEft_ShengMingBiWuShang, 7) X(SkiEft_ShengMingBiFaShang, 8) X(                   \
          SkiEft_shengMingBaiFenZhiLiao, 9) X(SkiEft_DuiXueShaoMuBiaoQuFenShangHai, 10) X(SkiEft_ZhaoHuanAtFuJin, 11)  \
          X(SkiEft_ShenShengGuDingDmg, 12) X(SkiEft_Kong, 13) X(SkiEft_WuLiShangHaiJianShe, 14)                        \
              X(SkiEft_MoFaShangHaiJianShe, 15) X(SkiEft_ZhiLiaoByOldEftDmg, 16) X(SkiEft_NuoNuoZhiLiao, 17)           \
                  X(SkiEft_ZhuJueWuShang, 18) X(SkiEft_ZhuJueFaShang, 19) X(SkiEft_FuHuoHuiXue, 20)                    \
                      X(SkiEft_GuDingZhiLiao, 21) X(SkiEft_HuiFuNuQi, 22) X(SkiEft_ZhuaBuRemTarget, 23)                \
                          X(SkiEft_QingChuShuGeBuff, 24) X(SkiEft_ShengMingBiWuShangDiYuAtk, 25)                       \
                              X(SkiEft_ShengMingBiFaShangDiYuAtk, 26) X(SkiEft_AddBuffWhenOnlyOneTarget, 27) X(        \
                                  SkiEft_AddBuffWhenHaveNuchTarget, 28) X(SkiEft_StealPowerAndMakeDmgByEnemyMaxHp, 29) \
                                  X(SkiEft_ZhaoHuanQiangKuiLei, 30) X(SkiEft_NowTargetHpPhyDmgAoubtAtk, 31)            \
                                      X(SkiEft_NowTargetHpMagDmgAoubtAtk, 32) X(SkiEft_FairToTargetBul, 33) X(         \
                                          SkiEft_ActorTakeEftIdAtSkiPos, 34) X(SkiEft_THeroHpByOwnCostHp, 35)          \
                                          X(SkiEft_OnlyCostOwnNowHp, 36) X(SkiEft_AddNuQiForLSCostNowHp, 37) X(        \
                                              SkiEft_HaveExcEftFaShuShangHai, 38) X(SkiEft_HpPfbZhiLiaoByYueCeng, 39)  \
                                              X(SkiEft_ShenSuoFeiYaShenQiDmg, 40) X(SkiEft_NewPhyDmg, 101)             \
                                                  X(SkiEft_NewMagDmg, 102) X(SkiEft_NewFlatStallMagDmg, 103)           \
                                                      X(SkiEft_ZhiSiShangHai, 104)                                     \
                                                          X(SkiEft_EerDuanShenShengShangHai, 105)                      \
                                                              X(SkiEft_LongHouLingYuBaoPoShang, 106)                   \
                                                                  X(SkiEft_CutMainActorPower, 107)                     \
                                                                      X(SkiEft_CutMainActorPowerPoint, 108)            \
                                                                          X(SkiEft_MakeActorJumpToMaxAtkEnemy, 109)    \
                                                                              X(SkiEft_HuiFuGuDingNuQi, 110)           \
                                                                                  X(SkiEft_TiHuanXiaoGuo, 111)         \
                                                                                      X(SkiEft_PhyDmgByBuffIdNum, 112)

// Where a visual effect sits or how it moves: 0 to 25, and ExcNol 999 outside that run.
#define VEYRUN_SKILL_FX_STAYS(X)                                                                                     \
  X(SkiFxStay_CasterButtom, 0)                                                                                       \
  X(SkiFxStay_CasterBody, 1) X(SkiFxStay_CasterTop, 2) X(SkiFxStay_CasterZuoShou, 3) X(SkiFxStay_CasterWuQi, 4)      \
      X(SkiFxStay_CasterNowPos, 5) X(SkiFxStay_TargetButtom, 6) X(SkiFxStay_TargetBody, 7) X(SkiFxStay_TargetTop, 8) \
          X(SkiFxStay_TargetZuoShou, 9) X(SkiFxStay_TargetWuQi, 10) X(SkiFxStay_TargetNowPos, 11)                    \
              X(SkiFxStay_SkillNowPos, 12) X(SkiFxStay_TrackBullet, 13) X(SkiFxStay_ZhiXiangFeiXing, 14)             \
                  X(SkiFxStay_LianJieMuBiao, 15) X(SkiFxStay_HuiXuanBiao, 16) X(SkiFxStay_TongYong17, 17)            \
                      X(SkiFxStay_TongYong18, 18) X(SkiFxStay_BingNiaoTeXiao, 19) X(SkiFxStay_NvYaoFeiXing, 20)      \
                          X(SkiFxStay_ZhaoHuanPos, 21) X(SkiFxStay_PaiJiPaoDan, 22)                                  \
                              X(SkiFxStay_LianJieMuBiaoDaiTunShi, 23) X(SkiFxStay_ShaShaLianXian, 24)                \
                                  X(SkiFxStay_GenSuiRenWuJiaoXia, 25) X(SkiFxStay_ExcNol, 999)

namespace Veyrun {

// The fields of a skill-table row that the description reads; the tables' skill rows extend it.
struct StaticSkillVoBase {
  // GetSkillDesc keeps this id when it asks the main-skill table for the next level, so for that
  // lookup the id names the skill and the level picks the row. The struct has no virtual
  // destructor: a row of a derived type must not be deleted through a pointer to this base.
  int32_t id = 0;
  // The upgrade text looks up this level plus one, and the level itself once it is the largest
  // int32_t. It also appears, with the id, in the log line for a bad value entry, so it should
  // match the table row being described.
  int32_t level = 0;
  // Entry i of descParam is placed straight after segment i, and the last segment gets none.
  // "Deals # damage" therefore has two segments and one value, and a text that ends with a value
  // must end with "#", which makes the last segment empty. Empty segments count, so "##" in the
  // middle puts two values side by side. The character cannot be shown as text, since there is no
  // escape for it.
  std::string desc;       // text segments separated by "#"
  // A kind of "0" shows the plain number and any other kind adds "%". With desc "Damage #", the
  // entry "1|10|12" reads "Damage 12%", or "Damage (10%)→(12%)" in an upgrade text; "0|10|12"
  // reads "Damage 12". An empty entry skips its slot silently, while one with fewer than three
  // fields is logged and skipped. Fields after the third are ignored. The numbers are copied as
  // text and never parsed, so their format in the table is the format on screen.
  std::string descParam;  // value entries separated by "#", each "kind|previous|current"
};

// Turns one pair of a list into a class constant: X(Judge_ZhuDongSkill, 1) becomes "static
// constexpr int32_t Judge_ZhuDongSkill = 1;". The semicolon belongs to the macro, which is why the
// pairs in the lists are separated by spaces alone. Macros ignore namespaces and classes, so this
// name is undefined again after the class and does not reach the files that include the header.
// The six lists stay defined, because other code expands them with a macro of its own.
#define VEYRUN_CODE_CONSTANT(name, value) static constexpr int32_t name = value;

// Holds no data beyond the constants, and all its methods are static, so no object is needed. All
// six groups share this one scope, which is why the names carry a prefix: a name used twice would
// not compile. A number used twice inside a group would compile, and would go unnoticed until a
// switch listed both names. A bare code says nothing without its group: 1 is Judge_ZhuDongSkill,
// JudgeTarget_MinDisEnemy, Execute_ZhiJie and more, so a table field must be compared only with
// constants of its own prefix.
class SkillDefine {
 public:
  // Code 0 is a real entry in the target-choice and visual-effect groups, so a zero there must not
  // be read as "not set"; the other four groups start at 1. Take an ally code from its name, never
  // by adding 1000 to an enemy code: JudgeTarget_MinHpEnemy, 2, has its counterpart at 1002, but 8
  // is JudgeTarget_LockEnemy and 1008 is JudgeTarget_CanXueYouJun. Digits in a name are not always
  // the code either: JudgeTarget_109 is 1009 and JudgeTarget_111 is 1011.
  VEYRUN_SKILL_JUDGES(VEYRUN_CODE_CONSTANT)
  VEYRUN_SKILL_JUDGE_TARGETS(VEYRUN_CODE_CONSTANT)
  VEYRUN_SKILL_EXECUTES(VEYRUN_CODE_CONSTANT)
  VEYRUN_SKILL_EFT_TARGETS(VEYRUN_CODE_CONSTANT)
  VEYRUN_SKILL_EFFECTS(VEYRUN_CODE_CONSTANT)
  VEYRUN_SKILL_FX_STAYS(VEYRUN_CODE_CONSTANT)

  // The description coloured with the UI toolkit's tags ("[rrggbb]" … "[-]"): `colorString1`
  // around the whole text, `colorString2` around each value; "" for no tag. With `showUpgrade`,
  // the main-skill row of level + 1 (or the skill's last row) is shown, each value as
  // "(previous)→(current)".
  static std::string GetSkillDesc(const StaticSkillVoBase& staticSkill, bool showUpgrade,
                                  const std::string& colorString1, const std::string& colorString2);
  // "" for a type outside 1 to 14.
  static std::string GetSkillTypeName(int32_t type);
  // Reads the same table row as GetSkillTypeName, so a type has either both a name and an icon or
  // neither. The icon numbers follow the type, from 13 for type 1 to 26 for type 14, but they are
  // stored in the table and not computed.
  static std::string GetSkillTypeIcon(int32_t type);

  // Their text comes from the hot-fix scripts; without one they answer "".
  static std::string GetEftString(const std::vector<int32_t>& efts, int32_t lv, int32_t attackTime);
  // The level is passed beside the row, which has a level of its own; both reach the script, and
  // nothing here checks that they agree.
  static std::string GetOtherEftBuffString(const StaticSkillVoBase& vo, int32_t level);
  // Has the same parameters as GetOtherEftBuffString, so a call to the wrong one of the two still
  // compiles.
  static std::string GetOtherEftString(const StaticSkillVoBase& vo, int32_t level);
  // Both arguments are plain int32_t, so swapping them compiles without a warning; `tId` comes
  // first.
  static std::string GetTargetString(int32_t tId, int32_t tNum);
};

#undef VEYRUN_CODE_CONSTANT

}  // namespace Veyrun
