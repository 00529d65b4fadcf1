/*
 * Reads role messages into the player's record, derives a few fields from the old and new values,
 * and passes changes on. A 1001 message is read into a copy of the record through a key table,
 * completed there and assigned back at once, so a rejected message changes nothing. After the
 * assignment the age is handed over; then the first message saves the server list and reports the
 * role, while a later level change goes to the SDK manager. A successful 1002 writes name and
 * template straight into the record. Reports leave through a queue with its own worker thread, so
 * message handling does not wait for the network.
 */
#include "models/role/RoleVo.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "base/LocalStorage.h"
#include "base/OutsideJson.h"
#include "base/OutsideText.h"
#include "core/GameMain.h"
#include "core/defines/ResourceType.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/events/Active15Model.h"
#include "models/events/EverydayTaskModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/role/SystemOpenModel.h"
#include "models/services/IFangChenMiHelper.h"
#include "models/services/ILoginManager.h"
#include "models/services/IQuickSDKManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/HttpClient.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/login/ServerTables.h"

namespace Veyrun {

namespace {

using P = JsonPresence;

// The record as a role message fills it, with the message's tutorial id kept apart: the record
// takes the higher of the two.
struct RoleInfoMessage : RoleVo {
  // Seeded by Update with the record's own guideId, so a message without a readable "j" leaves the
  // tutorial progress as it was.
  int32_t incomingGuideId = 0;
};

// Response 1001, by the table of the role record; "d", "l", "n" and "s" are not read.
const JsonLayout<RoleInfoMessage>& InfoLayout() {
  // Built once, on the first call, and shared by later ones. "j" must not be bound to guideId
  // directly: that would overwrite the old id before Update can compare the two. Several keys
  // differ from their fields, such as "rongyu" for jingjibi and "e" for tili.
  static const JsonLayout<RoleInfoMessage> layout = JsonLayout<RoleInfoMessage>()
                                                        .Int32("a", &RoleVo::templateId)
                                                        .Text("b", &RoleVo::roleId)
                                                        .Text("c", &RoleVo::roleName)
                                                        .Int64("x", &RoleVo::lastAddTiLiTime)
                                                        .Int32("f", &RoleVo::zuanshi)
                                                        .Int64("g", &RoleVo::jinbi)
                                                        .Int32("h", &RoleVo::level)
                                                        .Int64("i", &RoleVo::jingyan)
                                                        .Int64("t", &RoleVo::gonghuibi)
                                                        .Int64("u", &RoleVo::shenyuanbi)
                                                        .Int64("v", &RoleVo::huobanjingyan)
                                                        .Text("platUserName", &RoleVo::platUserId)
                                                        .Int32("j", &RoleInfoMessage::incomingGuideId)
                                                        .Text("w", &RoleVo::ip)
                                                        .Int32("k", &RoleVo::openLevel)
                                                        .Int32List("m", &RoleVo::defeatBossId)
                                                        .Int32("o", &RoleVo::laxiangbi)
                                                        .Int32("p", &RoleVo::gm, P::Optional)
                                                        .Int32("jjJifen", &RoleVo::jjJifen)
                                                        .Int32("jjcTime", &RoleVo::jjcTime)
                                                        .Int32("buyJjcTimes", &RoleVo::buyJjcTimes)
                                                        .Int32("rongyu", &RoleVo::jingjibi)
                                                        .Int32("youqingdian", &RoleVo::youqingdian)
                                                        .Int32("ronglian", &RoleVo::ronglian)
                                                        .Int32("jiban", &RoleVo::jiban)
                                                        .Int32("xuejing", &RoleVo::xuejing)
                                                        .Int32("totalRmb", &RoleVo::totalRmb)
                                                        .Int32("tzSuiPian", &RoleVo::tzSuiPian)
                                                        .Int32("shenqiSuiPian", &RoleVo::shenqiSuiPian)
                                                        .Text("a4", &RoleVo::sdkRoleID, P::OptionalNonNull)
                                                        .Int64("q", &RoleVo::createTime, P::Optional)
                                                        .Int32("r", &RoleVo::zhengying, P::Optional)
                                                        .Int32("z", &RoleVo::weimianjiejing)
                                                        .Text("sfz", &RoleVo::sfz, P::OptionalNonNull)
                                                        .Text("sfzName", &RoleVo::sfzName, P::OptionalNonNull)
                                                        .Int32("year", &RoleVo::year, P::OptionalNonNull)
                                                        .Int64("onlineTime", &RoleVo::onlineTime, P::OptionalNonNull)
                                                        .Int32("y", &RoleVo::renameCount, P::Optional)
                                                        .Int32("a1", &RoleVo::loginDay)
                                                        .Int32("a2", &RoleVo::lianxuLoginDay)
                                                        .Int64("a3", &RoleVo::kaifuTime)
                                                        .Int32("a5", &RoleVo::downloadReward)
                                                        .Int32("a6", &RoleVo::mobilePhoneReward)
                                                        .Int64("a7", &RoleVo::ccbi)
                                                        .Int64("a8", &RoleVo::huanlebi)
                                                        .Int64("a9", &RoleVo::wuxianbi, P::Optional)
                                                        .Int64("b1", &RoleVo::datiebi, P::Optional)
                                                        .Int64("b2", &RoleVo::weimianbi, P::Optional)
                                                        .Int64("b3", &RoleVo::shuangmianbi, P::Optional)
                                                        .Int64("b4", &RoleVo::shoulingbi, P::Optional)
                                                        .Int32("e", &RoleVo::tili);
  return layout;
}

// Used by UpdateCitySet alone; the two city names are not part of the 1001 table, so a role
// message carries the current ones over unchanged.
const JsonLayout<RoleVo>& CitySetLayout() {
  static const JsonLayout<RoleVo> layout =
      JsonLayout<RoleVo>().Text("name1", &RoleVo::cityName1).Text("name2", &RoleVo::cityName2);
  return layout;
}

bool IsWebAddress(std::string_view url) {
  auto starts = [&](std::string_view prefix) {
    // Also keeps url[i] in range in the loop below, which runs over the length of the prefix.
    if (url.size() <= prefix.size()) return false;
    // The prefixes are written in lower case, so lowering the address side is enough. The cast
    // matters because std::tolower is undefined for negative char values, which bytes of non-ASCII
    // text can be.
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// Sends the login server's role reports one after another on a worker of its own; nobody waits
// for or reads the answers.
class RoleReportSender {
 public:
  static RoleReportSender& Get() {
    static RoleReportSender sender;
    return sender;
  }

  // Queues one complete address and returns without waiting for the request. The addresses go out
  // in the order of the calls.
  void Send(std::string url) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(url));
    // The thread starts with the first report, so a session that sends none has no worker. Testing
    // joinable() under the mutex keeps two simultaneous callers from both starting one. The new
    // thread blocks on the same mutex until this call releases it.
    if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    wake_.notify_one();
  }

 private:
  // Worker loop: takes the oldest address under the lock, then sends it with the lock released.
  void Run(std::stop_token stop) {
    Net::HttpOptions options;
    // Both timeouts are 5 seconds, so a silent server does not hold back the reports queued behind
    // it indefinitely.
    options.connectTimeout = std::chrono::milliseconds(5000);
    options.readTimeout = std::chrono::milliseconds(5000);
    options.maxBodyBytes = 64 * 1024;
    for (;;) {
      std::string url;
      {
        std::unique_lock lock(mutex_);
        // The wait yields false only when a stop is requested and the queue is empty. Addresses
        // still queued at shutdown are therefore sent before the worker ends, and the destructor's
        // join waits for them.
        if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
        url = std::move(queue_.front());
        queue_.pop_front();
      }
      // Runs outside the locked block; holding the mutex here would make Send wait for the
      // network.
      Net::HttpGet(url, options);
    }
  }

  std::mutex mutex_;
  // The _any variant is needed for the wait that takes a stop token; std::condition_variable has
  // no such overload.
  std::condition_variable_any wake_;
  std::deque<std::string> queue_;
  std::jthread worker_;  // last: stopped and joined before the queue goes
};

}  // namespace

// Works on `next` while *this still holds the old values, so every comparison with the previous
// state has to come before the assignment back.
bool RoleVo::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&RoleVo::Update, this, json);
  RoleInfoMessage next;
  // Starting from the current record lets keys that are not read, and fields outside the table,
  // keep their values.
  static_cast<RoleVo&>(next) = *this;
  next.incomingGuideId = guideId;
  if (!Models::ReadWhole(InfoLayout(), next, json, "RoleVo.Update", 1001)) return false;
  next._lastjingyan = jingyan;
  // Tutorial progress never goes back through a message: with 12 held, an incoming 9 leaves 12 and
  // an incoming 15 gives 15.
  next.guideId = std::max(guideId, next.incomingGuideId);

  // After the read, next.year alone does not tell a new age from a kept one, so the key is checked
  // again. Only an age this message brought is adjusted and handed on; a kept one has been through
  // this already.
  const JsonView yearValue = JsonFields::Find(json, "year");
  const bool ageGiven = yearValue && JsonFields::Check(JsonKind::Int32, *yearValue, nullptr);
  if (ageGiven && GameMain::instance) {
    next.year = StaticTestAgePool::AgeForLimits(next.year, GameMain::instance->userName);
  }

  bool firstUpdate = !init;
  // lastLevel starts at 0, so the first message with a non-zero level counts as a change and looks
  // up the rank row too.
  bool levelChanged = next.level != lastLevel;
  if (levelChanged) {
    StaticDataPool* store = StaticDataPool::instance;
    if (store && store->staticZhuJueWeiJiePool) {
      const auto& ranks = *store->staticZhuJueWeiJiePool;
      next.weijie = ranks.Hold(ranks.GetStaticDataVo(next.level));
    }
    // The stamina from before this message, noted only when the level changes.
    next.lastTili = tili;
  }
  // Shifts the level history by one message: going from 5 to 6 gives _lastLevel 5 and lastLevel 6,
  // and a further message at level 6 makes both 6.
  next._lastLevel = lastLevel;
  next.lastLevel = next.level;
  next.lastName = next.roleName;
  next.init = true;
  *this = static_cast<const RoleVo&>(next);

  // Must follow the assignment, since `year`, like the fields SaveMyServer reads, comes from the
  // record itself.
  if (ageGiven) ModelServices::FangChenMiHelperSeam::Get().SetAge(year);
  // The level a role logs in with is not reported as a level-up, although levelChanged is usually
  // true then; the first message takes the SaveMyServer branch instead.
  if (firstUpdate) {
    SaveMyServer();
  } else if (levelChanged) {
    ModelServices::QuickSDKManagerSeam::Get().LevelUp();
  }
  return true;
}

