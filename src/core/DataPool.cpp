/*
 * Takes server messages from arrival to the models and listeners, and keeps the session's clock,
 * packet numbers and hash key. Messages are queued under a lock from any thread; Update takes the
 * queue and dispatches each one by its integer "pd", running that code's response steps and then
 * raising the event of the same code. Login handling and the first requests after it are here too.
 * Init puts the session back to its start, and the constructor relies on it for the models.
 */
#include "core/DataPool.h"

#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/OutsideJson.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/LoadManager.h"
#include "core/LogText.h"
#include "core/MyDateTime.h"
#include "core/ResponseTable.h"
#include "core/SceneName.h"
#include "core/Sha1.h"
#include "core/packets/AccountPackets.h"
#include "core/packets/AdventurePackets.h"
#include "core/packets/CompetitivePackets.h"
#include "core/services/IAccountServices.h"
#include "core/services/IModelFactory.h"
#include "core/services/IRedPointManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"

namespace Veyrun {

DataPool* DataPool::instance = nullptr;
// Guards serverData only. serverDataClone is used without it, so Init and Update belong on one
// thread.
std::mutex DataPool::lockObject;

namespace {

// Milliseconds since the program started. It serves only to measure the time passed since the last
// server time, not as a date.
int64_t RealTimeMs() { return static_cast<int64_t>(Engine::Time::realtimeSinceStartupAsDouble() * 1000.0); }

// Server times the clock takes, in epoch milliseconds: from the local clock's epoch up to the
// year 2100. Anything else is a broken reply, and the clock's sums with it could overflow.
constexpr int64_t kEarliestServerTimeMs = 0;
constexpr int64_t kLatestServerTimeMs = 4'102'444'800'000 - 1;  // 2099-12-31 23:59:59.999 UTC

void LogBadMessage(std::string_view reason, std::string_view text) {
  Engine::Debug::LogError("logicserver: " + std::string(reason) + ": " + LogExcerpt(text));
}

// True for an integer that fits 32 bits. Unsigned values are compared as unsigned, so a huge one
// cannot turn negative on the way: 3000000000 is refused.
bool IsInt32(const JsonView& value) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned())
    return value.AsUint64() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  int64_t v = value.AsInt64();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The code's steps in order; the first that rejects the message ends it.
bool RunStep(const ResponseStep& step, DataPool& pool, const JsonMessage& message, int32_t code,
             const std::string& text) {
  // An exception is caught here and counts as a rejection, so a broken message ends its own steps
  // but not the dispatch of those queued behind it.
  try {
    if (step.run(pool, message)) return true;
    LogBadMessage("response " + std::to_string(code) + " rejected by " + std::string(step.name), text);
  } catch (const std::exception& e) {
    LogBadMessage("response " + std::to_string(code) + " failed in " + std::string(step.name) + " (" + e.what() + ")",
                  text);
  }
  return false;
}

}  // namespace

DataPool::DataPool() {
  key = "";
  // Must be read before Init, which copies it into key.
  defaultKey = Settings::Current().Get("net.keyCode");
  configVo = ModelFactorySeam::Get().CreateConfigVo();
  codeTime = -60;
  adPhone = "";
  // Set before Init, so code that runs while the models are created can already reach the pool
  // through it.
  instance = this;
  Init();
}

DataPool::~DataPool() {
  // A newer pool may have taken the place already, and then its pointer stays.
  if (instance == this) instance = nullptr;
}

// Drops the messages still queued, returns to the default key and builds new models. The server
// clock is not touched here, so it runs on across a restart of the session.
void DataPool::Init() {
  VEYRUN_HOTFIX(&DataPool::Init, this);
  tixiaxian = false;
  adPhone = "";
  {
    std::lock_guard lock(lockObject);
    serverData.clear();
  }
  serverDataClone.clear();
  key = defaultKey;
  // CreateModels sets tipData and a fresh set of models.
  ModelFactorySeam::Get().CreateModels(*this);
  responsePktIndex = 0;
  // GetPacketIndex counts up before it returns, so the first packet after this gets number 1.
  sendPktIndex = 0;
  waitPktIndex = 0;
  startPacketEnd = false;
}

// The last server time plus the real time passed since it was set. If 1000000 was set when the
// local clock read 5000, then at 8500 the result is 1003500.
int64_t DataPool::GetServerTime() {
  VEYRUN_HOTFIX(&DataPool::GetServerTime, this);
  return serverTime + (RealTimeMs() - startServerTime);
}

void DataPool::SetServerTime(int64_t tm) {
  VEYRUN_HOTFIX(&DataPool::SetServerTime, this, tm);
  if (tm < kEarliestServerTimeMs || tm > kLatestServerTimeMs) {
    Engine::Debug::LogError("DataPool: server time " + std::to_string(tm) + " ms is outside " +
                            std::to_string(kEarliestServerTimeMs) + ".." + std::to_string(kLatestServerTimeMs) +
                            " (1970 to 2099); the clock keeps its previous time");
    return;
  }
  // These two form a pair and must change together; a refused time above changes neither.
  serverTime = tm;
  startServerTime = RealTimeMs();
}

