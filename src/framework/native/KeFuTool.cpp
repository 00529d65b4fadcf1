/*
 * Builds the JSON for the native customer-service view and hands it to MobileMessageTool. Show
 * sends the common head alone; ShowInGame adds the role's id and a list of key, label and value
 * entries. Both begin with Head, so the common fields stay the same apart from `custom`.
 */
#include "framework/native/KeFuTool.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

constexpr std::string_view kTitle = "Quilo客服";
constexpr size_t kMaxShownNameChars = 8;

Json Head(std::string_view custom) {
  Json o = Json::object();
  o["sourceUrl"] = "";
  o["sourceTitle"] = "";
  o["title"] = kTitle;
  o["custom"] = custom;
  return o;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "新用户" is 9 bytes and counts
// 3.
size_t CodePoints(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

Json Entry(std::string_view key, std::string_view label, std::string value) {
  Json o = Json::object();
  o["key"] = key;
  o["label"] = label;
  o["value"] = std::move(value);
  return o;
}

}  // namespace

void KeFuTool::Show() {
  VEYRUN_HOTFIX(&KeFuTool::Show);
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ShowKeFu, Head("未登录").dump());
}

void KeFuTool::ShowInGame() {
  VEYRUN_HOTFIX(&KeFuTool::ShowInGame);
  std::optional<RoleCard> role = PlayerFactsSeam::Get().Role();
  if (!role) {
    Engine::Debug::LogWarning("KeFuTool.ShowInGame: no role yet; the customer-service card goes out empty");
    role = RoleCard{};
  }
  // Stays empty when no server is chosen; server 3 named A gives "3_A".
  std::string server;
  const GameMain* main = GameMain::instance.Get();
  if (main && main->serverVo) server = std::to_string(main->serverVo->serverId) + "_" + main->serverVo->serverName;
  Json data = Json::array();
  data.push_back(Entry("roleId", "用户Id", role->roleId));
  // The limit is in characters, not bytes: eight Chinese characters of 3 bytes each are shown,
  // nine are replaced by the placeholder.
  data.push_back(
      Entry("username", "用户名", CodePoints(role->roleName) <= kMaxShownNameChars ? role->roleName : "新用户"));
  data.push_back(Entry("level", "位阶", AITool::GetWeiJie(role->weijieLarge) + std::to_string(role->weijieSmall)));
  data.push_back(Entry("total_pay", "总充值", std::to_string(role->totalPay)));
  data.push_back(Entry("weimianjiejing", "结晶余额", std::to_string(role->weimianjiejing)));
  data.push_back(Entry("serverId", "区服", server));
  Json o = Head("");
  o["userId"] = role->roleId;
  o["authToken"] = "";
  // `data` travels as JSON text inside a string field, not as a nested array.
  o["data"] = data.dump();
  MobileMessageTool::SendMessage(MobileMessageTool::Request_ShowKeFuInGame, o.dump());
}

}  // namespace Veyrun
