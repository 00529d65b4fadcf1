/*
 * Exercises the toolkit's click gate, tween frame hooks, render-queue sorters, clip listener, text
 * wrapping, fonts and label markup. The click and tween fixtures install static callbacks that
 * write into the fixture's own vectors, and the tests compare those vectors to see what ran and in
 * which order. Since the callbacks capture the fixture, they are taken out again in TearDown
 * before it is destroyed. The render-queue tests hand a recording sorter to a panel and read back
 * the number it was given. The wrapping, font and markup tests need no engine fixture and call the
 * text functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"

namespace Veyrun::Ui {
namespace {

using Engine::GameObject;
using Engine::Player;

class ClickGateTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The first step runs before the click handler and the second after it; each logs its own
    // prefix, so the log shows where the gate stopped.
    Events::SetClickSteps({[this](GameObject* g) { log.push_back("feedback:" + g->name()); },
                           [this](GameObject* g) { log.push_back("checks:" + g->name()); }});
  }
  void TearDown() override {
    // The block flag, the guide list, the blocker and the steps are all static and would carry
    // over into the next test if left set.
    Events::SetClickSteps({});
    Events::SetBlocker(nullptr);
    EventListener::blockClick = false;
    EventListener::guideBtns.clear();
    EngineTest::TearDown();
  }
  // Each handler logs its kind and the object's name, so one log is enough to tell which events
  // got through and in what order.
  GameObject* MakeButton(const char* name) {
    auto* go = GameObject::Create(name);
    auto* l = EventListener::Get(go);
    l->onClick = [this](GameObject* g) { log.push_back("click:" + g->name()); };
    l->onPress = [this](GameObject* g, bool) { log.push_back("press:" + g->name()); };
    l->onHover = [this](GameObject* g, bool) { log.push_back("hover:" + g->name()); };
    l->onDrag = [this](GameObject* g, Engine::Vector2) { log.push_back("drag:" + g->name()); };
    return go;
  }
  std::vector<std::string> log;
};

TEST_F(ClickGateTest, StepsByStateOfLoadColliderAndTutorial) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    bool loading;
    bool colliderOff;
    bool noHandler;
    bool block;
    bool allowed;
    V expected;
  } cases[] = {
      {"blocking load", true, false, false, false, false, {}},
      {"disabled collider", false, true, false, false, false, {}},
      {"no handler", false, false, true, false, false, {}},
      {"tutorial, allowed button", false, false, false, true, true, {"feedback:ok", "click:ok"}},
      {"tutorial, other button", false, false, false, true, false, {"feedback:ok"}},
      {"normal click", false, false, false, false, false, {"feedback:ok", "click:ok", "checks:ok"}},
  };
  for (const auto& c : cases) {
    // The reset doesn't remove the click steps installed in SetUp: later rows still expect
    // feedback and checks.
    Player::ResetEngine();
    log.clear();
    GameObject* ok = MakeButton("ok");
    ok->AddComponent<Engine::BoxCollider>()->enabled = !c.colliderOff;
    if (c.noHandler) EventListener::Get(ok)->onClick = nullptr;
    // The blocker refers to the current row, which lives in the array outside the loop, and each
    // turn replaces it with one for its own row.
    Events::SetBlocker([&c] { return c.loading; });
    EventListener::blockClick = c.block;
    EventListener::guideBtns.clear();
    if (c.allowed) EventListener::guideBtns.emplace_back(ok);
    // The rows trace the gate's path. A load, a disabled collider or a missing handler ends the
    // click before the first step. Feedback comes next, so even a button outside the tutorial's
    // list gives it. During the tutorial a listed button then runs its handler but not the checks;
    // outside it all three run.
    Events::Click(ok);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(ClickGateTest, TutorialBlockDropsOneEmptyEntryAndHoldsOtherEvents) {
  GameObject* ok = MakeButton("ok");
  GameObject* gone = GameObject::Create("gone");
  // The destroyed object is listed twice, on both sides of the live button, so that the list holds
  // two empty entries to count down.
  EventListener::guideBtns = {Engine::Ref<GameObject>(gone), Engine::Ref<GameObject>(ok),
                              Engine::Ref<GameObject>(gone)};
  // Destroyed at once, so that both references are already empty when the first event below
  // arrives, with no frame run in between.
  Engine::Object::DestroyImmediate(gone);
  EventListener::blockClick = true;

  // Each press or click removes one empty entry: the list goes from 3 to 2 here and to 1 on the
  // click, leaving just the live button.
  EXPECT_TRUE(Events::Press(ok, true));
  EXPECT_EQ(EventListener::guideBtns.size(), 2u);
  EXPECT_TRUE(Events::Click(ok));
  EXPECT_EQ(EventListener::guideBtns.size(), 1u);
  // Hover and drag are refused during the block even for a listed button, and their handlers log
  // nothing.
  EXPECT_FALSE(Events::Hover(ok, true));
  EXPECT_FALSE(Events::Drag(ok, {1, 1}));
  EXPECT_EQ(log, (std::vector<std::string>{"press:ok", "feedback:ok", "click:ok"}));

  // A press gets no feedback and no checks outside the block either.
  EventListener::blockClick = false;
  log.clear();
  Events::Press(ok, true);
  Events::Hover(ok, true);
  EXPECT_EQ(log, (std::vector<std::string>{"press:ok", "hover:ok"}));
}

TEST_F(ClickGateTest, ButtonsCountAsHandlers) {
  auto* go = GameObject::Create("btn");
  // No EventListener handler is set here. The Button alone satisfies the gate's handler test, and
  // its callback runs between the same two steps.
  go->AddComponent<Button>()->SetOnClick([this](GameObject*) { log.push_back("button"); });
  EXPECT_TRUE(Events::Click(go));
  EXPECT_EQ(log, (std::vector<std::string>{"feedback:btn", "button", "checks:btn"}));
}

// The two lists mirror which tweens are hooked at the moment, split by whether they asked for
// fixed steps.
class TweenHookTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The first hook adds a tween and the second removes it. Both choose the list by the flag they
    // are passed, so a tween must leave with the same flag it entered with.
    Tweener::SetFrameHooks({[this](Tweener* t, bool fixed) { (fixed ? fixedHooks : frameHooks).push_back(t); },
                            [this](Tweener* t, bool fixed) { std::erase(fixed ? fixedHooks : frameHooks, t); }});
  }
  void TearDown() override {
    Tweener::SetFrameHooks({});
    EngineTest::TearDown();
  }
  // Starts at the default origin and ends at x = 8, so x is 8 times the factor. The component
  // stays enabled and plays by itself from its first frame.
  TweenPosition* MakeMove() {
    auto* t = GameObject::Create("mover")->AddComponent<TweenPosition>();
    t->to = {8, 0, 0};
    return t;
  }
  std::vector<Tweener*> frameHooks;
  std::vector<Tweener*> fixedHooks;
};

TEST_F(TweenHookTest, FrameCenterFixedStepsOnlyThroughTheHook) {
  Engine::Time::SetFixedDeltaTime(0.25f);
  TweenPosition* t = MakeMove();
  // Both flags are set before the first frame, so that the tween is hooked as a fixed one and not
  // as a frame one.
  t->useFrameCenter = true;
  t->useFixedUpdate = true;
  // Four quarter-second frames would be enough to finish the tween if the engine's own updates
  // moved it.
  Player::RunFrames(4, 0.25);  // the engine's own calls leave it alone
  ASSERT_EQ(fixedHooks, std::vector<Tweener*>{t});
  EXPECT_TRUE(frameHooks.empty());
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0);
  t->FrameCenterUpdate();  // inside no fixed step: the frame delta, 0.25
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0.25f);
  // Still hooked, but a disabled tween ignores the call, so the factor stays at 0.25.
  t->SetEnabled(false);
  t->FrameCenterUpdate();
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0.25f);
  // Destroy takes effect with the frame, so one has to run before the hook list can be expected to
  // be empty.
  Engine::Object::Destroy(t);
  Player::RunFrames(1);
  EXPECT_TRUE(fixedHooks.empty());
}

TEST_F(TweenHookTest, RotationTurnsEachAngleOnItsOwnWithoutWrapping) {
  auto* t = GameObject::Create("turner")->AddComponent<TweenRotation>();
  // 170 to 190 passes 180; as one rotation it would be the 20° turn either way, here it is the
  // sampled angle that counts.
  t->from = {10, 170, 0};
  t->to = {10, 190, 0};
  // Angles read back lie between -180 and 180. At factor 0.75 the sampled yaw is 170 + 20 × 0.75 =
  // 185, which reads as -175, and the end at 190 reads as -170.
  struct Sample {
    float factor;
    float yaw;
  } samples[] = {{0, 170}, {0.25f, 175}, {0.75f, -175}, {1, -170}};
  for (const Sample& s : samples) {
    t->Sample(s.factor);
    const Engine::Vector3 e = t->transform()->localRotation().eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3) << s.factor;
    EXPECT_NEAR(e.y, s.yaw, 1e-3) << s.factor;
  }
  // This frame gets the tween's first update over with before the measured run. After the reset,
  // one frame of 0.25 over a duration of 1 gives 170 + 20 × 0.25 = 175.
  Player::RunFrames(1, 0.25);
  t->duration = 1;
  t->ResetToBeginning();
  t->PlayForward();
  Player::RunFrames(1, 0.25);
  EXPECT_NEAR(t->transform()->localRotation().eulerAngles().y, 175, 1e-3) << "a quarter of the way on game time";
}

TEST_F(TweenHookTest, TimeScaleResetFromStartAndStop) {
  TweenPosition* fast = MakeMove();
  fast->timeScale = 2;
  // Two frames of 0.25 at double speed add up to 1, so the tween has reached its end and switched
  // itself off.
  Player::RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(fast->tweenFactor(), 1);
  EXPECT_FALSE(fast->enabled());

  // Left at its end: shown at its start on the first frame (the delay holds it there).
  TweenPosition* left = MakeMove();
  left->delay = 1;
  // Puts the object at x = 8 before its first frame. The delay of 1 outlasts the 0.25 frame, so a
  // return to 0 can come from the start reset alone.
  left->Sample(1);
  TweenPosition* kept = MakeMove();
  kept->delay = 1;
  kept->resetFromStart = false;
  kept->Sample(1);
  Player::RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(left->transform()->localPosition().x, 0);
  EXPECT_FLOAT_EQ(kept->transform()->localPosition().x, 8);

  TweenPosition* stopped = MakeMove();
  Player::RunFrames(2, 0.25);
  // The tween was half way. Stop both disables it and takes the factor back to 0, so playing it
  // again reaches 0.25 after one frame instead of 0.75.
  stopped->Stop();
  EXPECT_FLOAT_EQ(stopped->tweenFactor(), 0);
  EXPECT_FALSE(stopped->enabled());
  stopped->PlayForward();
  Player::RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(stopped->tweenFactor(), 0.25f);
}

// Records the queue it is handed; -1 means it has not been given one yet. Its depth places it
// among the panel's draw calls, and its maximum says how many further queues it reserves after its
// first.
class Sorter final : public RenderQueueSorter {
 public:
  Sorter(int depth, int max) : depth_(depth), max_(max) {}
  int SorterDepth() const override { return depth_; }
  int MaxRenderQueue() const override { return max_; }
  void SetRenderQueue(int queue) override { queue_ = queue; }
  int queue_ = -1;

 private:
  int depth_;
  int max_;
};

class RenderQueueTest : public Testing::EngineTest {
 protected:
  // Builds one sprite per pair, in the order given. Sprites of different atlases end up in
  // separate draw calls, which is how a test chooses how many a panel has.
  Panel* MakePanel(const char* name, int depth, std::vector<std::pair<const char*, int>> atlasDepths) {
    auto* panel = GameObject::Create(name)->AddComponent<Panel>();
    panel->SetAuthoredDepth(depth);
    for (auto [atlas, d] : atlasDepths) {
      auto* sprite = GameObject::Create("w", panel->transform())->AddComponent<Sprite>();
      sprite->atlas = atlas;
      sprite->depth = d;
    }
    return panel;
  }
};

TEST_F(RenderQueueTest, SortersSitBetweenDrawCallsAndPushTheNextPanel) {
  // The deeper sprite is made first, so the draw calls have to be sorted: depth 5 takes the first
  // and depth 10 the second, with the sorter's 7 between them.
  Panel* panel = MakePanel("p", 1, {{"b", 10}, {"a", 5}});
  Panel* next = MakePanel("next", 2, {{"a", 0}});
  Sorter middle(7, 2);
  panel->AddRenderQueue(&middle);
  Panel::DrawAll();
  ASSERT_EQ(panel->drawCalls.size(), 2u);
  EXPECT_EQ(panel->drawCalls[0]->renderQueue, 3000);
  EXPECT_EQ(middle.queue_, 3001);
  // The sorter's block is 3001…3003; the queues stay consecutive.
  EXPECT_EQ(panel->drawCalls[1]->renderQueue, 3004);
  // Counts just the sorter's block, its own queue plus the 2 it reserves, not the two draw calls.
  EXPECT_EQ(panel->selfRenderQueueCount, 3);
  EXPECT_EQ(next->drawCalls[0]->renderQueue, 3005);

  // Deeper than every draw call: after the last one, in depth order.
  Sorter deep(20, 1);
  Sorter deeper(30, 0);
  // Added in reverse depth order to show that depth decides. After the last draw call at 3004,
  // deep takes 3005 and 3006, and deeper takes 3007. The blocks then total 3 + 2 + 1 = 6 and the
  // next panel starts at 3008.
  panel->AddRenderQueue(&deeper);
  panel->AddRenderQueue(&deep);
  Panel::DrawAll();
  EXPECT_EQ(deep.queue_, 3005);
  EXPECT_EQ(deeper.queue_, 3007);
  EXPECT_EQ(panel->selfRenderQueueCount, 6);
  EXPECT_EQ(next->drawCalls[0]->renderQueue, 3008);

  panel->RemoveRenderQueue(&deep);
  panel->RemoveRenderQueue(&deeper);
  // In this mode both draw calls share the starting queue, although the sorter at depth 7 is still
  // attached.
  panel->renderQueue = Panel::RenderQueue::Explicit;
  panel->startingRenderQueue = 3000;
  Panel::DrawAll();
  EXPECT_EQ(panel->drawCalls[0]->renderQueue, 3000);
  EXPECT_EQ(panel->drawCalls[1]->renderQueue, 3000);
}

TEST_F(RenderQueueTest, ClipChangesTellTheListener) {
  Panel* panel = MakePanel("clip", 1, {});
  int moves = 0;
  panel->onClipMove = [&moves](Panel*) { ++moves; };
  // The first call changes the offset and counts. The repeat with the same value doesn't, and the
  // new clip region brings the total to 2.
  panel->SetClipOffset({0, -10});
  panel->SetClipOffset({0, -10});
  panel->SetBaseClipRegion({0, 0, 600, 800});
  EXPECT_EQ(moves, 2);
}

// The font's own size is 20, so text measured at 20 gets the advance unscaled. No character has a
// record of its own, which makes them all equally wide.
std::shared_ptr<const Font> Monospace(int advance) {
  return Font::Parse("veyrun-font 1\nsize 20\nadvance " + std::to_string(advance) + "\n", "mono");
}

TEST(WrapTest, ChineseRuleKeepsClosingMarksOffTheLineStart) {
  struct Case {
    const char* what;
    const char* text;
    int chars;  // line width in characters
    bool chinese;
    const char* wrapped;
  } cases[] = {
      {"full stop moves with the ideograph before it", "一二三四。", 4, true, "一二三\n四。 "},
      {"without the rule the line starts with it", "一二三四。", 4, false, "一二三四\n。"},
      {"doubled ellipsis moves with the character before it", "一二三……", 4, true, "一二\n三…… "},
      {"closing quote after a full stop moves with both", "一二三。”", 4, true, "一二\n三。” "},
      {"one-wide lines never leave a line empty", "字。", 1, true, "字\n。"},
      {"fits: the space stays at the end", "一二", 4, true, "一二 "},
      {"empty text", "", 4, true, "  "},
  };
  // With 20 per character a limit of 4 is 80 wide. 一二三四 fills it, and the full stop would open the
  // next line, so the rule takes 四 down with it. On a line one character wide that would leave
  // nothing behind, so the mark starts the line after all.
  auto font = Monospace(20);
  for (const auto& c : cases) {
    WrapOptions o;
    o.width = 20 * c.chars;
    o.chinese = c.chinese;
    std::string out;
    EXPECT_TRUE(WrapText(c.text, out, font.get(), 20, o)) << c.what;
    EXPECT_EQ(out, c.wrapped) << c.what;
  }
}

TEST(WrapTest, WordsLimitsEllipsisAndMarkup) {
  WrapOptions o;
  o.width = 50;  // five half-width characters without a font
  std::string out;
  // A half-width character counts as 10 here. Adding the next word would make 60, over the limit
  // of 50, so the line breaks at the space, which is dropped.
  EXPECT_TRUE(WrapText("ab cde fg", out, nullptr, 20, o));
  EXPECT_EQ(out, "ab\ncde\nfg");
  EXPECT_TRUE(WrapText("[ff0000]abcde[-]", out, nullptr, 20, o));  // tags take no width
  EXPECT_EQ(out, "[ff0000]abcde[-]");
  o.maxLines = 1;
  // False reports that text was cut off; the output still holds what fitted, here five characters.
  EXPECT_FALSE(WrapText("abcdefgh", out, nullptr, 20, o));
  EXPECT_EQ(out, "abcde");
  o.useEllipsis = true;
  o.width = 100;
  // Six ideographs of 20 need 120. The ellipsis has to fit into the 100 as well, so four of them
  // stay in front of it.
  EXPECT_FALSE(WrapText("一二三四五六", out, nullptr, 20, o));
  EXPECT_EQ(out, "一二三四…");
}

TEST(FontTest, RecordsAndLabelsLoadByName) {
  std::string error;
  auto font = Font::Parse("# test\nveyrun-font 1\nsize 10\nadvance 10\nchar 0041 5\n", "f", &error);
  ASSERT_TRUE(font) << error;
  // Character codes are hexadecimal, so 0041 is A. Its 5 at size 10 doubles to 10 at size 20,
  // while a character without a record uses the default advance of 10, doubled to 20.
  EXPECT_FLOAT_EQ(font->Advance(U'A', 20), 10);
  EXPECT_FLOAT_EQ(font->Advance(U'字', 20), 20);
  EXPECT_EQ(Font::Parse("hello", "f", &error), nullptr);
  // The code is not hexadecimal, so the whole font is refused and the message names the line of
  // the bad record.
  EXPECT_EQ(Font::Parse("veyrun-font 1\nchar zz 5\n", "f", &error), nullptr);
  EXPECT_NE(error.find("line 2"), std::string::npos);

  std::vector<std::string> asked;
  // The loader is static but captures locals of this test by reference, so it must be removed
  // before the test returns.
  Label::SetFontLoader([&](const std::string& name) -> std::shared_ptr<const Font> {
    asked.push_back(name);
    return name == "Arial" ? font : nullptr;
  });
  Label label;
  label.bitmapFont = font;
  EXPECT_EQ(label.SetFontString(""), nullptr);
  EXPECT_EQ(label.bitmapFont, font);  // unchanged
  // A label holds one kind of font at a time: loading by name fills trueTypeFont and clears
  // bitmapFont.
  label.SetFontName("Arial");
  EXPECT_EQ(label.trueTypeFont, font);
  EXPECT_EQ(label.bitmapFont, nullptr);
  label.bitmapFont = font;
  // When the loader finds nothing, both fonts are cleared, including the bitmap font just put
  // back, instead of the old one being kept.
  EXPECT_EQ(label.SetFontString("Missing"), nullptr);
  EXPECT_EQ(label.trueTypeFont, nullptr);
  EXPECT_EQ(label.bitmapFont, nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"Arial", "Missing"}));
  Label::SetFontLoader(nullptr);
}

TEST(LabelMarkupTest, SymbolsAndAlpha) {
  // Gives the length of the tag that begins at the index, brackets included, or 0 if none does. In
  // the fourth check g is not a hexadecimal digit, so that text is no tag.
  EXPECT_EQ(Label::SymbolLength("[ff00aa]x", 0), 8u);
  EXPECT_EQ(Label::SymbolLength("[-]", 0), 3u);
  EXPECT_EQ(Label::SymbolLength("a[00]b", 1), 4u);
  EXPECT_EQ(Label::SymbolLength("[0g]", 0), 0u);
  EXPECT_EQ(Label::EncodeAlpha(0), "00");
  EXPECT_EQ(Label::EncodeAlpha(1), "ff");
  // Half of 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
  EXPECT_EQ(Label::EncodeAlpha(0.5f), "80");
  EXPECT_EQ(Label::StripColorTags("a[00]b[-]"), "ab");
}

}  // namespace
}  // namespace Veyrun::Ui
