/*
 * Carries the game's calls to the channel SDK's Java side and builds the JSON texts they need.
 * Init opens the way by reading the settings, creating the listener object with its
 * QuickEventHandle and setting inited; until then the SDK operations return at once. Calls go out
 * through CallJavaFunction, and the answers arrive later at the handler, not as return values.
 * Role data is read from the shared pools at the moment of the call, with neutral values where a
 * pool is absent.
 */
#include "account/sdk/QuickSDKManager.h"

#include <memory>
#include <random>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/sdk/QuickEventHandle.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/PlatDefine.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/native/NativeLayer.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {

using Engine::Debug;

namespace {

// Holds the one manager: Instance fills the slot on demand and DropInstance empties it, so a
// reference kept from an earlier Instance() dangles after a drop.
std::unique_ptr<QuickSDKManager>& Slot() {
  static std::unique_ptr<QuickSDKManager> instance;
  return instance;
}

// Code points of a UTF-8 text.
size_t CharacterCount(const std::string& text) {
  // Bytes of the form 10xxxxxx only continue a character and are skipped: "新角色" has 9 bytes and
  // counts as 3.
  size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// Null while the pool, its models or the role itself is absent, so callers must test the result.
const RoleVo* Role() {
  DataPool* pool = DataPool::instance;
  return pool && pool->models ? pool->models->roleVo.get() : nullptr;
}

int64_t TotalPower() {
  DataPool* pool = DataPool::instance;
  const HeroModel* heroes = pool && pool->models ? pool->models->heroModel.get() : nullptr;
  return heroes ? heroes->totalZhanLi : 0;
}

}  // namespace

QuickSDKManager& QuickSDKManager::Instance() {
  std::unique_ptr<QuickSDKManager>& slot = Slot();
  if (!slot) slot = std::make_unique<QuickSDKManager>();
  return *slot;
}

void QuickSDKManager::DropInstance() { Slot().reset(); }

void QuickSDKManager::Init() {
  VEYRUN_HOTFIX(&QuickSDKManager::Init, this);
  GameMain* main = GameMain::instance.Get();
  // A repeated call stops here, before it could create a second listener object. On other builds
  // inited stays false, which keeps the SDK operations switched off.
  if (!main || main->platId != PlatDefine::Plat_Android || inited) return;
  inited = true;
  productCode = Settings::Current().Get("quick.productCode");
  payCallbackURL = Settings::Current().Get("quick.payCallbackUrl");
  Engine::GameObject* listener = Engine::GameObject::Create(std::string(QuickEventHandle::kObjectName));
  // Answers to a login or payment can arrive after a scene change, so the object that receives
  // them must outlive the scene.
  Engine::SceneManager::DontDestroyOnLoad(listener);
  handler = listener->AddComponent<QuickEventHandle>();
  Debug::Log("QuickSDKManager:Init");
}

void QuickSDKManager::CallJavaFunction(const std::string& funcName, const std::string& param1,
                                       const std::string& param2) {
  VEYRUN_HOTFIX(&QuickSDKManager::CallJavaFunction, this, funcName, param1, param2);
  const std::string activity = Settings::Current().Get("quick.activityClass");
  // A call that cannot be delivered is logged and dropped; the caller gets no sign of it.
  if (!Native::NativeLayer::CallHelper(activity, "quickSDKHelper", funcName, param1, param2))
    Debug::LogWarning("QuickSDKManager: no main activity instance; " + funcName + " not called");
}

void QuickSDKManager::Login() {
  VEYRUN_HOTFIX(&QuickSDKManager::Login, this);
  if (!inited) return;
  // A login started here is not a switch, so the mark left by an earlier onSwitchAccountSuccess is
  // cleared first.
  LoginManager::ReLogin = false;
  Debug::Log("QuickSDKManager:Login");
  CallJavaFunction("Login", "", "");
}

void QuickSDKManager::DoSwitchAccount() {
  VEYRUN_HOTFIX(&QuickSDKManager::DoSwitchAccount, this);
  QuickEventHandle* handle = handler.Get();
  if (!inited || !handle) return;
  // Replays the stored text as if the SDK had just reported a login, so the new account goes
  // through the same user check. No Java call is made.
  handle->onLoginSuccess(handle->nowReloginInfo);
}

std::string QuickSDKManager::SdkRoleName(const std::string& roleName) {
  VEYRUN_HOTFIX(&QuickSDKManager::SdkRoleName, roleName);
  // The limit counts characters, not bytes: nine Chinese characters (27 bytes) pass unchanged,
  // while a tenth brings the replacement name.
  return CharacterCount(roleName) >= 10 ? "新角色" : roleName;
}

Json QuickSDKManager::GetRoleInfo() {
  VEYRUN_HOTFIX(&QuickSDKManager::GetRoleInfo, this);
  static const RoleVo kNoRole;
  // Without a role the empty one is used, so the SDK still gets the full set of keys.
  const RoleVo& role = Role() ? *Role() : kNoRole;
  GameMain* main = GameMain::instance.Get();
  const StaticServerListVo* server = main ? main->serverVo.get() : nullptr;
  Json info = Json::object();
  info["serverID"] = std::to_string(server ? server->serverId : 0);
  info["serverName"] = server ? server->serverName : std::string();
  info["gameRoleName"] = SdkRoleName(role.roleName);
  // The role's own SDK id wins when it is set; roleId is the fallback.
  info["gameRoleID"] = role.sdkRoleID.empty() ? role.roleId : role.sdkRoleID;
  info["gameRoleBalance"] = std::to_string(role.weimianjiejing);
  // This value, the gender and the party, profession and friend-list entries are constants, the
  // same for each role.
  info["vipLevel"] = "0";
  info["gameRoleLevel"] = std::to_string(role.level);
  info["partyName"] = "无";
  info["roleCreateTime"] = std::to_string(role.createTime / 1000);
  info["gameRoleGender"] = "男";
  info["gameRolePower"] = std::to_string(TotalPower());
  info["partyId"] = "1";
  info["professionId"] = "1";
  info["profession"] = "无";
  info["partyRoleId"] = "1";
  info["partyRoleName"] = "无";
  info["friendlist"] = "无";
  return info;
}

void QuickSDKManager::CreateRole() {
  VEYRUN_HOTFIX(&QuickSDKManager::CreateRole, this);
  if (!inited) return;
  // The key joins account and server, so the same account on another server has its own mark.
  const std::string key = GameMain::AccountServerKey("_") + "_CheckCreateRole";
  if (Store::PlayerPrefs::GetInt(key) == 0) {
    // Written before the level check: a role first seen past level 1 is never reported.
    Store::PlayerPrefs::SetInt(key, 1);
    const RoleVo* role = Role();
    if (role && role->level == 1 && role->jingyan == 0) {
      Debug::Log("QuickSDKManager:上报创建角色");
      CallJavaFunction("CreateRole", GetRoleInfo().dump(), "");
      return;
    }
  }
  // Also reached when the first pass found no fresh role, so this message does not prove that a
  // report was ever sent.
  Debug::Log("QuickSDKManager:已创建角色，跳过");
}

void QuickSDKManager::EnterGame() {
  VEYRUN_HOTFIX(&QuickSDKManager::EnterGame, this);
  if (!inited) return;
  Debug::Log("QuickSDKManager:上报进入游戏");
  CallJavaFunction("EnterGame", GetRoleInfo().dump(), "");
}

void QuickSDKManager::LevelUp() {
  VEYRUN_HOTFIX(&QuickSDKManager::LevelUp, this);
  if (!inited) return;
  Debug::Log("QuickSDKManager:上报升级");
  // The role is read now, so the model must already hold the new level when this is called, or the
  // old one is reported.
  CallJavaFunction("LevelUp", GetRoleInfo().dump(), "");
}

std::string QuickSDKManager::NewOrderId() {
  VEYRUN_HOTFIX(&QuickSDKManager::NewOrderId);
  // The payment server keys orders by this id; a per-process seeded generator keeps two orders
  // of one millisecond apart unless the draws collide.
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are included, so the draw has six digits: at server time 1700000000000 a draw of
  // 123456 gives "qd1700000000000123456". Without a DataPool the time part is "0" and only the
  // draw tells orders apart.
  std::uniform_int_distribution<int32_t> draw(100000, 999998);
  const int64_t now = DataPool::instance ? DataPool::instance->GetServerTime() : 0;
  return "qd" + std::to_string(now) + std::to_string(draw(random));
}

Json QuickSDKManager::PayOrder(const StaticChongZhiJieJingVo& row, const std::string& callBackInfo,
                               const std::string& cpOrderID) {
  VEYRUN_HOTFIX(&QuickSDKManager::PayOrder, this, row, callBackInfo, cpOrderID);
  Json order = Json::object();
  order["goodsID"] = row.qudaoId;
  order["goodsName"] = row.desc;
  order["amount"] = row.rmb;
  // One item per order, which is why amount and price carry the same figure from the row.
  order["count"] = 1;
  order["cpOrderID"] = cpOrderID;
  order["extrasParams"] = callBackInfo;
  order["price"] = row.rmb;
  order["quantifier"] = "个";
  order["goodsDesc"] = row.desc;
  order["callbackUrl"] = payCallbackURL;
  return order;
}

void QuickSDKManager::Pay(const StaticChongZhiJieJingVo& row, const std::string& callBackInfo) {
  VEYRUN_HOTFIX(&QuickSDKManager::Pay, this, row, callBackInfo);
  if (!inited) return;
  Debug::Log("QuickSDKManager:开始支付");
  // Each call draws a new order id, so calling twice makes two separate orders. The order is not
  // kept here; its outcome reaches the game through the handler's payment callbacks.
  CallJavaFunction("Pay", GetRoleInfo().dump(), PayOrder(row, callBackInfo, NewOrderId()).dump());
}

void QuickSDKManager::PayRecharge(int32_t rechargeId, const std::string& callBackInfo) {
  VEYRUN_HOTFIX(&QuickSDKManager::PayRecharge, this, rechargeId, callBackInfo);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiJieJingPool* rows = tables ? tables->staticChongZhiJieJingPool.get() : nullptr;
  const StaticChongZhiJieJingVo* row = rows ? rows->GetStaticDataVo(rechargeId) : nullptr;
  // Absent tables, an absent pool and an unknown id all end here, so no order goes out without a
  // row to take its goods and price from.
  if (!row) {
    Debug::LogError("QuickSDKManager: recharge " + std::to_string(rechargeId) +
                    " has no row in Config/JieJingChongZhi; no payment");
    return;
  }
  Pay(*row, callBackInfo);
}

void QuickSDKManager::Logout() {
  VEYRUN_HOTFIX(&QuickSDKManager::Logout, this);
  if (!inited) return;
  Debug::Log("QuickSDKManager:登出");
  // Only asks for the logout: nowUserId and inited stay as they are, so a later Login needs no
  // second Init. The SDKLogout event follows when the SDK answers with onLogoutSuccess.
  CallJavaFunction("Logout", "", "");
}

void QuickSDKManager::Exit() {
  VEYRUN_HOTFIX(&QuickSDKManager::Exit, this);
  if (!inited) return;
  // The answer, onExitSuccess, is only logged and raises no event.
  CallJavaFunction("Exit", "", "");
}

}  // namespace Veyrun
