// The hymn screen over a socket to a scripted logic server: the one-key advance changes nothing
// itself; the server's hymn update (1213) redraws the screen.

#include <memory>
#include <string>
#include <vector>

#include "features/collections/hymns/HymnsFixture.h"
#include "framework/ui/UIManager.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

class ZanGeServerTest : public ZanGePanelTest {
 protected:
  // The base SetUp reads the flag, so it has to be off before that runs. The requests then reach
  // the linked server instead of being captured.
  ZanGeServerTest() { captureSends = false; }
  void SetUp() override {
    ZanGePanelTest::SetUp();
    // The one-key advance lifts the named hymn's first hero by one level.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      // Text that does not parse also ends here and gets an empty reply.
      if (!j.is_object()) return reply;
      // The default -1 keeps a request without "operate" from passing as a one-key advance. The
      // level in the answer is fixed at 1, which is one step up only for a hero at level 0.
      if (j.value("pktId", 0) == Opcodes::REQUEST_QunXingZanGeHero && j.value("operate", -1) == 1)
        reply.texts.push_back(nlohmann::json{{"pd", Opcodes::RESPONSE_QunXingZanGe},
                                             {"a", nlohmann::json::array({{{"a", j.value("heroId", 0)}, {"b", 1}}})},
                                             {"b", nlohmann::json::array()}}
                                  .dump());
      return reply;
    });
    LinkTo(*server);
  }
  void TearDown() override {
    // The server goes before the base tears down the screens and models.
    server.reset();
    ZanGePanelTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(ZanGeServerTest, OneKeyAdvanceIsRedrawnFromTheServersAnswer) {
  Bag(kStone, 5);
  Bag(kGem, 5);
  Hymns({});
  // Both screens are open, so a single answer has to redraw the two of them.
  UiObject menu = Open(PANEL_ID::ZanGeMenuPanel);
  UiObject screen = OpenHymn();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen.Find("txtProgress").Text(), "0/9");
  ASSERT_TRUE(screen.Find("btnYiJian").Click());
  // The answer comes over a socket, so the test waits for the text to change rather than for a set
  // number of frames. Hero 101 rising from 0 to 1 makes the progress 1 of 9.
  ASSERT_TRUE(RunUntil([&] { return screen.Find("txtProgress").Text() == "1/9"; }));
  EXPECT_EQ(screen.Find("fitWidget/heroIcon0/txtLevel").Text(), "1阶");
  EXPECT_EQ(menu.Find("txtTotalLevel").Text(), "1阶");
  EXPECT_TRUE(screen) << "the screen stays open";
  EXPECT_TRUE(menu) << "the menu stays open";
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ZanGePanel));
}

}  // namespace
}  // namespace Veyrun::Testing
