#include "models/ModelFactory.h"

#include "models/services/RoleHoldings.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/ResponseTable.h"
#include "core/services/IModelFactory.h"
#include "core/services/IResourceHoldings.h"
#include "models/Active15Model.h"
#include "models/Active30Model.h"
#include "models/BaoShiModel.h"
#include "models/BattleCeShiModel.h"
#include "models/BattlePlayModel.h"
#include "models/BattleVideoModel.h"
#include "models/BestDataModel.h"
#include "models/BiaoQingModel.h"
#include "models/BuZhenModel.h"
#include "models/BuyGoldModel.h"
#include "models/ChatModel.h"
#include "models/ChenLiePinJueXingModel.h"
#include "models/ChenLiePinModel.h"
#include "models/ChengHaoModel.h"
#include "models/ChengJiuModel.h"
#include "models/ChouJiangModel.h"
#include "models/DaTieModel.h"
#include "models/DaZaoModel.h"
#include "models/DravikCCCModel.h"
#include "models/EmailModel.h"
#include "models/EverydayFuBenModel.h"
#include "models/EverydayTaskModel.h"
#include "models/FriendModel.h"
#include "models/HeroModel.h"
#include "models/JiTanModel.h"
#include "models/MuBiaoTaskModel.h"
#include "models/MuShenModel.h"
#include "models/OpenSystemModel.h"
#include "models/PVPModel.h"
#include "models/PackageModel.h"
#include "models/PayModel.h"
#include "models/QianDaoModel.h"
#include "models/QingYiModel.h"
#include "models/QunXingZanGeModel.h"
#include "models/RankModel.h"
#include "models/RoleVo.h"
#include "models/ShenGeShiLianModel.h"
#include "models/ShenHuaModel.h"
#include "models/ShenHuaShiLianModel.h"
#include "models/ShenQiModel.h"
#include "models/ShenYuanModel.h"
#include "models/ShopModel.h"
#include "models/ShouLingZhanEmailModel.h"
#include "models/ShouLingZhanModel.h"
#include "models/ShuangMianBossModel.h"
#include "models/SkillMainModel.h"
#include "models/SystemOpenModel.h"
#include "models/TanSuoModel.h"
#include "models/TuJianModel.h"
#include "models/WeiMianZhanBattleModel.h"
#include "models/WeiMianZhanBiWuModel.h"
#include "models/WeiMianZhanEmailModel.h"
#include "models/WeiMianZhanLogModel.h"
#include "models/WeiMianZhanLogTimeModel.h"
#include "models/WeiMianZhanModel.h"
#include "models/WeiMianZhanOtherDataModel.h"
#include "models/WeiMianZhanZhanJiModel.h"
#include "models/WuJinModel.h"
#include "models/WuJinModel2.h"
#include "models/WuJinTaskModel.h"
#include "models/WuXianBossModel.h"
#include "models/XianDingZhaoMuModel.h"
#include "models/XianShiDaZaoModel.h"
#include "models/XueZhanBiWuModel.h"
#include "models/XueZhanEmailModel.h"
#include "models/XueZhanModel.h"
#include "models/XueZhanZhanJiModel.h"
#include "models/ZJWXBossModel.h"
#include "models/ZhanLingModel.h"
#include "models/ZuDuiModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Models {
namespace {

template <class M>
bool Present(const std::shared_ptr<M>& model, std::string_view name) {
  if (model) return true;
  Engine::Debug::LogError("models: " + std::string(name) + " has no model");
  return false;
}

// A model operation that reads the message, and one that re-evaluates the model's own state.
#define MSG(field, Class, op)                                                                              \
  ResponseStep {                                                                                           \
#Class "." #op, [](DataPool & p, const Json& m) { return Present(p.field, #field) && p.field->op(m); } \
  }
#define VOID(field, Class, op)                                         \
  ResponseStep {                                                       \
#Class "." #op, [](DataPool& p, const Json&) {                       \
      if (!Present(p.field, #field)) return false;                       \
      p.field->op();                                                      \
      return true;                                                        \
    } \
  }

// 1002: the new role's name and template, only when "ok" is true.
const ResponseStep kCreateRole{"RoleVo.CreateRole", [](DataPool& p, const Json& m) {
                                 auto ok = m.find("ok");
                                 if (ok == m.end() || !ok->is_boolean() || !ok->get<bool>()) return true;
                                 auto name = m.find("roleName");
                                 auto templateId = m.find("templateId");
                                 if (name == m.end() || !name->is_string() || templateId == m.end() ||
                                     !templateId->is_number_integer() || !Present(p.roleVo, "roleVo"))
                                   return false;
                                 p.roleVo->roleName = name->get<std::string>();
                                 p.roleVo->templateId = templateId->get<int32_t>();
                                 return true;
                               }};

// 1000 also runs the analytics account set-up, which does nothing.
const ResponseTable kResponses{
    {1000, {ResponseTable::kCallLogin, VOID(chatModel, ChatModel, InitPivateChat)}},  // RESPONSE_LOGIN_MSG
    {1001,
     {MSG(roleVo, RoleVo, Update), VOID(systemOpenModel, SystemOpenModel, Update),
      VOID(everydayTaskModel, EverydayTaskModel, CheckOpen), VOID(active15Model, Active15Model, CheckOpen),
      VOID(tanSuoModel, TanSuoModel, UpdateRoleLevel), VOID(buZhenModel, BuZhenModel, UpdateZhenNum),
      VOID(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_ROLE_INFO
    {1002, {kCreateRole}},                                // RESPONSE_CREATE_ROLE
    {1003,
     {MSG(packageModel, PackageModel, Update), VOID(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_PACKAGE
    {1004,
     {MSG(tipData, ResponseSuccessData, Update),
      VOID(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_SUCCESS_PACKAGE
    {1005, {MSG(chatModel, ChatModel, Update)}},          // RESPONSE_CHAT
    {1006, {ResponseTable::kNote}},                       // RESPONSE_NOTE
    {1008,
     {MSG(wujinModel, WuJinModel, Update), VOID(tanSuoModel, TanSuoModel, CheckTaskFinish),
      VOID(systemOpenModel, SystemOpenModel, Update)}},               // RESPONSE_WUJING
    {1011, {MSG(battleVideoModel, BattleVideoModel, UpdateResult)}},  // RESPONSE_BATTLE_RESULT
    {1012, {MSG(pvpModel, PVPModel, Update)}},                        // RESPONSE_JJC_DATA
    {1016,
     {MSG(battleVideoModel, BattleVideoModel, UpdateReward),
      MSG(dravikCCCModel, DravikCCCModel, UpdateReward)}},                        // RESPONSE_BATTLE_RESULT_REWARD
    {1017, {MSG(wuXianBossModel, WuXianBossModel, Update)}},                      // RESPONSE_WUXIANBOSS
    {1018, {MSG(zJWXBossModel, ZJWXBossModel, Update)}},                          // RESPONSE_ZHONGJIBOSS
    {1019, {MSG(jiTanModel, JiTanModel, Update)}},                                // RESPONSE_YINGLING
    {1021, {MSG(buyGoldModel, BuyGoldModel, Update)}},                            // RESPONSE_BUY_INFO
    {1025, {MSG(heroModel, HeroModel, Update)}},                                  // RESPONSE_ROLE_HERO_INFO
    {1026, {MSG(friendModel, FriendModel, Update)}},                              // RESPONSE_FRIEND_IFNO
    {1027, {MSG(friendModel, FriendModel, UpdateTuiJian)}},                       // RESPONSE_FRIEND_TUIJIAN_IFNO
    {1028, {MSG(friendModel, FriendModel, UpdateQieCuo)}},                        // RESPONSE_FRIEND_QIECUO_START
    {1035, {MSG(choujiangModel, ChouJiangModel, Update)}},                        // RESPONSE_CHOUJIANG
    {1038, {MSG(qianDaoModel, QianDaoModel, Update)}},                            // RESPONSE_QIANDAO
    {1041, {MSG(rankModel, RankModel, Update)}},                                  // RESPONSE_RANK
    {1042, {MSG(friendModel, FriendModel, UpdateFriendFindVo)}},                  // RESPONSE_FRIEND_FIND_INFO
    {1047, {MSG(buZhenModel, BuZhenModel, Update)}},                              // RESPONSE_BUZHEN
    {1050, {MSG(emailModel, EmailModel, Update)}},                                // RESPONSE_EMAIL
    {1052, {MSG(shopModel, ShopModel, Update)}},                                  // RESPONSE_SHOP
    {1054, {MSG(payModel, PayModel, Update)}},                                    // RESPONSE_CHONGZHI
    {1058, {MSG(chatModel, ChatModel, UpdateGongGao)}},                           // RESPONSE_GONGGAO
    {1067, {MSG(zuDuiModel, ZuDuiModel, UpdateTask)}},                            // RESPONSE_GROUP_EVERYDAYTASK
    {1068, {MSG(zuDuiModel, ZuDuiModel, UpdateJunTuanInfo)}},                     // RESPONSE_GROUP_INFO
    {1069, {MSG(zuDuiModel, ZuDuiModel, UpdateJtList)}},                          // RESPONSE_GROUP_LIST_INFO
    {1071, {MSG(friendModel, FriendModel, UpdateOtherRoleInfo)}},                 // RESPONSE_OTHER_ROLE_INFO
    {1073, {MSG(tuJianModel, TuJianModel, UpdateHero)}},                          // RESPONSE_HERO_TUJIAN
    {1081, {MSG(openSystemModel, OpenSystemModel, Update)}},                      // RESPONSE_OPENSYSTEM
    {1082, {MSG(active15Model, Active15Model, Update)}},                          // RESPONSE_ACTIVE15
    {1085, {MSG(chengjiuModel, ChengJiuModel, Update)}},                          // RESPONSE_CHENGJIU
    {1086, {MSG(chengHaoModel, ChengHaoModel, Update)}},                          // RESPONSE_CHENGHAO
    {1095, {MSG(shenQiModel, ShenQiModel, Update)}},                              // RESPONSE_SHENQI
    {1096, {MSG(shenQiModel, ShenQiModel, UpdateTask)}},                          // RESPONSE_SHENQITASK
    {1100, {MSG(xueZhanModel, XueZhanModel, Update)}},                            // RESPONSE_XUEZHAN
    {1101, {MSG(xueZhanBiWuModel, XueZhanBiWuModel, Update)}},                    // RESPONSE_XUEZHAN_BIWU
    {1102, {MSG(xueZhanEmailModel, XueZhanEmailModel, Update)}},                  // RESPONSE_XUEZHAN_EMAIL
    {1103, {MSG(xueZhanZhanJiModel, XueZhanZhanJiModel, Update)}},                // RESPONSE_XUEZHAN_ZHANJI
    {1114, {ResponseTable::kPacketIndex}},                                        // RESPONSE_PACKET_INDEX
    {1129, {MSG(shuangMianBossModel, ShuangMianBossModel, UpdateBossData)}},      // RESPONSE_BOSS_HUODONG_DATA2
    {1130, {MSG(shuangMianBossModel, ShuangMianBossModel, UpdateMeData)}},        // RESPONSE_BOSS_HUODONG_ME_INFO2
    {1131, {MSG(weiMianZhanBattleModel, WeiMianZhanBattleModel, Update)}},        // RESPONSE_WEIMIANZHAN_BATTLE
    {1132, {MSG(weiMianZhanEmailModel, WeiMianZhanEmailModel, Update)}},          // RESPONSE_WEIMIANZHAN_EMAIL
    {1133, {MSG(weiMianZhanBiWuModel, WeiMianZhanBiWuModel, Update)}},            // RESPONSE_WEIMIANZHAN_BIWU
    {1134, {MSG(weiMianZhanModel, WeiMianZhanModel, Update)}},                    // RESPONSE_WEIMIANZHAN_DATA
    {1135, {MSG(weiMianZhanLogModel, WeiMianZhanLogModel, Update)}},              // RESPONSE_WEIMIANZHAN_LOG
    {1136, {MSG(biaoQingModel, BiaoQingModel, Update)}},                          // RESPONSE_BIAOQING
    {1137, {MSG(weiMianZhanLogTimeModel, WeiMianZhanLogTimeModel, Update)}},      // RESPONSE_WEIMIANZHAN_LOG_TIME
    {1139, {ResponseTable::kStartPacketEnd}},                                     // RESPONSE_STARTPACKET_END
    {1140, {MSG(active30Model, Active30Model, Update)}},                          // RESPONSE_ACTIVE30
    {1142, {MSG(dravikCCCModel, DravikCCCModel, Update)}},                        // RESPONSE_CAICAI
    {1143, {MSG(weiMianZhanZhanJiModel, WeiMianZhanZhanJiModel, Update)}},        // RESPONSE_WEIMIANZHAN_ZHANJI
    {1144, {MSG(weiMianZhanOtherDataModel, WeiMianZhanOtherDataModel, Update)}},  // RESPONSE_WEIMIANZHAN_OTHER_DATA
    {1145, {MSG(weiMianZhanBiWuBattleModel, WeiMianZhanBattleModel, Update)}},    // RESPONSE_WEIMIANZHAN_LUXIANG
    {1146, {MSG(shouLingZhanModel, ShouLingZhanModel, UpdateBossData)}},          // RESPONSE_BOSSRAID_DATA
    {1147, {MSG(shouLingZhanModel, ShouLingZhanModel, Update)}},                  // RESPONSE_BOSSRAID_MEDATA
    {1149, {MSG(shouLingZhanEmailModel, ShouLingZhanEmailModel, Update)}},        // RESPONSE_BOSSRAID_EMAIL
    {1201, {MSG(tanSuoModel, TanSuoModel, UpdateMap)}},                           // RESPONSE_WORLD
    {1202,
     {MSG(tanSuoModel, TanSuoModel, UpdateTask), VOID(everydayTaskModel, EverydayTaskModel, CheckOpen),
      VOID(active15Model, Active15Model, CheckOpen), VOID(systemOpenModel, SystemOpenModel, Update),
      VOID(tanSuoModel, TanSuoModel, CheckTaskFinish)}},                           // RESPONSE_MAINTASK
    {1204, {MSG(chenLiePinModel, ChenLiePinModel, Update)}},                       // RESPONSE_CHENLIEPIN
    {1205, {MSG(daZaoModel, DaZaoModel, Update)}},                                 // RESPONSE_DAZAOGUAN
    {1206, {MSG(chenLiePinJueXingModel, ChenLiePinJueXingModel, UpdateTask)}},     // RESPONSE_CHENLIEPIN_TASK
    {1207, {MSG(chenLiePinJueXingModel, ChenLiePinJueXingModel, UpdateJueXing)}},  // RESPONSE_CHENLIEPIN_JUEXING
    {1208, {MSG(skillMainModel, SkillMainModel, Update)}},                         // RESPONSE_ROLE_SKILL
    {1209, {MSG(shenYuanModel, ShenYuanModel, UpdateData)}},                       // RESPONSE_SHENYUAN_MEDATA
    {1210, {MSG(shenYuanModel, ShenYuanModel, UpdateGroup)}},                      // RESPONSE_SHENYUAN_GROUPDATA
    {1211, {MSG(shenYuanModel, ShenYuanModel, UpdateMemberFullData)}},             // RESPONSE_SHENYUAN_ROLEDATA
    {1212, {MSG(qingYiModel, QingYiModel, Update)}},                               // RESPONSE_QINGYI
    {1213, {MSG(qunXingZanGeModel, QunXingZanGeModel, Update)}},                   // RESPONSE_QunXingZanGe
    {1214, {MSG(shenGeShiLianModel, ShenGeShiLianModel, Update)}},                 // RESPONSE_ShenGeShiLian
    {1215, {MSG(bestDataModel, BestDataModel, Update)}},                           // RESPONSE_BESTDATA
    {1216, {MSG(everydayFuBenModel, EverydayFuBenModel, Update)}},                 // RESPONSE_FUBEN_EVERYDAY
    {1217, {MSG(everydayTaskModel, EverydayTaskModel, Update)}},                   // RESPONSE_EVERYDAYTASK
    {1218, {MSG(muBiaoTaskModel, MuBiaoTaskModel, Update)}},                       // RESPONSE_MUBIAOTASK
    {1219, {MSG(xianDingZhaoMuModel, XianDingZhaoMuModel, Update)}},               // RESPONSE_XIANDINGZHAOMU
    {1220, {MSG(xianDingZhaoMu2Model, XianDingZhaoMuModel, Update)}},              // RESPONSE_XIANDINGZHAOMU2
    {1221, {MSG(shenHuaShiLianModel, ShenHuaShiLianModel, Update)}},               // RESPONSE_ShenHuaBoss
    {1222, {MSG(wuJinTaskModel, WuJinTaskModel, Update)}},                         // RESPONSE_ACTIVE_MANHUANG
    {1223, {MSG(xianShiDaZaoModel, XianShiDaZaoModel, Update)}},                   // RESPONSE_XIANSHICLP
    {1224, {MSG(daTieModel, DaTieModel, Update)}},                                 // RESPONSE_DATIE
    {1225, {MSG(zhanLingModel, ZhanLingModel, Update)}},                           // RESPONSE_ZHANLING
    {1226, {MSG(mushenModel, MuShenModel, Update)}},                               // RESPONSE_MUSHENJITAN
    {1227, {MSG(wujinModel2, WuJinModel2, Update)}},                               // RESPONSE_WUJING2
    {1228, {MSG(baoshiModel, BaoShiModel, Update)}},                               // RESPONSE_BAOSHI
};

#undef MSG
#undef VOID

class Factory final : public IModelFactory {
 public:
  std::unique_ptr<ConfigVoBase> CreateConfigVo() override { return std::make_unique<ConfigVoBase>(); }

  void CreateModels(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::CreateModels, this, pool);
    pool.tipData = std::make_shared<ResponseSuccessData>();
    pool.roleVo = std::make_shared<RoleVo>();
    pool.chengjiuModel = std::make_shared<ChengJiuModel>();
    pool.payModel = std::make_shared<PayModel>();
    pool.qianDaoModel = std::make_shared<QianDaoModel>();
    pool.friendModel = std::make_shared<FriendModel>();
    pool.chatModel = std::make_shared<ChatModel>();
    pool.biaoQingModel = std::make_shared<BiaoQingModel>();
    pool.zuDuiModel = std::make_shared<ZuDuiModel>();
    pool.packageModel = std::make_shared<PackageModel>();
    pool.emailModel = std::make_shared<EmailModel>();
    pool.rankModel = std::make_shared<RankModel>();
    pool.everydayTaskModel = std::make_shared<EverydayTaskModel>();
    pool.buyGoldModel = std::make_shared<BuyGoldModel>();
    pool.tanSuoModel = std::make_shared<TanSuoModel>();
    pool.shenHuaModel = std::make_shared<ShenHuaModel>();
    pool.heroModel = std::make_shared<HeroModel>();
    pool.tuJianModel = std::make_shared<TuJianModel>();
    pool.shenQiModel = std::make_shared<ShenQiModel>();
    pool.chenLiePinModel = std::make_shared<ChenLiePinModel>();
    pool.chenLiePinJueXingModel = std::make_shared<ChenLiePinJueXingModel>();
    pool.daZaoModel = std::make_shared<DaZaoModel>();
    pool.battlePlayModel = std::make_shared<BattlePlayModel>();
    pool.battleCeShiModel = std::make_shared<BattleCeShiModel>();
    pool.buZhenModel = std::make_shared<BuZhenModel>();
    pool.skillMainModel = std::make_shared<SkillMainModel>();
    pool.choujiangModel = std::make_shared<ChouJiangModel>();
    pool.wujinModel = std::make_shared<WuJinModel>();
    pool.wuXianBossModel = std::make_shared<WuXianBossModel>();
    pool.zJWXBossModel = std::make_shared<ZJWXBossModel>();
    pool.xueZhanModel = std::make_shared<XueZhanModel>();
    pool.xueZhanBiWuModel = std::make_shared<XueZhanBiWuModel>();
    pool.xueZhanEmailModel = std::make_shared<XueZhanEmailModel>();
    pool.pvpModel = std::make_shared<PVPModel>();
    pool.shopModel = std::make_shared<ShopModel>();
    pool.shenYuanModel = std::make_shared<ShenYuanModel>();
    pool.qingYiModel = std::make_shared<QingYiModel>();
    pool.systemOpenModel = std::make_shared<SystemOpenModel>();
    pool.shenGeShiLianModel = std::make_shared<ShenGeShiLianModel>();
    pool.bestDataModel = std::make_shared<BestDataModel>();
    pool.qunXingZanGeModel = std::make_shared<QunXingZanGeModel>();
    pool.everydayFuBenModel = std::make_shared<EverydayFuBenModel>();
    pool.active30Model = std::make_shared<Active30Model>();
    pool.muBiaoTaskModel = std::make_shared<MuBiaoTaskModel>();
    pool.xianDingZhaoMuModel = std::make_shared<XianDingZhaoMuModel>(1);
    pool.xianDingZhaoMu2Model = std::make_shared<XianDingZhaoMuModel>(2);
    pool.shenHuaShiLianModel = std::make_shared<ShenHuaShiLianModel>();
    pool.openSystemModel = std::make_shared<OpenSystemModel>();
    pool.xueZhanZhanJiModel = std::make_shared<XueZhanZhanJiModel>();
    pool.battleVideoModel = std::make_shared<BattleVideoModel>();
    pool.wuJinTaskModel = std::make_shared<WuJinTaskModel>();
    pool.xianShiDaZaoModel = std::make_shared<XianShiDaZaoModel>();
    pool.dravikCCCModel = std::make_shared<DravikCCCModel>();
    pool.daTieModel = std::make_shared<DaTieModel>();
    pool.weiMianZhanModel = std::make_shared<WeiMianZhanModel>();
    pool.weiMianZhanBiWuModel = std::make_shared<WeiMianZhanBiWuModel>();
    pool.weiMianZhanEmailModel = std::make_shared<WeiMianZhanEmailModel>();
    pool.weiMianZhanBattleModel = std::make_shared<WeiMianZhanBattleModel>();
    pool.weiMianZhanBiWuBattleModel = std::make_shared<WeiMianZhanBattleModel>();
    pool.weiMianZhanOtherDataModel = std::make_shared<WeiMianZhanOtherDataModel>();
    pool.weiMianZhanLogTimeModel = std::make_shared<WeiMianZhanLogTimeModel>();
    pool.weiMianZhanLogModel = std::make_shared<WeiMianZhanLogModel>();
    pool.weiMianZhanZhanJiModel = std::make_shared<WeiMianZhanZhanJiModel>();
    pool.jiTanModel = std::make_shared<JiTanModel>();
    pool.zhanLingModel = std::make_shared<ZhanLingModel>();
    pool.shuangMianBossModel = std::make_shared<ShuangMianBossModel>();
    pool.chengHaoModel = std::make_shared<ChengHaoModel>();
    pool.shouLingZhanModel = std::make_shared<ShouLingZhanModel>();
    pool.shouLingZhanEmailModel = std::make_shared<ShouLingZhanEmailModel>();
    pool.active15Model = std::make_shared<Active15Model>();
    pool.mushenModel = std::make_shared<MuShenModel>();
    pool.baoshiModel = std::make_shared<BaoShiModel>();
    pool.wujinModel2 = std::make_shared<WuJinModel2>();
  }

  const ResponseTable& Responses() override { return kResponses; }

  void BeforeStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::BeforeStartPackets, this, pool);
    pool.buZhenModel->GetDefaultMainIndex();
    pool.tanSuoModel->CheckTaskFinish();
    pool.shenYuanModel->CheckOpen();
    pool.weiMianZhanModel->SetTargetTime();
    pool.shenGeShiLianModel->InitClickTip();
    pool.zhanLingModel->CheckClickTip();
  }

  void AfterStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&Factory::AfterStartPackets, this, pool);
    pool.xianDingZhaoMu2Model->InitReview();
    pool.payModel->CheckReportPay();
  }
};

}  // namespace

void Install() {
  static Factory factory;
  ModelFactorySeam::Set(&factory);
  HoldingsSeam::Set(&RoleHoldings::instance());
}

}  // namespace Veyrun::Models