bool RoleVo::UpdateCitySet(const Json& json) {
  VEYRUN_HOTFIX(&RoleVo::UpdateCitySet, this, json);
  // Reads straight into the record, without the copy Update makes, as nothing is derived from the
  // old names.
  return Models::ReadWhole(CitySetLayout(), *this, json, "RoleVo.UpdateCitySet", 0);
}

const std::string& RoleVo::GetPlatUserId() const {
  VEYRUN_HOTFIX(&RoleVo::GetPlatUserId, this);
  return platUserId;
}

int64_t RoleVo::GetResByType(int32_t type) const {
  VEYRUN_HOTFIX(&RoleVo::GetResByType, this, type);
  // The 32-bit amounts widen to the 64-bit result. DROP_ROLE_EXP gives the role's own experience
  // and DROP_HERO_EXP the separate huobanjingyan pool.
  switch (type) {
    case ResourceType::DROP_JINBI: return jinbi;
    case ResourceType::DROP_TILI: return tili;
    case ResourceType::DROP_ZUANSHI: return zuanshi;
    case ResourceType::DROP_JINGJIBI: return jingjibi;
    case ResourceType::DROP_HERO_EXP: return huobanjingyan;
    case ResourceType::DROP_WEIMIANBI: return weimianbi;
    case ResourceType::DROP_ROLE_EXP: return jingyan;
    case ResourceType::DROP_CAICAIBI: return ccbi;
    case ResourceType::DROP_HUANLEBI: return huanlebi;
    case ResourceType::DROP_WUXIANBI: return wuxianbi;
    // Shop goods are priced in these as well; the record holds them.
    case ResourceType::DROP_XUEJING: return xuejing;
    case ResourceType::DROP_TAOZHUANGSUIPIAN: return tzSuiPian;
    case ResourceType::DROP_ZHENYINGBI: return zhengying;
    case ResourceType::DROP_LAXIANGBI: return laxiangbi;
    case ResourceType::DROP_ShenQiSuiPian: return shenqiSuiPian;
    case ResourceType::DROP_SHOULINGBI: return shoulingbi;
    case ResourceType::DROP_DATIEBI: return datiebi;
    case ResourceType::DROP_GONGHUIBI: return gonghuibi;
    case ResourceType::DROP_SHENYUANBI: return shenyuanbi;
    case ResourceType::DROP_SHUANGMIANBI: return shuangmianbi;
    case ResourceType::DROP_WEIMIANJIEJING: return weimianjiejing;
    default: return 0;
  }
}

