#pragma once
// The root of the client's state: every feature model of the current login, the saved
// settings, the login-time values, the server clock, the request counters and the inbound
// message queue that carries server texts from the connection's thread to the main thread.
// Logout resets it in place (Init): every model is replaced by a fresh one. The models are
// the model layer's types; it creates them and owns the response table.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "platform/engine/Trackable.h"

namespace Veyrun {

class Active15Model;
class Active30Model;
class BaoShiModel;
class BattleCeShiModel;
class BattleMapModel;
class BattlePlayModel;
class BattleVideoModel;
class BestDataModel;
class BiaoQingModel;
class BuZhenModel;
class BuyGoldModel;
class ChatModel;
class ChenLiePinJueXingModel;
class ChenLiePinModel;
class ChengHaoModel;
class ChengJiuModel;
class ChouJiangModel;
class DaTieModel;
class DaZaoModel;
class DravikCCCModel;
class EmailModel;
class EverydayFuBenModel;
class EverydayTaskModel;
class FriendModel;
class HeroModel;
class JiTanModel;
class MuBiaoTaskModel;
class MuShenModel;
class OpenSystemModel;
class PVPModel;
class PackageModel;
class PayModel;
class QianDaoModel;
class QingYiModel;
class QunXingZanGeModel;
class RankModel;
class ResponseSuccessData;
class RoleVo;
class ShenGeShiLianModel;
class ShenHuaModel;
class ShenHuaShiLianModel;
class ShenQiModel;
class ShenYuanModel;
class ShopModel;
class ShouLingZhanEmailModel;
class ShouLingZhanModel;
class ShuangMianBossModel;
class SkillMainModel;
class SystemOpenModel;
class TanSuoModel;
class TuJianModel;
class WeiMianZhanBattleModel;
class WeiMianZhanBiWuModel;
class WeiMianZhanEmailModel;
class WeiMianZhanLogModel;
class WeiMianZhanLogTimeModel;
class WeiMianZhanModel;
class WeiMianZhanOtherDataModel;
class WeiMianZhanZhanJiModel;
class WuJinModel;
class WuJinModel2;
class WuJinTaskModel;
class WuXianBossModel;
class XianDingZhaoMuModel;
class XianShiDaZaoModel;
class XueZhanBiWuModel;
class XueZhanEmailModel;
class XueZhanModel;
class XueZhanZhanJiModel;
class ZJWXBossModel;
class ZhanLingModel;
class ZuDuiModel;
class ResponseTable;
class MyDateTime;

class DataPool : public Engine::Trackable {
 public:
  static DataPool* instance;
  // Guards serverData.
  static std::mutex lockObject;

  DataPool();
  ~DataPool() override;
  DataPool(const DataPool&) = delete;
  DataPool& operator=(const DataPool&) = delete;

  void Init();
  // Server clock in epoch milliseconds: the last server time plus the real time since it came.
  int64_t GetServerTime();
  void SetServerTime(int64_t tm);
  // The server date at UTC+8: one shared object, refreshed by each call.
  std::shared_ptr<MyDateTime> GetNowDate();
  // Any thread.
  void AddServerData(std::string text);
  // Main thread, once per rendered frame: dispatches what arrived since the last frame.
  void Update();
  void UpdateModels(const std::string& objs);
  // The login answer (1000): false when the message was unusable.
  bool CallLogin(const Json& json);
  // The end of the server's start sequence (1139).
  void StartPacketEnd();
  void SendStartPacket();

  int32_t GetPacketIndex(int32_t pktId);
  // Upper-case hex SHA-1 of the signing key followed by `tm` or `str`, or of `nowKey` + `str`.
  std::string GetKey(int64_t tm);
  std::string GetKey(std::string_view str);
  std::string GetKey(std::string_view nowKey, std::string_view str);
  std::string GetLoginKey(std::string_view keyCode, int64_t tm, std::string_view roleName, std::string_view passWord);

