// A hold on the weapon against the scripted logic server: each step request (105) is answered
// with the hero list (1025) at the next level, until the grade's last step asks for the
// breakthrough confirm.

#include <atomic>
#include <memory>
#include <string>

#include "support/ScriptedLogicServer.h"
#include "ui/hero/equip/EquipScreensFixture.h"

namespace Veyrun::Testing {
namespace {

// The level travels in the field g and is read back as wuqiLevel; the other fields are the same in
// each reply, so nothing but the weapon changes between steps.
std::string HeroReply(int32_t weaponLevel) {
  return R"({"pd":1025,"a":0,"heros":[{"a":131,"b":1,"c":30,"d":3,"e":0,"f":0,"g":)" + std::to_string(weaponLevel) +
         R"(,"h":0,"i":0,"attProVos":[{"a":10,"b":0,"c":5000}],"skills":[],"j":1000,"k":0,"l":0,"n":0}]})";
}

class EquipServerTest : public EquipScreensTest {
 protected:
  void TearDown() override {
    server.reset();
    EquipScreensTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(EquipServerTest, AHeldWeaponStepsUntilTheBreakthroughConfirm) {
  Start();
  // The reply handler and the test body share these counters by reference; being atomic, they can
  // be read whichever thread runs the handler.
  std::atomic<int> level{0};
  std::atomic<int> steps{0};
  server = std::make_unique<ScriptedLogicServer>(
      ScriptedLogicServer::Options{}, [&](int, const std::string& text) {
        ScriptedLogicServer::Reply reply;
        // Other requests get a reply without texts and leave the level alone, so the count below
        // is of step requests only.
        if (text.find("\"pktId\":105") == std::string::npos) return reply;
        ++steps;
        reply.texts.push_back(HeroReply(++level));
        return reply;
      });
  LinkTo(*server);
  server->Send(0, HeroReply(0));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->heroModel->GetHeroVoByIndex(1) != nullptr; }));
  HeroVo* hero = models->heroModel->GetHeroVoByIndex(1);

  UiObject screen = Open(PANEL_ID::EquipPanel);
  auto* panel = screen ? screen.get()->GetComponent<EquipPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->Create(hero);
  RunFrames(2);
  UiObject button = ItemUi(screen, 0).Find("objOpen/btnShengJi");
  // The button is pressed and not let go until the end of the test, so all three steps come from
  // one hold, and pressing() turning false is the panel's own doing.
  ASSERT_TRUE(button.Press(true));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::HeroEquipJinJieConfirmPanel); }));
  EXPECT_EQ(steps.load(), 3) << "levels 0→1→2→3; the step into grade 2 is confirmed first";
  EXPECT_EQ(hero->wuqiLevel, 3);
  EXPECT_EQ(panel->equipInfoItemLst[0].Get()->txtWeiJie.Get()->text, "青铜级+4");
  EXPECT_FALSE(panel->equipInfoItemLst[0].Get()->pressing());
  button.Press(false);
}

}  // namespace
}  // namespace Veyrun::Testing
