/*
 * Checks the envelope that GetData puts in front of a request's own keys: their order, the
 * sequence number, the signature and the seed. The fixture boots an entry object with a fixed
 * server clock, and the tests change the shared data pool or the entry's account fields before
 * building a packet. Building is not a pure read, since it can advance the pool's counters and
 * store results in the packet. Later tests cover the login's extra keys, the writer that turns
 * described fields into JSON, and the catalogue that creates packets by description.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Sha1.h"
#include "core/packets/AccountPackets.h"
#include "core/packets/AdventurePackets.h"
#include "core/packets/BasePacket.h"
#include "core/packets/CompetitivePackets.h"
#include "core/packets/PacketDescription.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

class EnvelopeTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    pool = main->dataPool.get();
    pool->SetServerTime(1'999'999);
  }
  // Returns the names in the order the object holds them, so comparing the result checks wire
  // order and not just presence.
  static std::vector<std::string> Keys(const Json& data) {
    std::vector<std::string> keys;
    for (const auto& item : data.items()) keys.push_back(item.key());
    return keys;
  }
  DataPool* pool = nullptr;
};

// pIn is left out because only some requests have it; tests that expect it put it in front of this
// list.
const std::vector<std::string> kEnvelope = {"pktId", "keyTime", "key", "gId", "gBtn", "fList", "sList", "seed"};

// Either flag gives a request a number, but only showWaitingPanel moves waitPktIndex along with
// it.
TEST_F(EnvelopeTest, KeysComeInWireOrderAndOnlyNumberedRequestsCarryASequenceNumber) {
  struct Case {
    bool showWaitingPanel;
    bool offlineSave;
    std::vector<std::string> keys;
    int32_t sendPktIndexAfter;
    int32_t waitPktIndexAfter;  // what the waiting indicator waits for
  };
  std::vector<std::string> numbered = {"pIn"};
  numbered.insert(numbered.end(), kEnvelope.begin(), kEnvelope.end());
  const Case cases[] = {
      {true, false, numbered, 5, 5},
      {false, false, kEnvelope, 4, 3},
      // Kept until the server acknowledges its number, so it has one; the indicator stays quiet.
      {false, true, numbered, 5, 3},
      {true, true, numbered, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.showWaitingPanel << c.offlineSave);
    // The counters start at different values so that each outcome can be told apart. From 4 and 3,
    // a request with the panel ends at 5 and 5, one that is only saved offline at 5 and 3, and a
    // plain one leaves both as they were.
    pool->sendPktIndex = 4;
    pool->waitPktIndex = 3;
    BasePacket pkt;
    pkt.showWaitingPanel = c.showWaitingPanel;
    pkt.offlineSave = c.offlineSave;
    Json data = pkt.GetData();
    EXPECT_EQ(Keys(data), c.keys);
    EXPECT_EQ(pool->sendPktIndex, c.sendPktIndexAfter);
    EXPECT_EQ(pool->waitPktIndex, c.waitPktIndexAfter);
    if (c.keys == numbered) {
      EXPECT_EQ(data["pIn"], 5);
    }
    EXPECT_EQ(data["fList"], Json::array()) << "empty lists are written, not left out";
    EXPECT_EQ(data["sList"], Json::array());
  }
}

// The signature is the first six hex digits of the SHA-1 over the pool's key followed by the
// seconds, here "signing1999".
TEST_F(EnvelopeTest, TheKeyIsCutFromTheSignedServerSeconds) {
  pool->key = "signing";
  BasePacket pkt;
  pkt.remUseSkiFrames = {30, 90};
  pkt.remUseSkis = {7, 8};
  pkt.pveSeed = 77;
  Json data = pkt.GetData();
  EXPECT_EQ(data["keyTime"], 1999);
  EXPECT_EQ(data["key"], Sha1UpperHex("signing1999").substr(0, 6));
  // GetData also stores the key and the number in the packet, so these fields hold the values of
  // the latest build.
  EXPECT_EQ(pkt.key, data["key"]);
  EXPECT_EQ(data["pIn"], 1);
  EXPECT_EQ(pkt.pIndex, 1);
  EXPECT_EQ(data["fList"], Json::parse("[30,90]"));
  EXPECT_EQ(data["sList"], Json::parse("[7,8]"));
  EXPECT_EQ(data["seed"], 77);
  // Each build takes a new number from the pool, so a caller that needs the same number again must
  // keep the first result.
  EXPECT_EQ(pkt.GetData()["pIn"], 2) << "building twice numbers twice";
}

// With one text or number the pool's key goes in front: "a" and "bc" hash as "abc", and -42 as
// "a-42". With two texts the first takes the place of the pool's key. The login form puts its
// number last, after role and password, although it is the second argument.
TEST_F(EnvelopeTest, KeyOperationsHashTheirTextsInOrder) {
  pool->key = "a";
  EXPECT_EQ(pool->GetKey(std::string_view("bc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(pool->GetKey(std::string_view("x"), "abc"), Sha1UpperHex("xabc"));
  EXPECT_EQ(pool->GetKey(int64_t{-42}), Sha1UpperHex("a-42"));
  EXPECT_EQ(pool->GetLoginKey("K", 7, "role", "pw"), Sha1UpperHex("Krolepw7"));
}

// Quit must drop the key the server handed out; otherwise requests after a logout would still be
// signed with "fromserver".
TEST_F(EnvelopeTest, AfterLogoutRequestsAreSignedWithTheBuiltInKeyCodeAgain) {
  pool->key = "fromserver";
  main->Quit(Payload());
  BasePacket pkt;
  EXPECT_EQ(pkt.GetData()["key"], Sha1UpperHex(Settings::Current().Get("net.keyCode") + "1999").substr(0, 6));
}

// The login ignores the pool's current key and signs with defaultKey, even though another key is
// set here. Its noteName is the name of the chosen server, so serverVo is filled in before the
// packet is made.
TEST_F(EnvelopeTest, TheLoginIsSignedWithTheKeyCodeAndAppendsItsKeysInOrder) {
  pool->key = "fromserver";
  main->serverVo = std::make_shared<StaticServerListVo>(StaticServerListVo{3, "S3", "127.0.0.1", 9000});
  LoginPacket pkt;
  pkt.userName = "player01";
  Json data = pkt.GetData();
  std::vector<std::string> keys = {"pIn"};
  keys.insert(keys.end(), kEnvelope.begin(), kEnvelope.end());
  for (const char* k : {"userName", "passWord", "plat", "noteName", "youke", "idfa", "chanelId", "year"})
    keys.push_back(k);
  EXPECT_EQ(Keys(data), keys);
  EXPECT_EQ(data["key"], Sha1UpperHex(pool->defaultKey + "1999").substr(0, 6));
  EXPECT_EQ(data["passWord"], "123456");
  EXPECT_EQ(data["noteName"], "S3");
  EXPECT_EQ(data["year"], 99);
  EXPECT_EQ(data["chanelId"], "0");
}

TEST_F(EnvelopeTest, TheLoginPasswordIsASetting) {
  Settings::Current().Set("login.password", "654321");
  EXPECT_EQ(LoginPacket().GetData()["passWord"], "654321");
}

// Both names must be 12 characters long and have "lo" at positions 10 and 11, counted from 0.
// Length is counted in characters, not bytes: the accented name takes 13 bytes in UTF-8 and still
// matches.
TEST_F(EnvelopeTest, VisitorAccountsAreRecognisedByTheShapeOfBothNames) {
  struct Case {
    const char* userName;
    const char* loginName;
    bool youke;
  };
  const Case cases[] = {
      {"quiabcdefglo", "quixyzxyzxlo", true},
      {"quiabcdefgxx", "quiabcdefgxx", false},  // other letters at 10 and 11
      {"quiabcdefglo", "player000001", false},  // only one has the shape
      {"quiabcdefgloo", "quiabcdefgloo", false},
      {"quiabcdefélo", "quiabcdefélo", true},  // 12 units, one of them not ASCII
      {"", "", false},
  };
  for (const Case& c : cases) {
    main->userName = c.userName;
    main->loginName = c.loginName;
    EXPECT_EQ(LoginPacket().GetData()["youke"], c.youke) << c.userName << " / " << c.loginName;
  }
}

TEST_F(EnvelopeTest, TheAdvertisingIdPrefersTheImei) {
  struct Case {
    const char* oaid;
    const char* imei;
    const char* idfa;
  };
  for (const Case& c : {Case{"O", "I", "I"}, Case{"O", "", "O"}, Case{"", "I", "I"}, Case{"", "", ""}}) {
    main->oaid = c.oaid;
    main->imei = c.imei;
    // idfa is read without calling GetData, so the packet takes the ids when it is constructed;
    // changing main->imei afterwards would not reach it.
    EXPECT_EQ(LoginPacket().idfa, c.idfa);
  }
}

// The heartbeat must not use up a number: sendPktIndex is still 0 after the build.
TEST_F(EnvelopeTest, TheHeartbeatIsTheBareEnvelopeWithoutASequenceNumber) {
  HeatPacket pkt;
  Json data = pkt.GetData();
  EXPECT_EQ(Keys(data), kEnvelope);
  EXPECT_EQ(data["pktId"], -1);
  EXPECT_EQ(pool->sendPktIndex, 0);
  LoginWorldPacket world;
  EXPECT_EQ(world.GetData()["pktId"], 2);
}

TEST_F(EnvelopeTest, DescribedPacketsWriteTheirKeysAfterTheEnvelope) {
  struct Case {
    BasePacket* packet;
    int32_t pktId;
    const char* ownKeys;
  };
  EmailPacket email;
  FriendPacket friends;
  XueZhanEmailPacket xueZhanEmail;
  XueZhanBiWuPacket xueZhanBiWu;
  WeiMianZhanDataPacket weiMianZhanData;
  WeiMianZhanBiWuPacket weiMianZhanBiWu;
  WeiMianZhanEmailPacket weiMianZhanEmail;
  ShuangMianBossPacket shuangMianBoss;
  ShouLingZhanPacket shouLingZhan;
  // This is 2^53 + 1, which a double cannot hold. If the index passed through floating point on
  // its way to the text, it would come out ending in 992.
  shouLingZhan.index = 9007199254740993;
  shouLingZhan.indexList = {4, 5};
  const Case cases[] = {
      {&email, 29, R"({"operate":0,"id":0,"targetName":"","title":"","content":""})"},
      {&friends, 11, R"({"operate":1,"roleId":""})"},
      {&xueZhanEmail, 272, R"({"operate":0,"id":0})"},
      {&xueZhanBiWu, 271, R"({"operate":1,"index":0,"rank":0,"rmb":0,"roleId":""})"},
      {&weiMianZhanData, 303, "{}"},
      {&weiMianZhanBiWu, 301, R"({"operate":1,"rank":0,"rmb":0,"roleId":"","index":0,"ya64":[]})"},
      {&weiMianZhanEmail, 300, R"({"operate":0,"id":0})"},
      {&shuangMianBoss, 299, R"({"operate":0,"id":0,"bzId":0})"},
      {&shouLingZhan, 71, R"({"operate":0,"num":0,"index":9007199254740993,"indexList":[4,5],"bzId":0})"},
  };
  for (const Case& c : cases) {
    Json data = c.packet->GetData();
    EXPECT_EQ(data["pktId"], c.pktId);
    Json own = Json::object();
    // pIn is tested by name because kEnvelope does not contain it; without that check it would
    // count as one of the packet's own keys.
    for (const auto& item : data.items())
      if (item.key() != "pIn" && std::find(kEnvelope.begin(), kEnvelope.end(), item.key()) == kEnvelope.end())
        own[item.key()] = item.value();
    EXPECT_EQ(own.dump(), c.ownKeys) << c.pktId;
  }
}

// One member for each kind of field the writer handles, with an optional both empty and filled,
// and a list of records next to a list of numbers.
struct EveryKind {
  int32_t small = -5;
  int64_t big = 9007199254740993;
  bool flag = true;
  std::string text;
  std::optional<std::string> unset;
  std::optional<std::string> set = "x";
  std::vector<int32_t> list = {1, 2};
  std::vector<HeroBattleDataVo> heros = {{80000001, 500, 30}};
};

TEST(PacketWriter, EachFieldKindHasItsJsonForm) {
  using Self = EveryKind;
  const std::vector<Packets::Key<Self>> keys = {
      KEY("small", small), KEY("big", big), KEY("flag", flag), KEY("text", text),
      KEY("unset", unset), KEY("set", set), KEY("list", list), SECRET_KEY("heros", heros),
  };
  Json data = Json::object();
  // A key that is already present is overwritten in place: "small" comes out once, still first,
  // with -5.
  data["small"] = "placeholder";
  Packets::Write<Self>(EveryKind{}, keys, data);
  // An empty optional is written as null and an empty text as "". The secret mark on heros does
  // not alter what is sent; it is only a flag on the key, checked below.
  EXPECT_EQ(data.dump(),
            R"({"small":-5,"big":9007199254740993,"flag":true,"text":"","unset":null,"set":"x","list":[1,2],)"
            R"("heros":[{"a":80000001,"b":500,"c":30}]})");
  EXPECT_TRUE(data["big"].is_number_integer());
  EXPECT_TRUE(keys[7].secret);
}

TEST_F(EnvelopeTest, TheCatalogueCreatesEveryClassWithItsCode) {
  for (const Packets::Description* d : Packets::Catalogue::All()) {
    auto pkt = d->create();
    EXPECT_EQ(pkt->pktId, d->pktId) << d->className;
    // Find must return this very entry, so two entries sharing a class name would fail here for
    // one of them.
    EXPECT_EQ(Packets::Catalogue::Find(d->className), d);
  }
  EXPECT_EQ(Packets::Catalogue::Find("NoSuchPacket"), nullptr);
}

}  // namespace
}  // namespace Veyrun
