// How a guide ends early: a click off the target of its step, a step number without a row, a
// delay type none is; and the step waits that must not outlive their step or the engine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "tutorial/engine/GuideEngineFixture.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kWaitPanel = 77;

class GuideBreaksTest : public GuideEngineTest {
 public:
  void TearDown() override {
    for (auto& ref : made)
      if (Engine::GameObject* go = ref.Get()) Engine::Object::DestroyImmediate(go);
    GuideEngineTest::TearDown();
  }
  Engine::GameObject* Make(const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    made.emplace_back(go);
    return go;
  }
  // A panel opened under that id, as PnOpen and PnClose carry it.
  Payload PanelPayload(int32_t intPanelId) {
    auto* panel = Make("Panel" + std::to_string(intPanelId))->AddComponent<BasePanel>();
    panel->panelId = panel->intPanelId = intPanelId;
    return Payload::Of(Engine::Ref<BasePanel>(panel));
  }
  bool MaskAsked(const std::string& call) {
    return RunUntil([&] { return std::find(MaskCalls().begin(), MaskCalls().end(), call) != MaskCalls().end(); });
  }

  std::vector<Engine::Ref<Engine::GameObject>> made;
};

TEST_F(GuideBreaksTest, AClickOffTheTargetOfAnUnforcedStepFinishesTheGuideAndStartsItsFollowUps) {
  CaptureSends();
  Engine::GameObject* target = Make("Target");
  FixtureGuideMask::Target() = target;
  // Guide 2 follows 1 and is entered at once; guide 3 follows 1 and waits for a panel.
  Tables(
      {GuideRow(1), GuideRow(2, 9, false, 1), GuideRow(3, 9, false, 1)},
      {StepRow(1, 0, GuideDefine::ClickBtn), StepRow(1, 1, GuideDefine::ClickBtn), StepRow(2, 0, GuideDefine::ClickBtn),
       StepRow(3, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {kWaitPanel})});
  Begin();
  EXPECT_EQ(Ids(Engine().nowGuideList), Ints{1}) << "follow-ups wait for their guide";
  ASSERT_TRUE(MaskAsked("AddGuideBtn 1/0"));
  const auto& check = UiToolkit::checks().guideBreak;
  ASSERT_TRUE(check);
  check(target);
  EXPECT_EQ(CurrentId(), 1) << "the target's own click breaks nothing";
  EXPECT_TRUE(Sent().empty());
  check(Make("Elsewhere"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"248:1"});
  EXPECT_EQ(models->openSystemModel->openBtns, Ints{1});
  EXPECT_EQ(Ids(Engine().nowGuideList), (Ints{2, 3}));
  EXPECT_EQ(CurrentId(), 2);
  EXPECT_EQ(Ids(Engine().panelOpenListeningList), Ints{3});
  EXPECT_TRUE(MaskAsked("AddGuideBtn 2/0")) << "a fresh mask for the follow-up";
}

TEST_F(GuideBreaksTest, TheInstallFillsTheClickCheckAndItsEndPutsBackWhatWasThere) {
  engineScope.End();
  int before = 0;
  UiToolkit::checks().guideBreak = [&](Engine::GameObject*) { ++before; };
  {
    InstallScope inner;
    GuideCommonManager::Install(inner);
    ASSERT_TRUE(UiToolkit::checks().guideBreak);
    UiToolkit::checks().guideBreak(nullptr);
    EXPECT_EQ(before, 0);
  }
  ASSERT_TRUE(UiToolkit::checks().guideBreak);
  UiToolkit::checks().guideBreak(nullptr);
  EXPECT_EQ(before, 1);
  UiToolkit::checks().guideBreak = nullptr;
}

