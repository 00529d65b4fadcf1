// Account, chat and mail requests: the cases their defaults alone don't show.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/LogText.h"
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

// A request as the log shows it: the password, identity data, gift code and request key stay out.
TEST_F(AccountFamilyTest, LoggedRequestsShowNoSecret) {
  LoginPacket login;
  login.passWord = "SECRET-password";
  FcmPacket fcm;
  fcm.sfzName = "SECRET-name";
  fcm.sfz = "SECRET-number";
  JiHuoMaPacket gift;
  gift.code = "SECRET-code";
  for (BasePacket* packet : std::initializer_list<BasePacket*>{&login, &fcm, &gift}) {
    const Json data = packet->GetData();
    const std::string text = data.dump();
    ASSERT_NE(text.find("SECRET"), std::string::npos) << text;
    const std::string key = data["key"];
    ASSERT_EQ(key.size(), 6u);
    const std::string logged = SafeLogText(text);
    EXPECT_EQ(logged.find("SECRET"), std::string::npos) << logged;
    EXPECT_EQ(logged.find(key), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"pktId\":" + std::to_string(packet->pktId)), std::string::npos) << logged;
  }
}

// Whatever a class marks secret, the log path hides, in every class of the catalogue.
TEST_F(AccountFamilyTest, EveryKeyAClassMarksSecretIsHiddenInItsText) {
  for (const Packets::Description* d : Packets::Catalogue::All()) {
    SCOPED_TRACE(std::string(d->className));
    Json data = d->create()->GetData();
    ASSERT_FALSE(d->secretKeys.empty());  // the envelope's key at least
    for (std::string_view k : d->secretKeys) data[std::string(k)] = "SECRET";
    EXPECT_EQ(SafeLogText(data.dump()).find("SECRET"), std::string::npos);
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