  int64_t serverTime = 0;
  std::string roleName;
  int32_t roleId = 0;
  std::string logicIp;
  int32_t logicPort = 0;
  // Signs requests: the built-in key code until the server's response 1006 sends its own.
  std::string key;
  std::string defaultKey;
  std::unique_ptr<ConfigVoBase> configVo;
  std::shared_ptr<RoleVo> roleVo;
  std::shared_ptr<ChengJiuModel> chengjiuModel;
  std::shared_ptr<PayModel> payModel;
  std::shared_ptr<QianDaoModel> qianDaoModel;
  std::shared_ptr<FriendModel> friendModel;
  std::shared_ptr<ChatModel> chatModel;
  std::shared_ptr<BiaoQingModel> biaoQingModel;
  std::shared_ptr<ZuDuiModel> zuDuiModel;
  std::shared_ptr<PackageModel> packageModel;
  std::shared_ptr<EmailModel> emailModel;
  std::shared_ptr<RankModel> rankModel;
  std::shared_ptr<EverydayTaskModel> everydayTaskModel;
  std::shared_ptr<BuyGoldModel> buyGoldModel;
  std::shared_ptr<TanSuoModel> tanSuoModel;
  std::shared_ptr<ShenHuaModel> shenHuaModel;
  std::shared_ptr<HeroModel> heroModel;
  std::shared_ptr<TuJianModel> tuJianModel;
  std::shared_ptr<ShenQiModel> shenQiModel;
  std::shared_ptr<ChenLiePinModel> chenLiePinModel;
  std::shared_ptr<ChenLiePinJueXingModel> chenLiePinJueXingModel;
  std::shared_ptr<DaZaoModel> daZaoModel;
  std::shared_ptr<BattleMapModel> battleBZMapModel;
  std::shared_ptr<BattlePlayModel> battlePlayModel;
  std::shared_ptr<BattleCeShiModel> battleCeShiModel;
  std::shared_ptr<BuZhenModel> buZhenModel;
  std::shared_ptr<SkillMainModel> skillMainModel;
  std::shared_ptr<ChouJiangModel> choujiangModel;
  std::shared_ptr<WuJinModel> wujinModel;
  std::shared_ptr<WuXianBossModel> wuXianBossModel;
  std::shared_ptr<ZJWXBossModel> zJWXBossModel;
  std::shared_ptr<XueZhanModel> xueZhanModel;
  std::shared_ptr<XueZhanBiWuModel> xueZhanBiWuModel;
  std::shared_ptr<XueZhanEmailModel> xueZhanEmailModel;
  std::shared_ptr<PVPModel> pvpModel;
  std::shared_ptr<ShopModel> shopModel;
  std::shared_ptr<ShenYuanModel> shenYuanModel;
  std::shared_ptr<QingYiModel> qingYiModel;
  std::shared_ptr<SystemOpenModel> systemOpenModel;
  std::shared_ptr<ShenGeShiLianModel> shenGeShiLianModel;
  std::shared_ptr<BestDataModel> bestDataModel;
  std::shared_ptr<QunXingZanGeModel> qunXingZanGeModel;
  std::shared_ptr<EverydayFuBenModel> everydayFuBenModel;
  std::shared_ptr<Active30Model> active30Model;
  std::shared_ptr<MuBiaoTaskModel> muBiaoTaskModel;
  std::shared_ptr<XianDingZhaoMuModel> xianDingZhaoMuModel;
  std::shared_ptr<XianDingZhaoMuModel> xianDingZhaoMu2Model;
  std::shared_ptr<ShenHuaShiLianModel> shenHuaShiLianModel;
  std::shared_ptr<OpenSystemModel> openSystemModel;
  std::shared_ptr<XueZhanZhanJiModel> xueZhanZhanJiModel;
  std::shared_ptr<BattleVideoModel> battleVideoModel;
  std::shared_ptr<WuJinTaskModel> wuJinTaskModel;
  std::shared_ptr<XianShiDaZaoModel> xianShiDaZaoModel;
  std::shared_ptr<DravikCCCModel> dravikCCCModel;
  std::shared_ptr<DaTieModel> daTieModel;
  std::shared_ptr<WeiMianZhanModel> weiMianZhanModel;
  std::shared_ptr<WeiMianZhanBiWuModel> weiMianZhanBiWuModel;
  std::shared_ptr<WeiMianZhanEmailModel> weiMianZhanEmailModel;
  std::shared_ptr<WeiMianZhanBattleModel> weiMianZhanBattleModel;
  std::shared_ptr<WeiMianZhanBattleModel> weiMianZhanBiWuBattleModel;
  std::shared_ptr<WeiMianZhanOtherDataModel> weiMianZhanOtherDataModel;
  std::shared_ptr<WeiMianZhanLogTimeModel> weiMianZhanLogTimeModel;
  std::shared_ptr<WeiMianZhanLogModel> weiMianZhanLogModel;
  std::shared_ptr<WeiMianZhanZhanJiModel> weiMianZhanZhanJiModel;
  std::shared_ptr<JiTanModel> jiTanModel;
  std::shared_ptr<ZhanLingModel> zhanLingModel;
  std::shared_ptr<ShuangMianBossModel> shuangMianBossModel;
  std::shared_ptr<ChengHaoModel> chengHaoModel;
  std::shared_ptr<ShouLingZhanModel> shouLingZhanModel;
  std::shared_ptr<ShouLingZhanEmailModel> shouLingZhanEmailModel;
  std::shared_ptr<Active15Model> active15Model;
  std::shared_ptr<MuShenModel> mushenModel;
  std::shared_ptr<BaoShiModel> baoshiModel;
  std::shared_ptr<WuJinModel2> wujinModel2;
  std::shared_ptr<ResponseSuccessData> tipData;
  std::shared_ptr<MyDateTime> nowDateTime;
  bool tixiaxian = false;
  float codeTime = -60;
  bool callLogin = false;
  int32_t responsePktIndex = 0;
  int32_t sendPktIndex = 0;
  bool startPacketEnd = false;
  std::string adPhone;
  std::vector<std::string> serverData;
  std::vector<std::string> serverDataClone;
  // Real time since start-up, whole milliseconds, when serverTime was set. 64 bits: a 32-bit
  // count of float seconds drifts and overflows after 24.8 days.
  int64_t startServerTime = 0;
#if VEYRUN_DEV_TOOLS
  // Logs every dispatched response code (the desktop player's protocol trace).
  static inline bool traceDispatch = false;
#endif

 private:
  bool RunSteps(int32_t code, const Json& message, const std::string& text);
};

}  // namespace Veyrun
