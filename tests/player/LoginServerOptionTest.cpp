/*
 * Checks that --login-server takes an http or https address and keeps it as typed, refuses another
 * scheme, a missing scheme or a missing host, and is named in the usage text.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "player/PlayerOptions.h"

namespace Veyrun::PlayerHost {
namespace {

#if VEYRUN_DEV_TOOLS
TEST(LoginServerOptionTest, TakesAnHttpBaseAddress) {
  struct Case {
    std::string_view url;
    std::string error;  // "" when usable
  };
  for (const Case& c :
       {Case{"http://127.0.0.1:8090", ""}, Case{"https://login.example.invalid", ""},
        Case{"ws://127.0.0.1:8090", "--login-server: \"ws://127.0.0.1:8090\" is not http://HOST[:PORT]"},
        Case{"127.0.0.1:8090", "--login-server: \"127.0.0.1:8090\" is not"},
        Case{"http://", "--login-server: \"http://\" is not"}}) {
    std::vector<std::string_view> args{"--login-server", c.url};
    CommandLine line = ParseCommandLine(args);
    if (c.error.empty()) {
      EXPECT_TRUE(line.error.empty()) << line.error;
      EXPECT_EQ(line.options.loginServer, c.url);
    } else {
      // The wanted text may be just the start of the error, as in the rows that end at "is not".
      EXPECT_EQ(line.error.rfind(c.error, 0), 0u) << "got: " << line.error;
    }
  }
  // Both addresses are usable by themselves, so what counts here is the warning: next to --logic
  // the login server's address goes unused.
  std::vector<std::string_view> both{"--login-server", "http://127.0.0.1:1", "--logic", "ws://127.0.0.1:2"};
  EXPECT_EQ(ParseCommandLine(both).warnings, (std::vector<std::string>{"--login-server has no effect with --logic"}));
  EXPECT_NE(UsageText().find("--login-server"), std::string::npos);
}
#endif

}  // namespace
}  // namespace Veyrun::PlayerHost
