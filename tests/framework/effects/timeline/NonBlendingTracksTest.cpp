// The track families whose clips run one by one: material properties, movement signals, talk
// bubbles and label texts, played through a director as a cut-scene plays them.

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/timeline/MatPropTrack.h"
#include "framework/effects/timeline/MoveToNodePlayableBehaviour.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/effects/timeline/TalkBubbleTrack.h"
#include "framework/effects/timeline/UILabelTrack.h"
#include "framework/widgets/TalkBubble.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/screens/TimelineClipFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PlayableDirector;

// Plays short tracks through a director and checks what their clips send out: property writes
// caught by hooks, events collected in heard, and texts on bubbles and labels. A test fills a clip
// asset, puts it on a track, binds a target and moves the time with EvaluateAt, while RunFrames
// and RunUntil let tweens and destruction proceed without moving the director. Hooks and Hear
// calls come before the first evaluation, since a clip may act on its first frame. The order of
// heard matters too: the tests answer a bubble request by its index.
class NonBlendingTracksTest : public TimelineClipTest {
 public:
  // A bubble whose close tween lasts 0.3 s, switched off as a bubble asset arrives.
  static TalkBubble* Bubble() {
    GameObject* go = GameObject::Create("bubble");
    // Starting inactive lets a test tell from activeSelf whether the clip ever showed the bubble.
    go->SetActive(false);
    auto* bubble = go->AddComponent<TalkBubble>();
    bubble->uilabel = GameObject::Create("Label", go->transform())->AddComponent<Ui::Label>();
    auto* tween = go->AddComponent<Ui::TweenScale>();
    tween->duration = 0.3f;
    tween->from = {0, 0, 0};
    tween->to = {1, 1, 1};
    // Disabled, so that the scale does not start to run before the bubble is opened.
    tween->SetEnabled(false);
    bubble->ts = tween;
    return bubble;
  }
};

// ---- Material property.

struct MatPropCase {
  // Becomes the suffix of the test's name, so it must be unique and made of characters googletest
  // accepts there, without spaces.
  const char* name;
  MatPropType type;
  Engine::AnimationCurve curve;
  double time;  // of a clip from 0 to 2 s
  // Read for the Float type alone; the colour below is read in the other case, so each row leaves
  // one of the two empty.
  float expectedFloat;
  Color expectedColor;
  // Googletest finds this by argument-dependent lookup and prints the name instead of the raw
  // bytes of the case.
  friend void PrintTo(const MatPropCase& c, std::ostream* os) { *os << c.name; }
};

class MatPropTrackTest : public NonBlendingTracksTest, public ::testing::WithParamInterface<MatPropCase> {};

