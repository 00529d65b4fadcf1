// The order string and the notify address, worked by hand.

#include <string>

#include <gtest/gtest.h>

#include "core/StaticServerListVo.h"
#include "features/economy/pay/PayOrder.h"

namespace Veyrun {
namespace {

// Pins the text formats of a recharge order with hand-worked strings: the order string that Ext
// joins, and the notify address that NotifyAddress builds. NotifyAddress fills the placeholders of
// a base address from a server row, then adds the route, a bar and the order. Its result converts
// to true with a text, or to false with an error. The address tests pass the literal "E" as the
// order, so they do not depend on Ext.
TEST(PayOrderTest, OrderStringJoinsRolePackYuanAndServer) {
  EXPECT_EQ(PayOrder::Ext("10086", 3, 30, 5, "ABCDE"), "10086ABCDE3ABCDE30ABCDE5");
  // A zero amount still writes its own part: 7, 6, 0 and 12 stay four parts around three
  // separators.
  EXPECT_EQ(PayOrder::Ext("7", 6, 0, 12, "ABCDE"), "7ABCDE6ABCDE0ABCDE12");
}

TEST(PayOrderTest, NotifyAddressPutsTheServersIpAndPayPortBeforeTheRouteAndOrder) {
  StaticServerListVo server;
  server.serverId = 5;
  server.ip = "pay-5.example.com";
  server.payport = 9100;
  struct Case {
    const char* base;
    std::string_view route;
    std::string address;
  };
  // Values go in only where the base has a placeholder. Without {payport} the 9100 is left out,
  // and a base with no placeholder keeps its own host and its path /p before the route.
  const Case cases[] = {
      {"http://{ip}:{payport}", PayOrder::kRouteStore, "http://pay-5.example.com:9100/ziji|E"},
      {"http://{ip}:{payport}", PayOrder::kRouteWeChat, "http://pay-5.example.com:9100/wx|E"},
      {"http://{ip}:{payport}", PayOrder::kRouteAlipay, "http://pay-5.example.com:9100/zfb|E"},
      {"https://{ip}:{payport}", PayOrder::kRouteStore, "https://pay-5.example.com:9100/ziji|E"},
      {"https://{ip}", PayOrder::kRouteStore, "https://pay-5.example.com/ziji|E"},
      {"https://notify.example.com/p", PayOrder::kRouteWeChat, "https://notify.example.com/p/wx|E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const PayOrder::Built built = PayOrder::NotifyAddress(c.base, &server, c.route, "E");
    EXPECT_TRUE(built) << built.error;
    EXPECT_EQ(built.text, c.address);
  }
  EXPECT_EQ(PayOrder::kNotifyBaseDefault, "http://{ip}:{payport}");
}

TEST(PayOrderTest, ThePayPortRunsFromOneTo65535) {
  StaticServerListVo server;
  server.serverId = 5;
  server.ip = "10.0.0.7";
  struct Case {
    int32_t port;
    const char* address;  // "" when refused
  };
  // Both accepted ends and the first value above them; 65536 no longer fits a 16-bit port.
  for (const Case& c :
       {Case{1, "http://10.0.0.7:1/ziji|E"}, Case{65535, "http://10.0.0.7:65535/ziji|E"}, Case{65536, ""}}) {
    SCOPED_TRACE(c.port);
    server.payport = c.port;
    const PayOrder::Built built = PayOrder::NotifyAddress("http://{ip}:{payport}", &server, PayOrder::kRouteStore, "E");
    EXPECT_EQ(static_cast<bool>(built), *c.address != '\0') << built.error;
    EXPECT_EQ(built.text, c.address);
  }
}

TEST(PayOrderTest, NotifyAddressIsNeverHalfBuilt) {
  StaticServerListVo noIp;
  noIp.serverId = 8, noIp.payport = 9100;
  StaticServerListVo noPort;
  noPort.serverId = 8, noPort.ip = "10.0.0.1";
  struct Case {
    const char* name;
    const char* base;
    const StaticServerListVo* server;
    const char* error;
  };
  // The last two rows use a server that lacks a pay port as well, yet the error must carry the
  // scheme's message.
  const Case cases[] = {
      {"no ip", "http://{ip}:{payport}", &noIp, "server 8 has no ip"},
      {"no payport", "http://{ip}:{payport}", &noPort, "server 8 has no payport"},
      {"no server", "http://{ip}:{payport}", nullptr, "no server is chosen"},
      {"plain text scheme", "ftp://{ip}:{payport}", &noPort, "neither http:// nor https://"},
      {"no scheme", "{ip}:{payport}", &noPort, "neither http:// nor https://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PayOrder::Built built = PayOrder::NotifyAddress(c.base, c.server, PayOrder::kRouteStore, "E");
    EXPECT_FALSE(built);
    // A refusal leaves no partial address behind that a caller could send by mistake.
    EXPECT_EQ(built.text, "");
    EXPECT_NE(built.error.find(c.error), std::string::npos) << built.error;
  }
}

}  // namespace
}  // namespace Veyrun
