// The form a callback address from a reply must have before anything is sent to it.

#include <gtest/gtest.h>

#include "account/ads/AdsExchange.h"
#include "base/Settings.h"

namespace Veyrun::Testing {
namespace {

TEST(AdsExchangeTest, OnlyHttpsToANamedOrListedHostIsSafe) {
  struct Case {
    const char* hosts;
    const char* url;
    bool safe;
  };
  const Case cases[] = {
      {"", "https://ads.example.com/cb?x=1", true},
      {"", "HTTPS://ads.example.com:8443/cb", true},
      {"", "http://ads.example.com/cb", false},
      {"", "https://127.0.0.1/cb", false},
      {"", "https://[::1]:443/cb", false},
      {"", "https://10.1.2.3:443", false},
      {"", "https://user@ads.example.com/cb", false},
      {"", "https:///cb", false},
      {"", "ftp://ads.example.com", false},
      {"127.0.0.1, cb.example.org", "https://127.0.0.1:4433/cb", true},
      {"127.0.0.1, cb.example.org", "https://cb.example.org/x", true},
      {"127.0.0.1, cb.example.org", "https://ads.example.com/cb", false},
      {"127.0.0.1", "https://127.0.0.1.evil.com/cb", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hosts) + " | " + c.url);
    Settings::Current().Set("ads.callbackHosts", c.hosts);
    EXPECT_EQ(Ads::SafeCallbackUrl(c.url), c.safe);
  }
  // Settings are shared by the whole process and this test has no fixture to restore them, so the
  // last host list would otherwise reach later tests.
  Settings::Current().Reset();
}

}  // namespace
}  // namespace Veyrun::Testing
