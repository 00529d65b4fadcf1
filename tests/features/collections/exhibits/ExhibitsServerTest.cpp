// The exhibit screens over a socket to a scripted logic server, with the package loading its
// pictures both ways: the screens change no star themselves; the server's 1204 and 1025 redraw
// them and open the popups, and its refusal frees the break-through button.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/collections/exhibits/ExhibitsFixture.h"
#include "models/hero/HeroVo.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Each test runs twice, with the parameter choosing asynchronous or synchronous loads. Both
// switches are set in the constructor, before Start reads them.
class ExhibitsServerTest : public ExhibitsTest, public testing::WithParamInterface<bool> {
 protected:
  ExhibitsServerTest() {
    // Requests have to travel over the socket to be answered, so they are not captured; Received
    // reads them on the server's side instead.
    captureSends = false;
    asyncLoads = GetParam();
  }
  void SetUp() override {
    ExhibitsTest::SetUp();
    // The one-key raises both members of set 1 to level 3 and the heroes' power to 500; a single
    // star-up of 501 is refused.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      // Other packets and unreadable text get an empty reply, so the server stays silent on them.
      if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_CHENLIEPIN_STAR) return reply;
      // A one-key request is told from a single star-up by its "max" flag. It is answered with two
      // texts, the new exhibit levels first and the hero's new power second.
      if (j.value("max", false)) {
        reply.texts.push_back(Exhibits({{501, 3}, {502, 3}}));
        reply.texts.push_back(nlohmann::json{{"pd", Opcodes::RESPONSE_ROLE_HERO_INFO},
                                             {"heros", {{{"a", 1}, {"b", 1}, {"j", 500}}}}}
                                  .dump());
      } else {
        // The notice names the refused request in "d", which lets the client tie it to its pending
        // star-up.
        reply.texts.push_back(nlohmann::json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE},
                                             {"a", 2},
                                             {"b", 0},
                                             {"c", ""},
                                             {"d", Opcodes::REQUEST_CHENLIEPIN_STAR}}
                                  .dump());
      }
      return reply;
    });
    for (int32_t id : {501, 502}) {
      AddExhibit(id, 1, 1);
      AddLadder(id);
      // The whole ladder costs 1 + 1 + 2 + 2 + 3 = 9 fragments, so 20 leave no step short.
      Hold(9000 + id, 20);
    }
    AddTier(1, {501, 502}, 0, 0, {AttributeVo(kAttack, 5)});
    // This tier needs level 3 from both members, so raising them from 2 to 3 completes it and
    // brings up the activation popup.
    AddTier(1, {501, 502}, 3, 1, {AttributeVo(kHp, 50)});
    textures = {"PicRes/ChenLiePin/icon501.tex"};
  }
  void TearDown() override {
    server.reset();
    ExhibitsTest::TearDown();
  }
  std::vector<nlohmann::json> Received() const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server->Received(0)) {
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_CHENLIEPIN_STAR) out.push_back(std::move(j));
    }
    return out;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_P(ExhibitsServerTest, TheServersAnswerToAOneKeyRedrawsTheSetAndOpensItsPopups) {
  Own(501, 2, true);
  Own(502, 2, true);
  auto hero = std::make_shared<HeroVo>();
  hero->templateId = 1, hero->index = 1, hero->zhanli = 100;
  models->heroModel->heros.push_back(hero);
  models->heroModel->totalZhanLi = 100;
  Start();
  LinkTo(*server);
  UiObject screen = OpenSet(1);
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  // Answers come over a socket at no fixed frame, so the test waits for conditions instead of
  // counting frames.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel); }));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Popups().powerRises.empty(); }));
  EXPECT_EQ(Popups().powerRises[0], (std::pair<int64_t, int64_t>{100, 500}));
  EXPECT_EQ(models->chenLiePinModel->GetChenLiePin(501)->starLevel, 3);
  // The set's minStar follows its lowest member; with both at 3 it is 3.
  EXPECT_EQ(SetOf(1)->minStar, 3);
  ASSERT_EQ(Received().size(), 1u);
  // One packet covers the whole set: it carries the first member's id with the "max" flag.
  EXPECT_EQ(Received()[0].value("id", 0), 501);
  EXPECT_EQ(Received()[0].value("max", false), true);
}

TEST_P(ExhibitsServerTest, ARefusedBreakThroughFreesTheButtonAndTheDetailShowsItsPicture) {
  auto vo = Own(501, 2);
  Start();
  LinkTo(*server);
  UiObject screen = OpenDetail(vo);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Detail()->imgIcon->mainTexture == "PicRes/ChenLiePin/icon501"; }));
  EXPECT_EQ(Detail()->imgIcon->width, 64) << "pixel-perfect";
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  // The button is held while playingAnim is true. The second click can send a request only after
  // the refusal has cleared it, so two received requests prove the release.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Detail()->playingAnim; }));
  ASSERT_TRUE(screen.Find("btnShengXing").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Received().size() == 2; }));
  EXPECT_EQ(vo->starLevel, 2) << "a refusal changes no star";
}

INSTANTIATE_TEST_SUITE_P(Loads, ExhibitsServerTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