TEST_P(MatPropTrackTest, AClipSetsItsPropertyAtTheCurvesClampedValue) {
  const MatPropCase& c = GetParam();
  // Each call is kept, not just the last value, so a second write in the same frame or a call of
  // the wrong setter fails the size checks below.
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Color>> colors;
  VEYRUN_HOTFIX_FILL(&MatPropChanger::SetFloat, [&](MatPropChanger*, std::string_view name, float value) {
    floats.emplace_back(name, value);
  });
  VEYRUN_HOTFIX_FILL(&MatPropChanger::SetColor, [&](MatPropChanger*, std::string_view name, const Color& value) {
    colors.emplace_back(name, value);
  });
  auto clip = std::make_shared<MatPropClipAsset>();
  clip->type = c.type;
  clip->propName = "_Glow";
  // Both value pairs are filled whatever the type is, so the type alone has to choose the setter
  // and the pair it blends.
  clip->floatValue1 = 2;
  clip->floatValue2 = 4;
  clip->colorValue1 = {0, 0.2f, 1, 1};
  clip->colorValue2 = {1, 0.6f, 0, 0.5f};
  clip->curve = c.curve;
  auto track = std::make_shared<MatPropTrack>("Map_a_mat");
  track->clips = {{0, 2, clip}};
  // A single evaluation, which is why exactly one write is expected below.
  EvaluateAt(Director(track, GameObject::Create("cell")->AddComponent<MatPropChanger>()), c.time);

  if (c.type == MatPropType::Float) {
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_TRUE(colors.empty());
    EXPECT_EQ(floats[0].first, "_Glow");
    EXPECT_FLOAT_EQ(floats[0].second, c.expectedFloat);
  } else {
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_TRUE(floats.empty());
    EXPECT_EQ(colors[0].first, "_Glow");
    const Color& got = colors[0].second;
    EXPECT_FLOAT_EQ(got.r, c.expectedColor.r);
    EXPECT_FLOAT_EQ(got.g, c.expectedColor.g);
    EXPECT_FLOAT_EQ(got.b, c.expectedColor.b);
    EXPECT_FLOAT_EQ(got.a, c.expectedColor.a);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatPropTrackTest,
    ::testing::Values(
        MatPropCase{"ColourMidwayOnAStraightCurve", MatPropType::Color, Engine::AnimationCurve::Linear(0, 0, 1, 1), 1,
                    0, {0.5f, 0.4f, 0.5f, 0.75f}},
        MatPropCase{"FloatAQuarterIn", MatPropType::Float, Engine::AnimationCurve::Linear(0, 0, 1, 1), 0.5, 2.5f, {}},
        // The curve runs from -1 to 2: below 0 and above 1 it holds the ends.
        MatPropCase{"FloatBelowTheCurvesRange", MatPropType::Float, Engine::AnimationCurve::Linear(0, -1, 1, 2), 0.2,
                    2, {}},
        MatPropCase{"ColourAboveTheCurvesRange", MatPropType::Color, Engine::AnimationCurve::Linear(0, -1, 1, 2), 1.8,
                    0, {1, 0.6f, 0, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NonBlendingTracksTest, AMaterialClipWithoutAChangerOnItsFirstFrameDoesNothingToItsEnd) {
  int sets = 0;
  VEYRUN_HOTFIX_FILL(&MatPropChanger::SetFloat, [&](MatPropChanger*, std::string_view, float) { ++sets; });
  // Both assets keep their default type; the count of 1 at the end shows that this default goes
  // through SetFloat.
  auto first = std::make_shared<MatPropClipAsset>();
  auto second = std::make_shared<MatPropClipAsset>();
  auto track = std::make_shared<MatPropTrack>("Map_a_mat");
  track->clips = {{0, 1, first}, {1, 1, second}};
  // Bound to another kind of object first: it counts as none.
  PlayableDirector* director = Director(track, GameObject::Create("other")->AddComponent<Ui::Label>());
  // The first clip looks for its changer here and finds a label; that result stands until the clip
  // ends at 1 s.
  EvaluateAt(director, 0.2);
  auto* changer = GameObject::Create("cell")->AddComponent<MatPropChanger>();
  director->SetGenericBinding(track.get(), changer);
  EvaluateAt(director, 0.5);
  EXPECT_EQ(sets, 0) << "the first clip looked for its changer on its first frame only";
  // The second clip begins its own run here and looks again, so the binding made during the first
  // clip now takes effect.
  EvaluateAt(director, 1.5);
  EXPECT_EQ(sets, 1) << "the next clip takes the changer bound by then";
}

// ---- Movement signals.

TEST_F(NonBlendingTracksTest, AMoveClipLeftAtItsDefaultsSignalsOnceWithAngleMinusOneAndPause) {
  Hear(GameEventTypeDefine::TanSuoTimelineSignal);
  auto clip = std::make_shared<MoveToNodeClipAsset>();
  clip->trackName = "npc1";
  clip->position = {3, 4};
  auto track = std::make_shared<MoveToNodeTrack>("moves");
  track->clips = {{1, 2, clip}};
  PlayableDirector* director = Director(track);
  // The clip runs from 1 to 3 s: 0.5 lies before it, 1.2 enters it, 2.5 is still inside and 1.1
  // steps back in time. The four frames together may give one signal.
  for (double t : {0.5, 1.2, 2.5, 1.1}) EvaluateAt(director, t);
  ASSERT_EQ(heard.size(), 1u) << "once in the behaviour's life, also when the clip is played again";
  // The payload is a list read by position, so both its length and its order are part of the
  // contract: the director's object, the track name, the target position, the pause flag and the
  // angle.
  const auto* list = heard[0].payload.As<std::vector<Payload>>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 5u);
  // The object travels as an Engine::Ref, not as a raw pointer, so a receiver must ask for exactly
  // that type; asking for another one is what the null check would catch.
  const auto* owner = (*list)[0].As<Engine::Ref<GameObject>>();
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->Get(), director->gameObject());
  EXPECT_EQ((*list)[1].AsString(), "npc1");
  const auto* position = (*list)[2].As<Engine::Vector2>();
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->x, 3);
  EXPECT_EQ(position->y, 4);
  EXPECT_TRUE((*list)[3].AsBool());
  EXPECT_EQ((*list)[4].AsNumber(), -1);

  // A new graph (stopped, then played again) has fresh behaviours that signal again.
  director->Stop();
  EvaluateAt(director, 1.5);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NonBlendingTracksTest, AGroupMoveClipSignalsItsEntriesOnceWithTheTimelinesObject) {
  Hear(GameEventTypeDefine::TanSuoTimelineSignal2);
  auto clip = std::make_shared<MoveToNodeClipAsset2>();
  // One entry is filled in and the next is left at its defaults, so the checks cover both values
  // that are carried over and values that nobody set.
  clip->infos.push_back(MoveToNodeInfo{"Main", {1, 2}, 90, 0.5f});
  clip->infos.emplace_back();
  auto track = std::make_shared<MoveToNodeTrack2>("group");
  track->clips = {{0, 1, clip}};
  PlayableDirector* director = Director(track);
  EvaluateAt(director, 0.1);
  // A second frame inside the same clip, which must not repeat the signal.
  EvaluateAt(director, 0.9);
  ASSERT_EQ(heard.size(), 1u);
  const auto* list = heard[0].payload.As<std::vector<Payload>>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].As<Engine::Ref<GameObject>>()->Get(), director->gameObject());
  // The entries arrive as one vector in the clip's order, not as one signal for each entry.
  const auto* infos = (*list)[1].As<std::vector<MoveToNodeInfo>>();
  ASSERT_NE(infos, nullptr);
  ASSERT_EQ(infos->size(), 2u);
  EXPECT_EQ((*infos)[0].trackName, "Main");
  EXPECT_EQ((*infos)[0].delay, 0.5f);
  EXPECT_EQ((*infos)[1].angle, -1) << "an entry's default facing";
}

