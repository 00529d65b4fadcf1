/*
 * Sends named commands with a text argument to the native side and turns the JSON results that
 * come back into game events, a log line or the end of the game. Outgoing calls meet in Send,
 * which drops them when `enable` is false; Pay and SetData first build a JSON object and send its
 * dump. Incoming results are parsed as outside text first, and one that cannot be read is logged
 * and raises nothing. The handlers do not look at `enable`. The one instance sits in a slot that
 * Instance() fills on demand and DropInstance() empties.
 */
#include "account/sdk/QuilorSDKHelper.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/sdk/QuickSDKManager.h"
#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IUIManager.h"
#include "framework/native/MobileMessageTool.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

using Engine::Debug;
using GE = GameEventTypeDefine;

namespace {

// A function-local static, so the slot is built on first use, whatever order other files' globals
// start in. Instance() and DropInstance() must share this one pointer.
std::unique_ptr<QuilorSDKHelper>& Slot() {
  static std::unique_ptr<QuilorSDKHelper> instance;
  return instance;
}

// The result's object and its "result" text; none, logged under `name`, for anything else.
std::optional<Json> ReadResult(std::string_view name, std::string_view text) {
  // `refusal` is the parser's own reason, used in the log line in place of the general wording
  // when there is one. `why` stays empty only for a usable result, so it also serves as the
  // failure flag.
  std::string refusal;
  Json result = ParseOutsideJson(text, &refusal);
  std::string why;
  // The object test comes before the lookup of "result". An array such as [1] is turned away here,
  // while {"result":1} passes here and fails the next test, because the code must be text: "1",
  // not 1.
  if (result.is_discarded() || !result.is_object()) {
    why = "is " + RefusalOr(refusal, "not a JSON object");
  } else if (auto it = result.find("result"); it == result.end() || !it->is_string()) {
    why = "has no \"result\" text";
  }
  if (!why.empty()) {
    Debug::LogError("QuilorSDKHelper: " + std::string(name) + " " + why + "; ignored");
    return std::nullopt;
  }
  return result;
}

// Whether `text` is JSON; logged under `name` when not.
bool Parses(std::string_view name, std::string_view text) {
  // Unlike ReadResult this accepts any JSON value, an array or a bare number included, and asks
  // for no "result" key.
  std::string refusal;
  if (!ParseOutsideJson(text, &refusal).is_discarded()) return true;
  Debug::LogError("QuilorSDKHelper: " + std::string(name) + " is " + RefusalOr(refusal, "not JSON") +
                  "; ignored");
  return false;
}

// Call it only on what ReadResult returned: a const lookup of a missing key is undefined, and
// get_ref throws when the value is not a string. The reference points into `result`, so the Json
// must outlive it.
const std::string& ResultOf(const Json& result) { return result["result"].get_ref<const std::string&>(); }

}  // namespace

// Makes the helper on the first call and again on the first call after DropInstance(). A reference
// kept across DropInstance() dangles, so callers should ask again each time.
QuilorSDKHelper& QuilorSDKHelper::Instance() {
  std::unique_ptr<QuilorSDKHelper>& slot = Slot();
  if (!slot) slot.reset(new QuilorSDKHelper());
  return *slot;
}

void QuilorSDKHelper::DropInstance() { Slot().reset(); }

QuilorSDKHelper::QuilorSDKHelper() {
  // Without a GameMain the helper starts disabled and the constructor does not run again for it. A
  // GameMain that appears later counts only after DropInstance() and a new Instance().
  GameMain* main = GameMain::instance.Get();
  enable = main && PlatDefine::IsChannelSdk(main->platId);
}

void QuilorSDKHelper::Send(std::string_view command, const std::string& text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::Send, this, command, text);
  // The single gate for outgoing commands: a disabled helper drops the command without a log line.
  if (enable) MobileMessageTool::SendMessage(command, text);
}

void QuilorSDKHelper::Login(const std::string& customParams) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::Login, this, customParams);
  Send(MobileMessageTool::Request_SDKLogin, "");
}

void QuilorSDKHelper::ReLogin(const std::string& customParams) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::ReLogin, this, customParams);
  Send(MobileMessageTool::Request_SDKReLogin, "");
}

void QuilorSDKHelper::Logout(const std::string& customParams) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::Logout, this, customParams);
  Send(MobileMessageTool::Request_SDKLogout, "");
}

