/*
 * Keeps one macro list of screens and expands it wherever a form of it is needed. Here it becomes
 * the enumerators of PANEL_ID; in PanelId.cpp the same rows become a constant table of PanelEntry
 * values. PanelIds is the way into that table: text to number, number to text, or the whole table
 * as a span. PanelCatalogue takes the span and joins folder and asset into the path to load, so a
 * change to a row reaches the enum, the names and the paths together at the next build.
 */
#pragma once
// Ids of every screen. The system-open table, feature jumps and the tutorial store these numbers,
// so they never change. The enum and the asset folders are expanded from the one list below, so a
// screen's id and its folder cannot disagree.
//
// X(name, id, folder, asset): folder is "" for ids that open nothing; asset is "" when the asset
// is named after the member. The list stays in value order (name lookup bisects).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The test bench and the game-master screens ship only in builds with the developer tools.
#if VEYRUN_DEV_TOOLS
#define VEYRUN_DEV_PANEL_FOLDER(folder) folder
#else
// Without the developer tools the folder turns into an empty string while the row itself stays.
// The ids, their names and the order of the table are therefore the same in both kinds of build,
// and a stored number such as 1924 is still known; PanelCatalogue::GetPanelString just answers it
// with an empty path. The preprocessor treats an undefined VEYRUN_DEV_TOOLS as 0, so a build that
// does not set it takes this branch. Wrap the folder of each new developer-only screen in this
// macro, and leave its name and id outside.
#define VEYRUN_DEV_PANEL_FOLDER(folder) ""
#endif

