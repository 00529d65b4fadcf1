/*
 * Builds the order text and notify address of a payment and picks the pay route of a build. Ext
 * and NotifyAddress work from their arguments alone, while CurrentExt and CurrentNotifyAddress
 * first fetch the role, server, separator and settings from the running game and then hand over to
 * them. A missing or malformed input comes back as a Built with its error set, so a caller has to
 * test the result before it uses the text.
 */
#include "features/economy/pay/PayOrder.h"

#include <utility>

#include "account/ads/ADSDKManager.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/PlatDefine.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::PayOrder {
namespace {

constexpr std::string_view kIp = "{ip}";
constexpr std::string_view kPayPort = "{payport}";
constexpr int32_t kMaxPort = 65535;

// Fills the error, which turns the Built false, and leaves the text empty.
Built Refused(std::string why) { return Built{{}, std::move(why)}; }

// Letting through just letters, digits, "." and "-" keeps ":", "/" and "|" out of the ip, so it
// cannot shift the port, route or order text that follow it in the address.
bool HostText(std::string_view host) {
  if (host.empty()) return false;
  for (unsigned char c : host)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
      return false;
  return true;
}

// Signs, spaces and the empty text fail, so neither "-5" nor "" counts as a number.
bool DecimalText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Every `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that itself contains `from` is
  // not replaced again and the loop ends.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

#if VEYRUN_DEV_TOOLS
constexpr bool kDevTools = true;
#else
constexpr bool kDevTools = false;
#endif

// A row with devToolsOnly set is passed over by RouteOf unless the developer tools are built in.
struct RouteRow {
  int32_t platId;
  Route route;
  bool devToolsOnly;
};

// Any build not listed pays nowhere. The desktop test build reaches the method screen, and so
// real payments, only where the developer tools are built in.
constexpr RouteRow kRoutes[] = {
    {PlatDefine::Plat_Test, Route::MethodScreen, true},           // WeChat or Alipay, developer builds only
    {PlatDefine::Plat_Android_NONE, Route::MethodScreen, false},  // WeChat or Alipay
    {PlatDefine::Plat_IOS_NONE, Route::Store, false},             // the store, with the payment mask
    {PlatDefine::Plat_Android, Route::ChannelSdk, false},         // the channel SDK
    {PlatDefine::Plat_IOS, Route::ChannelSdk, false},             // the channel SDK
};

}  // namespace

// Role "1001", pack 3, 30 yuan and server 7 with "_" as separator give "1001_3_30_7". Nothing is
// escaped or checked here; CurrentExt vets the role id beforehand.
std::string Ext(std::string_view roleId, int32_t packId, int32_t rmb, int32_t serverId, std::string_view split) {
  std::string ext(roleId);
  for (int32_t field : {packId, rmb, serverId}) {
    ext += split;
    ext += std::to_string(field);
  }
  return ext;
}

Built NotifyAddress(std::string_view base, const StaticServerListVo* server, std::string_view route,
                    std::string_view ext) {
  if (!base.starts_with("http://") && !base.starts_with("https://"))
    return Refused("the notify base of the setting " + std::string(kNotifyBaseSetting) +
                   " is neither http:// nor https://");
  // Looked up in the raw base, so a base with neither placeholder works without a server and
  // leaves the row's ip and port unchecked.
  const bool namesIp = base.find(kIp) != std::string_view::npos;
  const bool namesPort = base.find(kPayPort) != std::string_view::npos;
  if ((namesIp || namesPort) && !server) return Refused("no server is chosen");
  if (namesIp && !HostText(server->ip))
    return Refused("server " + std::to_string(server->serverId) +
                   (server->ip.empty() ? " has no ip" : " has an ip that is no host name"));
  if (namesPort && (server->payport < 1 || server->payport > kMaxPort))
    return Refused("server " + std::to_string(server->serverId) +
                   (server->payport == 0 ? " has no payport" : " has a payport outside 1 to 65535"));
  // Every refusal lies above this line: from here on a named placeholder implies a server row
  // whose matching value has passed its check.
  std::string address(base);
  if (namesIp) address = ReplaceAll(std::move(address), kIp, server->ip);
  if (namesPort) address = ReplaceAll(std::move(address), kPayPort, std::to_string(server->payport));
  address += route;
  address += ext;
  return Built{std::move(address), {}};
}

Route RouteOf(int32_t platId) {
  VEYRUN_HOTFIX(&RouteOf, platId);
  // The test build without developer tools skips its own row, matches no other and ends at None.
  for (const RouteRow& row : kRoutes)
    if (row.platId == platId && (kDevTools || !row.devToolsOnly)) return row.route;
  return Route::None;
}

Built CurrentExt(const StaticChongZhiJieJingVo& pack) {
  VEYRUN_HOTFIX(&CurrentExt, pack);
  // Server, role and pay model are checked in turn, and the first one absent decides the error
  // text.
  const GameMain* main = GameMain::instance.Get();
  const StaticServerListVo* server = main ? main->serverVo.get() : nullptr;
  if (!server) return Refused("no server is chosen");
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  if (!role) return Refused("no role is logged in");
  // The providers and the server split the text on the separator: a role id of other text
  // would shift every field after it.
  if (!DecimalText(role->roleId)) return Refused("the role id is not a decimal number");
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!pay) return Refused("no pay model is there");
  return Built{Ext(role->roleId, pack.id, pack.rmb, server->serverId, pay->splitString), {}};
}

Built CurrentNotifyAddress(std::string_view route, std::string_view ext) {
  VEYRUN_HOTFIX(&CurrentNotifyAddress, route, ext);
  // Without a game object the server goes in as null, which NotifyAddress refuses just when the
  // base names an ip or port.
  const GameMain* main = GameMain::instance.Get();
  return NotifyAddress(Settings::Current().Get(kNotifyBaseSetting), main ? main->serverVo.get() : nullptr, route, ext);
}

void AddPayment(std::string_view ext, std::string_view label) {
  VEYRUN_HOTFIX(&AddPayment, ext, label);
  ADSDKManager* ads = ADSDKManager::Instance.Get();
  if (!ads) {
    Engine::Debug::LogWarning("pay: no attribution object; the " + std::string(label) +
                              " purchase goes on without its pay log");
    return;
  }
  ads->AddPayment(ext, label);
}

}  // namespace Veyrun::PayOrder
