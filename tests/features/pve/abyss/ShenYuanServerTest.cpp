// The abyss season over the socket: a scripted logic server answers the data request (53
// operate 1) with 1209 and 1210 and the reward claim (operate 3) with nothing; the season screen
// shows the server's figures and opens one result screen however often 1209 comes back.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/abyss/AbyssFixture.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

class ShenYuanServerTest : public AbyssScreenTest {
 protected:
  ShenYuanServerTest() { captureSends = false; }
  void SetUp() override {
    AbyssScreenTest::SetUp();
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_SHENYUAN) return reply;
      const int operate = j.value("operate", 0);
      if (operate == ShenYuanPacket::Get_Data) {
        ++dataAsked;
        reply.texts.push_back(nlohmann::json{{"pd", 1209}, {"a", 5}, {"l", 4}, {"b", 4}, {"c", 1300}, {"d", 0},
                                             {"e", 0}, {"f", 3}, {"g", 200}, {"h", ""}, {"j", ""}, {"k", ""},
                                             {"i", nlohmann::json::array({{{"a", 301}, {"b", 500}, {"c", 20}}})}}
                                  .dump());
        reply.texts.push_back(nlohmann::json{{"pd", 1210}, {"a", 7}, {"b", 5}, {"c", nlohmann::json::array()}}.dump());
      } else if (operate == ShenYuanPacket::Get_Reward) {
        ++claims;
      }
      return reply;
    });
    LinkTo(*server);
  }
  void TearDown() override {
    server.reset();
    AbyssScreenTest::TearDown();
  }

  int dataAsked = 0;
  int claims = 0;
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(ShenYuanServerTest, TheSeasonScreenShowsTheServersDataAndOneResultScreen) {
  ASSERT_TRUE(Open(PANEL_ID::ShenYuanPanel));
  auto* season = ui->GetPanelComponentById<ShenYuanPanel>(PANEL_ID::ShenYuanPanel);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return season->txtJiFen.Get()->text == "1300"; }))
      << season->txtJiFen.Get()->text;
  EXPECT_EQ(season->imgLevel.Get()->spriteName, "SHENYUAN_wj06");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->GetPanelById(PANEL_ID::ShenYuanResultPanel) != nullptr; }));
  Engine::GameObject* result = ui->GetPanelById(PANEL_ID::ShenYuanResultPanel);
  // The result screen claims and asks again; the second 1209 still reports a rank.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return dataAsked >= 2 && claims == 1; }));
  RunFrames(30);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShenYuanResultPanel), result) << "one result screen";
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(models->shenYuanModel->shenYuanData.GetHeroData(301)->hp, 500);
}

}  // namespace
}  // namespace Veyrun::Testing
