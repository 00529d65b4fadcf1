/*
 * Steps time by hand and checks how tweens and the typewriter effect progress, finish and report.
 * Both fixtures boot the entry object after the base set-up, then build components on fresh
 * objects; the tests start them, advance frames with Player::Step or RunFrames, and read the
 * panel, camera, transform or label. Settings are written before the frames that should use them.
 * The panel, label and finish count kept in the fixtures refer to what the latest builder call
 * made or what its callback reported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/EntryFixture.h"
#include "ui/common/tweens/ClipTweens.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Player;

class TweensTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();  // the entry object runs the game's frame dispatchers
  }
  // A list: panel, scroll view and the tween on one object.
  TweenScrollView* MakeList() {
    GameObject* go = GameObject::Create("list");
    // Each call replaces the stored panel, so after a second list the checks look at the newer
    // one.
    panel = go->AddComponent<Ui::Panel>();
    auto* view = go->AddComponent<Ui::ScrollView>();
    auto* t = go->AddComponent<TweenScrollView>();
    t->pn = panel;
    t->scrollView = view;
    t->from = {0, 0};
    t->to = {0, -300};
    t->duration = 0.2f;
    return t;
  }
  static void Frames(double seconds, double step = 0.01) {
    // The small margin keeps rounding in the summed steps from adding a frame: 0.1 s at 0.01 s is
    // meant to be ten steps.
    for (double t = 0; t < seconds - 1e-9; t += step) Player::Step(step);
  }
  Ui::Panel* panel = nullptr;
};

TEST_F(TweensTest, ScrollTweenRunsOnRealTimeAndEndsExactly) {
  // At half speed the 0.25 s of frames below are only 0.125 s of scaled time, too little for the
  // 0.2 s tween, so finishing proves that real time is used.
  Engine::Time::SetTimeScale(0.5f);
  TweenScrollView* t = MakeList();
  int finished = 0;
  t->SetOnFinished([&finished] { ++finished; });
  t->PlayForward();
  Frames(0.25);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(panel->clipOffset(), Engine::Vector2(0, -300));
  // The panel moves opposite to its clip offset: -300 in one is +300 in the other.
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 300);

  // Stopped half way: what is left is about half.
  TweenScrollView* half = MakeList();
  half->PlayForward();
  Frames(0.1);
  Engine::Vector2 left = half->Stop();
  // The tween covers 300 units in 0.2 s, or 15 in a 0.01 s frame, so a tolerance of 16 allows for
  // one frame either way.
  EXPECT_NEAR(left.y, -150, 16);
  EXPECT_FLOAT_EQ(left.x, 0);
  Engine::Vector2 at = panel->clipOffset();
  // These frames would have been enough to finish the tween, so an unchanged offset shows that
  // Stop really ended it.
  Frames(0.2);
  EXPECT_EQ(panel->clipOffset(), at);
}

TEST_F(TweensTest, ScrollTweenOnTheFixedHookOnlyAdvancesOnFixedSteps) {
  TweenScrollView* t = MakeList();
  t->useFrameCenter = true;
  t->useFixedUpdate = true;
  Player::RunFrames(1);
  t->PlayForward();
  Engine::Time::SetFixedDeltaTime(1.0f);  // no fixed step in the next frames
  Frames(0.3);
  // A start flag that is still true means the run is pending, although 0.3 s is already longer
  // than its duration.
  EXPECT_TRUE(t->start);
  Engine::Time::SetFixedDeltaTime(0.02f);
  // Only 0.05 s of frames follow, less than the 0.2 s duration, so the run can end here only
  // because the earlier 0.3 s counts too.
  Frames(0.05);
  EXPECT_FALSE(t->start);
  EXPECT_EQ(panel->clipOffset(), Engine::Vector2(0, -300));
}

TEST_F(TweensTest, FixedUpdateOffsetAndFieldOfViewNeverAdvance) {
  GameObject* go = GameObject::Create("zoom");
  auto* cam = go->AddComponent<Engine::Camera>();
  auto* clip = go->AddComponent<Ui::Panel>();
  auto* fov = go->AddComponent<TweenCameraView>();
  fov->cam = cam;
  fov->from = 40;
  fov->to = 60;
  fov->duration = 0.5f;
  auto* offset = go->AddComponent<TweenOffset>();
  offset->pn = clip;
  offset->to = {0, 100};
  offset->duration = 0.5f;
  // The fixed pass comes first because it must leave both values at their start. The second pass
  // then plays 0.25 of 0.5 s: 40 + 20 * 0.5 = 50 for the view and 100 * 0.5 = 50 for the offset.
  for (bool fixed : {true, false}) {
    fov->useFixedUpdate = fixed;
    offset->useFixedUpdate = fixed;
    fov->PlayForward();
    offset->PlayForward();
    Frames(0.25);
    EXPECT_FLOAT_EQ(cam->fieldOfView, fixed ? 40 : 50) << fixed;
    EXPECT_NEAR(clip->clipOffset().y, fixed ? 0 : 50, 0.01) << fixed;
  }
  Frames(0.5);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
  EXPECT_FALSE(offset->start);
}

TEST_F(TweensTest, ControllerLengthIsItsLongestTween) {
  GameObject* go = GameObject::Create("group");
  // The object stays inactive until the delays, durations and the controller's list are set, so
  // nothing wakes with half of them.
  go->SetActive(false);
  auto* a = go->AddComponent<Ui::TweenScale>();
  a->delay = 0.2f;
  a->duration = 0.5f;
  auto* b = go->AddComponent<Ui::TweenScale>();
  b->duration = 0.6f;
  auto* c = go->AddComponent<TweenController>();
  c->tws = {Engine::Ref<Ui::Tweener>(a), Engine::Ref<Ui::Tweener>(b)};
  go->SetActive(true);
  // The delay counts: 0.2 + 0.5 = 0.7 beats the plain 0.6 of the other tween.
  EXPECT_FLOAT_EQ(c->GetDuration(), 0.7f);
  // No frame is stepped before the checks, so Finish itself has to bring the tweens to their end.
  c->Finish();
  EXPECT_FLOAT_EQ(a->tweenFactor(), 1);
  EXPECT_FALSE(b->enabled());
}

TEST_F(TweensTest, PositionYKeepsXAndZAndTellsTheDelegate) {
  GameObject* go = GameObject::Create("y");
  go->transform()->SetLocalPosition({5, 0, 2});
  auto* t = go->AddComponent<TweenPositionY>();
  t->from = 10;
  t->to = 30;
  std::vector<float> told;
  t->UpdateDelegate = [&told](Engine::Vector3 p) { told.push_back(p.y); };
  t->Sample(0.5f);
  EXPECT_EQ(go->transform()->localPosition(), Engine::Vector3(5, 20, 2));
  // One sample gives exactly one call, with the y already worked out: 10 + 20 * 0.5 = 20.
  EXPECT_EQ(told, std::vector<float>{20});
  // Begin moves the whole vector, not just y, and with no duration it is done before it returns.
  Ui::TweenPosition* jump = TweenPositionY::Begin(go, 0, {1, 2, 3});
  EXPECT_EQ(go->transform()->localPosition(), Engine::Vector3(1, 2, 3));
  EXPECT_FALSE(jump->enabled());
}

class TypewriterTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
  }
  TypewriterEffect* MakeWriter(const std::string& text) {
    GameObject* go = GameObject::Create("writer");
    // Activation comes last so that the effect wakes with its label, text and callback in place.
    go->SetActive(false);
    label = go->AddComponent<Ui::Label>();
    label->overflowMethod = Ui::Label::Overflow::ResizeFreely;
    label->text = text;
    auto* w = go->AddComponent<TypewriterEffect>();
    w->onFinished.push_back([this] { ++finished; });
    go->SetActive(true);
    return w;
  }
  // Real times at which the shown text changed, over `seconds` of 0.005 s frames.
  std::vector<double> Reveals(double seconds) {
    std::vector<double> at;
    std::string last = label->text;
    for (double t = 0; t < seconds; t += 0.005) {
      Player::Step(0.005);
      // Compares the raw label text, so a change in markup would count as a reveal as well.
      if (label->text != last) at.push_back(Engine::Time::realtimeSinceStartupAsDouble());
      last = label->text;
    }
    return at;
  }
  Ui::Label* label = nullptr;
  int finished = 0;
};

TEST_F(TypewriterTest, PausesAfterSentenceEndsAndLineBreaks) {
  TypewriterEffect* w = MakeWriter("AB.\nC");
  w->delayOnPeriod = 0.1f;
  w->delayOnNewLine = 0.2f;
  std::vector<double> at = Reveals(1.0);
  // A, B, ".", line break, C; the last entry is the full text once every character passed.
  ASSERT_GE(at.size(), 5u);
  // The basic gap is 0.05 s. A pause follows its own character, so the period delays the line
  // break and the line break delays C. The tolerance of 0.006 covers one 0.005 s frame.
  const double expected[] = {0.05, 0.05, 0.05 + 0.1, 0.05 + 0.2};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(at[i + 1] - at[i], expected[i], 0.006) << i;
  EXPECT_EQ(label->text, "AB.\nC");
  EXPECT_EQ(finished, 0);  // not started by ResetToBeginning: no report
}

TEST_F(TypewriterTest, AResetReportsOnlyTheNewRun) {
  TypewriterEffect* w = MakeWriter("ABCDEFGH");
  // The first typing (not reported) is cut short by a run that is.
  Player::RunFrames(2);
  w->ResetToBeginning();
  // The reset shows the first character itself, before another frame runs.
  EXPECT_EQ(label->text, "A");
  Reveals(0.1);
  EXPECT_TRUE(w->isActive());
  // The run that is cut off here must never report, which is why the count is still 0 now and
  // exactly 1 at the end.
  w->ResetToBeginning();
  EXPECT_EQ(label->text, "A");
  EXPECT_EQ(finished, 0);
  // Eight characters at 0.05 s need about 0.4 s, so 0.6 s is enough for the whole run.
  Reveals(0.6);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(w->isActive());
}

TEST_F(TypewriterTest, ANewTextPutOnTheLabelIsTheOneTheNextResetTypes) {
  // A page typed to its end, then the next page put on the label (as a story screen turns it).
  TypewriterEffect* w = MakeWriter("");
  // Lets the typing of the empty text pass first; it adds nothing to the finish count checked
  // below.
  Player::RunFrames(1);
  label->text = "AB";
  w->ResetToBeginning();
  Reveals(0.5);
  EXPECT_EQ(label->text, "AB");
  EXPECT_EQ(finished, 1);
  label->text = "CDE";
  w->ResetToBeginning();
  EXPECT_EQ(label->text, "C");
  Reveals(0.5);
  EXPECT_EQ(label->text, "CDE");
  EXPECT_EQ(finished, 2);
}

TEST_F(TypewriterTest, ZeroCharactersPerSecondTypesOneASecond) {
  TypewriterEffect* w = MakeWriter("ABC");
  // Zero gives no usable interval, so the effect falls back to a rate of one; 2.5 s then leaves
  // room for three reveals a second apart.
  w->charsPerSecond = 0;
  std::vector<double> at = Reveals(2.5);
  ASSERT_GE(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 1.0, 0.006);
  EXPECT_NEAR(at[2] - at[1], 1.0, 0.006);
}

TEST_F(TypewriterTest, FadingAndKeptDimensionsMarkTheHiddenRest) {
  TypewriterEffect* w = MakeWriter("AB");
  w->charsPerSecond = 10;
  w->fadeInTime = 0.2f;
  // Keeps the characters that are not yet due in the text behind a [00] mark, so the label
  // measures its full size from the start.
  w->keepFullDimensions = true;
  Player::Step(0);  // the immediate step of the reset fades by the last frame's time: none
  w->ResetToBeginning();
  Player::Step(0.05);
  EXPECT_EQ(label->text, "[40]A[00]B");  // alpha 0.25 after one frame: 0x40
  Player::Step(0.1);                     // B starts, A at 0.75
  // A has 0.15 of 0.2 s, or 0.75 (bf). B is given the whole 0.1 s step, or 0.5 (80). The [00] mark
  // remains although nothing is left behind it.
  EXPECT_EQ(label->text, "[bf]A[80]B[00]");
  // Finishing early strips the marks and reports once, as a run that ends by itself does.
  w->Finish(true);
  EXPECT_EQ(label->text, "AB");
  EXPECT_EQ(finished, 1);
  w->Finish(true);  // only a running effect finishes
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