void QuilorSDKHelper::Exit() {
  VEYRUN_HOTFIX(&QuilorSDKHelper::Exit, this);
  Send(MobileMessageTool::Request_EXIT, "");
}

// Builds the order without sending it. The caller supplies the order id, so the same inputs and
// the same player state give the same object. Numbers travel as text, for example server 12 as
// "12".
Json QuilorSDKHelper::PayOrder(const StaticChongZhiVo& row, const StaticServerListVo& server,
                               const std::string& callBackInfo, const std::string& callBackUrl,
                               const std::string& orderId) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::PayOrder, this, row, server, callBackInfo, callBackUrl, orderId);
  DataPool* pool = DataPool::instance;
  // Pool, models and role may each be missing. The order is still built then, with an empty role
  // name and level "0".
  const RoleVo* role = pool && pool->models ? pool->models->roleVo.get() : nullptr;
  GameMain* main = GameMain::instance.Get();
  Json order = Json::object();
  order["orderId"] = orderId;
  order["productId"] = row.qudaoId;
  order["productDesc"] = row.desc;
  order["productName"] = row.desc;
  order["money"] = std::to_string(row.rmb);
  order["serverId"] = std::to_string(server.serverId);
  order["serverName"] = server.serverName;
  // The role id of an order is the login name held by GameMain, not a field of the role record.
  order["roleId"] = main ? main->loginName : std::string();
  order["roleName"] = role ? role->roleName : std::string();
  order["roleLevel"] = std::to_string(role ? role->level : 0);
  order["roleVIPLevel"] = "0";
  order["roleParty"] = "";
  order["rExInfo"] = callBackInfo;
  order["callBackUrl"] = callBackUrl;
  return order;
}

void QuilorSDKHelper::Pay(const StaticChongZhiVo& row, const StaticServerListVo& server,
                          const std::string& callBackInfo, const std::string& callBackUrl) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::Pay, this, row, server, callBackInfo, callBackUrl);
  // Send would drop the command anyway; leaving here also avoids drawing a new order id and
  // building an order nobody receives.
  if (!enable) return;
  Send(MobileMessageTool::Request_WeChatPay,
       PayOrder(row, server, callBackInfo, callBackUrl, QuickSDKManager::NewOrderId()).dump());
}

// Static and free of game state: the level, zone and balance arrive already formatted as text, and
// the creation time goes out under "rExInfo".
Json QuilorSDKHelper::RoleData(const std::string& key, const std::string& rolename, const std::string& level,
                               const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                               const std::string& roleCTime) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::RoleData, key, rolename, level, zoneId, zoneName, balance, roleCTime);
  Json data = Json::object();
  data["serverId"] = zoneId;
  data["serverName"] = zoneName;
  data["roleId"] = "1";
  data["roleName"] = rolename;
  data["roleLevel"] = level;
  data["roleBalance"] = balance;
  data["roleVIPLevel"] = "1";
  data["society"] = "无帮派";
  data["rExInfo"] = roleCTime;
  data["key"] = key;
  return data;
}

void QuilorSDKHelper::SetData(const std::string& key, const std::string& rolename, const std::string& level,
                              const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                              const std::string& roleCTime) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::SetData, this, key, rolename, level, zoneId, zoneName, balance, roleCTime);
  // Checked before RoleData so that a disabled helper does not build and dump an object for
  // nothing.
  if (!enable) return;
  Send(MobileMessageTool::Request_SetData, RoleData(key, rolename, level, zoneId, zoneName, balance, roleCTime).dump());
}

void QuilorSDKHelper::RealNameQuery() {
  VEYRUN_HOTFIX(&QuilorSDKHelper::RealNameQuery, this);
  Send(MobileMessageTool::Request_QueryRealName, "");
}

// ---------------------------------------------------------------------------------------------
// Results

