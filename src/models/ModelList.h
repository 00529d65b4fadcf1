#pragma once
// The models of one login, in the order a new set creates them: X(Type, field, constructor
// arguments…). The set's fields, their forward declarations and their creation are expanded from
// this one list, so a new model is its own files, one row here and its header in ModelFactory.cpp
// (the one file that creates them). A model that answers response codes says so in its own file
// (responseRows, see models/ResponseRows.h); the set's table takes each type's rows once.

#define VEYRUN_MODELS(X)                                  \
  X(RoleVo, roleVo)                                       \
  X(ChengJiuModel, chengjiuModel)                         \
  X(PayModel, payModel)                                   \
  X(QianDaoModel, qianDaoModel)                           \
  X(FriendModel, friendModel)                             \
  X(ChatModel, chatModel)                                 \
  X(BiaoQingModel, biaoQingModel)                         \
  X(ZuDuiModel, zuDuiModel)                               \
  X(PackageModel, packageModel)                           \
  X(EmailModel, emailModel)                               \
  X(RankModel, rankModel)                                 \
  X(EverydayTaskModel, everydayTaskModel)                 \
  X(BuyGoldModel, buyGoldModel)                           \
  X(TanSuoModel, tanSuoModel)                             \
  X(ShenHuaModel, shenHuaModel)                           \
  X(HeroModel, heroModel)                                 \
  X(TuJianModel, tuJianModel)                             \
  X(ShenQiModel, shenQiModel)                             \
  X(ChenLiePinModel, chenLiePinModel)                     \
  X(ChenLiePinJueXingModel, chenLiePinJueXingModel)       \
  X(DaZaoModel, daZaoModel)                               \
  X(BattlePlayModel, battlePlayModel)                     \
  X(BattleCeShiModel, battleCeShiModel)                   \
  X(BuZhenModel, buZhenModel)                             \
  X(SkillMainModel, skillMainModel)                       \
  X(ChouJiangModel, choujiangModel)                       \
  X(WuJinModel, wujinModel)                               \
  X(WuXianBossModel, wuXianBossModel)                     \
  X(ZJWXBossModel, zJWXBossModel)                         \
  X(XueZhanModel, xueZhanModel)                           \
  X(XueZhanBiWuModel, xueZhanBiWuModel)                   \
  X(XueZhanEmailModel, xueZhanEmailModel)                 \
  X(PVPModel, pvpModel)                                   \
  X(ShopModel, shopModel)                                 \
  X(ShenYuanModel, shenYuanModel)                         \
  X(QingYiModel, qingYiModel)                             \
  X(SystemOpenModel, systemOpenModel)                     \
  X(ShenGeShiLianModel, shenGeShiLianModel)               \
  X(BestDataModel, bestDataModel)                         \
  X(QunXingZanGeModel, qunXingZanGeModel)                 \
  X(EverydayFuBenModel, everydayFuBenModel)               \
  X(Active30Model, active30Model)                         \
  X(MuBiaoTaskModel, muBiaoTaskModel)                     \
  X(XianDingZhaoMuModel, xianDingZhaoMuModel, 1)          \
  X(XianDingZhaoMuModel, xianDingZhaoMu2Model, 2)         \
  X(ShenHuaShiLianModel, shenHuaShiLianModel)             \
  X(OpenSystemModel, openSystemModel)                     \
  X(XueZhanZhanJiModel, xueZhanZhanJiModel)               \
  X(BattleVideoModel, battleVideoModel)                   \
  X(WuJinTaskModel, wuJinTaskModel)                       \
  X(XianShiDaZaoModel, xianShiDaZaoModel)                 \
  X(DravikCCCModel, dravikCCCModel)                       \
  X(DaTieModel, daTieModel)                               \
  X(WeiMianZhanModel, weiMianZhanModel)                   \
  X(WeiMianZhanBiWuModel, weiMianZhanBiWuModel)           \
  X(WeiMianZhanEmailModel, weiMianZhanEmailModel)         \
  X(WeiMianZhanBattleModel, weiMianZhanBattleModel)       \
  X(WeiMianZhanBattleModel, weiMianZhanBiWuBattleModel)   \
  X(WeiMianZhanOtherDataModel, weiMianZhanOtherDataModel) \
  X(WeiMianZhanLogTimeModel, weiMianZhanLogTimeModel)     \
  X(WeiMianZhanLogModel, weiMianZhanLogModel)             \
  X(WeiMianZhanZhanJiModel, weiMianZhanZhanJiModel)       \
  X(JiTanModel, jiTanModel)                               \
  X(ZhanLingModel, zhanLingModel)                         \
  X(ShuangMianBossModel, shuangMianBossModel)             \
  X(ChengHaoModel, chengHaoModel)                         \
  X(ShouLingZhanModel, shouLingZhanModel)                 \
  X(ShouLingZhanEmailModel, shouLingZhanEmailModel)       \
  X(Active15Model, active15Model)                         \
  X(MuShenModel, mushenModel)                             \
  X(BaoShiModel, baoshiModel)                             \
  X(WuJinModel2, wujinModel2)
