/*
 * Keeps every effect name and its code in one macro list and expands that list into class
 * constants, so the two cannot drift apart. A user passes a macro taking a name and a code, and
 * the list applies it to each entry in turn. Codes are written out rather than counted, so moving
 * an entry changes no value. The list is one logical line: each line but the last must end in a
 * backslash, and a // comment inside would swallow all entries after it. The list macro stays
 * defined for files that include this header, while the helper that builds the constants does not.
 */
#pragma once
// Effect codes of passive skills: the rule a passive skill adds to the battle. The skill tables
// store them, so none may change. 1001 to 1230 run without gaps, then 2001 to 2019 and 2501;
// nothing uses 1231 to 2000 or 2020 to 2500. The list expands to the constants; the tests walk
// the same list.

#include <cstdint>

// clang-format off
// X(name, code)
#define VEYRUN_PASSIVE_EFFECTS(X)                                                                 \
  X(UpAtk_BySiLingFirNum, 1001) X(AddBuffToOwnWhenDmgEftHit, 1002)                                \
  X(GaiLvJianShangWhenBeHit, 1003) X(AddbuffToTagWhenSkiHit, 1004)                                \
  X(AddBuffToTagWhenPuGongHit, 1005) X(jiNengJieShuShiXiXue, 1006) X(HaDiSiJiNengXiXue, 1007)     \
  X(ExcDmgToRenZuTagert, 1008) X(UpAtk_ByRenZuFirNum, 1009) X(HaDiSiTiShengCir, 1010)             \
  X(YaSeJiShaKuiLei, 1011) X(YaSeSkiXiXueByNum, 1012) X(InitCDAddExcDmgWhenKillTag, 1013)         \
  X(AddExcJiNengXiShu, 1014) X(AddWuShiFangWhenSkilHat, 1015) X(UpAtk_ByShouRenFirNum, 1016)      \
  X(AddExcXiShuMeiXuLiYiMiao, 1017) X(AddbuffToTagAfterSkiHit, 1018) X(TeDingIDExcOnStart, 1019)  \
  X(TeDingIDExcOnEnd, 1020) X(BianWeiYiXueWhenFirstDead, 1021) X(AddBuffToTagWhenAllHit, 1022)    \
  X(AddExcZengShangMeiXuLiYiMiao, 1023) X(XueShiFengNuExcDmg, 1024)                               \
  X(UpPhyDefByRenZuYouJun, 1025) X(JiNengKaiShiShiZhiXing, 1026) X(JiNengJieShuShiZhiXing, 1027)  \
  X(DaZhaoZengShangHuoZengZhiLiao, 1028) X(XueShiJianSheZhuanYongBeiDong, 1029)                   \
  X(GetExcYinDaoShiJian, 1030) X(PhyDmgReduceInSkillState, 1031)                                  \
  X(MagDmgReduceInSkillState, 1032) X(AddBuffToOwnWhenQianYaoJieShu, 1033)                        \
  X(BaiYuYanChangBuffTime, 1034) X(ShengXingZheEMoJianShang, 1035)                                \
  X(AddBuffToOwnWhenSkiEnd, 1036) X(UpDmgPer_ByShouRenYouJun, 1037)                               \
  X(KangDaDuan_JiNengYinDaoZhong, 1038) X(DuiYiWangZuEWaiQuanZengShang, 1039)                     \
  X(RecHpByAtk_BySkiHitNum, 1040) X(XuLiShiJian_DaZhaoWuShiFangYu, 1041)                          \
  X(MakeOtherDmg_WhenSkillAtk, 1042) X(YinDaoShiQuanJianShang, 1043)                              \
  X(BeiMeiHuoMuBiaoGongJiLi, 1044) X(DaZhaoDuiMouZuZhiLiaoZengYi, 1045)                           \
  X(MaiGeNiDuiFeiSILingZengShang, 1046) X(UpAttackPerByLoseHpPer, 1047)                           \
  X(DaZhaoDuiMouZuZengShang, 1048) X(XuLiZhongAnShengMingHuiXue, 1049)                            \
  X(OwnCouldMoveToTagWhenYinDao, 1050) X(AddBuffToOwnWhenHitWithCengShu, 1051)                    \
  X(TreatAllFirWhenSkiGoDmg, 1052) X(YanChangZhaoHuanWuShiJian, 1053)                             \
  X(ZhaoHuanWuShuXingEWaiTiSheng, 1054) X(GeiZhaoHuanWuChuShiNuQi, 1055)                          \
  X(GeiZhaoHuanWuJiNeng, 1056) X(LongWangWuShiFangYu, 1057) X(LongWangLianJiZengShang, 1058)      \
  X(ShengGuangDaZhaoGuanLian, 1059) X(DaiJiShengGuangFuHuo, 1060)                                 \
  X(DaZhaoMingZhongHuiPfbHp, 1061) X(AddBuffToOwnWhenHitCir, 1062)                                \
  X(CriDmgBfpUpWhenHeroSkill, 1063) X(JiaoRouJiGetExcNuQi, 1064) X(JiaoRouQuanZengShang, 1065)    \
  X(JiaoRouShengGongJi, 1066) X(ZengShangByDaZhaoCeng, 1067)                                      \
  X(WhenAAddBBuffIdMakeMagDmgToB, 1068) X(ZhengYiHeroSkillBiDingBaoJi, 1069)                      \
  X(BuLuSiLianXuKaiDa, 1070) X(ShenQiYiChuZhiLiaoToHuDun, 1071) X(SaiRenGaiBianSuoDiCanShu, 1072) \
  X(ShengGuangDaZhaoXiXue, 1073) X(InitCDAddNuQiWhenKillTag, 1074)                                \
  X(AddBuffToOwnWhenPuGongEnd, 1075) X(PuGongQuXiaoHouYao, 1076) X(ShengXingZheChaoZhiLiao, 1077) \
  X(DaZhaoYiChuZhiLiaoToHuDun, 1078) X(TunShiBuffGiveOwnBuff, 1079)                               \
  X(WhenBeiPuGongGiveBuffToOwn, 1080) X(WhenBeiPuGongXianZhiGiveBuffToAtk, 1081)                  \
  X(WhenDaZhaoAddExcGuDingDmg, 1082) X(WhenDaZhaoAddBuffToMainTarget, 1083)                       \
  X(LuoJieLianXuKaiDa, 1084) X(WhenSucessAddBuffTakeEft, 1085) X(SkillDmgMinHpWillMore, 1086)     \
  X(JiaoRouFengBaoZengShang, 1087) X(YuRenShenQiPuGongExcEft, 1088)                               \
  X(SkillGiveOwnMoreZhiLiao, 1089) X(SkillQuSanAddExcZhiLiao, 1090)                               \
  X(SkillGiveMoreQuSanEftNum, 1091) X(AnyZhiLiaoBianHuDun, 1092) X(AddPuGongXiShu, 1093)          \
  X(LaoAiDeShenQiZengShang, 1094) X(AnyDmgWhileExcWhenHaveBuffID, 1095)                           \
  X(AddBuffWhenEffectEndToAllTargets, 1096) X(AddBuffAfterHitByCengShu, 1097)                     \
  X(SkillQuSanAddExcBuffToTarget, 1098) X(EachSKillEftTakeAddNuQiToOwn, 1099)                     \
  X(EachTimeSKillEftTakeAddPfbHpToOwn, 1100) X(EachSKillEftTakeAddBuffToOwn, 1101)                \
  X(WhenSkillQuSanAddPfbHpToOwn, 1102) X(TiShengShenQiShangHaiByQuSanBuffCiShu, 1103)             \
  X(XueShiTwoAoeOFFTimeUpAndExcDmg, 1104) X(ZhaoHuanWuPuGongHuiNeng, 1105)                        \
  X(ZhaoHuanWuPuGongBuShouJiHuiNu, 1106) X(MouGeZhaoHuanWuXiaoShiChuFa, 1107)                     \
  X(BeiMeiHuoMuBiaoWuLiFangYu, 1108) X(BeiMeiHuoMuBiaoFaShuFangYu, 1109)                          \
  X(WhenBeiMeiHuoDeadGetHpMp, 1110) X(BePuGongZheHaveBuffIDFormAtkWhileMakeInitHpDmg, 1111)       \
  X(PuGongTiHuanSanSheWhenTargetHaveBuffId, 1112)                                                 \
  X(AbsorbMagDmgWhenAtSkiContinueBelowPoint, 1113) X(GiveOneHeroIdExcStartNuQi, 1114)             \
  X(DuanZaoBuffGuanLianPower, 1115) X(OnlySkiToEnemy_ZengShang, 1116)                             \
  X(OnlySkiToEnemy_WuShiFangYu, 1117) X(OnlySkiToEnemy_AddBaoJiLv, 1118)                          \
  X(OnlySkiToEnemy_BiDingBaoJi, 1119) X(OnlySkiToEnemy_ZaiCiShiFang, 1120)                        \
  X(OnlySkiToEnemy_YouJiShaZaiCiShiFang, 1121) X(AddOneBuffWhenCreateHero, 1122)                  \
  X(ATB_HaveQuanJianShang, 1123) X(ATB_HaveQuanFanJia, 1124) X(ChangeDmgInXueShiDiSanDao, 1125)   \
  X(TheDmgUpWhenHaveBuffId, 1126) X(PhyDmgChange_GuLiWuYuan, 1127)                                \
  X(OnlyUpTheLoseHpDmgUpperLimit, 1128) X(DaZhaoShiFaShiHuiXue, 1129)                             \
  X(ZhengYiZhiNuBeiDong, 1130) X(DaZhaoShaAddExcCiShu, 1131) X(XueZhuaSiLieHuiXue, 1132)          \
  X(XueZhuaSiLieWuShiFangHu, 1133) X(XueZhuaBiaoJiDeadGiveBuff, 1134)                             \
  X(TheAtkUpWhenHaveBuffId, 1135) X(TheAtkSpeedUpWhenHaveBuffId, 1136)                            \
  X(SkiQianYaoEndAddBuffToMainTarget, 1137) X(WhenHpDownToAActorMakeDoSomeThing, 1138)            \
  X(WhenAnDongNiZhuoShaoDmgCanHuiNu, 1139) X(WhenHeroInYinDaoWhileGetNuQi, 1140)                  \
  X(LongHouZengShangDuoCeng, 1141) X(LongZengShangNoLose, 1142) X(GetNuQiPointWhenBaoJi, 1143)    \
  X(SkiGetMoreDmgWhenHaveGoodBuff, 1144) X(WhielAddBuffWhenMakeNNorAtk, 1145)                     \
  X(WhileGetNuQiWhenHeroDead, 1146) X(ExcAtkSpeedWhenTargetHaveBuffIDNum, 1147)                   \
  X(ChengeDmgWhenAtkInADis, 1148) X(WhenDisEnemyDeadDoEffectID, 1149) X(WhenGetPhyDmgNoDmg, 1150) \
  X(WhenGetMagDmgNoDmg, 1151) X(WhenSkiAddPointPhyDmg, 1152) X(WhenSkiAddPointMagDmg, 1153)       \
  X(WhenSkillEftQuSanNumBuff, 1154) X(WhenSkillEftChangeNuQiDifRace, 1155)                        \
  X(XueShiAddBuffToOwnEndDaZhao, 1156) X(XueShiAddBuffToEnemyWhenBJLZ, 1157)                      \
  X(XueShiDmgUpWhenTagHaveBuffId, 1158) X(XueShiAddBuffToOwnWhenBJLZ, 1159)                       \
  X(QuXiaoBeiSuoDingWhenSki, 1160) X(XueShiPuGongWithPFbHpPhyDmg, 1161)                           \
  X(KuKaCiJiDaoCouldChuFaBeiDong, 1162) X(QiangWeiPuGongWuShiFangYu, 1163)                        \
  X(QiangWeiDuoCengBiaoJiShangHai, 1164) X(EndNormalAtkAddBuffToZhaoHuanZhe, 1165)                \
  X(WhenBeDmgTheDmgWhileUp, 1166) X(WhileTryLockTheFromHeroLockEnemy, 1167)                       \
  X(LoseHpGetTagMaxTagWhileAddBuffToOwn, 1168) X(ShenQiShiFangCiShuAboutFirend, 1169)             \
  X(YaSeWangZheLingYuBianKuiLei, 1170) X(BSJTAtkWLLYTagEnemyYaSeWhileUpAtk, 1171)                 \
  X(BSJTAtkWLLYTagEnemyDmgWhileUp, 1172) X(BSJTAtkWLLYTagEnemyYaSeExcHpPfbDmg, 1173)              \
  X(PuTongAtkGaiLvExcAtkAboutEftId, 1174) X(WhenSucessAddBuffIdAGetPointPower, 1175)              \
  X(WhenOurHeroFairMainSkiAddOneSpeTim, 1176) X(Which_AddXNum_BuffAToB_AddExcBuffToB, 1177)       \
  X(AtFirstZeorShenQiAndGetMaxTimByAFirendNum, 1178) X(PuTongAtkNTimeFairXExcEftId, 1179)         \
  X(WhenAtFirstCostHpButNoEft, 1180) X(WhenWYLYEnemyLoseHpTakeEftId, 1181)                        \
  X(WhenWYLYEnemyDeadTakeEftId, 1182) X(WhichHaveFirendBuffIdParmUp, 1183)                        \
  X(AddEftIdWhenMainSkiQianYaoEnd, 1184) X(ChangeFisSimSkiCDByAuto, 1185)                         \
  X(ChangeSecSimSkiCDByAuto, 1186) X(ChangeShenQiSkiCDByAuto, 1187)                               \
  X(WhenLuSiBeHitShouHuLingTakeEftId, 1188) X(WhenLuSiBinSiCostCJSLAddBuff, 1189)                 \
  X(BaoNuCostPointToExcTrueDmg, 1190) X(BaoNuGetPointWhenNormalAtk, 1191)                         \
  X(BaoNuGetPointWhenEMFirAddBuff, 1192) X(BaoNuTheMinPointIsX, 1193)                             \
  X(TheHeroCanNotAddAnyHp, 1194) X(TakeBeiDongWhenBeHandTake, 1195) X(TakeEftIdAWhenCostCD, 1196) \
  X(TakeEftIdBWhenCostCD, 1197) X(TakeEftIdCWhenCostCD, 1198) X(SkillCanCirAndHadX, 1199)         \
  X(MainSkillHitWhichAddEft, 1200) X(LangWangShenQiHuiXueHuiNu, 1201)                             \
  X(GetJKAllDmgPfbPdfWhenHaveJKBF, 1202) X(GetKSQHDWhenJKFJBFEnd, 1203)                           \
  X(JieKeXiShangFanWeiWithBuffA, 1204) X(TakeStateBeDmgWhenSkillStart, 1205)                      \
  X(JieKeXiShangAPfbDmgWithBuffA, 1206) X(TheMainSkiNotCostAllNuQiButAPoint, 1207)                \
  X(GetInitHpByFirEmyZhonZuTypeNum, 1208) X(TakeEftWhichACDTimesIfLife, 1209)                     \
  X(WhenWith109TakeToAllFirAddHp, 1210) X(PuGongWhileWithTakeInitHpDmg, 1211)                     \
  X(SFY_DesBeDmgAndTakeEftToAttack, 1212) X(ADai_WhenDaZhaoOwnTakeEftId, 1213)                    \
  X(ADai_AddAtkAddAtkSpeByTuTeng, 1214) X(ADai_TiShengTuTengShuLiang, 1215)                       \
  X(ADai_UpTuTengShiJianShuLiangCD, 1216) X(WhenPuGongAddPointMagDmg, 1217)                       \
  X(WhenEMoAtkBuffEnemyTakeExcHpPfbDmg, 1218) X(GetBuffToOnwWhenFirstFrame, 1219)                 \
  X(WhenAddBuffMakeThisBuffCengAddA, 1220) X(WhenBeDmgUpAPfbWhileOnlyAHpAndGetNuQi, 1221)         \
  X(WhenAfterMainShenQiSkiDmgAddBuffToEnemy, 1222) X(WhenWhileBeAddSpeDebuffWhileReb, 1223)       \
  X(MakeBdGLJSWhenBeHitUpPfb, 1224) X(MakeBdGLJSWhenBeHitExcRebDmg, 1225)                         \
  X(ShenQiSkillCanCirAndHadX, 1226) X(OenWhileUpAtkWhenManFirLoseTrueHp, 1227)                    \
  X(WhenMainSkiByManFirNumTakeExcEft, 1228) X(GiveBuffJianShangAboutELongZhiMuBuff, 1229)         \
  X(AddBuffWhenEffectEndToAllEMoTargets, 1230) X(UpAtkPerByZhongZu, 2001)                         \
  X(UpDmgPerForFirToRenZu, 2002) X(TiShengGongJiRenZuFanBei, 2003)                                \
  X(TiShengGongJiDianShuRenZuFanBei, 2004) X(XiLeDuiWangLingZengShang, 2005)                      \
  X(GH_HaveBuffId_ChangePhyDef, 2006) X(GH_HaveBuffId_ChangeMagDef, 2007)                         \
  X(GH_HaveBuffId_EnemyGetLessPower, 2008) X(GH_HaveBuffId_GetMorePowerFromNolAtk, 2009)          \
  X(GH_FriendHaveBuffId_AddBuffToAtk, 2010) X(GH_MS_HaveBuffId_ZhiLiaoJiaChgeng, 2011)            \
  X(GH_MS_OneBuffIdLose_ZhiLiao, 2012) X(GH_MS_HaveBuffId_LoseDefWhenBeAtk, 2013)                 \
  X(GH_MS_BuffIdLose_AddExcBuffId, 2014) X(GH_MS_CD_ZhanShaMuBiao, 2015)                          \
  X(GH_YouJunAddKZ_MoFaBaoPo, 2016) X(GH_LS_AddExcAtkPfbWhenHaveA, 2017)                          \
  X(GH_LS_AddExcAtkPfbWhenHaveB, 2018) X(GH_LS_GiveEnemyDownAtkSpeed, 2019)                       \
  X(GH_WUXIANHUOLI_GIVEALLHERO, 2501)