TEST_F(GuideBreaksTest, AStepNumberWithoutARowOrAnUnknownDelayTypeEndsTheGuide) {
  struct Case {
    const char* name;
    std::vector<StaticGuideStepVo> steps;
    int advances;
    const char* logged;
  };
  const Case cases[] = {
      {"steps 0 and 2", {StepRow(1, 0), StepRow(1, 2)}, 1, nullptr},
      {"delay type 9",
       {StepRow(1, 0, GuideDefine::ClickBtn, GuideDefine::TriggerNormal, {}, 9)},
       0,
       "guide 1 step 0 has delay type 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine().Destroy();
    Engine::LogRecorder log;
    std::vector<StaticGuideStepVo> steps = c.steps;
    steps.push_back(StepRow(2, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {kWaitPanel}));
    Tables({GuideRow(1), GuideRow(2, 9, false, 1)}, steps);
    Begin();
    for (int i = 0; i < c.advances; ++i) Engine().GoNextGuide();
    EXPECT_EQ(CurrentId(), -1);
    EXPECT_EQ(Ids(Engine().nowGuideList), Ints{2}) << "over; its follow-up made";
    EXPECT_EQ(Ids(Engine().panelOpenListeningList), Ints{2});
    EXPECT_TRUE(models->openSystemModel->openBtns.empty()) << "the packet step (the last row) was never left";
    if (c.logged) {
      EXPECT_EQ(log.Count(c.logged), 1u);
    }
    EXPECT_TRUE(RunUntil([&] { return !MaskOpen(); })) << "no mask left over";
  }
}

// Each kind of step wait: it acts when its moment comes, and after Destroy it is gone.
TEST_F(GuideBreaksTest, StepWaitsActOnTheirMomentAndAreDroppedOnDestroy) {
  struct Case {
    const char* name;
    StaticGuideStepVo step;
    int32_t eventId;
    bool panelPayload;
    const char* effect;  // the mask call, or "" when the wait advances the guide
  };
  StaticGuideStepVo message = StepRow(1, 0, GuideDefine::WaitMessage);
  message.param = GameEventTypeDefine::GuideContinue;
  const Case cases[] = {
      {"a panel opens", StepRow(1, 0, GuideDefine::ClickBtn, 1, {}, GuideDefine::DelayPanelOpen, kWaitPanel),
       GameEventTypeDefine::PnOpen, true, "AddGuideBtn 1/0"},
      {"an event",
       StepRow(1, 0, GuideDefine::PanelOpen, 1, {}, GuideDefine::DelayEvent, GameEventTypeDefine::GuideContinue),
       GameEventTypeDefine::GuideContinue, false, "PanelOpen 1/0"},
      {"a panel closes", StepRow(1, 0, GuideDefine::PanelClose, 1, {}, GuideDefine::DelayPanelClose, kWaitPanel),
       GameEventTypeDefine::PnClose, true, "PanelClose 1/0"},
      {"a message", message, GameEventTypeDefine::GuideContinue, false, ""},
  };
  EventCenter& bus = EventCenter::instance();
  for (const Case& c : cases) {
    for (bool destroyed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (destroyed ? ", destroyed" : ""));
      Engine().Destroy();
      RunFrames(2);
      MaskCalls().clear();
      const size_t listeners = bus.ListenerCount(c.eventId);
      Tables({GuideRow(1)}, {c.step, StepRow(1, 1)});
      Begin();
      ASSERT_EQ(CurrentId(), 1);
      ASSERT_TRUE(RunUntil([&] { return GuideCommonManager::Instance().GuideMaskPanel() != nullptr; }));
      if (destroyed) Engine().Destroy();
      bus.CallEvent(c.eventId, c.panelPayload ? PanelPayload(kWaitPanel + 1) : Payload());
      if (c.panelPayload) {
        EXPECT_TRUE(MaskCalls().empty()) << "another panel";
      }
      bus.CallEvent(c.eventId, c.panelPayload ? PanelPayload(kWaitPanel) : Payload());
      RunFrames(2);
      if (destroyed) {
        EXPECT_TRUE(MaskCalls().empty());
        EXPECT_EQ(CurrentId(), -1);
        EXPECT_EQ(bus.ListenerCount(c.eventId), listeners) << "nothing left listening";
        continue;
      }
      if (*c.effect)
        EXPECT_EQ(MaskCalls(), std::vector<std::string>{c.effect});
      else
        EXPECT_EQ(Engine().NowGuideStep().nowStep, 1) << "the message advanced the guide";
      bus.CallEvent(c.eventId, c.panelPayload ? PanelPayload(kWaitPanel) : Payload());
      EXPECT_LE(MaskCalls().size(), 1u) << "a wait acts once";
    }
  }
}

