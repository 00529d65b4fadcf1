#include "exploration/maps/MapScreensFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"

namespace Veyrun::Testing {

std::vector<std::pair<int32_t, int32_t>> MapScreensTest::Requests() const {
  std::vector<std::pair<int32_t, int32_t>> out;
  if (!server) return out;
  for (const std::string& text : server->Received()) {
    // Parsing without exceptions turns a bad text into a discarded value, which is_object then
    // rejects; absent fields read as -1.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.value("pktId", -1) == Opcodes::REQUEST_WORLD)
      out.emplace_back(json.value("operate", -1), json.value("id", -1));
  }
  return out;
}

std::vector<std::pair<int32_t, int32_t>> MapScreensTest::RequestsSoFar() {
  // Move reports (operate 1) with an id no screen here sends.
  const std::pair<int32_t, int32_t> sentinel{TanSuoPacket::Move, 987654};
  std::vector<std::pair<int32_t, int32_t>> out;
  if (!server) {
    ADD_FAILURE() << "no logic-server stand-in connected";
    return out;
  }
  const auto sentinels = [&] {
    const auto all = Requests();
    return std::count(all.begin(), all.end(), sentinel);
  };
  // The count is taken before sending because markers from earlier calls stay in the log: a second
  // call waits for more than 1.
  const auto earlier = sentinels();
  TanSuoPacket pkt;
  pkt.operate = sentinel.first;
  pkt.id = sentinel.second;
  pkt.offlineSave = false;
  main->Send(pkt);
  EXPECT_TRUE(server->WaitFor([&] { return sentinels() > earlier; })) << "the sentinel request never arrived";
  out = Requests();
  std::erase(out, sentinel);
  return out;
}

}  // namespace Veyrun::Testing
