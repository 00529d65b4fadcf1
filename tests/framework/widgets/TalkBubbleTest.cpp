/*
 * Plays lines in a TalkBubble and measures on the game clock when it starts to close, when its
 * object goes and when the callback runs. A line runs for its reading time or its voice, then the
 * scale tween plays backwards for 0.3 s, and only after that comes the callback. Timed checks come
 * in pairs just before and just after the expected moment. The last test checks where the bubble
 * is placed while it follows an object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/audio/AudioManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class TalkBubbleTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddAsset("music/Talk/line1.clip", Assets::AssetKind::AudioClip, "1000 1 1800\n");
    StartAssets(false);
    CreateManager();
    Engine::GameObject* audioRoot = Engine::GameObject::Create("Audio");
    // The audio object is inactive until its source and the three source lists are filled, so
    // AudioManager is activated with all of them present.
    audioRoot->SetActive(false);
    audio = audioRoot->AddComponent<AudioManager>();
    audio->yinyueSource = audioRoot->AddComponent<Engine::AudioSource>();
    for (auto* list : {&audio->yinxiaoSource1, &audio->yinxiaoSource2, &audio->yinxiaoSource3})
      list->emplace_back(
          Engine::GameObject::Create("yinxiao", audioRoot->transform())->AddComponent<Engine::AudioSource>());
    audioRoot->SetActive(true);

    Engine::GameObject* go = Engine::GameObject::Create("Bubble", ui->center.Get());
    go->SetActive(false);
    bubble = go->AddComponent<TalkBubble>();
    bubble->uilabel = Engine::GameObject::Create("Label", go->transform())->AddComponent<Ui::Label>();
    auto* tween = go->AddComponent<Ui::TweenScale>();
    tween->duration = 0.3f;
    tween->from = {0, 0, 0};
    tween->to = {1, 1, 1};
    // The tween starts disabled, so the bubble does not animate until a line is played.
    tween->SetEnabled(false);
    bubble->ts = tween;
    go->SetActive(true);
    bubbleRef = go;
    RunFrames(1);
  }

  // Frames of 1/60 s until `seconds` of game time have passed since `from`.
  void RunUntilTime(double from, double seconds) {
    while (Engine::Time::timeAsDouble() - from < seconds - 1e-6) RunFrames(1);
  }
  // The Ref is tested first because bubble is a raw pointer that must not be read once the object
  // is destroyed. A bubble that has gone therefore counts as not closing.
  bool Closing() const { return bubbleRef && !bubble->ts->forward(); }

  AudioManager* audio = nullptr;
  TalkBubble* bubble = nullptr;
  // Has to be set again whenever bubble is pointed at another object, as the voice test does.
  Engine::Ref<Engine::GameObject> bubbleRef;
  int closed = 0;
};

TEST_F(TalkBubbleTest, ALineClosesAfterItsReadingTimeThenGoesAndCallsBack) {
  const double start = Engine::Time::timeAsDouble();
  bubble->Play(
      "abcdefghij", true, [this] { ++closed; }, "");
  EXPECT_EQ(bubble->uilabel->text, "abcdefghij");
  RunUntilTime(start, 2.28);
  EXPECT_FALSE(Closing());
  RunUntilTime(start, 2.32);
  EXPECT_TRUE(Closing());
  RunUntilTime(start, 2.58);
  EXPECT_TRUE(bubbleRef);
  EXPECT_EQ(closed, 0);
  RunUntilTime(start, 2.62);
  EXPECT_FALSE(bubbleRef);
  EXPECT_EQ(closed, 1);
}

TEST_F(TalkBubbleTest, AVoiceSetsTheCloseAndForceStopCutsIt) {
  // With the clip in clipsAlone, the voice is expected on the first source of yinxiaoSource2.
  audio->clipsAlone.push_back(audio->ClipOf(assets->Load("music/Talk/line1", Assets::AssetKind::AudioClip)));
  const double start = Engine::Time::timeAsDouble();
  bubble->Play(
      "a rather long line of text, far beyond the voice", true, [this] { ++closed; }, "line1");
  ASSERT_TRUE(bubble->audioSource);
  EXPECT_EQ(bubble->audioSource.Get(), audio->yinxiaoSource2[0].Get());
  // The voice decides the moment, 1.8 s, however long the text is.
  RunUntilTime(start, 1.78);
  EXPECT_FALSE(Closing());
  RunUntilTime(start, 1.82);
  EXPECT_TRUE(Closing());

  // A fresh bubble: ForceStop during the voice.
  RunFrames(30);
  bubble = Engine::GameObject::Create("Bubble2")->AddComponent<TalkBubble>();
  bubble->ts = bubble->gameObject()->AddComponent<Ui::TweenScale>();
  bubble->ts->duration = 0.3f;
  bubbleRef = bubble->gameObject();
  // The 30 frames above last 0.5 s, longer than the closing tween, so the first bubble's callback
  // has already run and cannot add to this count.
  closed = 0;
  bubble->Play(
      "hi", true, [this] { ++closed; }, "line1");
  RunFrames(30);
  ASSERT_TRUE(bubble->audioSource->isPlaying());
  const double stop = Engine::Time::timeAsDouble();
  // ForceStop silences the voice at once but does not skip the tween: the callback and the end of
  // the object still come 0.3 s later.
  bubble->ForceStop();
  EXPECT_FALSE(bubble->audioSource->isPlaying());
  RunUntilTime(stop, 0.28);
  EXPECT_EQ(closed, 0);
  RunUntilTime(stop, 0.32);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(bubbleRef);
}

// A second line takes over the text and the callback but does not cancel the stop already
// scheduled. The bubble closes at 2.3 s counted from the first Play and is destroyed, although the
// second Play passed false. Only the second callback runs.
TEST_F(TalkBubbleTest, ASecondPlayReplacesTextAndCallbackButTheFirstStopStillFires) {
  int second = 0;
  const double start = Engine::Time::timeAsDouble();
  bubble->Play(
      "abcdefghij", true, [this] { ++closed; }, "");
  RunUntilTime(start, 1.0);
  bubble->Play(
      "xy", false, [&] { ++second; }, "");
  EXPECT_EQ(bubble->uilabel->text, "xy");
  EXPECT_TRUE(bubble->ts->forward());
  RunUntilTime(start, 2.32);
  EXPECT_TRUE(Closing());
  RunUntilTime(start, 2.62);
  EXPECT_FALSE(bubbleRef);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TalkBubbleTest, StopWithoutDestroyKeepsTheObjectAndCallsBackAfterTheTween) {
  bubble->Play(
      "abc", false, [this] { ++closed; }, "");
  bubble->Stop(false);
  // Twenty frames are about 0.33 s, just enough for the 0.3 s tween to finish.
  RunFrames(20);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(bubbleRef);
  // A factor of 0 means the tween is back at its start, scale 0: the object is kept but has no
  // visible size.
  EXPECT_EQ(bubble->ts->tweenFactor(), 0);
}

TEST_F(TalkBubbleTest, ItFollowsItsObjectThroughTheStacksCameraAtTheInterfaceScale) {
  Engine::Screen::SetResolution(1280, 720, false);
  auto* stack = Engine::GameObject::Create("3DSceneManager")->AddComponent<_3DSceneManager>();
  stack->_3DCamera = Engine::GameObject::Create("3DCamera")->AddComponent<Engine::Camera>();
  Engine::GameObject* hero = Engine::GameObject::Create("Hero");
  // The hero is put on the ray through screen point (960, 540), so projecting it with the same
  // camera gives that point back.
  hero->transform()->SetPosition(stack->_3DCamera->ScreenPointToRay({960, 540, 0}).GetPoint(40));
  ui->uiScreenScale = 2;
  // Without a camera of its own, the bubble uses the _3DCamera of the scene manager.
  bubble->Init(hero->transform(), nullptr, {0, 30, 0});
  RunFrames(1);
  const Engine::Vector3 at = bubble->transform()->localPosition();
  // The centre of a 1280 by 720 screen is (640, 360), so the hero is (320, 180) away from it.
  // Divided by the scale 2 that is (160, 90), and the offset of 30 gives (160, 120). The offset is
  // added after the division; before it, y would be 105.
  EXPECT_NEAR(at.x, 160, 0.01f);
  EXPECT_NEAR(at.y, 120, 0.01f);
  EXPECT_EQ(at.z, 0);
  // Its own camera when it has one.
  auto* own = Engine::GameObject::Create("Own")->AddComponent<Engine::Camera>();
  own->transform()->SetPosition({0, 0, -100});
  bubble->Init(hero->transform(), own, {});
  RunFrames(1);
  EXPECT_NE(bubble->transform()->localPosition().x, at.x);
  // The followed object gone: the bubble stays put; a scale not above 0 counts as 1, once logged.
  const Engine::Vector3 kept = bubble->transform()->localPosition();
  Engine::Object::Destroy(hero);
  RunFrames(2);
  EXPECT_EQ(bubble->transform()->localPosition(), kept);
  Engine::GameObject* other = Engine::GameObject::Create("Other");
  bubble->Init(other->transform(), stack->_3DCamera.Get(), {});
  ui->uiScreenScale = 0;
  RunFrames(3);
  EXPECT_EQ(bubble->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
  // Three frames ran with the bad scale, so a count of 1 shows that the message is not repeated
  // each frame.
  EXPECT_EQ(log->Count("TalkBubble: uiScreenScale is not above 0"), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
