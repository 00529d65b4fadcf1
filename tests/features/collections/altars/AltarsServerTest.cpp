// The two altars over a socket to a scripted logic server: each screen changes nothing itself,
// the server's answers (1019, 1226) redraw it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/collections/altars/AltarsFixture.h"
#include "features/collections/altars/JiTanPanel.h"
#include "features/collections/altars/MuShenPanel.h"
#include "models/events/MuShenModel.h"
#include "models/hero/JiTanModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Plays one button press on each altar through a socket round trip. A test fills the tables and
// models, calls Start, connects with LinkTo, opens the screen and clicks. The handler built in
// SetUp parses the request and computes an answer, whose arrival updates the model, redraws the
// labels and opens the result popup. Received then reads back what reached the server, so a test
// covers both the request and the redraw.
class AltarsServerTest : public AltarsTest {
 protected:
  // Start reads this flag when it decides whether to capture the sends, so it has to be off before
  // a test body runs.
  AltarsServerTest() { captureSends = false; }
  void SetUp() override {
    AltarsTest::SetUp();
    // The slot request opens the slot asked for; an offering of n fragments of 10 exp lifts
    // level 1 (200 exp) to level 2 with the rest.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object()) return reply;
      // Echoes the requested slot count as b and keeps a at 500, the value the slot test starts
      // with, so the extra slot is the only change the screen sees.
      if (j.value("pktId", 0) == Opcodes::REQUEST_YINGLING && j.value("operate", 0) == 2)
        reply.texts.push_back(
            nlohmann::json{{"pd", Opcodes::RESPONSE_YINGLING}, {"a", 500}, {"b", j.value("num", 0)}, {"c", 1}}.dump());
      if (j.value("pktId", 0) == Opcodes::REQUEST_MUSHENJITAN) {
        // Starts from the 50 exp the offering test gives the model: 16 fragments make 50 + 160 =
        // 210, answered as level 2 with 10. The 200 is taken off whatever was offered, so the sums
        // hold for 15 fragments or more.
        int exp = 50;
        for (const auto& n : j["nums"]) exp += 10 * n.get<int>();
        reply.texts.push_back(nlohmann::json{{"pd", Opcodes::RESPONSE_MUSHENJITAN}, {"a", 2}, {"b", exp - 200}}.dump());
      }
      return reply;
    });
  }
  void TearDown() override {
    server.reset();
    AltarsTest::TearDown();
  }
  std::vector<nlohmann::json> Received(int32_t pktId) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server->Received(0)) {
      // Parsing is told not to throw; bad text becomes a discarded value, which is_object()
      // filters out.
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == pktId) out.push_back(std::move(j));
    }
    return out;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(AltarsServerTest, TheServersSlotAnswerAddsAHeroAndOpensThePopup) {
  StaticJiTanVo rank;
  rank.level = 1, rank.lLevel = 1, rank.sLevel = 1;
  tables->staticJiTanPool->datapool.push_back(rank);
  // 500 covers slot 7's 100 but not slot 8's 900, so the button is gone after one press.
  for (const auto& [exp, openNum] : {std::pair{100, 7}, std::pair{900, 8}}) {
    StaticJiTanOpenVo slot;
    slot.exp = exp, slot.openNum = openNum;
    tables->staticJiTanOpenPool->datapool.push_back(slot);
  }
  for (int32_t i = 0; i < 7; ++i) AddHero(201 + i, 10 + i);
  models->jiTanModel->yinglingNum = 500;
  Start();
  LinkTo(*server);
  UiObject screen = Open(PANEL_ID::JiTanPanel);
  RunFrames(3);
  EXPECT_EQ(screen.Find("txtNowTotal").Text(), std::to_string(16 + 15 + 14 + 13 + 12 + 11));
  ASSERT_TRUE(screen.Find("btnOpen").Click());
  // The answer crosses a socket and takes no fixed number of frames, so the test waits for the
  // popup before it reads the model.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::JiTanOpenResultPanel); }));
  EXPECT_EQ(models->jiTanModel->openNum, 7);
  EXPECT_EQ(screen.Find("txtNowTotal").Text(), std::to_string(16 + 15 + 14 + 13 + 12 + 11 + 10));
  // Slot 8 needs 900: locked now.
  EXPECT_FALSE(screen.Find("btnOpen").Active());
  EXPECT_TRUE(screen.Find("groupLock").Active());
  const auto requests = Received(Opcodes::REQUEST_YINGLING);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("num", 0), 7);
}

TEST_F(AltarsServerTest, TheServersOfferingAnswerRedrawsTheLevelAndOpensTheLevelUp) {
  for (const auto& [level, exp] : {std::pair{1, 200}, std::pair{2, 300}, std::pair{3, 400}}) {
    StaticMuShenVo row;
    row.level = level, row.exp = exp, row.atts = {AttributeVo(12, 10.0 * level)};
    tables->staticMuShenPool->datapool.push_back(row);
  }
  StaticMuShenExpVo worth;
  worth.itemId = 9001, worth.exp = 10;
  tables->staticMuShenExpPool->datapool.push_back(worth);
  AddExhibit(501, 9001, 16);
  models->mushenModel->level = 1;
  models->mushenModel->exp = 50;
  Start();
  LinkTo(*server);
  UiObject screen = Open(PANEL_ID::MuShenPanel);
  RunFrames(3);
  // 50 + 160 passes the 200 of level 1, so the gain is shown before the click.
  EXPECT_EQ(screen.Find("txtDeltaLevel").Text(), "+1");
  ASSERT_TRUE(screen.Find("btnXianJi").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::MuShenResultPanel); }));
  EXPECT_EQ(models->mushenModel->level, 2);
  // The answer leaves 10 exp; with the 160 still selected the progress label reads 170 of level
  // 2's 300.
  EXPECT_EQ(screen.Find("txtLevel").Text(), "2阶");
  // The bag is unchanged until the server says otherwise: the same 16 are offered again.
  EXPECT_EQ(screen.Find("txtProgress").Text(), "170/300");
  const auto offerings = Received(Opcodes::REQUEST_MUSHENJITAN);
  ASSERT_EQ(offerings.size(), 1u);
  EXPECT_EQ(offerings[0]["itemIds"], nlohmann::json::parse("[9001]"));
  EXPECT_EQ(offerings[0]["nums"], nlohmann::json::parse("[16]"));
}

}  // namespace
}  // namespace Veyrun::Testing