// ---- Talk bubbles.

TEST_F(NonBlendingTracksTest, ATalkBubble3ClipWithoutAnAnchorAsksForNoBubble) {
  Hear(GameEventTypeDefine::AddTalkBubble);
  auto clip = std::make_shared<TalkBubble3ClipAsset>();
  clip->str = "嗯";
  auto track = std::make_shared<TalkBubble3Track>("Map_a_talkBubble");
  track->clips = {{0, 1, clip}};
  // No binding and a component of the wrong kind must be treated alike: a label is bound, but it
  // is not an anchor to hang a bubble on.
  for (Engine::Object* binding : {static_cast<Engine::Object*>(nullptr),
                                  static_cast<Engine::Object*>(GameObject::Create("l")->AddComponent<Ui::Label>())}) {
    PlayableDirector* director = Director(track, binding);
    // Three frames inside the clip, so that a request sent later than the first frame would be
    // noticed as well.
    for (double t : {0.1, 0.5, 0.9}) EvaluateAt(director, t);
  }
  EXPECT_TRUE(heard.empty());
}

TEST_F(NonBlendingTracksTest, ABoundBubbleShowsTheTextWhileItsClipIsActiveAndIsHiddenNotDestroyed) {
  TalkBubble* bubble = Bubble();
  // The reference turns false once the object is destroyed, so it can be tested at a point where
  // the raw bubble pointer might no longer be valid.
  Engine::Ref<GameObject> bubbleObject = bubble->gameObject();
  auto clip = std::make_shared<TalkBubbleClipAsset>();
  clip->str = "到了";
  auto track = std::make_shared<TalkBubbleTrack>("bubble");
  track->clips = {{0, 1, clip}};
  PlayableDirector* director = Director(track, bubble);
  EvaluateAt(director, 0.5);
  EXPECT_TRUE(bubbleObject->activeSelf());
  EXPECT_EQ(bubble->uilabel->text, "到了");
  EXPECT_TRUE(bubble->ts->forward());
  // Past the clip's end at 1 s the same tween is turned round to close the bubble, so the object
  // is not switched off with a jump.
  EvaluateAt(director, 1.5);
  EXPECT_FALSE(bubble->ts->forward()) << "closing";
  // Frames pass without a new evaluation so the closing tween can run. The bubble was bound from
  // outside, so the clip may hide it but must leave the object alive.
  RunFrames(40);
  EXPECT_TRUE(bubbleObject) << "hidden by its tween, kept for the next clip";
  EXPECT_EQ(bubble->uilabel->text, "到了");
}

