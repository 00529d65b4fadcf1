// The clips a map-event timeline plays through its director: talk bubbles and movement signals.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/timeline/MoveToNodePlayableBehaviour.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/widgets/TalkBubble.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/TimelineClipFixture.h"

namespace Veyrun::Testing {
namespace {

using TimelineClipsTest = TimelineClipTest;

// The three phases build on each other: unbound inside the clip, bound but outside it, then bound
// and inside it. A request in either of the first two would leave `heard` non-empty too early, so
// the single request at the end comes from the third.
TEST_F(TimelineClipsTest, ATalkBubbleClipAsksOnceForABubbleOverItsBoundTargetAndShowsItsText) {
  Hear(GameEventTypeDefine::AddTalkBubble);
  auto clip = std::make_shared<TalkBubble3ClipAsset>("v_01");
  clip->str = "走吧";
  clip->bubbleStyle = "talkBubble2";
  clip->offset = {0, 30, 0};
  clip->talkBubbleType = TalkBubbleType::Battle;
  auto track = std::make_shared<TalkBubble3Track>("Map_a_talkBubble");
  // The numbers are start and length, so this clip covers 1 to 3 seconds: 1.5, 1.6 and 2.5 fall
  // inside it and 0.5 outside.
  track->clips = {{1, 2, clip}};
  Engine::PlayableDirector* director = Director(track);
  // Before a target is bound the clip asks nothing, and keeps asking until one is.
  EvaluateAt(director, 1.5);
  EXPECT_TRUE(heard.empty());
  Engine::GameObject* anchor = Engine::GameObject::Create("tsBubble");
  director->SetGenericBinding(track.get(), anchor->transform());
  EvaluateAt(director, 0.5);
  EXPECT_TRUE(heard.empty()) << "outside the clip";
  EvaluateAt(director, 1.6);
  // The second evaluation inside the same clip must not repeat the request made at 1.6.
  EvaluateAt(director, 2.5);
  ASSERT_EQ(heard.size(), 1u);
  const auto* args = heard[0].payload.As<AddTalkBubbleArgs>();
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->anchor.Get(), anchor->transform());
  EXPECT_EQ(args->bubblePath, "talkBubble2");
  EXPECT_FLOAT_EQ(args->offset.y, 30);
  EXPECT_EQ(args->voicePath, "v_01");
  EXPECT_EQ(args->type, TalkBubbleType::Battle);

  // The answer: the bubble is switched on and shows the text, without the voice.
  Engine::GameObject* go = Engine::GameObject::Create("bubble");
  // Created inactive, so that the active state checked below can come only from the answer.
  go->SetActive(false);
  auto* bubble = go->AddComponent<TalkBubble>();
  auto* label = go->AddComponent<Ui::Label>();
  bubble->uilabel = label;
  args->onGetTalkBubble(bubble);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(label->text, "走吧");
  // The voice path travelled in the request, so the answer must not give the bubble a sound of its
  // own.
  EXPECT_EQ(bubble->audioSource.Get(), nullptr);
}

TEST_F(TimelineClipsTest, AnAnswerAfterTheTimelineWentLandsNowhere) {
  Hear(GameEventTypeDefine::AddTalkBubble);
  auto clip = std::make_shared<TalkBubble3ClipAsset>();
  clip->str = "慢";
  auto track = std::make_shared<TalkBubble3Track>("Map_a_talkBubble");
  track->clips = {{0, 1, clip}};
  Engine::PlayableDirector* director = Director(track);
  director->SetGenericBinding(track.get(), Engine::GameObject::Create("tsBubble")->transform());
  EvaluateAt(director, 0.5);
  ASSERT_EQ(heard.size(), 1u);
  // The delegate is copied out of the request because it has to be called after the timeline is
  // gone.
  AddTalkBubbleDelegate answer = heard[0].payload.As<AddTalkBubbleArgs>()->onGetTalkBubble;
  // Dropping the asset ends the timeline while its question is still open. The kept delegate can
  // still be called, but it must leave the bubble switched off.
  director->SetPlayableAsset(nullptr);
  Engine::GameObject* go = Engine::GameObject::Create("bubble");
  go->SetActive(false);
  answer(go->AddComponent<TalkBubble>());
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(TimelineClipsTest, MovementClipsSignalOnceWithTheirTimelineAsOwner) {
  Hear(GameEventTypeDefine::TanSuoTimelineSignal);
  Hear(GameEventTypeDefine::TanSuoTimelineSignal2);
  auto one = std::make_shared<MoveToNodeClipAsset>();
  one->trackName = "a";
  one->position = {64, 96};
  auto group = std::make_shared<MoveToNodeClipAsset2>();
  group->infos = {MoveToNodeInfo{"Main", {10, 20}, 90, 0}};
  // A track of kind None takes no target, which is why no binding is set before the evaluations.
  auto track = std::make_shared<Engine::TrackAsset>(
      "signals", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::None));
  track->clips = {{0, 1, one}, {2, 1, group}};
  Engine::PlayableDirector* director = Director(track);
  // Two times fall in each clip, 0.2 and 0.8 in the first and 2.1 and 2.9 in the second, so four
  // evaluations must give two signals.
  for (double t : {0.2, 0.8, 2.1, 2.9}) EvaluateAt(director, t);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].id, GameEventTypeDefine::TanSuoTimelineSignal);
  EXPECT_EQ(heard[1].id, GameEventTypeDefine::TanSuoTimelineSignal2);
  for (const Heard& h : heard) {
    const auto* list = h.payload.As<std::vector<Payload>>();
    ASSERT_NE(list, nullptr);
    // Item 0 of both signals is a reference to the director's own object, which lets a listener
    // tell one timeline's signals from another's.
    const auto* owner = (*list)[0].As<Engine::Ref<Engine::GameObject>>();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->Get(), director->gameObject());
  }
}

}  // namespace
}  // namespace Veyrun::Testing