void QuilorSDKHelper::OnSDKLoginResult(std::string_view text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::OnSDKLoginResult, this, text);
  std::optional<Json> result = ReadResult("OnSDKLoginResult", text);
  if (!result) return;
  // `code` refers into `*result`, which therefore has to stay unchanged until the comparisons
  // below are done.
  const std::string& code = ResultOf(*result);
  // The user information is an account credential: the result code only.
  Debug::Log("QuilorSDKHelper:OnSDKLoginResult result=" + code);
  // Here "1" is success and "0" is raised as a logout, the reverse of the pay result, where "0" is
  // success. Other codes raise no event.
  if (code == "1") {
    auto info = result->find("userinfo");
    if (info == result->end() || !info->is_object()) {
      Debug::LogError("QuilorSDKHelper: a login result without a \"userinfo\" object; the login failed");
      // A success code without user data is reported as a failed login, so QuDaoLogin listeners
      // still get an answer, in the form of a status and an empty uid.
      EventCenter::instance().CallEvent(GE::QuDaoLogin, Payload(std::string(R"({"status":"fail","uid":""})")));
      return;
    }
    EventCenter::instance().CallEvent(GE::QuDaoLogin, Payload(info->dump()));
  } else if (code == "0") {
    EventCenter::instance().CallEvent(GE::SDKLogout);
  }
}

void QuilorSDKHelper::OnSDKPayResult(std::string_view text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::OnSDKPayResult, this, text);
  Debug::Log("QuilorSDKHelper:OnSDKPayResult " + SafeLogText(text));
  std::optional<Json> result = ReadResult("OnSDKPayResult", text);
  if (!result) return;
  const std::string& code = ResultOf(*result);
  // "0" is paid and "1" is failed; any other code leaves only the log line above.
  if (code == "0") {
    EventCenter::instance().CallEvent(GE::PaySuccess);
  } else if (code == "1") {
    EventCenter::instance().CallEvent(GE::PayFail);
  }
}

void QuilorSDKHelper::OnSDKExitResult(std::string_view text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::OnSDKExitResult, this, text);
  Debug::Log("QuilorSDKHelper:OnSDKExitResult " + SafeLogText(text));
  std::optional<Json> result = ReadResult("OnSDKExitResult", text);
  if (!result) return;
  const std::string& code = ResultOf(*result);
  if (code == "0") {
    auto data = result->find("data");
    // The flag must be the text "true". A JSON boolean true, a missing "data" or any other text
    // ends here, and the game keeps running.
    if (data == result->end() || !data->is_string() || data->get_ref<const std::string&>() != "true") return;
    DataPool* pool = DataPool::instance;
    const RoleVo* role = pool && pool->models ? pool->models->roleVo.get() : nullptr;
    GameMain* main = GameMain::instance.Get();
    const StaticServerListVo* server = main ? main->serverVo.get() : nullptr;
    // The role data goes out before ExitGame, while the game is still running to send it. Missing
    // role or server become empty names and "0". On a disabled helper SetData does nothing and the
    // exit still follows.
    SetData("exitgame", role ? role->roleName : std::string(), std::to_string(role ? role->level : 0),
            std::to_string(server ? server->serverId : 0), server ? server->serverName : std::string(),
            std::to_string(role ? role->zuanshi : 0), "1");
    GameMain::ExitGame();
  } else if (code == "1") {
    // Code "1" leaves the decision to the player: the game ends only from the panel's OK callback.
    ConfirmRequest request;
    request.desc = "是否退出游戏";
    // The callback captures nothing, so it does not depend on this helper still existing when the
    // player answers.
    request.OK = CallBackFunctionWithObject::Named(nullptr, "QuilorSDKHelper.ExitGame",
                                                   [](const Payload&) { GameMain::ExitGame(); });
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  }
}

void QuilorSDKHelper::OnSDKChargeResult(std::string_view text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::OnSDKChargeResult, this, text);
  // The answer of Parses is not needed: the call is made for its log line on text that is not
  // JSON, and no event follows.
  Parses("OnSDKChargeResult", text);
}

void QuilorSDKHelper::OnSDKExtendResult(std::string_view text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::OnSDKExtendResult, this, text);
  Parses("OnSDKExtendResult", text);
}

void QuilorSDKHelper::OnSDKRealNameResult(std::string_view text) {
  VEYRUN_HOTFIX(&QuilorSDKHelper::OnSDKRealNameResult, this, text);
  if (!Parses("OnSDKRealNameResult", text)) return;
  // The received text itself goes to the listeners, not a re-written form of the parsed value. It
  // is copied into a string because the view does not own its characters.
  EventCenter::instance().CallEvent(GE::RealNameVerify, Payload(std::string(text)));
}

}  // namespace Veyrun
