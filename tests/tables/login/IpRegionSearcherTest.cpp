#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/login/IpRegionSearcher.h"

namespace Veyrun::Tables {
namespace {

// A comment, an empty line, a CRLF line, adjacent ranges, a one-address range sharing its
// region with another, and a last line without "\n" that ends at the top address.
const std::string kDatabase =
    "VEYRUN-IPREGIONS 1\n"
    "# ranges of the test\n"
    "1.0.0.0\t1.0.0.255\t广东省深圳市\n"
    "\n"
    "1.0.2.0\t1.0.3.255\t北京市\r\n"
    "1.0.4.0\t1.0.4.255\t上海市\n"
    "10.0.0.0\t10.0.0.0\t广东省深圳市\n"
    "255.255.255.0\t255.255.255.255\t末端";

TEST(IpRegionSearcherTest, SearchFindsTheRangeHoldingTheAddress) {
  std::string error;
  auto searcher = IpRegionSearcher::Create(kDatabase, &error);
  ASSERT_NE(searcher, nullptr) << error;
  EXPECT_EQ(searcher->RangeCount(), 5u);

  struct Case {
    const char* ip;
    const char* region;
    bool logged;  // malformed addresses are logged, addresses in no range are not
  } cases[] = {
      {"1.0.0.0", "广东省深圳市", false},    // first of a range
      {"1.0.0.255", "广东省深圳市", false},  // last of a range
      {"1.0.1.0", "", false},                // between ranges
      {"1.0.1.255", "", false},
      {"1.0.2.0", "北京市", false},  // the CRLF line keeps no "\r"
      {"1.0.3.255", "北京市", false},
      {"1.0.4.0", "上海市", false},  // adjacent to the previous range
      {"10.0.0.0", "广东省深圳市", false},
      {"10.0.0.1", "", false},
      {"9.255.255.255", "", false},
      {"0.0.0.0", "", false},  // before all
      {"0.255.255.255", "", false},
      {"255.255.254.255", "", false},
      {"255.255.255.255", "末端", false},          // the last line without "\n", at the top address
      {"001.000.000.010", "广东省深圳市", false},  // leading zeros are decimal, up to 3 digits
      {"01.0.2.5", "北京市", false},
      {"1.2.3", "", true},
      {"1.2.3.256", "", true},
      {"1.0.0.0000", "", true},
      {" 1.0.0.1", "", true},
      {"1.0.0.1 ", "", true},
      {"1.0.0.1\n", "", true},
      {"1.0.0.1.5", "", true},
      {"1.0.0.", "", true},
      {"1..0.1", "", true},
      {"+1.0.0.1", "", true},
      {"-1.0.0.1", "", true},
      {"a.b.c.d", "", true},
      {"1,0,0,1", "", true},
      {"", "", true},
  };
  for (const Case& c : cases) {
    Engine::LogRecorder log;
    auto fresh = IpRegionSearcher::Create(kDatabase);  // each searcher logs its first malformed address only
    EXPECT_EQ(fresh->Search(c.ip), c.region) << '"' << c.ip << '"';
    EXPECT_EQ(log.Contains("malformed address"), c.logged) << '"' << c.ip << '"';
  }
}

TEST(IpRegionSearcherTest, AMalformedAddressIsLoggedOnceAndTheRestCountedWhenTheSearcherGoes) {
  Engine::LogRecorder log;
  {
    auto searcher = IpRegionSearcher::Create(kDatabase);
    for (int i = 0; i < 1000; ++i) {
      EXPECT_EQ(searcher->Search(i % 2 ? "1.2.3" : "1.0.0.1\nIP region search: forged"), "");
      EXPECT_EQ(searcher->Search("1.0.2.0"), "北京市");  // good lookups are not counted
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("\"1.0.0.1\\nIP region search: forged\""), std::string::npos)
        << log.Lines()[0].text;
  }
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].text, "IP region search: 1000 malformed addresses in all");

