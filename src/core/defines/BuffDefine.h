/*
 * Turns three macro lists of name and code pairs into int32_t constants of three classes, which
 * hold no state and no functions. A list calls its parameter X once per entry, so a class body
 * passes VEYRUN_CODE_CONSTANT and gets one declaration per pair, while another macro can walk the
 * same entries for a different purpose. The helper is removed at the end, but the list macros stay
 * defined for files that include this header. Comments inside a list must use the block form: the
 * backslashes join the lines before comments are stripped, so a line comment would swallow the
 * remaining entries.
 */
#pragma once
// Codes the static buff tables hand to the battle: how a buff of the same kind stacks, what a
// buff does, and the buff ids the battle knows by name. The numbers are stored in the tables,
// so none of them may change. Each list below expands to its class's constants; the tests walk
// the same lists.

#include <cstdint>

// X(name, code)
#define VEYRUN_BUFF_ADD_TYPES(X)                     \
  X(OnlyOne, 0)                                      \
  /* only one at a time */ X(DieJia, 1) /* stacks */ \
      X(ShuaXinFuGai, 2)                /* refreshes and replaces */

// 1 to 113 without gaps; Kongbuff72 and WaitUseBuffType94 hold their numbers unused so the codes
// after them keep theirs.
#define VEYRUN_BUFF_TYPES(X)                                                                                           \
  X(Atk_Percent, 1)                                                                                                    \
  X(PhyDef_Percent, 2) X(MagDef_Percent, 3) X(AddHuDun, 4) X(Res_HPByInitHp, 5) X(Res_HPByAtk, 6) X(                   \
      ActorAtkTargetPhyDmg, 7) X(ExcPhyDmg_Per, 8) X(ExcMagDmg_Per, 9) X(LoseHpByInitHp, 10)                           \
      X(ActorAtkTargetMagDmg, 11) X(LoseHpByNowHp, 12) X(QuSanBuff, 13) X(QuSanDebuff, 14) X(XuanYun, 15) X(           \
          ChenMo, 16) X(XiXue, 17) X(ExcCir, 18) X(ExcBaoShang, 19) X(WuDi, 20) X(JinLiao, 21) X(ExcKangBao, 22)       \
          X(ZhengChangFanTan, 23) X(MianYiYiCiDebuff, 24) X(ChaoFeng, 25) X(GongSuGaiBian, 26) X(                      \
              MoreDmgFromWangLing, 27) X(SaiRenGongJiBuff, 28) X(XueShiFengRenOFF, 29) X(TianShiGuDingAtkBuff, 30)     \
              X(TianShiGuDingPhyDefBuff, 31) X(TianShiGuDingMagDefBuff, 32) X(ChaoJiFanTan, 33) X(                     \
                  ZengJiaTeDingGaiLv0, 34) X(ZengJiaTeDingGaiLv1, 35) X(BaiYuMeiHuo, 36)                               \
                  X(DuiRenZuQuSanDebuff, 37) X(Res_HPByAtkRenZuFanBei, 38) X(Change_SpeedEeMoFanBei, 39) X(            \
                      ShengGuangHuDun, 40) X(WuLiJianShang, 41) X(MoFaJianShang, 42) X(MianYiKongZhi, 43)              \
                      X(NuoNuoZhuanYongAtkBfbBuff, 44) X(NuoNuoZhuanYongPhyDefBuff, 45) X(                             \
                          BaiYuZhuanYongAtkBfbBuff,                                                                    \
                          46) X(GongJiXiaoGuoJinShouRen, 47)                                                           \
                          X(DongShangBuff, 48) X(PuGongWuShiHuJiaBuff, 49) X(BeiZhiLiaoEWaiJiaCheng, 50) X(            \
                              JiNengWuShiHuJiaBuff,                                                                    \
                              51) X(DaDuanBingXuanYunJiNeng, 52) X(ZhuJueChiXuFaShangBuff, 53)                         \
                              X(AddHuDunByShouShuGongJi, 54) X(BuffGetWuShiWuFang, 55) X(BuffGetWuShiFaFang, 56) X(    \
                                  BuffEWaiGuDingGongJi,                                                                \
                                  57) X(WuShiFangYu, 58) X(BuffMeiMiaoHuiFuGuDingShengMing, 59)                        \
                                  X(BuffTianJiaGuDingZhiHuDun, 60) X(BuffGuDingPhyDefPoint, 61) X(                     \
                                      BuffGuDingMagDefPoint, 62) X(ShengGuangThreeAOEOFF,                              \
                                                                   63) X(TianShiTeZhongHuDun, 64)                      \
                                      X(AtkPointBuffByInitAtk, 65) X(PhyDefPointByAtkInitPhyDef, 66) X(                \
                                          MagDefPointByAtkInitMagDef,                                                  \
                                          67) X(GiveMaxCirButByUseNum, 68) X(DaBingHuDunBuff, 69)                      \
                                          X(BiaoJiQiangBuff, 70) X(ExcHPIntBuffByIntHp, 71) X(Kongbuff72, 72) X(       \
                                              YaSeShenQiKuiLeiShu, 73) X(ShengXingWuLiMianShang, 74)                   \
                                              X(BuffChanRaoXianZhi, 75) X(BuffChangeJianShang, 76) X(                  \
                                                  MianYiDebuffOnlyByTime,                                              \
                                                  77) X(PhyAndMagDef_Percent, 78)                                      \
                                                  X(XueShiTwoAOEOFF, 79) X(ShengMingShaoShi, 80) X(                    \
                                                      GongSuGaiBianTwoTimes, 81) X(LoseHpByInitHpShenShengShangHai,    \
                                                                                   82) X(AGUAZhuanYongNoAtkBuff, 83)   \
                                                      X(DuanZaoQiangLiFuMoBuff, 84) X(BuffShuangFangDefPoint, 85) X(   \
                                                          BuffShuangFangDefPercent,                                    \
                                                          86) X(BuffShiFaHouHuiNeng, 87) X(BuffWuLiFaShuZengShang, 88) \
                                                          X(BuffGuanLian85JianFang, 89) X(BuffMoFaLiuXue, 90) X(       \
                                                              BuffXueZhuaSiLie,                                        \
                                                              91) X(AnDongNiZhuoShao, 92)                              \
                                                              X(XuezhuaShiXue, 93) X(WaitUseBuffType94, 94) X(         \
                                                                  FenSuiDebuffBeDmgUp, 95) X(DaZhaoShangHaiFanBei, 96) \
                                                                  X(ChangeFengNuGaiLv, 97) X(XueShiPoSuiBiaoJi, 98) X( \
                                                                      QuanJianShangRenZuFanBeiBuff,                    \
                                                                      99) X(AddSpeHuaHuaWuLiHuDun, 100)                \
                                                                      X(AddSpeHuaHuaMoFaHuDun, 101) X(                 \
                                                                          WenYiLingZhuChuShou,                         \
                                                                          102) X(WenYiLingZhuChuShouLiuXue,            \
                                                                                 103) X(AddPuTongHuDunByHpPfb, 104)    \
                                                                          X(FanJiaBuffWithDmgType, 105) X(             \
                                                                              JieKeXiShangBuff,                        \
                                                                              106) X(SpeJieKeGuDingHuDun, 107)         \
                                                                              X(SpeOnlyCanNotMove, 108) X(             \
                                                                                  YueZhiNiNanInSkill, 109)             \
                                                                                  X(YiRenHuiNuBuff, 110) X(            \
                                                                                      BuffYanMoADNChangeJianShang,     \
                                                                                      111) X(PuGongXiXue, 112)         \
                                                                                      X(ELongZhiMuJianShangBuff, 113)