std::shared_ptr<MyDateTime> DataPool::GetNowDate() {
  VEYRUN_HOTFIX(&DataPool::GetNowDate, this);
  int64_t seconds = GetServerTime() / 1000;
  // One object serves all callers and is updated in place, so a caller that needs a fixed moment
  // must copy the values out.
  if (nowDateTime) {
    nowDateTime->UpdateTime(seconds);
  } else {
    nowDateTime = std::make_shared<MyDateTime>(seconds, 8);
  }
  return nowDateTime;
}

void DataPool::AddServerData(std::string text) {
  VEYRUN_HOTFIX(&DataPool::AddServerData, this, text);
  // Parsing is done before the lock is taken, so a long text does not hold up other threads.
  AddServerMessage(JsonMessage::Parse(std::move(text)));
}

void DataPool::AddServerMessage(JsonMessagePtr message) {
  VEYRUN_HOTFIX(&DataPool::AddServerMessage, this, message);
  // Only a null pointer is dropped here. A message that failed to parse is still queued, and
  // DispatchMessage logs why.
  if (!message) return;
  std::lock_guard lock(lockObject);
  serverData.push_back(std::move(message));
}

void DataPool::Update() {
  VEYRUN_HOTFIX(&DataPool::Update, this);
  // Last frame's messages are freed before the lock is taken: the connection's thread waits on it.
  serverDataClone.clear();
  {
    std::lock_guard lock(lockObject);
    // Only the swap happens under the lock. Steps and listeners run after it is released and may
    // add messages themselves, which wait for the next Update; with the lock held, such a call
    // would block on its own mutex.
    serverDataClone.swap(serverData);
  }
  // An empty text is skipped.
  for (const JsonMessagePtr& message : serverDataClone)
    if (message->ok() || !message->text().empty()) DispatchMessage(message);
}

// Dispatches at once on the calling thread, ahead of anything still waiting in the queue.
void DataPool::UpdateModels(const std::string& objs) {
  VEYRUN_HOTFIX(&DataPool::UpdateModels, this, objs);
  DispatchMessage(JsonMessage::Parse(objs));
}

void DataPool::DispatchMessage(const JsonMessagePtr& message) {
  VEYRUN_HOTFIX(&DataPool::DispatchMessage, this, message);
  if (!message->ok()) return LogBadMessage(RefusalOr(message->refusal(), "not JSON"), message->text());
  const JsonView root = message->View();
  if (!root.is_object()) return LogBadMessage("not a JSON object", message->text());
  const JsonView pd = root.Find("pd");
  if (!IsInt32(pd)) return LogBadMessage("no integer \"pd\"", message->text());
  const auto code = static_cast<int32_t>(pd.AsInt64());
  // Listeners are called only when every step has accepted the message, so they find the models
  // already updated.
  if (!RunSteps(code, *message)) return;
#if VEYRUN_DEV_TOOLS
  if (traceDispatch) Engine::Debug::Log("logicserver: dispatched " + std::to_string(code));
#endif
  EventCenter::instance().CallEvent(code, Payload(message));
}

bool DataPool::RunSteps(int32_t code, const JsonMessage& message) {
  VEYRUN_HOTFIX(&DataPool::RunSteps, this, code, message);
  // A code with no steps passes, and its event is still raised. When a later step rejects the
  // message, what earlier steps changed stays changed.
  for (const ResponseStep& step : ModelFactorySeam::Get().Responses().Find(code))
    if (!RunStep(step, *this, message, code, message.text())) return false;
  return true;
}

// Returns true for a refused login as well: the answer was handled, and the return value does not
// tell whether the player is in.
bool DataPool::CallLogin(const Json& json) {
  VEYRUN_HOTFIX(&DataPool::CallLogin, this, json);
  auto a = json.find("a");
  bool success = a != json.end() && a->is_boolean() && a->get<bool>();
  if (a == json.end() || !a->is_boolean())
    Engine::Debug::LogError("logicserver: login answer without a boolean \"a\": taken as a failed login");
  // The name is taken whether or not the login succeeded. A missing or null one keeps the old name
  // without a log.
  auto name = json.find("roleName");
  if (name != json.end() && name->is_string()) {
    roleName = name->get<std::string>();
  } else if (name != json.end() && !name->is_null()) {
    Engine::Debug::LogError("logicserver: login answer with a \"roleName\" that is not text: name kept");
  }
  if (!success) return true;
  callLogin = true;
  // Outside the main scene the login leads into it by loading. Inside it, this is a reconnection:
  // the scene stays, is marked as such, and the world login is sent directly.
  if (GameMain::CurLoadLevelName != SceneName::MainScene) {
    LoadManager::LoadSceen(SceneName::MainScene);
  } else if (GameMain* main = GameMain::instance.Get()) {
    main->reOnline = true;
    LoginWorldPacket pkt;
    main->Send(pkt);
  }
  return true;
}

