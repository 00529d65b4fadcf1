#include "core/DataPool.h"

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "core/services/EntryServices.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Veyrun {

DataPool* DataPool::instance = nullptr;
std::mutex DataPool::lockObject;

namespace {

int64_t RealTimeMs() { return static_cast<int64_t>(Engine::Time::realtimeSinceStartupAsDouble() * 1000.0); }

std::string Excerpt(const std::string& text) { return text.size() <= 80 ? text : text.substr(0, 80) + "…"; }

}  // namespace

DataPool::DataPool() {
  key = "";
  defaultKey = Settings::Current().Get("net.keyCode");
  configVo = EntryServices::Get().models().CreateConfigVo();
  codeTime = -60;
  adPhone = "";
  instance = this;
  Init();
}

DataPool::~DataPool() {
  if (instance == this) instance = nullptr;
}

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
  models.clear();
  EntryServices::Get().models().CreateModels(*this);
  responsePktIndex = 0;
  sendPktIndex = 0;
  startPacketEnd = false;
}

int64_t DataPool::GetServerTime() {
  VEYRUN_HOTFIX(&DataPool::GetServerTime, this);
  return serverTime + (RealTimeMs() - startServerTime);
}

void DataPool::SetServerTime(int64_t tm) {
  VEYRUN_HOTFIX(&DataPool::SetServerTime, this, tm);
  serverTime = tm;
  startServerTime = RealTimeMs();
}

void DataPool::AddServerData(std::string text) {
  VEYRUN_HOTFIX(&DataPool::AddServerData, this, text);
  std::lock_guard lock(lockObject);
  serverData.push_back(std::move(text));
}

void DataPool::Update() {
  VEYRUN_HOTFIX(&DataPool::Update, this);
  {
    std::lock_guard lock(lockObject);
    serverDataClone.clear();
    serverDataClone.swap(serverData);
  }
  for (const std::string& text : serverDataClone)
    if (!text.empty()) UpdateModels(text);
}

void DataPool::UpdateModels(const std::string& text) {
  VEYRUN_HOTFIX(&DataPool::UpdateModels, this, text);
  auto json = std::make_shared<Json>(Json::parse(text, nullptr, false));
  if (json->is_discarded() || !json->is_object()) {
    Engine::Debug::LogError("logicserver: not a JSON object: " + Excerpt(text));
    return;
  }
  auto pd = json->find("pd");
  if (pd == json->end() || !pd->is_number_integer()) {
    Engine::Debug::LogError("logicserver: message without an integer \"pd\": " + Excerpt(text));
    return;
  }
  int64_t code = pd->get<int64_t>();
  if (code < INT32_MIN || code > INT32_MAX) {
    Engine::Debug::LogError("logicserver: \"pd\" out of range: " + Excerpt(text));
    return;
  }
  EventCenter::instance().CallEvent(static_cast<int32_t>(code), Payload(JsonPtr(std::move(json))));
}

int32_t DataPool::GetPacketIndex(int32_t pktId) {
  VEYRUN_HOTFIX(&DataPool::GetPacketIndex, this, pktId);
  return ++sendPktIndex;
}

}  // namespace Veyrun
