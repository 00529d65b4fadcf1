// The login reply's servers merged into the device's record, and the default server chosen.

#include <string>

#include <gtest/gtest.h>

#include "ServerListSupport.h"

namespace Veyrun::Testing {
namespace {

class LoginServersTest : public ServerListTest {
 protected:
  void SetUp() override {
    ServerListTest::SetUp();
    // Server 9 is the newest of type 0; 4 is of another type.
    UseList(Row(0, 5, 1) + Row(0, 7, 1) + Row(0, 8, 2) + Row(0, 9, 2) + Row(1, 4, 2));
  }
};

TEST_F(LoginServersTest, TheReplyJoinsTheRecordOncePerServerAndAccount) {
  // The name, level and icon differ from what the reply sends for server 7, so the case that
  // stores this entry shows whether it was kept or overwritten.
  const Json mine7 = {{"serverId", 7}, {"loginName", "acc1"}, {"name", "Old"}, {"level", 2}, {"iconId", 3}};
  const Json theirs5 = Entry(5, "acc2", "Other", 9);
  struct Case {
    // The three reply lists run in parallel: position i holds the id, level and name of one
    // server.
    const char* label;
    std::string stored;
    Json ids, levels, names;
    Json expected;
    int32_t chosen;
    bool logged;
  };
  // The chosen server does not depend on what was stored. With ids "5", 7 and 8, the text id is
  // skipped and 7 becomes the default, although its level "x" keeps it out of the record and only
  // 8 is stored. With three ids, two levels and one name, only the first position is complete.
  // Without any usable id the newest server, 9, is taken.
  const Case cases[] = {
      {"nothing stored",
       "",
       {5, 7},
       {3, 4},
       {"甲", "乙"},
       Json::array({Entry(5, "acc1", "甲", 3), Entry(7, "acc1", "乙", 4)}),
       5,
       false},
      {"\"null\" stored", "null", {8}, {1}, {"丙"}, Json::array({Entry(8, "acc1", "丙", 1)}), 8, false},
      {"this account's server stays, another account's same server is added",
       Json::array({mine7, theirs5}).dump(),
       {5, 7},
       {3, 4},
       {"甲", "乙"},
       Json::array({mine7, theirs5, Entry(5, "acc1", "甲", 3)}),
       5,
       false},
      {"a server repeated in the reply is stored once",
       "",
       {8, 8},
       {1, 1},
       {"丙", "丙"},
       Json::array({Entry(8, "acc1", "丙", 1)}),
       8,
       false},
      {"unequal lengths keep the complete pairs",
       "",
       {5, 7, 8},
       {3, 4},
       {"甲"},
       Json::array({Entry(5, "acc1", "甲", 3)}),
       5,
       true},
      {"entries of the wrong type are skipped",
       "",
       {"5", 7, 8},
       {3, "x", 6},
       {"甲", "乙", "丙"},
       Json::array({Entry(8, "acc1", "丙", 6)}),
       7,
       true},
      {"no servers in the reply", "", Json::array(), Json::array(), Json::array(), Json::array(), 9, false},
      {"not arrays", "", 5, Json::object(), "甲", Json::array(), 9, true},
      {"a malformed record is read as empty",
       "[{\"serverId\":",
       {5},
       {3},
       {"甲"},
       Json::array({Entry(5, "acc1", "甲", 3)}),
       5,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    localStorage::setItem(RoleVo::kMyServerKey, c.stored);
    // The choice of the previous case is dropped, so Chosen reports what this reply led to.
    main->serverVo.reset();
    log->Clear();
    manager->SaveServerInfoFromLoginServer(c.ids, c.levels, c.names);
    EXPECT_EQ(Stored(), c.expected);
    EXPECT_EQ(Chosen(), c.chosen) << "the reply's first server id is the default";
    // An error is expected just for malformed input; an empty reply or a repeated server is normal
    // and stays out of the error log.
    EXPECT_EQ(log->CountOf(Engine::LogType::Error) > 0, c.logged);
  }
}

TEST_F(LoginServersTest, TheDefaultIsTheSavedServerThenTheRepliedOneThenTheNewest) {
  // Servers 99 and 42 are not in the list, while 0 and -1 stand for no saved and no replied
  // server. Server 4 is listed but of type 1, so it loses to 9 even when it is both saved and
  // replied.
  struct Case {
    const char* label;
    int32_t saved;
    int32_t defaultId;
    int32_t chosen;
  };
  const Case cases[] = {
      {"the saved server when listed", 7, 5, 7},
      {"the replied server when the saved one is gone", 99, 5, 5},
      {"the newest without either", 0, -1, 9},
      {"an unknown replied server", 0, 42, 9},
      {"a server of another type is never chosen", 4, 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    config().serverId = c.saved;
    manager->SetDefaultServer(c.defaultId);
    ASSERT_EQ(Chosen(), c.chosen);
    // The connection data has to follow the choice: server 7 gives h7.example and port 9007.
    EXPECT_EQ(main->dataPool->logicIp, "h" + std::to_string(c.chosen) + ".example");
    EXPECT_EQ(main->dataPool->logicPort, 9000 + c.chosen);
  }
}

TEST_F(LoginServersTest, ANewestRowNotOpenYetLeavesThePreviousRowNewest) {
  // Server 3 is last but opens a minute after kNow, so the choice falls back to 2, the row before
  // it.
  UseList(Row(0, 1, 1) + Row(0, 2, 1) + Row(0, 3, 1, kNow + 60'000));
  manager->SetDefaultServer(-1);
  EXPECT_EQ(Chosen(), 2);
}

TEST_F(LoginServersTest, AnEmptyListChoosesNothingAndSaysSo) {
  // Id 77 is in no list, so finding this same object afterwards proves that the choice was left
  // alone.
  auto held = std::make_shared<StaticServerListVo>();
  held->serverId = 77;
  // The list has rows, but none can be chosen: server 4 is of another type and server 3 is not
  // open yet.
  UseList(Row(1, 4, 2) + Row(0, 3, 1, kNow + 60'000));
  main->serverVo = held;
  log->Clear();
  manager->SaveServerInfoFromLoginServer(Json::array({4}), Json::array({1}), Json::array({"甲"}));
  EXPECT_EQ(main->serverVo, held) << "nothing is chosen";
  EXPECT_TRUE(log->Contains("LoginManager.SetDefaultServer: no open server"));
}

// A login tapped at once can be answered before the server list arrives: its server is chosen
// when the list comes, once, and a server chosen meanwhile stays.
TEST_F(LoginServersTest, AListThatArrivesAfterTheLoginReplyChoosesTheRepliedServerThen) {
  // The local pointer keeps the list alive while the manager is without one, as it is before the
  // list arrives.
  std::shared_ptr<StaticServerListPool> list = manager->staticServerListPool;
  manager->staticServerListPool.reset();
  main->serverVo.reset();
  log->Clear();
  manager->SaveServerInfoFromLoginServer(Json::array({7}), Json::array({1}), Json::array({"甲"}));
  EXPECT_FALSE(main->serverVo) << "no list to choose from yet";
  EXPECT_EQ(log->CountOf(Engine::LogType::Error), 0) << "waiting for the list is no failure";
  manager->TakeServerList(list);
  // The newest server would be 9, so 7 can only come from the reply that was waiting.
  EXPECT_EQ(Chosen(), 7);
  EXPECT_EQ(main->dataPool->logicPort, 9007);
  // The list read again later (the first screen shown again) chooses nothing more.
  main->serverVo.reset();
  manager->TakeServerList(list);
  // The waiting choice was used up by the first list, so a second one leaves the server empty.
  EXPECT_FALSE(main->serverVo);

  manager->staticServerListPool.reset();
  // Without a list this call leaves a choice waiting again, which the player's own pick then has
  // to overrule.
  manager->SetDefaultServer(-1);
  auto picked = std::make_shared<StaticServerListVo>();
  // Server 8 is listed but not the newest, so keeping it differs from the 9 that the waiting
  // choice would give.
  picked->serverId = 8;
  main->serverVo = picked;  // the player picked one on the server screen meanwhile
  manager->TakeServerList(list);
  EXPECT_EQ(Chosen(), 8);
}

}  // namespace
}  // namespace Veyrun::Testing