// A timed step while the mask is still loading: the timer is the engine's and goes with the guide.
TEST_F(GuideBreaksTest, ATimedStepActsAfterItsDelayUnlessItsGuideEndsFirst) {
  struct Case {
    const char* name;
    std::function<void(GuideBreaksTest&)> meanwhile;
    bool acts;
  };
  const Case cases[] = {
      {"left alone", [](GuideBreaksTest&) {}, true},
      {"destroyed", [](GuideBreaksTest& t) { t.Engine().Destroy(); }, false},
      {"advanced past it", [](GuideBreaksTest& t) { t.Engine().GoNextGuide(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine().Destroy();
    RunFrames(2);
    MaskCalls().clear();
    TimeLine* timeLine = TimeLine::GetInstance();
    ASSERT_NE(timeLine, nullptr);
    const size_t timers = timeLine->Count();
    Tables({GuideRow(1)}, {StepRow(1, 0, GuideDefine::ClickBtn, 1, {}, GuideDefine::DelayTime, 1.0f)});
    Begin();
    EXPECT_EQ(GuideCommonManager::Instance().GuideMaskPanel(), nullptr) << "the mask is still loading";
    EXPECT_EQ(timeLine->Count(), timers + 1);
    RunFrames(30);
    EXPECT_TRUE(MaskCalls().empty()) << "half a second";
    c.meanwhile(*this);
    if (!c.acts) {
      EXPECT_EQ(timeLine->Count(), timers) << "cancelled with the guide";
    }
    RunFrames(60);
    EXPECT_EQ(MaskCalls(), c.acts ? std::vector<std::string>{"AddGuideBtn 1/0"} : std::vector<std::string>{});
  }
}

TEST_F(GuideBreaksTest, GuidesThatCannotRunAreLeftOutAndLoggedOnce) {
  Engine::LogRecorder log;
  // 1 has no step 0, 2 no steps, 4 waits for a guide the table lacks.
  Tables({GuideRow(1), GuideRow(2), GuideRow(3), GuideRow(4, 9, false, 99)},
         {StepRow(1, 1), StepRow(1, 2), StepRow(3, 0, GuideDefine::Tip, GuideDefine::TriggerPanelOpen, {kWaitPanel}),
          StepRow(4, 0)});
  Engine().Init();
  EXPECT_EQ(Ids(Engine().nowGuideList), Ints{3});
  EXPECT_EQ(log.Count("guide 1 has no step 0 in Config/GuideStep; it is left out"), 1u);
  EXPECT_EQ(log.Count("guide 2 has no steps in Config/GuideStep; it is left out"), 1u);
  EXPECT_EQ(log.Count("guide 4 waits for guide 99, which is not in Config/GuideOpen; it never starts"), 1u);
  Engine().Init();
  Engine().Destroy();
  Engine().Init();
  EXPECT_EQ(log.Count("guide 1 has no step 0"), 1u) << "once for the tables loaded";
  EXPECT_EQ(log.Count("guide 4 waits for guide 99"), 2u) << "once per preparation";
  Engine().StartGuide();
  EXPECT_EQ(StartedIds(), Ints{3});
  // The developer tool's way in: a guide left out shows nothing.
  std::shared_ptr<GuideStep> step = Engine().MakeGuideStep(std::make_shared<const StaticGuideOpenVo>(GuideRow(1)));
  step->StartGuide();
  EXPECT_FALSE(Engine().DoGuide(step));
  EXPECT_EQ(CurrentId(), -1);
}

}  // namespace
}  // namespace Veyrun::Testing