std::string RoleVo::DisplayName() const {
  VEYRUN_HOTFIX(&RoleVo::DisplayName, this);
  // A name equal to the role id counts as not chosen yet; two empty strings compare equal as well,
  // so a blank record also shows kUnnamedRole.
  return roleName == roleId ? std::string(kUnnamedRole) : roleName;
}

Json RoleVo::ReadMyServers(std::string_view reader) {
  VEYRUN_HOTFIX(&RoleVo::ReadMyServers, reader);
  Json entries = Json::array();
  std::string stored = localStorage::getItem(kMyServerKey);
  // Nothing stored is a normal state and is not logged, unlike the unreadable text handled below.
  if (stored.empty() || stored == "null") return entries;
  std::string refusal;
  Json old = ParseOutsideJson(stored, &refusal);
  const std::string source = std::string(reader) + ": stored \"" + kMyServerKey + "\"";
  if (!old.is_array()) {
    Engine::Debug::LogError(source + " is " + RefusalOr(refusal, "not a JSON array") + "; read as empty");
    return entries;
  }
  for (Json& entry : old) {
    if (!entry.is_object()) {
      Engine::Debug::LogError(source + " has an entry that is not an object; dropped");
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool RoleVo::IsMyServerEntry(const Json& entry, int32_t serverId, std::string_view loginName) {
  VEYRUN_HOTFIX(&RoleVo::IsMyServerEntry, entry, serverId, loginName);
  auto id = entry.find("serverId");
  auto login = entry.find("loginName");
  // The type tests come first because the text is device data: get_ref throws on a value that is
  // not a string. A server id stored as "3" or 3.0 does not match 3.
  return id != entry.end() && id->is_number_integer() && *id == serverId && login != entry.end() &&
         login->is_string() && login->get_ref<const std::string&>() == loginName;
}

void RoleVo::SaveMyServer() {
  VEYRUN_HOTFIX(&RoleVo::SaveMyServer, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("RoleVo.SaveMyServer: no entry object; the server list is not saved");
    return;
  }
  // Without a selected server the entry is stored, and the role reported, under id 0.
  int32_t serverId = main->serverVo ? main->serverVo->serverId : 0;
  std::string name = DisplayName();

  Json list = Json::array();
  Json own = Json::object();
  own["serverId"] = serverId;
  own["loginName"] = main->loginName;
  own["name"] = name;
  own["level"] = level;
  own["iconId"] = templateId;
  list.push_back(std::move(own));

  // Dropping the old entry of this server and account keeps repeated saves from piling up
  // duplicates: with A and B stored, saving B gives B, A.
  for (Json& entry : ReadMyServers("RoleVo.SaveMyServer"))
    if (!IsMyServerEntry(entry, serverId, main->loginName)) list.push_back(std::move(entry));
  // With the replace handler a name holding invalid UTF-8 is stored with replacement characters;
  // the default handler would throw. The list is written before the address check, so it is kept
  // even when no report goes out.
  localStorage::setItem(kMyServerKey, list.dump(-1, ' ', false, Json::error_handler_t::replace));

  std::string base = ModelServices::LoginManagerSeam::Get().GetLoginUrl();
  if (!IsWebAddress(base)) {
    Engine::Debug::LogError("RoleVo.SaveMyServer: the login address is not http or https; the role is not reported");
    return;
  }
  // The report identifies the player by openId, or by userName when that is empty, whereas the
  // stored entry uses loginName.
  const std::string& account = main->openId.empty() ? main->userName : main->openId;
  // Account and name are free text and are escaped, so that a character such as "&" cannot split
  // the query; the numbers need no escaping.
  RoleReportSender::Get().Send(base + "/JiLu?nickName=" + EscapeForUrl(account) +
                               "&serverId=" + std::to_string(serverId) + "&level=" + std::to_string(level) +
                               "&userName=" + EscapeForUrl(name));
}

namespace {

// 1002: the new role's name and template, only when "ok" is true.
const ResponseStep kCreateRole{"RoleVo.CreateRole", [](DataPool& p, const JsonMessage& message) {
                                 const JsonView m = message.View();
                                 const JsonView ok = m.Find("ok");
                                 // A refused or unreadable "ok" ends the step with true and leaves
                                 // the record alone; false is kept for a missing role record.
                                 if (!ok.is_boolean() || !ok.AsBool()) return true;
                                 RoleVo* role = Models::Present<RoleVo, "roleVo">(p);
                                 if (!role) return false;
                                 std::string notes;
                                 // Each key is read by itself, so an unreadable one does not hold
                                 // back the other.
                                 JsonFields::ReadKey(m, "roleName", role->roleName, &notes);
                                 JsonFields::ReadKey(m, "templateId", role->templateId, &notes);
                                 Models::LogKept("RoleVo.CreateRole", 1002, notes);
                                 return true;
                               }};

}  // namespace

// The role record is updated first, so the refreshes after it run against the new values.
// kCreateRole has to stay defined above this table: objects in one source file are initialized in
// the order they are written.
const std::vector<ResponseTable::Row> RoleVo::responseRows{
    {1001,
     {VIEW(roleVo, RoleVo, Update), REFRESH(systemOpenModel, SystemOpenModel, Update),
      REFRESH(everydayTaskModel, EverydayTaskModel, CheckOpen), REFRESH(active15Model, Active15Model, CheckOpen),
      REFRESH(tanSuoModel, TanSuoModel, UpdateRoleLevel), REFRESH(buZhenModel, BuZhenModel, UpdateZhenNum),
      REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_ROLE_INFO
    {1002, {kCreateRole}},                                   // RESPONSE_CREATE_ROLE
};

}  // namespace Veyrun
