// The exploration dialog panel: a script played line by line over the dialog scene, its close
// and callback, the stored switches, the names and the world hidden behind it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exploration/dialog/DialogFixture.h"
#include "exploration/ui/dialog/TanSuoDialogSettings.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun::Testing {
namespace {

// Plays short scripts through the panel and checks boxes, texts, stored switches and events.
// Script lines are joined by "#", and each holds a speaker's art id, a side (0 for left, 1 for
// right) and the text, split by "|". A test usually taps twice per line, first to complete the
// typing and then to move on. After a close, tests run two frames before they expect the dialog
// object to be gone. Timed tests count frames at 60 a second.
class DialogPanelTest : public DialogPanelFixture {};

TEST_F(DialogPanelTest, AScriptPlaysToItsEndThenClosesAndCallsBackOnce) {
  ASSERT_NE(Play("1|0|你好#2|1|走吧"), nullptr);
  EXPECT_TRUE(BoxObject(true).Active());
  EXPECT_FALSE(BoxObject(false).Active());
  // A tap completes the line, the next one goes on.
  ASSERT_TRUE(Next(true));
  EXPECT_TRUE(Box(true)->ifEnd);
  EXPECT_EQ(BoxObject(true).Find("txtDesc").Text(), "[30304D]你好[-]");
  ASSERT_TRUE(Next(true));
  EXPECT_FALSE(BoxObject(true).Active());
  EXPECT_TRUE(BoxObject(false).Active());
  EXPECT_EQ(BoxObject(false).Find("txtName").Text(), "村长");
  ASSERT_TRUE(Next(false));
  ASSERT_TRUE(Next(false));
  RunFrames(2);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sceneCloses, 1);
  // Each line asked its own side's cell for its speaker once: art 1 on the left, then art 2 on the
  // right.
  EXPECT_EQ(speakers, (std::vector<Shown>{{true, 1}, {false, 2}}));
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuoDialogScene), nullptr);
  // The extra frames would let a second, late callback show up in the count.
  RunFrames(5);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(DialogPanelTest, SkipAllClosesAtOnceAndStillCallsBackOnce) {
  ASSERT_NE(Play("1|0|一#1|0|二#1|0|三"), nullptr);
  ASSERT_TRUE(dialog.Find("btnSkipAll").Click());
  RunFrames(2);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sceneCloses, 1);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuoDialogScene), nullptr);
}

TEST_F(DialogPanelTest, ACallbackThatOpensTheNextDialogSceneKeepsIt) {
  // The panel is opened directly because Play would install its own counting callback, and this
  // test needs one that loads a scene.
  dialog = Open(PANEL_ID::TanSuoDialogPanel);
  TanSuoDialogPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  Engine::Ref<Base3DScene> next;
  panel->Create("1|0|你好", [&] {
    _3DSceneManager::Instance->CreateAsync(Scenes::TanSuoDialogScene, [&](Engine::GameObject* root) {
      next = root ? root->GetComponent<Base3DScene>() : nullptr;
    });
  });
  // Index 0 in the left box means the first line is on show, so the old dialog scene is loaded
  // before the skip closes it.
  ASSERT_TRUE(RunUntil([&] { return Box(true) && Box(true)->nowTalkIndex == 0; }));
  dialog.Find("btnSkipAll").Click();
  ASSERT_TRUE(RunUntil([&] { return next.Get() != nullptr; }));
  // The old and new scenes share one scene id. If the closing panel removed a scene by that id
  // after running its callback, the new one would be lost within these frames and the reference
  // would turn null.
  RunFrames(2);
  EXPECT_TRUE(next);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuoDialogScene), next.Get());
}

