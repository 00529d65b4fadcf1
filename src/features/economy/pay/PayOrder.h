#pragma once
// What a crystal-pack payment hands out: the order string `ext` that the server and the payment
// providers parse (role id, pack id, yuan and server id joined by the pay model's separator), the
// notify address the native payments report to, and the road each build takes. The server prices
// a pack by its id from its own table and credits only on the provider's signed notice; these
// texts only carry the order to it.

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun {

struct StaticChongZhiJieJingVo;
struct StaticServerListVo;

namespace PayOrder {

// Routes of the notify address: the store, WeChat, Alipay.
inline constexpr std::string_view kRouteStore = "/ziji|";
inline constexpr std::string_view kRouteWeChat = "/wx|";
inline constexpr std::string_view kRouteAlipay = "/zfb|";

// Labels of the attribution bookkeeping.
inline constexpr std::string_view kLabelStore = "IAP";
inline constexpr std::string_view kLabelChannel = "Quick";
inline constexpr std::string_view kLabelWeChat = "微信";
inline constexpr std::string_view kLabelAlipay = "支付宝";

// The setting holding the notify address's base: "http://" or "https://", where "{ip}" and
// "{payport}" stand for the chosen server's address and pay port.
inline constexpr std::string_view kNotifyBaseSetting = "pay.notifyBase";
inline constexpr std::string_view kNotifyBaseDefault = "http://{ip}:{payport}";

// The four fields, decimal, joined by `split`.
std::string Ext(std::string_view roleId, int32_t packId, int32_t rmb, int32_t serverId, std::string_view split);

// A built text, or why there is none (then `text` is empty).
struct Built {
  std::string text;
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

// `base` with the server's ip and pay port put in, then `route` and `ext`. None when the base is
// neither http nor https, or names an ip or port the row lacks or holds in a bad form (a port
// outside 1 to 65535, an address with other than letters, digits, "." and "-").
Built NotifyAddress(std::string_view base, const StaticServerListVo* server, std::string_view route,
                    std::string_view ext);

// The road a pack purchase takes on a build.
enum class Route { None, MethodScreen, Store, ChannelSdk };
// Builds 1 (and 0 on developer builds) choose WeChat or Alipay on the method screen, 2 pays in
// the store, 3 and 6 through the channel SDK; 4 and every other build pay nowhere.
Route RouteOf(int32_t platId);

// --- From the running game (role, chosen server, settings) ---

// The order of `pack` for the logged-in role on the chosen server; none without either, or
// when the role id is not a decimal number.
Built CurrentExt(const StaticChongZhiJieJingVo& pack);
// The notify address on the chosen server with the base of the settings.
Built CurrentNotifyAddress(std::string_view route, std::string_view ext);
// The attribution bookkeeping of a purchase that starts now (the pay log); logged and skipped
// without the attribution object, the payment going on.
void AddPayment(std::string_view ext, std::string_view label);

}  // namespace PayOrder
}  // namespace Veyrun
