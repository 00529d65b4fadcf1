// The newbie-pack button of the exploration screen, built from its own parts under the UI root:
// when it shows, its banner per pack, the offer countdown hiding it and a later answer bringing
// it back, the host's callback and the tap opening the newbie-pack screen.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "exploration/ui/ShouChongLiBaoButton.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using B = ShouChongLiBaoButton;
// One day in milliseconds, 24 × 3600 × 1000. An offer runs this long from its opening time, so a
// pack opened kDay - 2000 ago has two seconds left.
constexpr int64_t kDay = 86'400'000;

class ShouChongLiBaoButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    AddScreen(PANEL_ID::ShouChongLiBaoPanel, ScreenBuilder({.name = "ShouChongLiBaoPanel",
                                                            .intPanelId = PANEL_ID::ShouChongLiBaoPanel,
                                                            .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    // The clock is set once and then runs on with the frames, so Now() is read anew for each
    // answer and the countdown texts come out a little below the round figure.
    DataPool::instance->SetServerTime(1709856000000);
    RunFrames(1);
  }
  void TearDown() override {
    // The host goes first: its callback holds this fixture, and the frame lets the deferred
    // destroy finish before the base class takes the screens down.
    if (Engine::GameObject* go = host.get()) Engine::Object::Destroy(go);
    RunFrames(1);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // The button under the UI root, its host counting the calls of its callback.
  B* Place() {
    using namespace Prefab;
    const Node node = Node("shouChongLiBaoButton")
                          .Add(Script<B>())
                          .Add(Sprite("TanSuoPanel2", "btnShouChong").Size(96, 96), &B::widget)
                          .Children(B::Parts());
    host = UiObject(Build::Tree("shouChongLiBaoButton", node, ui->transform()));
    B* button = host.get()->GetComponent<B>();
    // Set before the first frame, so a call made in that frame is counted too. The tests therefore
    // compare with a count taken just before the step they look at.
    button->activeCallBack = [this] { ++callbacks; };
    RunFrames(1);
    return button;
  }
  int64_t Now() const { return DataPool::instance->GetServerTime(); }
  // Bought packs and opened offers (id, opened that many ms before now).
  void RespondPacks(const std::vector<int32_t>& bought, const std::vector<std::pair<int32_t, int64_t>>& opened) {
    Json ids = Json::array(), times = Json::array();
    // f and g are parallel lists: the id at one index opened at the time at the same index. {18,
    // 2} becomes 18 in f and Now() - 2 in g, so the two pushes have to stay together.
    for (const auto& [id, ago] : opened) ids.push_back(id), times.push_back(Now() - ago);
    Respond(Json{{"pd", 1054}, {"payIds", bought}, {"f", ids}, {"g", times}}.dump());
    RunFrames(1);
  }
  std::string Banner() const { return host.Find("imgIcon").get()->GetComponent<Ui::Sprite>()->spriteName; }

  InstallScope modelLayer;
  UiObject host;
  int callbacks = 0;
};

TEST_F(ShouChongLiBaoButtonTest, ShowsOnlyWhileTheCurrentPacksOfferIsOpen) {
  struct Case {
    const char* name;
    std::vector<int32_t> bought;
    std::vector<std::pair<int32_t, int64_t>> opened;
    bool shown;
    std::string banner;  // "" when not looked at
  };
  Place();
  EXPECT_FALSE(host.get()->activeSelf()) << "before any answer pack 17 was never offered";
  // The rows run on one button, so each starts from what the row before left: the second hides
  // what the first showed. The pack that counts is the lowest one not bought, which is why the
  // last row stays hidden: 17 is not bought and has no opening time, and the open offer of 18 does
  // not help.
  for (const Case& c : std::vector<Case>{
           {"pack 17 offered an hour ago", {}, {{17, 3600'000}}, true, "ZHUYE_banner_3"},
           {"pack 17 bought, pack 18 never offered", {17}, {{17, 3600'000}}, false, "ZHUYE_banner_3A"},
           {"pack 18 offered", {17}, {{17, 7200'000}, {18, 0}}, true, "ZHUYE_banner_3A"},
           {"pack 19 offered", {17, 18}, {{17, 3}, {18, 2}, {19, 1}}, true, "ZHUYE_banner_3B"},
           {"pack 20 offered", {17, 18, 19}, {{17, 4}, {18, 3}, {19, 2}, {20, 1}}, true, "ZHUYE_banner_3C"},
           {"all four bought", {17, 18, 19, 20}, {{17, 4}, {18, 3}, {19, 2}, {20, 1}}, false, ""},
           {"pack 18 offered while 17 never was", {}, {{18, 0}}, false, ""},
       }) {
    SCOPED_TRACE(c.name);
    const int before = callbacks;
    RespondPacks(c.bought, c.opened);
    EXPECT_EQ(host.get()->activeSelf(), c.shown);
    if (!c.banner.empty()) {
      EXPECT_EQ(Banner(), c.banner);
    }
    // At least one call is expected even when the visibility does not change: the last two rows
    // are both hidden.
    EXPECT_GE(callbacks, before + 1) << "the host lays its row out again";
  }
}

TEST_F(ShouChongLiBaoButtonTest, TheCountdownHidesTheButtonWhenTheOfferEndsAndAnOpenOfferBringsItBack) {
  B* button = Place();
  RespondPacks({}, {{17, kDay - 2000}});  // two seconds left
  ASSERT_TRUE(host.get()->activeSelf());
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  ASSERT_EQ(pay->xinShouLiBaoTimes.size(), 1u);
  EXPECT_EQ(button->targetTime, pay->xinShouLiBaoTimes[0] + kDay);
  // The frame run by RespondPacks has taken a little off the 2000 ms, and whole seconds are cut,
  // not rounded: about 1983 ms gives 1.
  EXPECT_EQ(host.Find("txtCountDown").Text(), "00:00:01");
  const int before = callbacks;
  // 240 frames are four seconds at 60 a second, twice what the offer has left. The count below is
  // exact: running out calls the host back once.
  ASSERT_TRUE(RunUntil([this] { return !host.get()->activeSelf(); }, 240));
  EXPECT_EQ(callbacks, before + 1);
  // An answer with no open offer leaves it hidden; one with pack 18's offer open shows it.
  RespondPacks({}, {{17, kDay + 1000}});
  RunFrames(2);
  // Opened kDay + 1000 ago, the offer of pack 17 ended a second before the answer; that the pack
  // is still not bought does not bring the button back.
  EXPECT_FALSE(host.get()->activeSelf());
  RespondPacks({17}, {{17, kDay + 1000}, {18, 0}});
  EXPECT_TRUE(host.get()->activeSelf());
  EXPECT_EQ(host.Find("txtCountDown").Text(), "23:59:59");
}

TEST_F(ShouChongLiBaoButtonTest, ATapOpensTheNewbiePackScreen) {
  Place();
  RespondPacks({}, {{17, 0}});
  ASSERT_TRUE(host.Find("btnShouChongLiBao").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ShouChongLiBaoPanel));
}

TEST_F(ShouChongLiBaoButtonTest, AnOfferWithoutItsTimeCountsAsNotOpenedAndIsLogged) {
  Place();
  Respond(Json{{"pd", 1054}, {"payIds", Json::array()}, {"f", {17}}, {"g", Json::array()}}.dump());
  RunFrames(1);
  EXPECT_FALSE(host.get()->activeSelf());
  EXPECT_GE(log->Count("NewbiePacks: the offer of pack 17 has no opening time; it counts as not opened"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
