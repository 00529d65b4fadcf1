// The newbie-pack screen (151) with its hero scene (22): the current pack and its offer window,
// opening an offer that never opened, the confirm of an expired offer, all four bought, the codex
// page and turning the hero.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/economy/offers/OffersFixture.h"
#include "features/economy/offers/ShouChongLiBaoPanel.h"
#include "features/economy/offers/ShouChongLiBaoScene.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::Testing {
namespace {

using P = ShouChongLiBaoPanel;
using S = ShouChongLiBaoScene;

// Drives the screen from outside: pay answers set which packs are bought and which offers are
// open, and the checks read widgets, sent requests and the fields of the panel and its scene. An
// answer given before OpenScreen sets the starting state, and one given after it makes the open
// screen redraw. The hero scene arrives apart from the screen, so tests that touch the hero go
// through AwaitScene first. The suite runs once for each value of its bool parameter, named Sync
// and Async.
class ShouChongLiBaoPanelTest : public OffersTest {
 protected:
  // Server time in milliseconds. Offer times in the answers and the expected end times are both
  // built from this clock, so they can be compared.
  int64_t Now() const { return DataPool::instance->GetServerTime(); }
  // Bought packs and opened offers (id, opened that many ms before now).
  void RespondPacks(const std::vector<int32_t>& bought, const std::vector<std::pair<int32_t, int64_t>>& opened) {
    // The two arrays run in parallel: the id at one index of f was opened at the time at the same
    // index of g. {{17, 3600'000}} gives f = [17] and g = [Now() - 3600000]. Starting them as
    // arrays keeps an empty list an empty array in the answer.
    Json ids = Json::array(), times = Json::array();
    for (const auto& [id, ago] : opened) ids.push_back(id), times.push_back(Now() - ago);
    RespondPay({{"payIds", bought}, {"f", ids}, {"g", times}});
    // The frame lets a screen that is already open show the new state before the caller reads it.
    RunFrames(1);
  }
  // The handle is returned unchecked, so callers assert it before they use it.
  UiObject OpenScreen() {
    UiObject screen = Open(PANEL_ID::ShouChongLiBaoPanel);
    RunFrames(1);
    return screen;
  }
  // Looked up afresh on each call, so it turns null once the screen is gone. The closing tests
  // wait for exactly that.
  P* Panel() const { return ui->GetPanelComponentById<P>(PANEL_ID::ShouChongLiBaoPanel); }
  // One flag per pack in the order 17, 18, 19, 20. {false, true, false, false} means that pack 18
  // alone is shown.
  static std::vector<bool> PackObjects(const UiObject& screen) {
    std::vector<bool> shown;
    for (const char* name : {"obj1", "obj2", "obj3", "obj4"}) shown.push_back(screen.Find(name).Active());
    return shown;
  }
  // Waits for the scene and then for its hero model, which can come later. A timeout is recorded
  // as a failure but does not stop the test, and the result may then be null, so callers assert
  // it.
  S* AwaitScene() {
    S* scene = nullptr;
    EXPECT_TRUE(RunUntil([&scene] {
      scene = dynamic_cast<S*>(Scene(Scenes::ShouChongLiBaoScene));
      return scene && scene->modelObj.Get() != nullptr;
    }));
    return scene;
  }
  // The turn about the up axis in degrees, in (-180, 180].
  static float Turn(const S& scene) {
    // A turn of -10 degrees can read back as 350, which 350 - 360 brings back to -10. Without this
    // the drag checks would compare against the wrong end of the circle.
    const float y = scene.rotateTrans.Get()->localRotation().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
};

INSTANTIATE_TEST_SUITE_P(Loaders, ShouChongLiBaoPanelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(ShouChongLiBaoPanelTest, AnOpenOfferShowsItsPackPriceContentsAndTimeLeft) {
  RespondPacks({}, {{17, 3600'000}});  // opened an hour ago
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(screen.Find("txtPrice").Text(), "170");
  // A day less one hour is 23:00:00, but some milliseconds have passed by the time the text is
  // drawn, and the part of a second is dropped.
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "22:59:59");
  // Pack 17 has a single reward, so the second cell stays hidden.
  EXPECT_TRUE(screen.Find("itemWidget/DropItem0").Active());
  EXPECT_FALSE(screen.Find("itemWidget/DropItem1").Active());
  EXPECT_TRUE(ShouChongSends().empty()) << "an opened offer is not asked for again";
}

TEST_P(ShouChongLiBaoPanelTest, APackNeverOfferedOpensItsOfferWithAFullDay) {
  // Pack 17 bought, pack 18 never offered: the screen is opened from elsewhere (a battle win).
  RespondPacks({17}, {{17, 3600'000}});
  // The end time is set somewhere inside the opening, at a moment the test cannot know. The two
  // clock readings around it bound the result: it must lie between before + kDay and after + kDay.
  const int64_t before = Now();
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  const int64_t after = Now();
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{false, true, false, false}));
  // Comparing the whole list also proves that the offer is asked for once. The 18 behind the colon
  // is the pack.
  EXPECT_EQ(ShouChongSends(), std::vector<std::string>{"21:18"});
  P* panel = Panel();
  EXPECT_GE(panel->targetTime, before + kDay);
  EXPECT_LE(panel->targetTime, after + kDay);
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "23:59:59");
  // Its two rewards sit in one row centred on the widget, without spacing.
  const float left = screen.Find("itemWidget/DropItem0").get()->transform()->localPosition().x;
  const float right = screen.Find("itemWidget/DropItem1").get()->transform()->localPosition().x;
  // Opposite positions mean the row is centred, whatever the width of a cell. The next check is
  // needed too, since two cells both at 0 would pass this one.
  EXPECT_FLOAT_EQ(left, -right);
  EXPECT_LT(left, right);
  EXPECT_FALSE(screen.Find("itemWidget/DropItem2").Active());
}

TEST_P(ShouChongLiBaoPanelTest, AnExpiredOfferStillShowsItsPackAndItsBuyButtonStillConfirms) {
  // Opened 25 hours ago, so the day ran out an hour ago. The countdown must stop at zero and not
  // run negative.
  RespondPacks({}, {{17, kDay + 3600'000}});
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:00");
  ASSERT_TRUE(screen.Find("btnChongZhi").Click());
  ASSERT_TRUE(Shown(PANEL_ID::ShouChongLiBaoConfirmPanel));
  auto* confirm = ui->GetPanelComponentById<ShouChongLiBaoConfirmPanel>(PANEL_ID::ShouChongLiBaoConfirmPanel);
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->nowStaticChongZhiVo);
  // The confirm must have been handed the pack on display, expired or not.
  EXPECT_EQ(confirm->nowStaticChongZhiVo->id, 17);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_CHONGZHI).empty()) << "the confirm decides, not this screen";
}

TEST_P(ShouChongLiBaoPanelTest, APurchaseAnswerMovesToTheNextPackAndTheRewardsCloseFinishesItsEntrance) {
  // Pack 17 is bought and 18 is not, so the screen starts on 18.
  RespondPacks({17}, {{17, 7200'000}, {18, 3600'000}});
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{false, true, false, false}));
  // Now 18 is bought as well, and 19 is listed as opened this moment. The screen is not reopened,
  // so the change to obj3 comes from the answer alone.
  RespondPacks({17, 18}, {{17, 7200'000}, {18, 3600'000}, {19, 0}});
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(screen.Find("txtPrice").Text(), "190");
  Engine::Transform* art = screen.Find("obj3/art").get()->transform();
  // One frame has run since the answer, so the art is still growing. If it were already at full
  // size, the check for 1.0 after the rewards close would prove nothing.
  ASSERT_LT(art->localScale().x, 1.0f) << "the entrance is still playing";
  ASSERT_TRUE(Open(PANEL_ID::GetRewardPanel));
  ClosePanel(ui->GetPanelComponentById<BasePanel>(PANEL_ID::GetRewardPanel));
  RunFrames(1);
  EXPECT_FLOAT_EQ(art->localScale().x, 1.0f);
  EXPECT_NE(Panel(), nullptr) << "packs remain: the screen stays";
}

TEST_P(ShouChongLiBaoPanelTest, AllFourBoughtHidesEveryPackAndClosesWithTheNextRewardPanel) {
  RespondPacks({17, 18, 19}, {{17, 3000}, {18, 2000}, {19, 1000}, {20, 0}});
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{false, false, false, true}));
  // With 20 bought too there is no pack left to show. The screen stays open without one and waits,
  // with listenClose set, for the rewards to be closed.
  RespondPacks({17, 18, 19, 20}, {{17, 3000}, {18, 2000}, {19, 1000}, {20, 0}});
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(Panel()->listenClose);
  // Another screen closing leaves it open; the reward panel closing closes it.
  ASSERT_TRUE(Open(PANEL_ID::ItemInfoPanel));
  ClosePanel(ui->GetPanelComponentById<BasePanel>(PANEL_ID::ItemInfoPanel));
  // Three frames give a wrongly triggered close time to take effect before the screen is looked
  // for.
  RunFrames(3);
  ASSERT_NE(Panel(), nullptr);
  ASSERT_TRUE(Open(PANEL_ID::GetRewardPanel));
  ClosePanel(ui->GetPanelComponentById<BasePanel>(PANEL_ID::GetRewardPanel));
  // The close takes effect over some frames, hence the wait and not a direct check.
  EXPECT_TRUE(RunUntil([this] { return Panel() == nullptr; }));
  RunFrames(2);
  EXPECT_EQ(Scene(Scenes::ShouChongLiBaoScene), nullptr) << "the hero scene goes with the screen";
}

TEST_P(ShouChongLiBaoPanelTest, BothCodexButtonsOpenTheScenesHerosPage) {
  RespondPacks({}, {{17, 0}});
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  for (const char* button : {"btnTuJian", "btnTuJian2"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(screen.Find(button).Click());
    ASSERT_TRUE(Shown(PANEL_ID::HuoBanTuJianPanel));
    auto* codex = ui->GetPanelComponentById<RecordingCodex>(PANEL_ID::HuoBanTuJianPanel);
    // The recorded list must hold the scene's hero alone, so the codex page has no other hero to
    // move to.
    EXPECT_EQ(codex->heroes, std::vector<int32_t>{kHero});
    EXPECT_FALSE(codex->withClose);
    EXPECT_FALSE(codex->guide);
    ClosePanel(codex);
    // The first codex must be gone before the second button is tapped. Otherwise Shown could find
    // the old panel and pass although the button did nothing.
    ASSERT_TRUE(RunUntil([this] { return !ui->GetPanelById(PANEL_ID::HuoBanTuJianPanel); }));
  }
}

TEST_P(ShouChongLiBaoPanelTest, TheHeroShowsUpThenADragOfAHundredPixelsRightTurnsItMinusTenDegrees) {
  RespondPacks({}, {{17, 0}});
  ASSERT_TRUE(OpenScreen());
  S* scene = AwaitScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->staticHeroVo->id, kHero);
  EXPECT_EQ(scene->modelObj.Get()->name(), kHeroIcon);
  _3DClickListener* listener = scene->clickListener.Get();
  EXPECT_FALSE(listener->enabled()) << "no turning during the show-up";
  // Turning becomes possible once the show-up has ended, so the drag has to wait for it.
  ASSERT_TRUE(RunUntil([listener] { return listener->enabled(); }, 90));
  // The listener's delta is the previous pointer position minus the current one.
  listener->onDrag({-100, 0, 0});
  // A drag of 100 pixels to the right arrives as -100 and gives -10 degrees, a tenth of a degree
  // per pixel.
  EXPECT_NEAR(Turn(*scene), -10, 1e-3);
  // The same hero again changes nothing; the turn stays.
  scene->Create(*tables->staticHeroPool->GetStaticDataVo(kHero));
  RunFrames(2);
  EXPECT_NEAR(Turn(*scene), -10, 1e-3);
  // The count would differ if the second Create had put another model beside the first.
  EXPECT_EQ(scene->heroTrans.Get()->childCount(), 2);
}

TEST_P(ShouChongLiBaoPanelTest, ShownAgainTheHeroIdlesAndTheShowUpEffectIsDoneWith) {
  RespondPacks({}, {{17, 0}});
  ASSERT_TRUE(OpenScreen());
  S* scene = AwaitScene();
  ASSERT_NE(scene, nullptr);
  // The effect is a load of its own and may arrive after the model AwaitScene waited for.
  ASSERT_TRUE(RunUntil([scene] { return scene->objShowUpEffect.Get() != nullptr; }));
  // A second reference to the effect. The scene drops its own as soon as it is shown again, and
  // this one is needed to see the object itself destroyed a frame later.
  Engine::Ref<Engine::GameObject> effect = scene->objShowUpEffect;
  const auto state = [](Engine::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(); };
  EXPECT_TRUE(state(scene->heroAnimator.Get()->animator.Get()).IsName(S::kShowUpState));
  // No frame runs between hiding, showing and the checks below, so the switch to idle must happen
  // within these two calls.
  scene->gameObject()->SetActive(false);
  scene->gameObject()->SetActive(true);
  EXPECT_TRUE(state(scene->heroAnimator.Get()->animator.Get()).IsName(S::kIdleState));
  // The effect jumps to its end, then goes (at the end of the frame).
  ASSERT_NE(scene->modelEftAnim.Get(), nullptr);
  EXPECT_TRUE(state(scene->modelEftAnim.Get()).IsName(S::kShowUpState));
  // A normalized time of 1 is the end of the clip, so nothing of the effect is left to play.
  EXPECT_GE(state(scene->modelEftAnim.Get()).normalizedTime, 1.0f);
  EXPECT_EQ(scene->objShowUpEffect.Get(), nullptr);
  RunFrames(1);
  EXPECT_FALSE(effect) << "the show-up effect is destroyed";
}

TEST_P(ShouChongLiBaoPanelTest, ClosingTheScreenReleasesTheScenesLoads) {
  RespondPacks({}, {{17, 0}});
  ASSERT_TRUE(OpenScreen());
  S* scene = AwaitScene();
  ASSERT_NE(scene, nullptr);
  // Waiting for the effect makes sure both loads have started; with the model alone the count
  // below could be 1.
  ASSERT_TRUE(RunUntil([scene] { return scene->objShowUpEffect.Get() != nullptr; }));
  // Copied because the scene and its own list are gone by the time the handles are asked whether
  // they are still valid.
  std::vector<Assets::AssetHandlePtr> held = scene->assetHandles;
  ASSERT_EQ(held.size(), 2u);  // the model and its show-up effect
  ClosePanel(Panel());
  ASSERT_TRUE(RunUntil([this] { return Panel() == nullptr; }));
  RunFrames(2);
  EXPECT_EQ(Scene(Scenes::ShouChongLiBaoScene), nullptr);
  for (const Assets::AssetHandlePtr& handle : held) EXPECT_FALSE(handle->IsValid());
}

TEST_P(ShouChongLiBaoPanelTest, APackWithoutItsRowIsNotShownAndLoggedOnce) {
  // Removed before the answer, so the answer names a pack the table does not know.
  tables->staticChongZhiPool->datapool.erase(tables->staticChongZhiPool->datapool.begin());  // pack 17
  RespondPacks({}, {{17, 0}});
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen);
  // The second answer makes the screen look for the missing row again, which is what the count of
  // one log line is tested against.
  RespondPacks({}, {{17, 0}});
  EXPECT_EQ(PackObjects(screen), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(log->Count("ShouChongLiBaoPanel: pack 17 has no row in Config/ChongZhi; it is not shown"), 1u);
  // The button still takes the tap, but there is no pack to confirm. The frames after it give a
  // confirm time to appear if one were opened.
  ASSERT_TRUE(screen.Find("btnChongZhi").Click());
  RunFrames(3);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShouChongLiBaoConfirmPanel), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