TEST_F(DialogPanelTest, OnlyANewSpeakerSlidesIn) {
  struct Case {
    const char* name;
    const char* script;
    bool secondLeft;
    bool thirdSlides;
  };
  // The box compares the line's index with the last it showed: the same side continues (gap 1),
  // alternating sides come back with a gap of 2.
  for (const Case& c : {Case{"same side", "1|0|甲#1|0|乙#1|0|丙", true, false},
                        Case{"alternating", "1|0|甲#2|1|乙#1|0|丙", false, true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Play(c.script), nullptr);
    ASSERT_TRUE(Next(true));
    ASSERT_TRUE(Next(true));
    ASSERT_TRUE(Next(c.secondLeft));
    ASSERT_TRUE(Next(c.secondLeft));
    TanSuoNPCDialogComponent* box = Box(true);
    EXPECT_EQ(box->nowTalkIndex, 2);
    EXPECT_EQ(box->tweenPosition->isPlaying(), c.thirdSlides);
    // Without a slide the line types at once and its next button is offered.
    EXPECT_EQ(box->typewriterEffect->enabled(), !c.thirdSlides);
    EXPECT_EQ(BoxObject(true).Find("btnSkip").Active(), !c.thirdSlides);
    ASSERT_TRUE(dialog.Find("btnSkipAll").Click());
    RunFrames(2);
  }
  // The counter lives in the fixture and is not cleared between cases, so two scripts give one
  // callback each.
  EXPECT_EQ(callbacks, 2);
}

TEST_F(DialogPanelTest, AutoPlayAtDoubleSpeedTypesFortyASecondAndAdvancesAfterOneSecond) {
  // The switches are stored before the panel opens, so this covers reading them at the start
  // rather than a click on the buttons.
  TanSuoDialogSettings::SetAuto(true);
  TanSuoDialogSettings::SetSpeed(true);
  ASSERT_NE(Play("1|0|一二三四五六七八九十一二三四五六七八九十#2|1|好"), nullptr);
  TanSuoNPCDialogComponent* box = Box(true);
  EXPECT_TRUE(box->blAuto);
  EXPECT_TRUE(box->blSpeed);
  // Double speed is 40 characters a second against the normal 20, and it is set on both boxes, not
  // just the one talking.
  EXPECT_EQ(box->typewriterEffect->charsPerSecond, 40);
  EXPECT_EQ(Box(false)->typewriterEffect->charsPerSecond, 40);
  EXPECT_TRUE(dialog.Find("btnAuto/objActive").Active());
  EXPECT_FALSE(dialog.Find("btnAuto/objInactive").Active());
  // Typing starts once the slide is over, so waiting for the effect keeps the slide's frames out
  // of the count below.
  ASSERT_TRUE(RunUntil([&] { return box->typewriterEffect->enabled(); }));
  // Twenty characters at 40 a second: about half a second of typing.
  int typed = 0;
  while (!box->ifEnd && typed < 120) {
    RunFrames(1);
    ++typed;
  }
  // 20 characters / 40 a second = 0.5 s, or 30 frames, with three frames of slack on either side.
  EXPECT_GE(typed, 27);
  EXPECT_LE(typed, 33);
  // One second is 60 frames: after 57 the finished line must still be there, and after 62 the next
  // one must have replaced it.
  RunFrames(57);
  EXPECT_TRUE(BoxObject(true).Active());
  RunFrames(5);
  EXPECT_FALSE(BoxObject(true).Active());
  EXPECT_TRUE(BoxObject(false).Active());
}

TEST_F(DialogPanelTest, SwitchingAutoOnWhileALineWaitsAdvancesAtOnceAndIsStored) {
  ASSERT_NE(Play("1|0|你好#2|1|走吧"), nullptr);
  ASSERT_TRUE(Next(true));
  ASSERT_TRUE(Box(true)->ifEnd);
  // The default of -1 tells a key that was never stored from a switch stored as off, which is 0.
  EXPECT_EQ(Store::PlayerPrefs::GetInt("abc_3_DialogAuto", -1), -1);
  ASSERT_TRUE(dialog.Find("btnAuto").Click());
  // No frame runs between the click and this check, so the waiting line has to give way within the
  // click itself.
  EXPECT_TRUE(BoxObject(false).Active());
  EXPECT_FALSE(BoxObject(true).Active());
  EXPECT_EQ(Store::PlayerPrefs::GetInt("abc_3_DialogAuto", -1), 1);
  EXPECT_TRUE(dialog.Find("btnAuto/objActive").Active());
  ASSERT_TRUE(dialog.Find("btnSpeed").Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt("abc_3_DialogSpeed", -1), 1);
  // The box already on screen takes the new rate at once, and switching off again brings it back
  // to 20.
  EXPECT_EQ(Box(false)->typewriterEffect->charsPerSecond, 40);
  ASSERT_TRUE(dialog.Find("btnSpeed").Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt("abc_3_DialogSpeed", -1), 0);
  EXPECT_EQ(Box(false)->typewriterEffect->charsPerSecond, 20);
}

TEST_F(DialogPanelTest, TheSwitchesBelongToTheAccountAndServer) {
  TanSuoDialogSettings::SetAuto(true);
  TanSuoDialogSettings::SetSpeed(true);
  // Each pair changes one half of the key, first the login and then the server, so a key missing
  // either half would find the switches stored for "abc" on server 3.
  for (auto [login, server] : {std::pair{"xyz", 3}, std::pair{"abc", 4}}) {
    SCOPED_TRACE(login + std::string(" ") + std::to_string(server));
    SetAccount(login, server);
    ASSERT_NE(Play("1|0|你好"), nullptr);
    EXPECT_FALSE(Box(true)->blAuto);
    EXPECT_FALSE(Box(true)->blSpeed);
    EXPECT_TRUE(dialog.Find("btnAuto/objInactive").Active());
    EXPECT_TRUE(dialog.Find("btnSpeed/objInactive").Active());
    ASSERT_TRUE(dialog.Find("btnSkipAll").Click());
    RunFrames(2);
  }
}

TEST_F(DialogPanelTest, TheRoleNameIsWrittenInTheNameColour) {
  ASSERT_NE(Play("1|0|天黑了#1|0|&，走吧"), nullptr);
  // The colour is the layout's; the next line reads it.
  Box(true)->nameColor = Engine::Color{1, 0.5f, 0, 1};
  ASSERT_TRUE(Next(true));
  EXPECT_EQ(BoxObject(true).Find("txtDesc").Text(), "[30304D]天黑了[-]");
  ASSERT_TRUE(Next(true));
  ASSERT_TRUE(Next(true));
  // The "&" in the script is replaced by the role name in the box's name colour. Of that colour,
  // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex, giving FF8000. The inner [-] ends only
  // the name's colour, so the rest returns to 30304D.
  EXPECT_EQ(BoxObject(true).Find("txtDesc").Text(), "[30304D][FF8000]阿青[-]，走吧[-]");
}

TEST_F(DialogPanelTest, TheMainCharacterShowsTheChosenNameOnceThereIsOne) {
  struct Case {
    const char* roleName;
    const char* shown;
  };
  // A role name equal to the role id "10001" counts as not chosen yet, so the art table's name is
  // shown. In the last case an empty colour pair is put after the "[", which keeps the player's
  // own text from being read as a colour tag.
  for (const Case& c : {Case{"阿青", "阿青"}, Case{"10001", "主角"}, Case{"[ff0000]红", "[[ffffff][-]ff0000]红"}}) {
    SCOPED_TRACE(c.roleName);
    DataPool::instance->models->roleVo->roleName = c.roleName;
    ASSERT_NE(Play("1|0|嗯"), nullptr);
    EXPECT_EQ(BoxObject(true).Find("txtName").Text(), c.shown);
    dialog.Find("btnSkipAll").Click();
    RunFrames(2);
  }
}

TEST_F(DialogPanelTest, TheWorldHidesAfterFourTenthsOfASecondAndShowsOnRemoval) {
  std::vector<int32_t> opened;
  auto pnOpen = CallBackFunctionWithObject::Named(nullptr, "DialogPanelTest.PnOpen", [&](const Payload& p) {
    if (const auto* panel = p.As<Engine::Ref<BasePanel>>(); panel && panel->Get()) opened.push_back((*panel)->intPanelId);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen, pnOpen);
  // Open runs until the panel's first frame: the 0.4 s count from there, 24 frames.
  dialog = Open(PANEL_ID::TanSuoDialogPanel);
  // The callback writes to a local vector by reference, so it has to be removed before this test
  // returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnOpen, pnOpen);
  EXPECT_EQ(opened, std::vector<int32_t>{PANEL_ID::TanSuoDialogPanel});
  int frames = 0;
  while (hideWorld.empty() && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  // 0.4 s * 60 = 24 frames, with one frame of slack on either side.
  EXPECT_GE(frames, 23);
  EXPECT_LE(frames, 25);
  EXPECT_EQ(hideWorld, std::vector<bool>{false});
  dialog.Find("btnSkipAll").Click();
  // The show event is sent during the click, before another frame runs.
  EXPECT_EQ(hideWorld, (std::vector<bool>{false, true}));
}

TEST_F(DialogPanelTest, APanelClosedBeforeFourTenthsNeverHidesTheWorld) {
  ASSERT_NE(Play("1|0|你好"), nullptr);
  dialog.Find("btnSkipAll").Click();
  // 40 frames is well past the 24 of the delay, so a hide still pending after the close would have
  // been recorded. The show event is sent even though no hide came before it.
  RunFrames(40);
  EXPECT_EQ(hideWorld, std::vector<bool>{true});
}

TEST_F(DialogPanelTest, AScriptOfOnlyBadLinesClosesAndCallsBack) {
  // Three ways to be bad: a missing text field, an id that is no number, and an id with no row in
  // the art table.
  const std::string script = "1|0#x|0|甲#99|1|乙";
  // The result is ignored because the panel closes itself during the wait and Play returns null.
  Play(script);
  RunFrames(2);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(callbacks, 1);
  // Each bad line is logged separately and quotes the whole script, hence three matches.
  EXPECT_EQ(log->Count("of \"" + script + "\""), 3u);
}

TEST_F(DialogPanelTest, BadLinesAreSkippedAndTheRestPlays) {
  ASSERT_NE(Play("x|0|甲#2|1|乙"), nullptr);
  EXPECT_TRUE(BoxObject(false).Active());
  EXPECT_EQ(Box(false)->nowTalkIndex, 0);
  ASSERT_TRUE(Next(false));
  EXPECT_EQ(BoxObject(false).Find("txtDesc").Text(), "[30304D]乙[-]");
}

TEST_F(DialogPanelTest, TheButtonsFollowTheHand) {
  DataPool::instance->configVo = std::make_unique<ConfigVo>();
  auto* config = static_cast<ConfigVo*>(DataPool::instance->configVo.get());
  for (bool left : {true, false}) {
    SCOPED_TRACE(left);
    // The hand is set before the panel opens, since the positions are checked right after opening.
    config->leftHand = left;
    ASSERT_NE(Play("1|0|你好"), nullptr);
    // The left hand mirrors the row: btnSkipAll sits at x = -300 for left and 300 for right, and
    // the other two buttons switch sign the same way.
    const float side = left ? -1 : 1;
    EXPECT_EQ(dialog.Find("btnSkipAll").get()->transform()->localPosition().x, side * 300);
    EXPECT_EQ(dialog.Find("btnAuto").get()->transform()->localPosition().x, side * 180);
    EXPECT_EQ(dialog.Find("btnSpeed").get()->transform()->localPosition().x, side * 60);
    dialog.Find("btnSkipAll").Click();
    RunFrames(2);
  }
}

TEST_F(DialogPanelTest, DumpOfTheFirstLine) {
  ASSERT_NE(Play("1|0|你好，&#2|1|走吧"), nullptr);
  // The tap completes the text and the wait lets the tweens run out, so the dump does not depend
  // on the frame at which it is taken.
  ASSERT_TRUE(Next(true));
  ASSERT_TRUE(RunUntilTweensEnd());
  // Recorded from the panel's own output (it only detects change); the values worked by hand are
  // pinned in the tests above.
  ExpectDump(dialog, "TanSuoDialogPanel-first-line.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