TEST_F(NonBlendingTracksTest, ARequestedBubbleIsShownWhenItArrivesAndDestroyedWhenTheClipEnds) {
  Hear(GameEventTypeDefine::AddTalkBubble);
  auto clip = std::make_shared<TalkBubble3ClipAsset>();
  clip->str = "走吧";
  auto track = std::make_shared<TalkBubble3Track>("Map_a_talkBubble");
  track->clips = {{0, 1, clip}};
  // For this track the binding is the anchor's transform, not a bubble; the bubble itself has to
  // be asked for through the event.
  PlayableDirector* director = Director(track, GameObject::Create("tsBubble")->transform());
  EvaluateAt(director, 0.2);
  ASSERT_EQ(heard.size(), 1u);
  // Some frames later the bubble arrives.
  EvaluateAt(director, 0.4);
  TalkBubble* bubble = Bubble();
  Engine::Ref<GameObject> bubbleObject = bubble->gameObject();
  // The test plays the one who serves the request and hands the bubble over through the callback
  // carried in the event. The clip is still active at 0.4 s, so the bubble is shown straight away.
  heard[0].payload.As<AddTalkBubbleArgs>()->onGetTalkBubble(bubble);
  EXPECT_TRUE(bubbleObject->activeSelf());
  EXPECT_EQ(bubble->uilabel->text, "走吧");
  // The director's time stays at 0.4 while these frames run, so the clip remains active and
  // nothing else may close the bubble.
  RunFrames(300);
  EXPECT_TRUE(bubbleObject) << "the clip closes it, not a reading time";
  EvaluateAt(director, 1.5);
  // Closing takes some frames, so the test waits for the object to go, up to a limit, instead of
  // checking right after the evaluation.
  EXPECT_TRUE(RunUntil([&] { return !bubbleObject; }, 60));
}

TEST_F(NonBlendingTracksTest, ABubbleArrivingAfterItsClipEndedIsDestroyedAtOnce) {
  Hear(GameEventTypeDefine::AddTalkBubble);
  auto clip = std::make_shared<TalkBubble3ClipAsset>();
  clip->str = "晚了";
  auto track = std::make_shared<TalkBubble3Track>("Map_a_talkBubble");
  track->clips = {{0, 1, clip}};
  PlayableDirector* director = Director(track, GameObject::Create("tsBubble")->transform());
  EvaluateAt(director, 0.5);
  // Leaves the clip while its request is still unanswered, which makes that answer late whatever
  // happens afterwards.
  EvaluateAt(director, 1.5);
  // Back into the clip: a second request; the first one's answer is late all the same.
  EvaluateAt(director, 0.5);
  ASSERT_EQ(heard.size(), 2u);
  TalkBubble* late = Bubble();
  Engine::Ref<GameObject> lateObject = late->gameObject();
  // The clip is active again at this moment, so checking for an active clip would not be enough to
  // refuse this bubble: the answer belongs to the run that asked for it, and that run is over.
  heard[0].payload.As<AddTalkBubbleArgs>()->onGetTalkBubble(late);
  EXPECT_FALSE(lateObject->activeSelf()) << "never shown";
  EXPECT_NE(late->uilabel->text, "晚了");
  EXPECT_TRUE(RunUntil([&] { return !lateObject; }, 60));

  // Refusing the late bubble must not use up the second request, whose own answer is still shown
  // as usual.
  TalkBubble* current = Bubble();
  Engine::Ref<GameObject> currentObject = current->gameObject();
  heard[1].payload.As<AddTalkBubbleArgs>()->onGetTalkBubble(current);
  EXPECT_TRUE(currentObject->activeSelf());
  EXPECT_EQ(current->uilabel->text, "晚了");
}

// ---- Labels.

TEST_F(NonBlendingTracksTest, ABoundLabelTakesTheClipsTextAndKeepsIt) {
  auto* label = GameObject::Create("title")->AddComponent<Ui::Label>();
  label->text = "before";
  auto clip = std::make_shared<UILabelClipAsset>();
  clip->str = "第一章";
  auto track = std::make_shared<UILabelTrack>("title");
  // The clip covers 1 to 2 s, so the frame at 0.5 must leave the label's old text alone.
  track->clips = {{1, 1, clip}};
  PlayableDirector* director = Director(track, label);
  EvaluateAt(director, 0.5);
  EXPECT_EQ(label->text, "before");
  EvaluateAt(director, 1.5);
  EXPECT_EQ(label->text, "第一章");
  // A change from outside lasts until the next frame of the clip, which writes the text again.
  label->text = "edited";
  EvaluateAt(director, 1.6);
  EXPECT_EQ(label->text, "第一章") << "set every frame of the clip";
  // Neither leaving the clip nor stopping the graph brings back the old text.
  EvaluateAt(director, 2.5);
  director->Stop();
  EXPECT_EQ(label->text, "第一章");
}

}  // namespace
}  // namespace Veyrun::Testing
