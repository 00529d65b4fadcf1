// The exploration screen's rank tip answer: the opened screen 425 is the hero screens' rank-target
// tip, played as the exploration screen asks.

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/ITanSuoPanelScreens.h"
#include "models/collections/ChengJiuModel.h"
#include "ui/hero/maincharacter/MainCharactorFixture.h"
#include "ui/hero/maincharacter/WeiJieTargetTipPanel.h"

namespace Veyrun::Testing {
namespace {

// Checks the answer that InstallTanSuoRankTip puts behind TanSuoPanelScreensSeam: given an opened
// tip it must show the next rank target, and given any other object it must only log.
class TanSuoRankTipScreensTest : public MainCharactorTest {
 protected:
  void TearDown() override {
    // Ended before the base teardown, so the installed answer does not outlast the fixture it was
    // installed under.
    rankTip.End();
    MainCharactorTest::TearDown();
  }
  InstallScope rankTip;
};

TEST_F(TanSuoRankTipScreensTest, TheOpenedRankTipIsPlayedAndAnotherScreenIsLogged) {
  Targets({{1901, 6}, {1902, 10}});
  ExplorationScreens::InstallTanSuoRankTip(rankTip);
  Start();
  Respond(RoleMessage(7));
  // With num 7, target 1901 (6) is reached and claimed while 1902 (10) is still ahead, so the tip
  // must pick 1902.
  Respond(R"({"pd":1085,"als":[{"id":1901,"num":7,"hadGetReward":true},{"id":1902,"num":7}]})");
  WeiJieTargetTipPanel* tip = nullptr;
  ui->CreateAsync(PANEL_ID::WeiJieTargetTipPanel, [&tip](Engine::GameObject* go) {
    if (go) TanSuoPanelScreensSeam::Get().RankTipPlay(go);
    tip = go ? go->GetComponent<WeiJieTargetTipPanel>() : nullptr;
  });
  ASSERT_TRUE(RunUntil([&] { return tip != nullptr; }, 60));
  ASSERT_NE(tip->nowVo, nullptr);
  EXPECT_EQ(tip->nowVo->id, 1902);
  EXPECT_EQ(tip->txtDesc.Get()->text, "主角升至白银5阶即可领取索菲娅");
  EXPECT_TRUE(TanSuoPanelScreensSeam::standIn().calls.empty());

  Engine::GameObject* other = Engine::GameObject::Create("NotATip");
  TanSuoPanelScreensSeam::Get().RankTipPlay(other);
  EXPECT_TRUE(log->Contains("no rank-target tip"));
  Engine::Object::Destroy(other);
}

}  // namespace
}  // namespace Veyrun::Testing
