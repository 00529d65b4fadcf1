// Over the socket: a use from the bag changes nothing itself; the server's bag update rebuilds
// the open bag screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/packets/EconomyPackets.h"
#include "features/economy/bag/BagFixture.h"
#include "support/EntryFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Runs one box-key use through a scripted server on a real connection. The click in the dialog
// sends a request, the server's handler computes the remaining count from it, and the reply
// travels back as a bag message that redraws the open screen. The test then reads the received
// requests from the server to check what was sent.
constexpr int32_t kKey = 3001;

class BagServerTest : public BagTest {
 protected:
  // Start() reads this flag, so it must be set before then; left true, the sends would be captured
  // and not reach the server.
  BagServerTest() { captureSends = false; }
  void SetUp() override {
    BagTest::SetUp();
    // A box-key use takes its batches from entry 1 and answers with the bag update and the
    // success notice of the request.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_PACKAGE) return reply;
      // The request counts batches of ten, not keys: num 2 leaves 25 - 20 = 5. A request without
      // num would leave 25.
      const int left = 25 - 10 * j.value("num", 0);
      reply.texts.push_back(R"({"pd":1003,"a":[{"a":1,"b":3001,"c":)" + std::to_string(left) + "}]}");
      reply.texts.push_back(R"({"pd":1004,"a":1,"b":3,"c":"","d":3})");
      return reply;
    });
  }
  void TearDown() override {
    // The server goes before the base fixture takes down the screens and models.
    server.reset();
    BagTest::TearDown();
  }
  std::vector<nlohmann::json> Uses() const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server->Received(0)) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_PACKAGE) out.push_back(j);
    }
    return out;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(BagServerTest, UsingTwoBatchesFromTheBagShowsTheCountTheServerAnswers) {
  AddItem(kKey, 1, 1, true, 10, true);
  Start();
  FillBag({{kKey, 25}});
  // The bag is filled locally first; from here on requests go to the server.
  LinkTo(*server);
  OpenBag();
  ASSERT_NE(CellOf(kKey), nullptr);
  ASSERT_TRUE(UiObject(CellOf(kKey)->gameObject()).Click());
  UiObject dialog = Shown(PANEL_ID::ItemUsePanel);
  RunFrames(1);
  // 25 keys hold two whole batches of ten, so the dialog starts at 20 and the odd 5 stay out.
  EXPECT_EQ(dialog.Find("txtUseNum").Text(), "20");
  ASSERT_TRUE(dialog.Find("btnUse").Click());
  // The reply arrives over a socket, so a fixed number of frames would not do. The cell is looked
  // up anew on each pass because the update rebuilds the grid.
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    PackageCell* cell = CellOf(kKey);
    return cell && cell->txtNum->text == "5";
  }));
  const auto uses = Uses();
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].value("operate", 0), PackagePacket::UseBoxItem);
  // The 20 shown in the dialog goes out as 2 batches.
  EXPECT_EQ(uses[0].value("num", 0), 2);
  EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