// To add a screen, insert its row where its number belongs and take a number no row uses. Gaps
// such as 7 or 41 are normal and need no filler. End the folder with a slash, because the asset
// name is appended directly: BattleWinPanel gives
// "UI/BattlePanel/BattleResultPanel/BattleWin3DPanel". Each row but the last ends with a
// backslash; without it the macro stops early. Do not put a // comment between the rows: the lines
// are joined before comments are removed, so it would swallow all the rows after it.
#define VEYRUN_PANEL_IDS(X)                                                                                            \
  X(START_0_LAYER, -100, "", "")                                                                                       \
  X(HomeCityPanel, -96, "UI/HomeCityPanel/", "")                                                                       \
  X(TanSuoPanel, -94, "UI/TanSuoPanel/", "")                                                                           \
  X(TanSuoPanel2, -93, "UI/TanSuoPanel/", "")                                                                          \
  X(START_1_LAYER, -1, "", "")                                                                                         \
  X(NONE, 0, "", "")                                                                                                   \
  X(LoginPanel, 1, "UI/LoginPanel/", "")                                                                               \
  X(BlackPanel, 2, "", "")                                                                                             \
  X(HeroPanel, 3, "UI/HeroPanel/", "")                                                                                 \
  X(BattlePanel, 4, "UI/BattlePanel/", "")                                                                             \
  X(EquipPanel, 5, "UI/HeroPanel/EquipPanel/", "")                                                                     \
  X(HeroZhuanJiPanel, 6, "UI/HeroPanel/", "")                                                                          \
  X(HeroGongLvePanel, 8, "UI/HeroPanel/", "")                                                                          \
  X(HeroShuXingPanel, 9, "UI/HeroPanel/", "")                                                                          \
  X(HeroTuJianShuXingPanel, 10, "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanel/", "")                         \
  X(HeroShengXingConfirmPanel, 11, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                         \
  X(HeroShouHuXingPanel, 12, "UI/HeroPanel/HeroShengXingPanel/", "")                                                   \
  X(HeroShouHuXingConfirmPanel, 13, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                        \
  X(TanSuoSmallMapPanel, 14, "UI/TanSuoPanel/TanSuoSmallMapPanel/", "")                                                \
  X(TanSuoProgressPanel, 15, "UI/TanSuoPanel/TanSuoProgressPanel/", "")                                                \
  X(ZhuCePanel, 16, "UI/LoginPanel/", "")                                                                              \
  X(MainSkillPanel, 17, "UI/MainCharactorPanel/MainSkillPanel/", "")                                                   \
  X(NewLoginPanel, 18, "UI/LoginPanel/", "")                                                                           \
  X(LoginPanel2, 19, "UI/LoginPanel/", "")                                                                             \
  X(TanSuoEnemyEventPanel, 20, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                 \
  X(TanSuoBuildingEventPanel, 21, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                              \
  X(TanSuoBoxEventPanel, 24, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                   \
  X(TanSuoFullStoryPanel, 25, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                  \
  X(TanSuoMapListPanel, 26, "UI/TanSuoPanel/TanSuoMapListPanel/", "")                                                  \
  X(HeroQingYiPanel, 27, "UI/HeroPanel/HeroQingYiPanel/", "")                                                          \
  X(ChenLiePinListPanel, 28, "UI/ChenLiePinPanel/", "")                                                                \
  X(ChenLiePinTaoZhuangPanel, 29, "UI/ChenLiePinPanel/", "")                                                           \
  X(ChenLiePinPanel, 30, "UI/ChenLiePinPanel/", "")                                                                    \
  X(DaZaoGuanPanel, 31, "UI/DaZaoGuanPanel/", "")                                                                      \
  X(TanSuoMapEventChoosePanel, 32, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                             \
  X(DaZaoGuanPanel2, 33, "UI/DaZaoGuanPanel/", "")                                                                     \
  X(HeroJinJieConfirmPanel, 34, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                            \
  X(BattleInfoPanel, 35, "UI/BattleInfoPanel/", "")                                                                    \
  X(ShenYuanPanel, 36, "UI/ShenYuanPanel/", "")                                                                        \
  X(ShenYuanChallengePanel, 37, "UI/ShenYuanPanel/", "")                                                               \
  X(ShenYuanPlayerInfoPanel, 38, "UI/ShenYuanPanel/", "")                                                              \
  X(ShenYuanRankingPanel, 39, "UI/ShenYuanPanel/", "")                                                                 \
  X(ShenYuanResultPanel, 40, "UI/ShenYuanPanel/", "")                                                                  \
  X(FriendPanel, 43, "UI/FriendPanel/", "")                                                                            \
  X(HeroSkillPanel, 44, "UI/HeroPanel/HeroSkillPanel/", "")                                                            \
  X(HeroJinJieResultPanel, 45, "UI/HeroPanel/HeroJinJieResultPanel/", "")                                              \
  X(ShopPanel, 46, "UI/ShopPanel/", "")                                                                                \
  X(ShopBuyPanel, 47, "UI/ShopPanel/", "")                                                                             \
  X(ShopBuyPanel2, 48, "UI/ShopPanel/", "")                                                                            \
  X(TitlePanel, 51, "UI/AchievementPanel/", "")                                                                        \
  X(TaskPanel, 52, "UI/TaskPanel/", "")                                                                                \
  X(AchievementPanel, 53, "UI/AchievementPanel/", "")                                                                  \
  X(SELECTZHENGYINGPANEL, 58, "", "")                                                                                  \
  X(BuZhenNameEditPanel, 60, "UI/BuZhenPanel/", "")                                                                    \
  X(MainCharactorPanel, 61, "UI/MainCharactorPanel/", "")                                                              \
  X(BuZhenPanel, 62, "UI/BuZhenPanel/", "")                                                                            \
  X(HeroListPanel, 63, "UI/HeroListPanel/", "")                                                                        \
  X(HeroShuXingSmallPanel, 65, "UI/HeroPanel/", "")                                                                    \
  X(ChenLiePinTaoZhuangShuXingPanel, 66, "UI/ChenLiePinPanel/ChenLiePinTaoZhuangShuXingPanel/", "")                    \
  X(TanSuoTaskFinishPanel, 67, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                 \
  X(DaZaoGuanRewardPanel, 69, "UI/DaZaoGuanPanel/", "")                                                                \
  X(DaZaoGuanTenRewardPanel, 70, "UI/DaZaoGuanPanel/", "")                                                             \
  X(HeroSkillPreviewPanel, 71, "UI/HeroPanel/HeroSkillPanel/", "")                                                     \
  X(AgeTipPanel, 72, "UI/SystemGongGaoPanel/", "")                                                                     \
  X(HuoBanTuJianListPanel, 73, "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianListPanel/", "")                      \
  X(HuoBanTuJianPanel, 74, "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanel/", "")                              \
  X(MainSkillUpResultPanel, 75, "UI/MainCharactorPanel/MainSkillPanel/", "")                                           \
  X(MainSkillUpPanel, 76, "UI/MainCharactorPanel/MainSkillPanel/", "")                                                 \
  X(TanSuoTaskStartPanel, 77, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                  \
  X(ChenLiePinStarAttPanel, 78, "UI/ChenLiePinPanel/ChenLiePinStarAttPanel/", "")                                      \
  X(TanSuoSmallMapPanel2, 79, "UI/TanSuoPanel/TanSuoSmallMapPanel2/", "")                                              \
  X(HeroEquipJinJieConfirmPanel, 80, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                       \
  X(HeroShenHuaJinJieConfirmPanel, 81, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                     \
  X(HeroShenQiJinJieConfirmPanel, 82, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                      \
  X(HeroShenQiPanel, 83, "UI/HeroPanel/HeroShenQiPanel/", "")                                                          \
  X(MainSkillUpConfirmPanel, 84, "UI/MainCharactorPanel/MainSkillPanel/", "")                                          \
  X(TanSuoTaskListPanel, 85, "UI/TanSuoPanel/TanSuoTaskListPanel/", "")                                                \
  X(HeroShengXingResultPanel, 86, "UI/HeroPanel/HeroJinJieResultPanel/", "")                                           \
  X(ShenYuanEnterPanel, 87, "UI/ShenYuanPanel/", "")                                                                   \
  X(ItemGetMethodPanel, 88, "UI/ItemGetMethodPanel/", "")                                                              \
  X(JumpGuidePanel, 89, "UI/ItemGetMethodPanel/", "")                                                                  \
  X(ShenYuanRulePanel, 90, "UI/ShenYuanPanel/", "")                                                                    \
  X(ShenQiZhuanJiPanel, 91, "UI/HeroPanel/HeroShenQiPanel/", "")                                                       \
  X(StartJuQingPanel, 92, "UI/MainPanel/", "")                                                                         \
  X(ZhaoMuInfoPanel, 93, "UI/ZhaoMuPanel/", "")                                                                        \
  X(DaZaoInfoPanel, 94, "UI/DaZaoGuanPanel/", "")                                                                      \
  X(HeroSystemOpenPanel, 95, "UI/HeroPanel/", "")                                                                      \
  X(FangChenMiTipPanel, 96, "UI/SystemGongGaoPanel/", "")                                                              \
  X(SkillPreviewPanel, 99, "UI/MainCharactorPanel/MainSkillPanel2/", "")                                               \
  X(QianDaoPanel, 100, "UI/QianDaoPanel/", "")                                                                         \
  X(ZhaoMuPanel, 101, "UI/ZhaoMuPanel/", "")                                                                           \
  X(ZhaoMuChangePanel, 102, "UI/ZhaoMuPanel/ZhaoMuChangePanel/", "")                                                   \
  X(TagConfirmPanel, 103, "UI/PublicPanel/", "")                                                                       \
  X(ZhaoMuRewardTenPanel, 104, "UI/ZhaoMuPanel/", "")                                                                  \
  X(ZhaoMuChangeMaxStarConfirmPanel, 105, "UI/ZhaoMuPanel/ZhaoMuChangePanel/", "")                                     \
  X(ZhaoMuRewardPanel, 106, "UI/ZhaoMuPanel/", "")                                                                     \
  X(EverydayTaskPanel, 107, "UI/EverydayTaskPanel/", "")                                                               \
  X(ChengJiuPanel, 108, "UI/ChengJiuPanel/", "")                                                                       \
  X(ChengJiuZongLanPanel, 109, "UI/ChengJiuPanel/", "")                                                                \
  X(XianDingZhaoMuPanel, 110, "UI/XianDingZhaoMuPanel/", "")                                                           \
  X(XianDingZhaoMuFuBenPanel, 111, "UI/XianDingZhaoMuPanel/XianDingZhaoMuFuBenPanel/", "")                             \
  X(XianDingZhaoMuTaskPanel, 112, "UI/XianDingZhaoMuPanel/XianDingZhaoMuTaskPanel/", "")                               \
  X(XianDingZhaoMuRulePanel, 113, "UI/XianDingZhaoMuPanel/", "")                                                       \
  X(XianDingZhaoMuResultPanel, 114, "UI/XianDingZhaoMuPanel/", "")                                                     \
  X(XianDingZhaoMuChangePanel, 115, "UI/XianDingZhaoMuPanel/XianDingZhaoMuChangePanel/", "")                           \
  X(ChongZhiXianDingZhaoMuPanel, 116, "UI/ChongZhiPanel/", "")                                                         \
  X(ChongZhiChenLiePinPanel, 117, "UI/ChongZhiPanel/", "")                                                             \
  X(XianDingZhaoMuBuZhenTipPanel, 119, "UI/XianDingZhaoMuPanel/XianDingZhaoMuFuBenPanel/", "")                         \
  X(TanSuoBuffPanel, 120, "UI/TanSuoPanel/TanSuoBuffPanel/", "")                                                       \
  X(TanSuoBuffTotalPanel, 121, "UI/TanSuoPanel/TanSuoBuffPanel/", "")                                                  \
  X(TanSuoProgressFinishPanel, 122, "UI/TanSuoPanel/TanSuoProgressPanel/", "")                                         \
  X(TanSuoProgressTipPanel, 123, "UI/TanSuoPanel/TanSuoProgressPanel/", "")                                            \
  X(RankingShenGePanel, 124, "UI/RankingPanel/", "")                                                                   \
  X(TanSuoHuiGuMapListPanel, 125, "UI/TanSuoPanel/TanSuoTaskListPanel/", "")                                           \
  X(ZhaoMuChangeHeroConfirmPanel, 126, "UI/ZhaoMuPanel/ZhaoMuChangePanel/", "")                                        \
  X(HeroShenQiGetPanel, 127, "UI/HeroPanel/HeroShenQiPanel/", "")                                                      \
  X(HuoBanTuJianProgressPanel, 128, "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanel/", "")                     \
  X(XianDingZhaoMuFuBenInfo1Panel, 129, "UI/XianDingZhaoMuPanel/XianDingZhaoMuFuBenPanel/", "")                        \
  X(XianDingZhaoMuFuBenInfo2Panel, 130, "UI/XianDingZhaoMuPanel/XianDingZhaoMuFuBenPanel/", "")                        \
  X(XianDingZhaoMuFuBenInfo3Panel, 131, "UI/XianDingZhaoMuPanel/XianDingZhaoMuFuBenPanel/", "")                        \
  X(HeroShuXingDescPanel, 132, "UI/HeroPanel/", "")                                                                    \
  X(HeroShouHuXingTuPoSuccessPanel, 133, "UI/HeroPanel/HeroJinJieConfirmPanel/", "")                                   \
  X(MainSkillPanel2, 134, "UI/MainCharactorPanel/MainSkillPanel2/", "")                                                \
  X(MainSkillInfoPanel, 135, "UI/MainCharactorPanel/MainSkillPanel2/", "")                                             \
  X(ShenYuanRewardInfoPanel, 136, "UI/ShenYuanPanel/", "")                                                             \
  X(WuJinTaskPanel, 137, "UI/WuJinTaskPanel/", "")                                                                     \
  X(HuoBanTuJianSimplePanel, 138, "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanel/", "")                       \
  X(HeroResetPanel, 139, "UI/HeroPanel/HeroResetPanel/", "")                                                           \
  X(HeroResetResultPanel, 140, "UI/HeroPanel/HeroResetPanel/", "")                                                     \
  X(TanSuoProgressDiYuFinishPanel, 141, "UI/TanSuoPanel/TanSuoProgressPanel/", "")                                     \
  X(TanSuoDiYuBossDefeatPanel, 142, "UI/TanSuoPanel/TanSuoProgressPanel/", "")                                         \
  X(MobileADPanel, 143, "UI/MobileADPanel/", "")                                                                       \
  X(DravikCCCPrePanel, 144, "UI/DravikCCCPanel/", "")                                                                  \
  X(DravikCCCYaZhuPanel, 145, "UI/DravikCCCPanel/", "")                                                                \
  X(DravikCCCPanel, 146, "UI/DravikCCCPanel/", "")                                                                     \
  X(DravikCCCRulePanel, 147, "UI/DravikCCCPanel/", "")                                                                 \
  X(ServerSelectPanel, 148, "UI/LoginPanel/ServerSelectPanel/", "")                                                    \
  X(SingleShopPanel, 149, "UI/ShopPanel/", "")                                                                         \
  X(ShouChongLiBaoConfirmPanel, 150, "UI/ChongZhiPanel/ShouChongLiBaoPanel/", "")                                      \
  X(ShouChongLiBaoPanel, 151, "UI/ChongZhiPanel/ShouChongLiBaoPanel/", "")                                             \
  X(JiTanPanel, 152, "UI/JiTanPanel/", "")                                                                             \
  X(JiTanHeroInfoPanel, 153, "UI/JiTanPanel/", "")                                                                     \
  X(JiTanOpenResultPanel, 154, "UI/JiTanPanel/", "")                                                                   \
  X(DravikCCCHeroInfoPanel, 155, "UI/DravikCCCPanel/", "")                                                             \
  X(DravikCCCBuChongPanel, 156, "UI/DravikCCCPanel/", "")                                                              \
  X(DaTiePanel, 157, "UI/DaTiePanel/", "")                                                                             \
  X(DaTieHappyTimeResultPanel, 158, "UI/DaTiePanel/", "")                                                              \
  X(DaTieResultPanel, 159, "UI/DaTiePanel/", "")                                                                       \
  X(DaTieBuyPanel, 160, "UI/DaTiePanel/", "")                                                                          \
  X(ShopDaTiePanel, 161, "UI/ShopPanel/", "")                                                                          \
  X(LingYuanGouPanel, 162, "UI/LingYuanGouPanel/", "")                                                                 \
  X(DaTieRulePanel, 163, "UI/DaTiePanel/", "")                                                                         \
  X(DaTieConfirmPanel, 164, "UI/DaTiePanel/", "")                                                                      \
  X(JiTanRulePanel, 165, "UI/JiTanPanel/", "")                                                                         \
  X(XianShiActivePanel, 166, "UI/HomeCityPanel/", "")                                                                  \
  X(ActiveMenuPanel, 167, "UI/MainPanel/", "")                                                                         \
  X(ZhanLingPanel, 168, "UI/ZhanLingPanel/", "")                                                                       \
  X(ZhanLingChongZhiPanel, 169, "UI/ZhanLingPanel/", "")                                                               \
  X(ZhanLingBuyLevelPanel, 170, "UI/ZhanLingPanel/", "")                                                               \
  X(ZhanLingTaskPanel, 171, "UI/ZhanLingPanel/", "")                                                                   \
  X(ShuangMianBossPanel, 172, "UI/ShuangMianBossPanel/", "")                                                           \
  X(ShuangMianShowRewardPanel, 173, "UI/ShuangMianBossPanel/", "")                                                     \
  X(RankingShuangMianBossPanel, 174, "UI/RankingPanel/", "")                                                           \
  X(ShuangMianYuGaoPanel, 175, "UI/ShuangMianBossPanel/", "")                                                          \
  X(ShuangMianBossInfoPanel, 176, "UI/ShuangMianBossPanel/", "")                                                       \
  X(ChengHaoPanel, 177, "UI/ChengHaoPanel/", "")                                                                       \
  X(Active15Panel, 178, "UI/Active15Panel/", "")                                                                       \
  X(FuBenPanel, 179, "UI/FuBenPanel/", "")                                                                             \
  X(FuBenDifficultyPanel, 180, "UI/FuBenPanel/", "")                                                                   \
  X(RankingPanel, 186, "UI/RankingPanel/", "")                                                                         \
  X(RankingShenHuaPanel, 187, "UI/RankingPanel/", "")                                                                  \
  X(RegisterPanel, 188, "UI/LoginPanel/", "")                                                                          \
  X(AccountFindPanel, 189, "", "")                                                                                     \
  X(PasswordResetPanel, 190, "UI/LoginPanel/", "")                                                                     \
  X(VisitorConfirmPanel, 192, "UI/LoginPanel/", "")                                                                    \
  X(FirstPanel, 194, "", "")                                                                                           \
  X(MuShenPanel, 195, "UI/MuShenPanel/", "")                                                                           \
  X(MuShenResultPanel, 196, "UI/MuShenPanel/", "")                                                                     \
  X(MuShenRulePanel, 197, "UI/MuShenPanel/", "")                                                                       \
  X(ShenQiConfirmPanel, 252, "UI/HeroPanel/HeroShenQiPanel/", "")                                                      \
  X(ShenQiTaskPanel, 253, "UI/HeroPanel/HeroShenQiPanel/", "")                                                         \
  X(AchievementPreviewPanel, 259, "UI/AchievementPanel/", "")                                                          \
  X(FriendListPanel, 263, "UI/FriendPanel/", "")                                                                       \
  X(FriendApplyPanel, 264, "UI/FriendPanel/", "")                                                                      \
  X(FriendFindPanel, 265, "UI/FriendPanel/", "")                                                                       \
  X(FriendBlackListPanel, 266, "UI/FriendPanel/", "")                                                                  \
  X(WeiMianZhanPiPeiPanel, 267, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/", "")                                  \
  X(WeiMianZhanDuanWeiChangePanel, 268, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/", "")                          \
  X(WeiMianZhanChallengePanel, 269, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/", "")                              \
  X(WeiMianZhanBaoMingPanel, 270, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/", "")                                \
  X(WeiMianZhanZhanJiPanel, 271, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanZhanJiPanel/", "")          \
  X(WeiMianZhanChallengeRewardPanel, 272,                                                                              \
    "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanChallengeRewardPanel/", "")                              \
  X(WeiMianZhanChallengeResultPanel, 273,                                                                              \
    "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanChallengeResultPanel/", "")                              \
  X(WeiMianZhanBuZhenPanel, 274, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanBuZhenPanel/", "")          \
  X(WeiMianZhanDianFengPanel, 275, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengPanel/", "")       \
  X(WeiMianZhanDianFengSeasonResultPanel, 276,                                                                         \
    "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengSeasonResultPanel/", "")                          \
  X(WeiMianZhanDianFengStartPanel, 277, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengStartPanel/", \
    "")                                                                                                                \
  X(WeiMianZhanDianFengVSPanel, 278, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengVSPanel/", "")   \
  X(WeiMianZhanMingRenTangPanel, 279, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanMingRenTangPanel/", "") \
  X(WeiMianZhanMingRenTangSelectPanel, 280,                                                                            \
    "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanMingRenTangPanel/", "")                                   \
  X(WeiMianZhanDianFengRewardPanel, 281,                                                                               \
    "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengRewardPanel/", "")                                \
  X(WeiMianZhanYaZhuPanel, 282, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanYaZhuPanel/", "")             \
  X(WeiMianZhanYaZhuInfoPanel, 283, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanYaZhuPanel/", "")         \
  X(WeiMianZhanYaZhu64Panel, 284, "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanYaZhuPanel/", "")           \
  X(WeiMianZhanPanel, 285, "UI/WeiMianZhanPanel/", "")                                                                 \
  X(WeiMianZhanRulePanel, 286, "UI/WeiMianZhanPanel/", "")                                                             \
  X(WeiMianZhanRankingPanel, 287, "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanRankingPanel/", "")        \
  X(WeiMianZhanStartPanel, 288, "UI/WeiMianZhanPanel/", "")                                                            \
  X(ShouLingZhanBattleResultPanel, 289, "UI/ShouLingZhanPanel/", "")                                                   \
  X(ShouLingZhanBoxRewardPanel, 290, "UI/ShouLingZhanPanel/", "")                                                      \
  X(ShouLingZhanInfoPanel, 291, "UI/ShouLingZhanPanel/", "")                                                           \
  X(ShouLingZhanJieSuanPanel, 292, "UI/ShouLingZhanPanel/", "")                                                        \
  X(ShouLingZhanPanel, 293, "UI/ShouLingZhanPanel/", "")                                                               \
  X(ShouLingZhanRulePanel, 294, "UI/ShouLingZhanPanel/", "")                                                           \
  X(ShouLingZhanShopPanel, 295, "UI/ShouLingZhanPanel/", "")                                                           \
  X(ShouLingZhanZhanDouBuyPanel, 296, "UI/ShouLingZhanPanel/", "")                                                     \
  X(ShouLingZhanZhaoHuanBuyPanel, 297, "UI/ShouLingZhanPanel/", "")                                                    \
  X(RankingShouLingZhanPanel, 298, "UI/RankingPanel/", "")                                                             \
  X(ShouLingZhanRewardPanel, 299, "UI/ShouLingZhanPanel/ShouLingZhanRewardPanel/", "")                                 \
  X(HeroBaoShiHeChengPanel, 300, "UI/HeroPanel/HeroBaoShiPanel/", "")                                                  \
  X(HeroBaoShiXiLianPanel, 302, "UI/HeroPanel/HeroBaoShiPanel/", "")                                                   \
  X(HeroBaoShiInfoPanel, 303, "UI/HeroPanel/HeroBaoShiPanel/", "")                                                     \
  X(QiYueTipPanel, 304, "UI/ChongZhiPanel/", "")                                                                       \
  X(BuZhenTeamChangePanel, 305, "UI/BuZhenPanel/", "")                                                                 \
  X(HeroChaKanPanel, 306, "UI/HeroPanel/", "")                                                                         \
  X(GongLvePanel, 322, "UI/GongLvePanel/", "")                                                                         \
  X(ChatMaxPanel, 329, "", "")                                                                                         \
  X(FriendBeiZhuPanel, 342, "UI/FriendPanel/", "")                                                                     \
  X(BOSSHuoDongInfoPanel, 346, "", "")                                                                                 \
  X(HeroJinJiePanel, 354, "", "")                                                                                      \
  X(WuJinJinJiePanel, 357, "UI/WuJinPanel/", "")                                                                       \
  X(WuJinPanel, 358, "UI/WuJinPanel/", "WuJinPanel2")                                                                  \
  X(PVPPanel, 359, "UI/PVPPanel/", "")                                                                                 \
  X(PVPSeasonResultPanel, 360, "UI/PVPPanel/", "")                                                                     \
  X(PVPDuanWeiInfoPanel, 361, "UI/PVPPanel/", "")                                                                      \
  X(PVPPlayerInfoPanel, 362, "", "")                                                                                   \
  X(BuZhenPanel2, 365, "", "")                                                                                         \
  X(ChatChannelChoosePanel, 367, "", "")                                                                               \
  X(BoxShowPanel, 394, "UI/ZhaoMuPanel/BoxShowPanel/", "")                                                             \
  X(XueZhanBuZhenPanel, 395, "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanBuZhenPanel/", "")                          \
  X(XueZhanZhanJiPanel, 396, "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanZhanJiPanel/", "")                          \
  X(XueZhanZhuZhanPanel, 397, "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanZhuZhanPanel/", "")                        \
  X(XueZhanChallengePanel, 398, "UI/XueZhanPanel/XueZhanChallengePanel/", "")                                          \
  X(XueZhanDuanWeiChangePanel, 399, "UI/XueZhanPanel/XueZhanChallengePanel/", "")                                      \
  X(XueZhanDuanWeiInfoPanel, 400, "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanDuanWeiInfoPanel/", "")                \
  X(XueZhanPiPeiPanel, 401, "UI/XueZhanPanel/XueZhanChallengePanel/", "")                                              \
  X(XueZhanZhuZhanOpenPanel, 402, "UI/XueZhanPanel/XueZhanChallengePanel/", "")                                        \
  X(FriendInfoPanel, 403, "", "")                                                                                      \
  X(ShenGeShiLianListPanel, 407, "UI/ShenGeShiLianPanel/", "")                                                         \
  X(ShenGeShiLianChallengePanel, 408, "UI/ShenGeShiLianPanel/", "")                                                    \
  X(ShenGeShiLianBoxPanel, 409, "UI/ShenGeShiLianPanel/", "")                                                          \
  X(ShenGeShiLianEnterPanel, 410, "UI/ShenGeShiLianPanel/", "")                                                        \
  X(ZanGeJinJieConfirmPanel, 411, "UI/ZanGePanel/", "")                                                                \
  X(ZanGeMenuPanel, 412, "UI/ZanGePanel/", "")                                                                         \
  X(ZanGePanel, 413, "UI/ZanGePanel/", "")                                                                             \
  X(ZanGeSkillJinJieConfirmPanel, 414, "UI/ZanGePanel/", "")                                                           \
  X(EverydayFuBenPanel, 415, "UI/EverydayFuBenPanel/", "")                                                             \
  X(EverydayFuBenEnterPanel, 416, "UI/EverydayFuBenPanel/", "")                                                        \
  X(EverydayFuBenResultPanel, 417, "UI/EverydayFuBenPanel/", "")                                                       \
  X(ShenHuaShiLianListPanel, 418, "UI/ShenHuaShiLianPanel/", "")                                                       \
  X(ShenHuaShiLianEnterPanel, 419, "UI/ShenHuaShiLianPanel/", "")                                                      \
  X(ShenGeShiLianDailyBoxPanel, 420, "UI/ShenGeShiLianPanel/", "")                                                     \
  X(TanSuoChuanSongWeiJieTipPanel, 421, "UI/TanSuoPanel/TanSuoMapListPanel/", "")                                      \
  X(EverydayFuBenListPanel, 422, "UI/EverydayFuBenPanel/", "")                                                         \
  X(ShenHuaShiLianPanel, 423, "UI/ShenHuaShiLianPanel/", "")                                                           \
  X(ShenGeShiLianPanel, 424, "UI/ShenGeShiLianPanel/", "")                                                             \
  X(WeiJieTargetTipPanel, 425, "UI/WeiJieTargetPanel/", "")                                                            \
  X(EverydayFuBenLevelUpPanel, 426, "UI/EverydayFuBenPanel/", "")                                                      \
  X(XueZhanDianFengResultPanel, 427, "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanDianFengResultPanel/", "")           \
  X(XueZhanDianFengStartPanel, 428, "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanDianFengStartPanel/", "")             \
  X(XueZhanDianFengVSPanel, 429, "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanDianFengVSPanel/", "")                   \
  X(XueZhanRewardPanel, 430, "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanRewardPanel/", "")                           \
  X(XueZhanDianFengInfoPanel, 431, "", "")                                                                             \
  X(XueZhanYaZhuPanel, 432, "UI/XueZhanPanel/XueZhanDianFengPanel/", "")                                               \
  X(XueZhanDianFengRulePanel, 433, "UI/XueZhanPanel/XueZhanDianFengPanel/", "")                                        \
  X(XueZhanDianFengPanel, 434, "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanDianFengPanel/", "")                       \
  X(WuJinGuaJiPanel, 435, "UI/WuJinPanel/", "")                                                                        \
  X(TanSuoFinishPanel, 437, "UI/TanSuoPanel/", "")                                                                     \
  X(EverydayFuBenSaoDangConfirmPanel, 438, "UI/EverydayFuBenPanel/", "")                                               \
  X(WuXianBossPanel, 439, "UI/WuXianBossPanel/", "")                                                                   \
  X(WuXianBossUpdateRecodePanel, 440, "UI/WuXianBossPanel/", "")                                                       \
  X(WuXianBossHeroInfoPanel, 441, "UI/WuXianBossPanel/", "")                                                           \
  X(RankingWuXianBossPanel, 442, "UI/RankingPanel/", "")                                                               \
  X(ShouChongPanel, 443, "UI/ChongZhiPanel/", "")                                                                      \
  X(XianShiDaZaoPanel, 444, "UI/XianShiDaZaoPanel/", "")                                                               \
  X(XianShiDaZaoTaskPanel, 445, "UI/XianShiDaZaoPanel/XianShiDaZaoTaskPanel/", "")                                     \
  X(XianShiDaZaoResultPanel, 446, "UI/XianShiDaZaoPanel/", "")                                                         \
  X(XianShiDaZaoChangePanel, 447, "UI/XianShiDaZaoPanel/XianShiDaZaoChangePanel/", "")                                 \
  X(XianShiDaZaoCLPShowSXPanel, 448, "UI/XianShiDaZaoPanel/", "")                                                      \
  X(XianShiDaZaoTaskRewardPanel, 449, "UI/XianShiDaZaoPanel/", "")                                                     \
  X(ChongZhiXianShiDaZaoPanel, 450, "UI/ChongZhiPanel/", "")                                                           \
  X(ZhongJiWuXianPanel, 451, "UI/ZhongJiWuXianPanel/", "")                                                             \
  X(ZhongJiWuXianTipPanel, 452, "UI/ZhongJiWuXianPanel/", "")                                                          \
  X(ZhongJiWuXianYuGaoPanel, 453, "UI/ZhongJiWuXianPanel/", "")                                                        \
  X(ZhongJiWuXianJumpPanel, 454, "UI/ZhongJiWuXianPanel/", "")                                                         \
  X(ZJWXShowRewardPanel, 455, "UI/ZhongJiWuXianPanel/", "")                                                            \
  X(ZJWXFail3DPanel, 456, "UI/ZhongJiWuXianPanel/", "")                                                                \
  X(MeiRiQianDaoPanel, 457, "UI/MeiRiQianDaoPanel/", "")                                                               \
  X(WuJinJiaSuPanel, 459, "UI/WuJinPanel/", "")                                                                        \
  X(WuJinJinJieBoxPanel, 460, "UI/WuJinPanel/", "")                                                                    \
  X(START_2_LAYER, 1000, "", "")                                                                                       \
  X(ServerStatePanel, 1001, "UI/SystemGongGaoPanel/", "")                                                              \
  X(GetRewardPanel, 1002, "UI/PublicPanel/", "")                                                                       \
  X(HeroGetPanel, 1003, "UI/ZhaoMuPanel/", "")                                                                         \
  X(HeroSingleSkillInfoPanel, 1005, "UI/HeroPanel/HeroSkillPanel/", "")                                                \
  X(HeroSkillInfoPanel, 1006, "UI/HeroPanel/HeroSkillPanel/", "")                                                      \
  X(HeroShuXingUpPanel, 1007, "UI/HeroPanel/HeroZhanLiUpPanel/", "")                                                   \
  X(PVPWinPanel, 1008, "UI/PVPPanel/", "")                                                                             \
  X(GetRewardSmallPanel, 1009, "UI/PublicPanel/", "")                                                                  \
  X(HeroShenQiSkillInfoPanel, 1010, "UI/HeroPanel/HeroSkillPanel/", "")                                                \
  X(BoxInfoPanel, 1011, "UI/PublicPanel/", "")                                                                         \
  X(TanSuoGetBuffPanel, 1012, "UI/TanSuoPanel/TanSuoBuffPanel/", "")                                                   \
  X(TanSuoUseBuffPanel, 1013, "UI/TanSuoPanel/TanSuoBuffPanel/", "")                                                   \
  X(TanSuoNPCEventPanel, 1019, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                 \
  X(TanSuoDialogPanel, 1020, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                                   \
  X(PVPFailPanel, 1021, "UI/PVPPanel/", "")                                                                            \
  X(Active30Panel, 1022, "UI/Active30Panel/", "")                                                                      \
  X(EmailPanel, 1023, "UI/EmailPanel/", "")                                                                            \
  X(EmailInfoPanel, 1024, "UI/EmailPanel/", "")                                                                        \
  X(EMAILSENDPANEL, 1025, "", "")                                                                                      \
  X(PackagePanel, 1026, "UI/PackagePanel/", "")                                                                        \
  X(SettingPanel, 1027, "UI/SettingPanel/", "")                                                                        \
  X(QualitySettingPanel, 1028, "UI/SettingPanel/", "")                                                                 \
  X(MusicSelectPanel, 1029, "UI/SettingPanel/MusicSelectPanel/", "")                                                   \
  X(RenamePanel, 1030, "UI/SettingPanel/", "")                                                                         \
  X(HeadSelectPanel, 1031, "UI/SettingPanel/", "")                                                                     \
  X(MainPanel, 1032, "", "")                                                                                           \
  X(ChongZhiPanel, 1033, "UI/ChongZhiPanel/", "")                                                                      \
  X(ChongZhiMethodPanel, 1034, "UI/ChongZhiPanel/", "")                                                                \
  X(AudioSettingPanel, 1035, "UI/SettingPanel/", "")                                                                   \
  X(SystemGongGaoPanel, 1036, "UI/SystemGongGaoPanel/", "")                                                            \
  X(AgreementPanel, 1037, "UI/SystemGongGaoPanel/", "")                                                                \
  X(PrivateRulePanel, 1038, "UI/SystemGongGaoPanel/", "")                                                              \
  X(ShenQiMainPanel, 1039, "", "")                                                                                     \
  X(PrivateRulePanel2, 1040, "UI/SystemGongGaoPanel/", "")                                                             \
  X(EmailSpecialInfoPanel, 1041, "UI/EmailPanel/", "")                                                                 \
  X(WuJinGuaJiRewardPanel, 1043, "UI/WuJinPanel/", "")                                                                 \
  X(TeHuiChongZhiPanel, 1044, "UI/ChongZhiPanel/TeHuiChongZhiPanel/", "")                                              \
  X(ChengHaoLevelUpPanel, 1045, "UI/ChengHaoPanel/", "")                                                               \
  X(HeroHeChengPanel, 1048, "", "")                                                                                    \
  X(ChengHaoRewardPanel, 1049, "UI/ChengHaoPanel/", "")                                                                \
  X(JiKaPanel, 1061, "", "")                                                                                           \
  X(ZsKaPanel, 1062, "", "")                                                                                           \
  X(QiYuePanel, 1063, "UI/ChongZhiPanel/", "")                                                                         \
  X(CheckUpdatePanel, 1071, "UI/LoginPanel/", "")                                                                      \
  X(VisitorLoginPanel, 1091, "UI/LoginPanel/", "")                                                                     \
  X(ShiMingRenZhengPanel, 1092, "UI/SettingPanel/", "")                                                                \
  X(CommentPanel, 1093, "UI/CommentPanel/", "")                                                                        \
  X(BuyTimePanel, 1118, "UI/PublicPanel/", "")                                                                         \
  X(RegisterMobilePanel, 1175, "UI/LoginPanel/", "")                                                                   \
  X(RegisterMobilePanelYouKe, 1176, "UI/LoginPanel/", "")                                                              \
  X(ChenLiePinTuJianPanel, 1915, "UI/TuJianGuanPanel/ChenLiePin/ChenLiePinTuJian/", "")                                \
  X(TanSuoBattleConfirmPanel, 1918, "UI/TanSuoPanel/TanSuoEventPanel/", "")                                            \
  X(ShenYuanBattleConfirmPanel, 1919, "UI/ShenYuanPanel/", "")                                                         \
  X(CeShiPVPPanel, 1920, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiPVPPanel/"), "")                                             \
  X(CeShiShuXingPanel, 1921, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiPVPPanel/"), "")                                         \
  X(CeShiPVESelectPanel, 1922, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiPVPPanel/"), "")                                       \
  X(CeShiEnemySXPanel, 1923, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiPVPPanel/"), "")                                         \
  X(CeShiGMCodePanel, 1924, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiGMCodePanel/"), "")                                       \
  X(XuNiZhanDouTongJiPanel, 1925, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiPVPPanel/"), "")                                    \
  X(SpecialCZConfirmPanel, 1926, "UI/ChongZhiPanel/", "")                                                              \
  X(BattleSimRewPanel, 1927, "UI/BattlePanel/BattleResultPanel/", "")                                                  \
  X(START_3_LAYER, 2000, "", "")                                                                                       \
  X(BattleResultPanel, 2001, "UI/PublicPanel/", "")                                                                    \
  X(ItemUsePanel, 2003, "UI/PackagePanel/", "")                                                                        \
  X(ItemInfoPanel, 2004, "UI/PublicPanel/", "")                                                                        \
  X(HeroBaoShiSimpleInfoPanel, 2005, "UI/HeroPanel/HeroBaoShiPanel/", "")                                              \
  X(GetRewardLightPanel, 2008, "UI/PublicPanel/", "")                                                                  \
  X(SharePanel, 2011, "UI/SettingPanel/", "")                                                                          \
  X(BattleWinPanel, 2012, "UI/BattlePanel/BattleResultPanel/", "BattleWin3DPanel")                                     \
  X(BattleFailPanel, 2013, "UI/BattlePanel/BattleResultPanel/", "BattleFail3DPanel")                                   \
  X(MainWeiJieUpResultPanel, 2014, "UI/MainCharactorPanel/", "")                                                       \
  X(ShenGeBattleWinPanel, 2015, "UI/HeroPanel/HeroShengXingPanel/", "")                                                \
  X(DaZaoGuanFirstRewardPanel, 2016, "UI/DaZaoGuanPanel/", "")                                                         \
  X(ShenYuanBattleWinPanel, 2017, "UI/ShenYuanPanel/", "")                                                             \
  X(BattleLogPanel, 2018, "UI/BattleInfoPanel/", "")                                                                   \
  X(ShenHuaShiLianResutPanel, 2019, "UI/ShenHuaShiLianPanel/", "")                                                     \
  X(BattleCeShiLogPanel, 2020, VEYRUN_DEV_PANEL_FOLDER("UI/BattleInfoPanel/"), "")                                     \
  X(CeShiShowDmgInBatPanel, 2021, VEYRUN_DEV_PANEL_FOLDER("UI/CeShiPVPPanel/"), "")                                    \
  X(BattleSuspendPanel, 2022, "UI/BattlePanel/", "")                                                                   \
  X(DailyRewardPanel, 2023, "UI/ChenLiePinPanel/", "")                                                                 \
  X(ChenLiePinYuLanPanel, 2024, "UI/ChenLiePinPanel/", "")                                                             \
  X(OpenSystemTipPanel, 2025, "UI/MainCharactorPanel/", "")                                                            \
  X(BattleCeShiResPanel, 2026, VEYRUN_DEV_PANEL_FOLDER("UI/BattlePanel/BattleResultPanel/"), "")                       \
  X(XueZhanChallengeResultPanel, 2027, "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanChallengeResultPanel/", "")       \
  X(XueZhanBiWuResultPanel, 2028, "UI/XueZhanPanel/XueZhanDianFengPanel/XueZhanDianFengPanel/", "")                    \
  X(MainWeiJieUpSkillInfoPanel, 2029, "UI/MainCharactorPanel/", "")                                                    \
  X(ChenLiePinTaoZhuangJiHuoPanel, 2030, "UI/ChenLiePinPanel/", "")                                                    \
  X(WuJinResultPanel, 2031, "UI/WuJinPanel/", "")                                                                      \
  X(BattleLogShowDmgPanel, 2032, "UI/BattleInfoPanel/", "")                                                            \
  X(CheckBattlePanel, 2033, "UI/BattlePanel/BattleResultPanel/", "")                                                   \
  X(WuJinUpdateRecode1Panel, 2034, "UI/WuJinPanel/", "")                                                               \
  X(WuJinUpdateRecode2Panel, 2035, "UI/WuJinPanel/", "")                                                               \
  X(WuJinUpdateRecode3Panel, 2036, "UI/WuJinPanel/", "")                                                               \
  X(BattleMVPSettingPanel, 2037, "UI/BattlePanel/BattleResultPanel/BattleResultMVPComponent/", "")                     \
  X(DravikCCCResultPanel, 2038, "UI/DravikCCCPanel/", "DravikCCCResultPanel2")                                         \
  X(ShenGeShiLianUpdateRecode1Panel, 2039, "UI/ShenGeShiLianPanel/", "")                                               \
  X(ShenGeShiLianUpdateRecode2Panel, 2040, "UI/ShenGeShiLianPanel/", "")                                               \
  X(ShenGeShiLianUpdateRecode3Panel, 2041, "UI/ShenGeShiLianPanel/", "")                                               \
  X(ShenGeShiLianResultPanel, 2042, "UI/ShenGeShiLianPanel/", "")                                                      \
  X(ZJWXBossUpdateRecode1Panel, 2043, "UI/ZhongJiWuXianPanel/", "")                                                    \
  X(ZJWXBossUpdateRecode2Panel, 2044, "UI/ZhongJiWuXianPanel/", "")                                                    \
  X(ZJWXBossUpdateRecode3Panel, 2045, "UI/ZhongJiWuXianPanel/", "")                                                    \
  X(TeHuiBuyPanel, 2046, "UI/ChongZhiPanel/TeHuiChongZhiPanel/", "")                                                   \
  X(WuJinJinJieResultPanel, 2047, "UI/WuJinPanel/", "")                                                                \
  X(START_4_LAYER, 3000, "", "")                                                                                       \
  X(CreateRolePanel, 3002, "UI/MainPanel/", "")                                                                        \
  X(ChatPanel, 3003, "UI/ChatPanel/", "")                                                                              \
  X(BiaoQingPanel, 3004, "UI/ChatPanel/", "")                                                                          \
  X(ChatSubListPanel, 3005, "UI/ChatPanel/", "")                                                                       \
  X(PersonalInfoPanel, 3006, "UI/ChatPanel/", "")                                                                      \
  X(TanSuoItemFlyPanel, 3013, "UI/TanSuoPanel/", "")                                                                   \
  X(DropItemFlyPanel, 3014, "UI/PublicPanel/DropItemFlyPanel/", "")                                                    \
  X(TanSuoFinishFlyPanel, 3015, "UI/TanSuoPanel/", "")                                                                 \
  X(BattleCeShiShowDmgPanel, 3016, VEYRUN_DEV_PANEL_FOLDER("UI/BattleInfoPanel/"), "")                                 \
  X(START_5_LAYER, 4000, "", "")                                                                                       \
  X(HeroFirstGetPanel, 4001, "", "")                                                                                   \
  X(HeroFirstGetLiHuiPanel, 4002, "", "")                                                                              \
  X(HeroZhanLiUpPanel, 4003, "UI/HeroPanel/HeroZhanLiUpPanel/", "")                                                    \
  X(BattleGuidePanel, 4004, "UI/GuidePanel/", "")                                                                      \
  X(MuBiaoGuidePanel, 4005, "UI/MainPanel/", "")                                                                       \
  X(WeiJieTargetPanel, 4006, "UI/WeiJieTargetPanel/", "")                                                              \
  X(TanSuoWeiJieJumpPanel, 4007, "UI/TanSuoPanel/", "")                                                                \
  X(HeroSuiPianGetPanel, 4008, "UI/ZhaoMuPanel/", "")                                                                  \
  X(TanSuoMapLoadingPanel, 4009, "UI/TanSuoPanel/TanSuoMapListPanel/", "")                                             \
  X(CheckDownloadPanel, 4010, "UI/CheckDownloadPanel/", "")                                                            \
  X(BattleSimplePanel, 4011, "UI/BattlePanel/", "")                                                                    \
  X(START_6_LAYER, 5000, "", "")                                                                                       \
  X(CheckPaymentPanel, 5002, "UI/ChongZhiPanel/", "")                                                                  \
  X(CheckPaymentConfirmPanel, 5003, "UI/ChongZhiPanel/", "")                                                           \
  X(GuideIconFlyPanel, 5005, "UI/GuidePanel/", "")                                                                     \
  X(QualityConfigPanel, 5006, VEYRUN_DEV_PANEL_FOLDER("UI/QualityConfigPanel/"), "")                                   \
  X(GuideMaskPanel, 5007, "UI/GuidePanel/", "")                                                                        \
  X(GuideBattleFailPanel, 5008, "UI/GuidePanel/", "")                                                                  \
  X(ConfirmPanel, 5009, "UI/PublicPanel/", "")                                                                         \
  X(QualityTestCheckConfirmPanel, 5010, "UI/SettingPanel/", "")

namespace Veyrun {

// Enumerators live in their own namespace: many feature classes carry the name of their screen.
// Both PANEL_ID::MainPanel and Panels::MainPanel name a member and convert to int32_t.
namespace Panels {
// The fixed underlying type lets a variable hold any int32_t, so a number read from data and cast
// to PANEL_ID need not be a member; PanelIds::Name returns an empty name for such a number. The
// enum is unscoped, so members convert to int32_t without a cast, but a number needs a cast to
// become a PANEL_ID. Two rows with the same name fail to compile here, while two rows with the
// same number would pass and are stopped by the static_assert in PanelId.cpp.
enum PANEL_ID : int32_t {
// Uses only the name and the id of a row and drops the folder and asset, which PanelId.cpp picks
// up in its own expansion. All four parameters must still be declared, because each row passes
// four arguments; a new column in the list means changing this macro and VEYRUN_PANEL_ROW
// together. It is undefined right after use, so the helper name does not reach the files that
// include this header.
#define VEYRUN_PANEL_ENUMERATOR(name, id, folder, asset) name = id,
  // Becomes one enumerator per row, for example "HeroPanel = 3,". The comma after the last one is
  // allowed in an enum. Each value is written out, so inserting or removing a row never shifts the
  // numbers of the others, as it would with enumerators that count up by themselves.
  VEYRUN_PANEL_IDS(VEYRUN_PANEL_ENUMERATOR)
#undef VEYRUN_PANEL_ENUMERATOR
};
}  // namespace Panels
using Panels::PANEL_ID;

// One row of the table, as the lookups and the catalogue read it. The text fields are views and
// own nothing; in the table they point at string literals, which live as long as the program, so a
// row can be copied freely and its views kept. A row filled from a temporary std::string would be
// left with dangling views. The order of the fields matters, since PanelId.cpp fills them by
// position: number, name, folder, asset.
struct PanelEntry {
  // The sort key of the table and the number that PANEL_ID gives the member. Values may be
  // negative, from -100 upwards in the list, so do not use it as an array index or store it
  // unsigned. It is not the row's position either: HeroPanel has code 3 but stands further down,
  // after the negative ids and NONE.
  int32_t code;
  // Spelled exactly like the enumerator, as it is made from the same token. It does two jobs:
  // PanelIds::Parse compares against it, and PanelCatalogue uses it as the asset's file name when
  // asset is empty. Renaming a member therefore changes the path that is loaded as well as the
  // text Parse accepts; to keep the old file, put its name in the asset column, as WuJinPanel does
  // with "WuJinPanel2".
  std::string_view name;
  std::string_view folder;  // "" when the id opens nothing
  std::string_view asset;   // "" when the asset carries the member's name
};

// Static lookups over the constant table in PanelId.cpp; there is no object to create and no call
// that must come first. The two directions differ in cost and in how they report a miss. Parse
// scans the rows by name, writes an error line and returns an empty optional, so check it before
// use. Name bisects by number and returns an empty view in silence, which suits log messages. For
// example, Parse("ShopPanel") gives 46 and Name(46) gives "ShopPanel" back. All is for callers
// that need the folder or asset too.
class PanelIds {
 public:
  // The member of that exact name; none (and an error line) for a name no member has.
  static std::optional<int32_t> Parse(std::string_view memberName);
  // The member's name for logs; "" for a number no member has.
  static std::string_view Name(int32_t id);
  // Every member, layer markers and NONE included, in value order.
  static std::span<const PanelEntry> All();
};

}  // namespace Veyrun