  // One malformed address needs no count.
  log.Clear();
  IpRegionSearcher::Create(kDatabase)->Search("x");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(IpRegionSearcherTest, AddressesReadAsNumbersInOrder) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"0.0.0.0", 0u},
      {"1.2.3.4", 0x01020304u},
      {"192.168.0.255", 0xC0A800FFu},
      {"255.255.255.255", 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    uint32_t value = 7;
    ASSERT_TRUE(IpRegionSearcher::ParseAddress(c.text, &value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(IpRegionSearcherTest, ManyRangesAreAllFoundAndTheirGapsAreEmpty) {
  // Ranges of 16 addresses with a gap of 16 after each, across the upper octets.
  std::string bytes = "VEYRUN-IPREGIONS 1\n";
  const uint32_t count = 40000;
  const auto quad = [](uint32_t a) {
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 255) + "." + std::to_string((a >> 8) & 255) +
           "." + std::to_string(a & 255);
  };
  const auto firstOf = [](uint32_t i) { return 0x01000000u + i * 32; };
  for (uint32_t i = 0; i < count; ++i)
    bytes += quad(firstOf(i)) + "\t" + quad(firstOf(i) + 15) + "\t区域" + std::to_string(i) + "\n";

  std::string error;
  auto searcher = IpRegionSearcher::Create(bytes, &error);
  ASSERT_NE(searcher, nullptr) << error;
  ASSERT_EQ(searcher->RangeCount(), count);
  for (uint32_t i = 0; i < count; ++i) {
    std::string region = "区域" + std::to_string(i);
    ASSERT_EQ(searcher->Search(quad(firstOf(i))), region) << i;
    ASSERT_EQ(searcher->Search(quad(firstOf(i) + 15)), region) << i;
    ASSERT_EQ(searcher->Search(quad(firstOf(i) + 16)), "") << i;
    ASSERT_EQ(searcher->Search(quad(firstOf(i) - 1)), "") << i;
  }
}

TEST(IpRegionSearcherTest, HeaderOnlyDatabaseHoldsNoRanges) {
  for (const char* bytes : {"VEYRUN-IPREGIONS 1", "VEYRUN-IPREGIONS 1\n", "VEYRUN-IPREGIONS 1\r\n# none\n\n"}) {
    auto searcher = IpRegionSearcher::Create(bytes);
    ASSERT_NE(searcher, nullptr) << bytes;
    EXPECT_EQ(searcher->RangeCount(), 0u);
    EXPECT_EQ(searcher->Search("1.2.3.4"), "");
  }
}

TEST(IpRegionSearcherTest, MalformedDatabaseIsRejectedWithItsLine) {
  const std::string header = "VEYRUN-IPREGIONS 1\n";
  const std::string good = "1.0.0.0\t1.0.0.255\t甲\n";
  struct Case {
    std::string bytes;
    int line;
    const char* reason;  // a fragment of the reason
  } cases[] = {
      {"", 1, "empty"},
      {"VEYRUN-IPREGIONS 2\n" + good, 1, "header"},
      {"VEYRUN-IPREGIONS 1 \n" + good, 1, "header"},
      {"\xEF\xBB\xBFVEYRUN-IPREGIONS 1\n" + good, 1, "header"},
      {"# first\n" + header + good, 1, "header"},
      {"\n" + header + good, 1, "header"},
      {header + "1.0.0.0 1.0.0.255\t甲\n", 2, "three"},
      {header + "1.0.0.0\t1.0.0.255\n", 2, "three"},
      {header + "1.0.0.0\t1.0.0.255\t甲\t乙\n", 2, "tab"},
      {header + good + "1.0.1.0\t1.0.1.256\t乙\n", 3, "last address"},
      {header + good + "1.0.1\t1.0.1.255\t乙\n", 3, "first address"},
      {header + good + " 1.0.1.0\t1.0.1.255\t乙\n", 3, "first address"},
      {header + good + "1.0.1.0\t+1.0.1.255\t乙\n", 3, "last address"},
      {header + good + "1.0.1.0\t\t乙\n", 3, "last address"},
      {header + "1.0.0.9\t1.0.0.8\t甲\n", 2, "after last"},
      {header + good + "1.0.0.255\t1.0.1.0\t乙\n", 3, "overlaps"},
      {header + good + "1.0.0.0\t1.0.0.255\t甲\n", 3, "overlaps"},
      {header + "2.0.0.0\t2.0.0.255\t甲\n" + good, 3, "out of order"},
      {header + "1.0.0.0\t1.0.0.255\t\n", 2, "empty region"},
      {header + "1.0.0.0\t1.0.0.255\t\r\n", 2, "empty region"},
      {header + "1.0.0.0\t1.0.0.255\t\xC3\x28\n", 2, "UTF-8"},
      {header + "1.0.0.0\t1.0.0.255\t\xC0\xAF\n", 2, "UTF-8"},
      {header + "1.0.0.0\t1.0.0.255\t\xE5\xB9", 2, "UTF-8"},  // cut at the end of the file
      // Comments and empty lines still count toward the line number.
      {header + "# note\n\n" + good + "\r\n" + "1.0.1.0\t1.0.1.0.1\t乙\n", 6, "last address"},
  };
  for (const Case& c : cases) {
    Engine::LogRecorder log;
    std::string error;
    EXPECT_EQ(IpRegionSearcher::Create(c.bytes, &error), nullptr) << c.bytes;
    const std::string prefix = "line " + std::to_string(c.line) + ": ";
    EXPECT_EQ(error.rfind(prefix, 0), 0u) << error << " | " << c.bytes;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error << " | " << c.bytes;
    EXPECT_TRUE(log.Contains(error)) << error;

    // Without an error string the reason is still logged.
    Engine::LogRecorder quiet;
    EXPECT_EQ(IpRegionSearcher::Create(c.bytes), nullptr);
    EXPECT_TRUE(quiet.Contains(prefix)) << c.bytes;
  }
}

}  // namespace
}  // namespace Veyrun::Tables
