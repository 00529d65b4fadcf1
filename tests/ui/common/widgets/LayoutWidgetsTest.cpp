/*
 * Checks the widgets that fit screens to the device, and a progress bar that animates itself. One
 * fixture runs them under the screen manager with 90 px of the screen outside the safe area and
 * records the notch events; the other boots a scene, builds a bar by hand and steps time in 5 ms
 * frames. The safe area, the UI width and the hot-fix slot live outside the fixtures, so whatever
 * changes them must put them back or later tests would inherit the change.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/widgets/AdaptiveUI.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/common/widgets/SelfAnimFillProgressBar.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

class LayoutWidgetsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAssets();
    CreateManager();
    // The screen is 2400 px high and its safe area 2310, which leaves 90 px; at a scale of 1.875
    // that is 90 / 1.875 = 48 UI units, the height the first test expects.
    Engine::Screen::SetResolution(1080, 2400, true);
    Ui::Root::SetSafeArea({0, 0, 1080, 2310});
    ui->uiScreenScale = 1.875f;
    // The callback is kept in a member because TearDown needs it again to unregister. It captures
    // `this`, so it must be gone from the event center before the fixture is destroyed.
    notch =
        CallBackFunctionWithObject::Named(nullptr, "test", [this](const Payload& p) { raised.push_back(p.AsInt()); });
    EventCenter::instance().AddListener(GameEventTypeDefine::OnNotichChange, notch);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::OnNotichChange, notch);
    Ui::Root::SetSafeArea({});
    // The width is static and the scroll test sets it to 720 and 600, so it is restored here for
    // whatever runs next.
    AdaptiveUI::width = AdaptiveUI::ManualWidth;
    ScreenTest::TearDown();
  }
  CallBackFunctionWithObject notch;
  std::vector<int64_t> raised;
};

TEST_F(LayoutWidgetsTest, NotchIsMeasuredOnceAndStored) {
  EXPECT_EQ(NotichFit::GetHeight(), 48);
  EXPECT_EQ(localStorage::getItem(NotichFit::kHeightKey), "48");
  // With the safe area covering the whole screen a new measurement would give 0, so a result of 48
  // can only come from storage.
  Ui::Root::SetSafeArea({0, 0, 1080, 2400});
  EXPECT_EQ(NotichFit::GetHeight(), 48);  // not measured again

  // Each string breaks the stored format in its own way: no number, negative, too large, a leading
  // sign, a leading space. The value is dropped and measured again; the safe area now fills the
  // screen, so both the result and the newly stored height are 0.
  for (const char* bad : {"abc", "-5", "99999", "+4", " 4"}) {
    localStorage::setItem(NotichFit::kHeightKey, bad);
    log->Clear();
    EXPECT_EQ(NotichFit::GetHeight(), 0) << bad;
    EXPECT_TRUE(log->Contains("measured again")) << bad;
    EXPECT_EQ(localStorage::getItem(NotichFit::kHeightKey), "0") << bad;
  }
}

// The origin key keeps the raw pixels and the height key the scaled value: 96 / 2 = 48. The
// rejected -3 comes first to show that it does not use up the single accepted report. The later
// 120 would give 60, but it changes no key and raises no event.
TEST_F(LayoutWidgetsTest, OnlyTheFirstNativeReportCounts) {
  ui->uiScreenScale = 2;
  NotichFit::ForceSetNotch(-3);
  EXPECT_TRUE(log->Contains("below 0"));
  EXPECT_EQ(localStorage::getItem(NotichFit::kOriginKey), "");
  NotichFit::ForceSetNotch(96);
  EXPECT_EQ(localStorage::getItem(NotichFit::kOriginKey), "96");
  EXPECT_EQ(localStorage::getItem(NotichFit::kHeightKey), "48");
  EXPECT_EQ(raised, std::vector<int64_t>{48});
  NotichFit::ForceSetNotch(120);
  EXPECT_EQ(localStorage::getItem(NotichFit::kOriginKey), "96");
  EXPECT_EQ(raised, std::vector<int64_t>{48});
}

// The widget overwrites y and keeps x and z: the initial 30 is replaced, giving -48 and not -18.
// The event's 60 is used directly, since storage still holds 48, and it replaces the old offset
// instead of adding to it.
TEST_F(LayoutWidgetsTest, TheWidgetStandsMinusTheNotchAndFollowsReports) {
  localStorage::setItem(NotichFit::kHeightKey, "48");
  GameObject* bar = GameObject::Create("TopBar");
  bar->transform()->SetLocalPosition({7, 30, 1});
  bar->AddComponent<NotichFit>();
  RunFrames(1);
  EXPECT_EQ(bar->transform()->localPosition(), Engine::Vector3(7, -48, 1));
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnNotichChange, Payload(60));
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, -60);
}

TEST_F(LayoutWidgetsTest, ScrollRegionScalesWithTheUiWidth) {
  // The region scales by width / 720: at 600 the width becomes 600 × 600 / 720 = 500 and the
  // height 800 × 600 / 720 = 666.67. At 720 nothing changes.
  for (int w : {720, 600}) {
    AdaptiveUI::width = w;
    GameObject* go = GameObject::Create("list");
    go->SetActive(false);
    auto* panel = go->AddComponent<Ui::Panel>();
    panel->SetBaseClipRegion({0, 0, 600, 800});
    go->AddComponent<AdaptiveScroll>();
    // Activation comes last, so the components start with the 600 by 800 base region already in
    // place.
    go->SetActive(true);
    RunFrames(1);
    Ui::ClipRegion r = panel->baseClipRegion();
    EXPECT_FLOAT_EQ(r.width, w == 720 ? 600 : 500) << w;
    EXPECT_NEAR(r.height, w == 720 ? 800 : 666.67, 0.01) << w;
  }
}

TEST_F(LayoutWidgetsTest, AHotFixRelayoutRunsOnEveryResize) {
  int relayouts = 0;
  // The slot belongs to the method and not to an object, and this function refers to a local
  // counter. It has to be cleared before the test returns; the checks in between are EXPECTs,
  // which do not leave the test early.
  HotFix::MethodSlot<&AdaptiveUI::AdaptiveResetUI>().Fill([&relayouts](AdaptiveUI*) { ++relayouts; });
  GameObject* go = GameObject::Create("root");
  go->AddComponent<AdaptiveUI>();
  EXPECT_EQ(relayouts, 1);
  Ui::Root::BroadcastScreenResize();
  EXPECT_EQ(relayouts, 2);
  Engine::Object::Destroy(go);
  // Destroy takes effect at the end of the frame, so one frame must pass before the next broadcast
  // can show that the dead widget no longer listens.
  RunFrames(1);
  Ui::Root::BroadcastScreenResize();
  EXPECT_EQ(relayouts, 2);
  HotFix::MethodSlot<&AdaptiveUI::AdaptiveResetUI>().Clear();
}

// Without an align type the item keeps its odd position (13, 17) although `fit` becomes true.
// Setting Left afterwards still moves it, so `fit` does not stop the packing.
TEST_F(LayoutWidgetsTest, AlignNoneNeverMoves) {
  GameObject* box = GameObject::Create("box");
  auto* container = box->AddComponent<Ui::Sprite>();
  auto* item = GameObject::Create("item", box->transform())->AddComponent<Ui::Sprite>();
  item->transform()->SetLocalPosition({13, 17, 0});
  auto* align = box->AddComponent<WidgetAlign>();
  align->container = container;
  align->items = {Engine::Ref<Ui::Widget>(item)};
  RunFrames(3);
  EXPECT_TRUE(align->fit);
  EXPECT_EQ(item->transform()->localPosition(), Engine::Vector3(13, 17, 0));
  align->alignType = WidgetAlign::AlignType::Left;
  RunFrames(1);  // packed every frame
  EXPECT_NE(item->transform()->localPosition(), Engine::Vector3(13, 17, 0));
}

class FillBarTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    log = std::make_unique<Engine::LogRecorder>();
    GameObject* go = GameObject::Create("bar");
    bar = go->AddComponent<SelfAnimFillProgressBar>();
    fill = GameObject::Create("fill", go->transform())->AddComponent<Ui::Sprite>();
    text = GameObject::Create("text", go->transform())->AddComponent<Ui::Label>();
    bar->imgProgress = fill;
    bar->txtProgress = text;
  }
  void TearDown() override {
    // The recorder was created after Boot, so it is released before the base class takes the
    // engine down.
    log.reset();
    EntryTest::TearDown();
  }
  // Every run starts at 50 and adds 120; only the list of bar maxima differs. Both callbacks push
  // one event and one time, so in the timing test times[i] belongs to events[i].
  void Init(std::vector<int64_t> maxima) {
    bar->Init(
        50, 120, std::move(maxima),
        [this](int32_t i) {
          events.push_back("progress " + std::to_string(i));
          times.push_back(Engine::Time::timeAsDouble());
        },
        [this] {
          events.push_back("finish");
          times.push_back(Engine::Time::timeAsDouble());
        });
  }
  // Frames of 0.005 s; what the bar showed, sampled each frame.
  struct Sample {
    double t;
    float fill;
    std::string text;
  };
  std::vector<Sample> Run(double seconds) {
    std::vector<Sample> seen;
    // `t` is a running floating-point sum, so the number of frames can be one off; callers ask for
    // more time than the animation needs. Samples are taken after the step and carry the time at
    // the end of that frame.
    for (double t = 0; t < seconds; t += 0.005) {
      Engine::Player::Step(0.005);
      seen.push_back({t + 0.005, fill->fillAmount, text->text});
    }
    return seen;
  }
  SelfAnimFillProgressBar* bar = nullptr;
  Ui::Sprite* fill = nullptr;
  Ui::Label* text = nullptr;
  std::vector<std::string> events;
  std::vector<double> times;
  std::unique_ptr<Engine::LogRecorder> log;
};

TEST_F(FillBarTest, FillsThroughBothBarsOnTime) {
  // 50 of 100 starts at 0.5. Of the 120 added, 50 fill the first bar and 70 go to the second: 70 /
  // 200 = 0.35. A whole bar takes 0.3 s, so the parts last 0.5 × 0.3 = 0.15 s and 0.35 × 0.3 =
  // 0.105 s, which fits in the 0.4 s run.
  Init({100, 200});
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
  double started = Engine::Time::timeAsDouble();
  bar->Play();
  std::vector<Sample> seen = Run(0.4);
  ASSERT_EQ(events, (std::vector<std::string>{"progress 1", "finish"}));
  float firstMax = 0;
  bool sawSecond = false;
  for (const Sample& s : seen) {
    if (s.text.ends_with("/100")) firstMax = std::max(firstMax, s.fill);
    if (s.text.ends_with("/200")) {
      sawSecond = true;
      EXPECT_LE(s.fill, 0.35f + 1e-5f);
    }
  }
  // One 5 ms frame moves the fill by about 0.017, so the last sample of the first bar may stop
  // just short of 1; the tolerance allows for that.
  EXPECT_NEAR(firstMax, 1.0f, 0.05f);
  EXPECT_TRUE(sawSecond);
  EXPECT_NEAR(fill->fillAmount, 0.35f, 0.02f);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0] - started, 0.15, 0.006);
  EXPECT_NEAR(times[1] - times[0], 0.105, 0.006);
}

TEST_F(FillBarTest, BadMaximaAndASecondPlayFinishAtOnce) {
  // An empty list and a maximum of 0 are both refused. Play then reports the finish within the
  // call itself, with no frame run.
  for (std::vector<int64_t> bad : {std::vector<int64_t>{}, std::vector<int64_t>{100, 0}}) {
    events.clear();
    Init(bad);
    EXPECT_TRUE(log->Contains("refused"));
    bar->Play();
    EXPECT_EQ(events, std::vector<std::string>{"finish"});
  }
  events.clear();
  Init({100});
  bar->Play();
  // The single bar needs 0.15 s to go from 50 to 100. There is no next bar, so no progress event
  // is raised and the 70 left over are not shown on another one.
  Run(0.3);
  Init({100});
  bar->Play();  // the bar index ran past the list: no read past its end
  EXPECT_EQ(events, (std::vector<std::string>{"finish", "finish"}));
  bar->Init(0, 10, {100}, nullptr, nullptr);
  bar->Play();  // unset callbacks are skipped
}

}  // namespace
}  // namespace Veyrun::Testing
