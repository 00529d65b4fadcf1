// Every request class against the texts written down for it in tests/fixtures/packets: its
// code and its own keys with their defaults, in wire order, after the envelope.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "core/DataPool.h"
#include "core/Sha1.h"
#include "core/packets/BasePacket.h"
#include "core/packets/PacketDescription.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

// Merges the JSON files directly inside the packets folder into one object, class name to expected
// text. Without VEYRUN_FIXTURES the path is relative, so the test must then run from a directory
// that contains tests/fixtures. A class written down in two files fails the test, and the value
// read last stays.
Json Fixtures() {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  std::filesystem::path folder = std::filesystem::path(root ? root : "tests/fixtures") / "packets";
  Json all = Json::object();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions switched off a malformed file comes back as a discarded value. EXPECT only
    // records the failure, so the continue below is what keeps that value out of the merge.
    Json part = Json::parse(in, nullptr, false);
    EXPECT_FALSE(part.is_discarded()) << entry.path();
    if (part.is_discarded()) continue;
    for (const auto& item : part.items()) {
      EXPECT_FALSE(all.contains(item.key())) << item.key() << " is written down twice";
      all[item.key()] = item.value();
    }
  }
  return all;
}

class CatalogueGoldenTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    // The clock is in milliseconds and the envelope carries whole seconds, rounded down: 1'999'999
    // gives keyTime 1999, the number hashed into both keys below.
    main->dataPool->SetServerTime(1'999'999);
    main->dataPool->key = "GOLDEN";
  }
};

TEST_F(CatalogueGoldenTest, EveryClassSendsItsCodeAndItsOwnKeysWithTheirDefaults) {
  Json fixtures = Fixtures();
  const std::string key = Sha1UpperHex("GOLDEN1999").substr(0, 6);
  const std::string loginKey = Sha1UpperHex(main->dataPool->defaultKey + "1999").substr(0, 6);
  for (const Packets::Description* d : Packets::Catalogue::All()) {
    std::string name(d->className);
    if (!fixtures.contains(name)) continue;  // the next test names it
    const Json& expected = fixtures[name];
    // Numbering starts over for each class, so every numbered packet expects pIn 1 whatever was
    // built before it.
    main->dataPool->sendPktIndex = 0;
    Json envelope = Json::object();
    if (expected.value("numbered", true)) envelope["pIn"] = 1;
    envelope["pktId"] = expected["pktId"];
    envelope["keyTime"] = 1999;
    envelope["key"] = name == "LoginPacket" ? loginKey : key;
    envelope["gId"] = 0;
    envelope["gBtn"] = 0;
    envelope["fList"] = Json::array();
    envelope["sList"] = Json::array();
    envelope["seed"] = 0;
    for (const auto& item : expected["keys"].items()) envelope[item.key()] = item.value();
    // Comparing the dumped texts checks key order as well as values, which is why the envelope
    // above is filled in wire order.
    EXPECT_EQ(d->create()->GetData().dump(), envelope.dump()) << name;
  }
}

// Checks both directions: a class without a text fails in the first loop, a text without a class
// in the second.
TEST_F(CatalogueGoldenTest, TheCatalogueAndTheWrittenTextsNameTheSameClasses) {
  Json fixtures = Fixtures();
  std::set<std::string> listed;
  for (const Packets::Description* d : Packets::Catalogue::All()) {
    listed.insert(std::string(d->className));
    EXPECT_TRUE(fixtures.contains(std::string(d->className))) << d->className << " has no written text";
  }
  for (const auto& item : fixtures.items())
    EXPECT_TRUE(listed.count(item.key())) << item.key() << " is not in the catalogue";
}

}  // namespace
}  // namespace Veyrun
