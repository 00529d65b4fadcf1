/*
 * Merges the servers named by a login reply into the stored server list, then picks the server to
 * enter. The reply is three parallel arrays, and a row counts only when all three hold a usable
 * value at its index. The first id that fits 32 bits becomes the default. If the static server
 * list has not arrived, that id waits in pendingDefaultServer_, and TakeServerList retries the
 * choice unless a server has been chosen meanwhile.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "account/enter/LoginPanel2.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/OutsideText.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/ui/PanelId.h"
#include "models/role/ConfigVo.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "tables/login/ServerTables.h"

namespace Veyrun {

namespace {

constexpr const char* kMerge = "LoginManager.SaveServerInfoFromLoginServer";

// An unsigned value is compared before any conversion, so a huge one cannot wrap to a negative id;
// 4294967297 is refused instead of being cut to 1 by the later get<int32_t>.
bool IsServerId(const Json& value) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
  int64_t id = value.get<int64_t>();
  return id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max();
}

// The empty array is static because a reference to it is returned.
const Json& ArrayOrEmpty(const Json& value, const char* key) {
  static const Json empty = Json::array();
  if (value.is_array()) return value;
  Engine::Debug::LogError(std::string(kMerge) + ": \"" + key + "\" is not an array; read as empty");
  return empty;
}

}  // namespace

void LoginManager::SaveServerInfoFromLoginServer(const Json& serverIds, const Json& levels, const Json& names) {
  VEYRUN_HOTFIX(&LoginManager::SaveServerInfoFromLoginServer, this, serverIds, levels, names);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(std::string(kMerge) + ": no entry object; the servers are not merged");
    return;
  }
  const Json& ids = ArrayOrEmpty(serverIds, "serverIds");
  const Json& lv = ArrayOrEmpty(levels, "levels");
  const Json& nm = ArrayOrEmpty(names, "names");

  Json stored = RoleVo::ReadMyServers(kMerge);
  Json merged = stored;
  std::vector<int32_t> added;
  // The longest array sets the count, so a short one is reported for each missing row: with 3 ids,
  // 2 levels and 3 names, index 2 is logged and skipped.
  const size_t count = std::max({ids.size(), lv.size(), nm.size()});
  for (size_t i = 0; i < count; ++i) {
    bool whole = i < ids.size() && i < lv.size() && i < nm.size();
    if (!whole || !IsServerId(ids[i]) || !lv[i].is_number_integer() || !nm[i].is_string()) {
      Engine::Debug::LogError(std::string(kMerge) + ": server " + std::to_string(i) +
                              " of the reply lacks an integer id, an integer level or a text name; skipped");
      continue;
    }
    int32_t id = ids[i].get<int32_t>();
    bool known = std::find(added.begin(), added.end(), id) != added.end();
    // `stored` stays as it was read while `merged` grows, so repeats within the reply are caught
    // by `added`, and earlier entries keep their stored name and level.
    for (const Json& entry : stored) known = known || RoleVo::IsMyServerEntry(entry, id, main->loginName);
    if (known) continue;
    added.push_back(id);
    Json entry = Json::object();
    entry["serverId"] = id;
    entry["loginName"] = main->loginName;
    entry["name"] = nm[i];
    entry["level"] = lv[i];
    merged.push_back(std::move(entry));
  }
  // With the replace handler a name in broken UTF-8 is written with replacement characters; the
  // default handler would throw here.
  localStorage::setItem(RoleVo::kMyServerKey, merged.dump(-1, ' ', false, Json::error_handler_t::replace));

  // A server skipped above for its name or level can still become the default, since this looks at
  // the ids alone.
  int32_t defaultId = -1;
  for (const Json& id : ids) {
    if (IsServerId(id)) {
      defaultId = id.get<int32_t>();
      break;
    }
  }
  SetDefaultServer(defaultId);
}

void LoginManager::SetDefaultServer(int32_t defaultId) {
  VEYRUN_HOTFIX(&LoginManager::SetDefaultServer, this, defaultId);
  GameMain* main = GameMain::instance.Get();
  DataPool* data = main && main->dataPool ? main->dataPool.get() : nullptr;
  StaticServerListPool* pool = staticServerListPool.get();
  if (data && !pool) {
    pendingDefaultServer_ = defaultId;
    Engine::Debug::Log("LoginManager: the server list has not arrived yet; the server is chosen when it does");
    return;
  }
  if (!data || !pool || pool->serverList.empty()) {
    Engine::Debug::LogError("LoginManager.SetDefaultServer: no open server of this server type; no server chosen");
    return;
  }
  const int32_t type = main->serverType;
  // The configured server wins, then the reply's default, then the first row, which exists because
  // an empty list returned above.
  const StaticServerListVo* row = nullptr;
  if (const auto* config = dynamic_cast<const ConfigVo*>(data->configVo.get()))
    row = pool->GetStaticDataVo(type, config->serverId);
  if (!row && defaultId != -1) row = pool->GetStaticDataVo(type, defaultId);
  if (!row) row = pool->serverList.front();
  data->logicIp = row->ip;
  data->logicPort = row->port;
  main->serverVo = pool->Hold(row);
  Engine::Debug::Log("LoginManager: server " + std::to_string(row->serverId) + " (" + EscapeForLog(row->serverName) +
                     ") chosen at " + EscapeForLog(row->ip) + ":" + std::to_string(row->port));
}

void LoginManager::TakeServerList(std::shared_ptr<StaticServerListPool> pool) {
  VEYRUN_HOTFIX(&LoginManager::TakeServerList, this, pool);
  staticServerListPool = std::move(pool);
  // Cleared before the retry so that it serves once; the pool must already be set, or
  // SetDefaultServer would only postpone again.
  const std::optional<int32_t> pending = pendingDefaultServer_;
  pendingDefaultServer_.reset();
  GameMain* main = GameMain::instance.Get();
  if (!pending || !main || main->serverVo) return;
  SetDefaultServer(*pending);
  if (LoginPanel2* enter = GetPanelComponentById<LoginPanel2>(PANEL_ID::LoginPanel2)) enter->ChangeServerState();
}

}  // namespace Veyrun
