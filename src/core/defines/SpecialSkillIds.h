/*
 * Turns a single list of (name, id) pairs into integer constants, so that battle code can test a
 * skill id against a name. There is no lookup, state or logic here: the list macro is applied
 * once, inside the class, and the results exist at compile time. The ids fall into two groups.
 * Those from 41 to 211 have names that end in a digit and come in short runs of two or three;
 * those from 10000 to 10019 have names without a digit and stand alone.
 */
#pragma once
// Skill ids the battle treats by name. The levels of one skill take consecutive ids. The list
// expands to the constants; the tests walk the same list.

#include <cstdint>

// X(name, id)
#define VEYRUN_SPECIAL_SKILL_IDS(X)                                                                                    \
  X(GTJT1, 41)                                                                                                         \
  X(GTJT2, 42) X(GTJT3, 43) X(GTCJ1, 44) X(GTCJ2, 45) X(GTCJ3, 46) X(GTYZ1, 47) X(GTYZ2, 48) X(GTYZ3, 49) X(           \
      GTZT4SKILL1, 50) X(GTZT4SKILL2, 51) X(CCXJ1, 52) X(CCXJ2, 53) X(CCXJ3, 54) X(Dccj1, 55) X(Dccj2, 56)             \
      X(Dccj3, 57) X(Grlc1, 58) X(Grlc2, 59) X(Grlc3, 60) X(Hxzd1, 61) X(Hxzd2, 62) X(Smzj1, 63) X(Smzj2, 64) X(       \
          Smzj3, 65) X(Syzg1, 66) X(Syzg2, 67) X(Syzg3, 68) X(Swmx1, 69) X(Swmx2, 70) X(Swmx3, 71) X(Dclc1, 72)        \
          X(Dclc2, 73) X(Zdzc1, 74) X(Zdzc2, 75) X(Zdzc3, 76) X(Lshj1, 77) X(Lshj2, 78) X(Lshj3, 79) X(bwdbp1, 80) X(  \
              bwdbp2, 81) X(bwdbp3, 82) X(Ddhz1, 83) X(Ddhz2, 84) X(Zdsx1, 88) X(Zdsx2, 89) X(Zdsx3, 90) X(Jzsj1, 91)  \
              X(Jzsj2, 92) X(Jzsj3, 93) X(HuDie_XuanCaiShanGuang1, 94) X(HuDie_XuanCaiShanGuang2, 95) X(Yhnh1, 96) X(  \
                  Yhnh2, 97) X(Yhnh3, 98)                                                                              \
                  X(Zdjk1, 99) X(Zdjk2, 100) X(Zdjk3, 101) X(Tsfj1, 102) X(Tsfj2, 103) X(Tsfj3, 104) X(Zsdj1, 105) X(  \
                      Zsdj2,                                                                                           \
                      106) X(HuoYanZhengJi1,                                                                           \
                             107) X(HuoYanZhengJi2, 108)                                                               \
                      X(HuoYanZhengJi3, 109) X(hybj1, 113) X(hybj2, 114) X(hybj3, 115) X(yhcs1, 116) X(yhcs2, 117) X(  \
                          Gzdl1,                                                                                       \
                          118) X(Gzdl2,                                                                                \
                                 119) X(Gzdl3, 120)                                                                    \
                          X(Grxj1, 121) X(                                                                             \
                              Grxj2,                                                                                   \
                              122) X(Grxj3,                                                                            \
                                     123) X(Hhzd1, 124)                                                                \
                              X(Hhzd2, 125) X(                                                                         \
                                  Hhzd3,                                                                               \
                                  126) X(Hmzd1,                                                                        \
                                         127) X(Hmzd2, 128)                                                            \
                                  X(JuDu_Skill1_1, 129) X(JuDu_Skill1_2, 130) X(JuDu_Skill1_3, 131) X(                 \
                                      JuDu_Skill2_1,                                                                   \
                                      132) X(JuDu_Skill2_2,                                                            \
                                             133) X(JuDu_Skill2_3, 134)                                                \
                                      X(JuDu_Skill3_1, 135) X(                                                         \
                                          JuDu_Skill3_2,                                                               \
                                          136) X(JuDu_Skill3_3,                                                        \
                                                 137) X(JuDuZhangQi1, 138)                                             \
                                          X(JuDuZhangQi2, 139) X(Sszg1, 143) X(Sszg2, 144) X(Sszg3, 145) X(            \
                                              Ssxw1,                                                                   \
                                              146) X(Ssxw2,                                                            \
                                                     147) X(Ssxw3, 148)                                                \
                                              X(Szsh1, 149) X(                                                         \
                                                  Szsh2,                                                               \
                                                  150) X(Zwsf1,                                                        \
                                                         151) X(Zwsf2, 152)                                            \
                                                  X(Zwsf3, 153) X(                                                     \
                                                      Mbsy1,                                                           \
                                                      154) X(Mbsy2,                                                    \
                                                             155) X(Mbsy3, 156)                                        \
                                                      X(Fssy1, 157) X(                                                 \
                                                          Fssy2,                                                       \
                                                          158) X(Fssy3,                                                \
                                                                 159) X(Jdsx1, 160)                                    \
                                                          X(Jdsx2, 161) X(Ts1, 162) X(Ts2, 163) X(Ts3, 164) X(         \
                                                              Jt1,                                                     \
                                                              165) X(Jt2,                                              \
                                                                     166) X(Jt3, 167)                                  \
                                                              X(Mj1,                                                   \
                                                                168) X(Mj2,                                            \
                                                                       169) X(Mj3, 170)                                \
                                                                  X(LieDi1, 171) X(LieDi2, 172) X(                     \
                                                                      JiHanShuangDong1,                                \
                                                                      173) X(JiHanShuangDong2, 174)                    \
                                                                      X(JiHanShuangDong3, 175) X(                      \
                                                                          BingFengJieJie1,                             \
                                                                          182) X(BingFengJieJie2,                      \
                                                                                 183) X(ChongFeng1, 201)               \
                                                                          X(ChongFeng2, 202) X(ChongFeng3, 203) X(     \
                                                                              KuanBaoChongFeng1,                       \
                                                                              210) X(KuanBaoChongFeng2,                \
                                                                                     211) X(PoHuaiZhiZhang, 10000)     \
                                                                              X(HuiFuSheXian, 10003) X(Txsh, 10004) X( \
                                                                                  XinNengZouYuan,                      \
                                                                                  10005) X(HanShuangHuJia, 10006)      \
                                                                                  X(BuDongJinJia, 10007) X(            \
                                                                                      ShiFaKeXing,                     \
                                                                                      10008) X(ShenShengPiFeng,        \
                                                                                               10009) X(ZuZhou, 10010) \
                                                                                      X(ShuaXin, 10011) X(             \
                                                                                          ZhongJi,                     \
                                                                                          10012) X(JiaoXie, 10013)     \
                                                                                          X(KuanRe, 10014)             \
                                                                                              X(FengKuan, 10015) X(    \
                                                                                                  QuZhu, 10016)        \
                                                                                                  X(ShenShengShanYao,  \
                                                                                                    10017)             \
                                                                                                      X(WuXingZhiRen,  \
                                                                                                        10019)