void DataPool::StartPacketEnd() {
  VEYRUN_HOTFIX(&DataPool::StartPacketEnd, this);
  // Numbering goes on: a number given out in this login may still reach the server, as a
  // request sent again, so none is given twice. What waits to go out again goes before anything
  // new, and everything new is numbered after it.
  ModelFactorySeam::Get().BeforeStartPackets(*this);
  RedPointSeam::Get().Init();
  if (GameMain* main = GameMain::instance.Get()) main->CheckOfflinePackets();
  SendStartPacket();
  AccountSeam::Get().QuickSdkCreateRole();
  AccountSeam::Get().QuickSdkEnterGame();
  ModelFactorySeam::Get().AfterStartPackets(*this);
}

// Asks for the data of each feature once after login, in the order written. Without a GameMain
// there is nothing to send through, so nothing is asked.
void DataPool::SendStartPacket() {
  VEYRUN_HOTFIX(&DataPool::SendStartPacket, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  EmailPacket email;
  email.operate = 5;
  main->Send(email);
  FriendPacket friends;
  friends.operate = FriendPacket::GET_ALL_DATA;
  main->Send(friends);
  XueZhanEmailPacket xueZhanEmail;
  xueZhanEmail.operate = XueZhanEmailPacket::GETALLDATA;
  main->Send(xueZhanEmail);
  XueZhanBiWuPacket xueZhanBiWu;
  xueZhanBiWu.operate = XueZhanBiWuPacket::GETALLDATA;
  main->Send(xueZhanBiWu);
  WeiMianZhanDataPacket weiMianZhanData;
  main->Send(weiMianZhanData);
  WeiMianZhanBiWuPacket weiMianZhanBiWu;
  weiMianZhanBiWu.operate = WeiMianZhanBiWuPacket::GETALLDATA;
  main->Send(weiMianZhanBiWu);
  WeiMianZhanEmailPacket weiMianZhanEmail;
  weiMianZhanEmail.operate = XueZhanEmailPacket::GETALLDATA;
  main->Send(weiMianZhanEmail);
  ShuangMianBossPacket shuangMianBoss;
  shuangMianBoss.operate = ShuangMianBossPacket::GET_DATA;
  main->Send(shuangMianBoss);
  ShouLingZhanPacket shouLingZhan;
  shouLingZhan.operate = 0;
  main->Send(shouLingZhan);
}

// One counter numbers packets of all ids, so numbers are unique across them and not per id.
int32_t DataPool::GetPacketIndex(int32_t pktId) {
  VEYRUN_HOTFIX(&DataPool::GetPacketIndex, this, pktId);
  return ++sendPktIndex;
}

std::string DataPool::GetKey(int64_t tm) {
  // The cast picks one overload, since the bare name would be ambiguous. All three share the slot
  // name "DataPool.GetKey".
  VEYRUN_HOTFIX_AS(static_cast<std::string (DataPool::*)(int64_t)>(&DataPool::GetKey), "DataPool.GetKey", this, tm);
  // The time is appended in decimal with no separator: key "ab" and time 12 hash the text "ab12".
  return Sha1UpperHex(key + std::to_string(tm));
}

std::string DataPool::GetKey(std::string_view str) {
  VEYRUN_HOTFIX_AS(static_cast<std::string (DataPool::*)(std::string_view)>(&DataPool::GetKey), "DataPool.GetKey", this,
                   str);
  return Sha1UpperHex(key + std::string(str));
}

// Hashes with the key passed in; the session's own key is neither read nor changed.
std::string DataPool::GetKey(std::string_view nowKey, std::string_view str) {
  VEYRUN_HOTFIX_AS(static_cast<std::string (DataPool::*)(std::string_view, std::string_view)>(&DataPool::GetKey),
                   "DataPool.GetKey", this, nowKey, str);
  return Sha1UpperHex(std::string(nowKey) + std::string(str));
}

std::string DataPool::GetLoginKey(std::string_view keyCode, int64_t tm, std::string_view roleName,
                                  std::string_view passWord) {
  VEYRUN_HOTFIX(&DataPool::GetLoginKey, this, keyCode, tm, roleName, passWord);
  // The time goes last in the hashed text although it is the second parameter: "k", 5, "bob", "pw"
  // gives "kbobpw5". The order is part of the result, so changing it changes every login hash.
  // roleName here is the parameter, not the member.
  return Sha1UpperHex(std::string(keyCode) + std::string(roleName) + std::string(passWord) + std::to_string(tm));
}

}  // namespace Veyrun
