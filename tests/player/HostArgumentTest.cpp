// The hosts of the URL flags: a host that is no valid name or address is a bad argument, named
// on stderr with exit status 2, never a failed connection later in the log.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "player/PlayerOptions.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::PlayerHost {
namespace {

struct HostCase {
  std::string_view flag;
  std::string_view url;
  // Empty when the host is good; else the start of the error after the flag's name.
  std::string error;
};

const HostCase kHosts[] = {
    {"--logic", "ws://localhost:80", ""},
    {"--logic", "wss://game-1.example.invalid:443", ""},
    {"--logic", "ws://10.0.0.255:9000", ""},
    {"--logic", "ws://[::1]:80", ""},
    {"--logic", "ws://my_host.local.:80", ""},
    {"--logic", "ws://bad host:80",
     "\"ws://bad host:80\": the host \"bad host\" is not a valid host name or address (a "
     "character that no host name holds)"},
    {"--logic", "ws://a..b:80", "\"ws://a..b:80\": the host \"a..b\" is not a valid host name or address (an empty"},
    {"--logic", "ws://-a.b:80",
     "\"ws://-a.b:80\": the host \"-a.b\" is not a valid host name or address (a label that"},
    {"--logic", "ws://999.1.1.1:80",
     "\"ws://999.1.1.1:80\": the host \"999.1.1.1\" is not a valid host name or address "
     "(not an IPv4 address)"},
    {"--logic", "ws://1.2.3:80", "\"ws://1.2.3:80\": the host \"1.2.3\" is not"},
    {"--logic", "ws://[::g]:80",
     "\"ws://[::g]:80\": the host \"[::g]\" is not a valid host name or address (not an "
     "IPv6 address in brackets)"},
    {"--logic", "ws://::1:80", "\"ws://::1:80\": the host \"::1\" is not"},
    {"--logic", "ws://h\xc3\xa9.example:80", "\"ws://h\xc3\xa9.example:80\": the host \"h\xc3\xa9.example\" is not"},
    {"--logic", "ws://a/b:80", "\"ws://a/b:80\": the host \"a/b\" is not"},
    {"--login-server", "http://127.0.0.1:8090", ""},
    {"--login-server", "https://login.example.invalid/", ""},
    {"--login-server", "http://[::1]:8090", ""},
    {"--login-server", "http://bad host:8090",
     "\"http://bad host:8090\": the host \"bad host\" is not a valid host "
     "name or address"},
    {"--login-server", "http://a..b", "\"http://a..b\": the host \"a..b\" is not"},
    {"--login-server", "https://x-.example/path", "\"https://x-.example/path\": the host \"x-.example\" is not"},
    {"--login-server", "http://256.0.0.1:8090", "\"http://256.0.0.1:8090\": the host \"256.0.0.1\" is not"},
    {"--login-server", "http://[::1:8090", "\"http://[::1:8090\": the host \"[::1:8090\" is not"},
};

TEST(HostArgumentTest, OnlyValidHostNamesAndAddressesAreTaken) {
  for (const HostCase& c : kHosts) {
    SCOPED_TRACE(std::string(c.flag) + " " + std::string(c.url));
    const std::vector<std::string_view> args = {c.flag, c.url};
    CommandLine line = ParseCommandLine(args);
    if (c.error.empty()) {
      EXPECT_EQ(line.error, "");
    } else {
      const std::string wanted = std::string(c.flag) + ": " + c.error;
      // rfind with position 0 tries the very start alone, so 0 means the error begins with
      // `wanted` and npos means it does not.
      EXPECT_EQ(line.error.rfind(wanted, 0), 0u) << "got: " << line.error << "\nwanted: " << wanted;
    }
  }
}

// Runs the built player instead of calling the parser, to check what a caller of the program
// meets: the status, the message on stderr and an empty stdout.
TEST(HostArgumentTest, TheProgramRefusesABadHostWithExitStatus2BeforeItRuns) {
  Testing::TempFolder dir("veyrun-host");
  for (const auto& [flag, url] : {std::pair{"--logic", "ws://bad host:80"}, {"--login-server", "http://bad host:80"}}) {
    // The limit of one frame keeps the run short should the host be taken after all.
    Testing::Outcome run = Testing::RunProgram({VEYRUN_PLAYER_PATH, flag, url, "--frames", "1"}, dir.path());
    EXPECT_EQ(run.exit, 2) << flag;
    EXPECT_NE(run.err.find(std::string("veyrun-player: ") + flag + ": \"" + url + "\": the host \"bad host\" is not"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << "nothing ran: " << run.out;
  }
}

}  // namespace
}  // namespace Veyrun::PlayerHost

#endif
