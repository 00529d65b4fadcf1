#pragma once
// A booted entry object with a fixed server clock for building request packets, and the keys a
// packet adds after the envelope.

#include <set>
#include <string>

#include "core/DataPool.h"
#include "core/packets/BasePacket.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {

class PacketTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    main->dataPool->SetServerTime(1'999'999);
  }
};

// What a packet adds after the envelope, in wire order.
inline Json OwnKeys(BasePacket& packet) {
  static const std::set<std::string> envelope = {"pIn",  "pktId", "keyTime", "key", "gId",
                                                 "gBtn", "fList", "sList",   "seed"};
  const Json data = packet.GetData();
  Json own = Json::object();
  for (const auto& item : data.items())
    if (!envelope.count(item.key())) own[item.key()] = item.value();
  return own;
}

}  // namespace Veyrun::Testing