namespace Veyrun {

// Makes one class constant from one pair: X(Gzdl1, 118) becomes "static constexpr int32_t Gzdl1 =
// 118;". The semicolon is part of the macro, so the list needs no separators. SkillDefine.h uses
// the same macro name for its own lists; each header undefines it after its class, so the two can
// be included in either order and neither leaves it behind. The list is one logical line joined by
// backslashes: a line comment inside it would swallow every pair after it, and a line without its
// backslash would end the list early.
#define VEYRUN_CODE_CONSTANT(name, value) static constexpr int32_t name = value;

// The ids are not one unbroken range. Below 10000 nothing is named for 85 to 87, 110 to 112, 140
// to 142, 176 to 181, 184 to 200 and 204 to 209, and in the upper group 10001, 10002 and 10018
// have no name. A test such as "from the first constant to the last" would therefore also accept
// ids that the list does not name. The values are separate constants and not an enum, so a switch
// over them gets no compiler warning for a name it leaves out.
class SpecialSkillIds {
 public:
  // Within a run, the id minus the first id plus 1 gives the last digit of the name: for
  // JuDu_Skill2_3 that is 134 - 132 + 1 = 3. Runs differ in length and often touch, so a range
  // test must end at the run's own last constant. Hxzd has two entries, 61 and 62, and 61 + 2 is
  // already 63, which is Smzj1. A new entry needs an unused name, which the compiler enforces, and
  // an unused id, which it does not: two names with the same id compile and then match the same
  // skill.
  VEYRUN_SPECIAL_SKILL_IDS(VEYRUN_CODE_CONSTANT)
};

#undef VEYRUN_CODE_CONSTANT

}  // namespace Veyrun
