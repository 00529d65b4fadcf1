// Account, chat and mail requests: the cases their defaults alone don't show.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PacketTest.h"
#include "core/packets/AccountPackets.h"
#include "core/packets/PacketDescription.h"

namespace Veyrun {
namespace {

class AccountFamilyTest : public Testing::PacketTest {};

TEST_F(AccountFamilyTest, RunTimeCarriesA64BitValueExactly) {
  for (int64_t value : {int64_t{9007199254740993}, int64_t{-9007199254740993}, INT64_MAX}) {
    CheckRunTimePacket pkt;
    pkt.nowTime = value;
    Json data = pkt.GetData();
    EXPECT_TRUE(data["nowTime"].is_number_integer());
    EXPECT_EQ(data["nowTime"].get<int64_t>(), value);
    EXPECT_NE(data.dump().find("\"nowTime\":" + std::to_string(value)), std::string::npos) << data.dump();
  }
}

TEST_F(AccountFamilyTest, IdentityNameAndNumberAreMarkedPersonal) {
  const std::vector<std::string_view> expected = {"sfzName", "sfz"};
  EXPECT_EQ(FcmPacket::Describe().secretKeys, expected);
  for (const Packets::Description* d : Packets::Catalogue::All()) {
    if (d->className == "FcmPacket") continue;
    for (std::string_view k : d->secretKeys)
      EXPECT_TRUE(std::find(expected.begin(), expected.end(), k) == expected.end()) << d->className;
  }
}

TEST_F(AccountFamilyTest, WholeMailboxStillWritesEveryKey) {
  EmailPacket pkt;
  pkt.operate = 5;
  Json data = pkt.GetData();
  EXPECT_EQ(data["operate"], 5);
  EXPECT_EQ(data["id"], 0);
  for (const char* k : {"targetName", "title", "content"}) EXPECT_EQ(data[k], "") << k;
}

TEST_F(AccountFamilyTest, ProfileNameIsNullUntilGiven) {
  OtherRoleInfoPacket pkt;
  EXPECT_TRUE(pkt.GetData()["roleName"].is_null());
  pkt.roleName = "玩家一";
  EXPECT_EQ(pkt.GetData()["roleName"], "玩家一");
}

}  // namespace
}  // namespace Veyrun