// clang-format on

namespace Veyrun {

// Turns one list entry into one declaration: X(UpAtk_BySiLingFirNum, 1001) becomes static
// constexpr int32_t UpAtk_BySiLingFirNum = 1001; in the class. The semicolon belongs to the macro
// because the entries are separated by spaces alone; without it the declarations would run
// together. The name is used as a bare token, so each entry must be a valid C++ identifier and
// must not be the name of a macro that is defined at this point, or that macro would be expanded
// in its place.
#define VEYRUN_CODE_CONSTANT(name, value) static constexpr int32_t name = value;

// Holds constants only, with no state and no lookup, so nothing here turns a code back into a name
// or rejects a code from the gaps. Since they are int32_t and not an enum, a number read from a
// skill table compares with them directly. Spelling and case are part of each name and must be
// copied exactly: AddbuffToTagWhenSkiHit (1004) has a small b where AddBuffToTagWhenPuGongHit
// (1005) has a capital one. Many names differ by one word yet are separate effects, such as
// AddbuffToTagWhenSkiHit and AddbuffToTagAfterSkiHit, 1004 and 1018.
class PasSkiEftDefine {
 public:
  // This one line declares the whole class body, 230 + 19 + 1 = 250 constants, so a search for a
  // constant's name ends at the list and not here. It needs no semicolon, as each expansion brings
  // its own. The compiler stops a name that is listed twice, because a class cannot declare one
  // member twice, but two names with the same code compile without complaint. A new effect
  // therefore needs a check of its number against the list. The helper macro has to be defined
  // above this line and can be dropped right after it, since the expansion is then complete.
  VEYRUN_PASSIVE_EFFECTS(VEYRUN_CODE_CONSTANT)
};

#undef VEYRUN_CODE_CONSTANT

}  // namespace Veyrun