// The levels of one buff take consecutive ids.
#define VEYRUN_SPECIAL_BUFF_IDS(X)                                                                               \
  X(Zdjk1, 54)                                                                                                   \
  X(Zdjk2, 55) X(Zdjk3, 56) X(Dxpf1, 58) X(Dxpf2, 59) X(Dxpf3, 60) X(Dc1, 61) X(Dc2, 62) X(Dc3, 63) X(Jdzq1, 64) \
      X(Jdzq2, 65) X(ShouHuZhiMi1, 69) X(ShouHuZhiMi2, 70) X(ShouHuZhiMi3, 71) X(HanShuangHuJia1, 128)           \
          X(HanShuangHuJia2, 129) X(HanShuangHuJia3, 130) X(HanShuangFengYin1, 131) X(HanShuangFengYin2, 132)    \
              X(HanShuangFengYin3, 133) X(KuanBao, 142)

namespace Veyrun {

#define VEYRUN_CODE_CONSTANT(name, value) static constexpr int32_t name = value;

// How a buff combines with one of the same kind already present.
class BuffAddTypeDefine {
 public:
  // Since OnlyOne is 0, a zero-initialised value already reads as a valid rule, so a missing value
  // cannot be told from a deliberate OnlyOne by its number. The constants are plain int32_t rather
  // than an enum, so the compiler accepts 3 or a BuffTypeDefine code in their place, and a switch
  // over them gets no warning for a rule it leaves out.
  VEYRUN_BUFF_ADD_TYPES(VEYRUN_CODE_CONSTANT)
};

// A buff row's effect type.
class BuffTypeDefine {
 public:
  // Yields constants from Atk_Percent = 1 to ELongZhiMuJianShangBuff = 113, with 0 left free so a
  // zeroed type matches none of them. A new type goes at the end as 114; inserting one in the
  // middle and renumbering would change what stored rows mean, for example a row with 73 would
  // stop meaning YaSeShenQiKuiLeiShu. An array indexed directly by the code needs 114 elements.
  // Names are scoped by the class: XiXue is 17 here but 3 in RecTypeDefine, so the class prefix
  // decides which number is meant.
  VEYRUN_BUFF_TYPES(VEYRUN_CODE_CONSTANT)
};

// Buff ids the battle treats by name.
class SpecialBuffIds {
 public:
  // These ids are a different number space from BuffTypeDefine although both are int32_t: 54 is
  // Zdjk1 here and AddHuDunByShouShuGongJi there, and the compiler does not catch a mix-up. Within
  // one family the level follows from the distance to the first id, so HanShuangHuJia2 gives 129 -
  // 128 + 1 = 2. Adding 1 to an id can leave the family, since Dxpf3 is 60 and Dc1 is 61, so a
  // range test needs both ends. The ids have gaps, such as 57 and 66 to 68, so they suit
  // comparison rather than indexing.
  VEYRUN_SPECIAL_BUFF_IDS(VEYRUN_CODE_CONSTANT)
};

#undef VEYRUN_CODE_CONSTANT

}  // namespace Veyrun
