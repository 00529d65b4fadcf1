// One speech box, as the dialog panel lays it out: slide, typing, "next", auto-play timing.
#include <string>

#include <gtest/gtest.h>

#include "exploration/dialog/DialogFixture.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun::Testing {
namespace {

class NPCDialogComponentTest : public DialogPanelFixture {
 protected:
  void SetUp() override {
    DialogPanelFixture::SetUp();
    dialog = Open(PANEL_ID::TanSuoDialogPanel);
    box = Box(true);
    ASSERT_NE(box, nullptr);
    art = &tables->staticTanSuoArtResourcePool->datapool[1];
  }

  void Say(const std::string& text, int32_t index, bool playWord = true) {
    box->Create(art, text, [this] { ++finished; }, index, playWord);
  }
  // Frames until the box's line is complete; whether it became so.
  bool UntilComplete() { return RunUntil([this] { return box->ifEnd; }); }
  // Frames of 1/60 s until `onFinish` has run, at most `maxFrames`; how many ran.
  int FramesUntilFinished(int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      RunFrames(1);
      if (finished > 0) return i;
    }
    return -1;
  }

  TanSuoNPCDialogComponent* box = nullptr;
  const StaticTanSuoArtResourceVo* art = nullptr;
  int finished = 0;
};

TEST_F(NPCDialogComponentTest, ANewSpeakerSlidesInThenTypesAndOffersNext) {
  Say("你好", 0);
  EXPECT_TRUE(box->tweenPosition->isPlaying());
  EXPECT_FALSE(box->typewriterEffect->enabled());
  EXPECT_FALSE(BoxObject(true).Find("btnSkip").Active());
  EXPECT_EQ(BoxObject(true).Find("txtName").Text(), "村长");
  ASSERT_TRUE(RunUntil([this] { return !box->tweenPosition->isPlaying(); }));
  EXPECT_TRUE(box->typewriterEffect->enabled());
  EXPECT_TRUE(BoxObject(true).Find("btnSkip").Active());
  ASSERT_TRUE(UntilComplete());
  EXPECT_EQ(BoxObject(true).Find("txtDesc").Text(), "[30304D]你好[-]");
  EXPECT_EQ(finished, 0);
  // Without auto-play a complete line waits for "next".
  RunFrames(200);
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(BoxObject(true).Find("btnSkip").Click());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(box->ifEnd);
}

TEST_F(NPCDialogComponentTest, WithoutPlayWordTheLineIsNeitherTypedNorOffered) {
  Say("你好", 0, false);
  ASSERT_TRUE(RunUntil([this] { return !box->tweenPosition->isPlaying(); }));
  RunFrames(120);
  EXPECT_TRUE(BoxObject(true).Active());
  EXPECT_FALSE(box->typewriterEffect->enabled());
  EXPECT_FALSE(BoxObject(true).Find("btnSkip").Active());
  EXPECT_FALSE(box->ifEnd);
}

TEST_F(NPCDialogComponentTest, AutoPlayWaitsAutoEndTimeOrHalfOfItAtDoubleSpeed) {
  struct Case {
    bool speed;
    int frames;  // 60 a second
  };
  for (const Case& c : {Case{false, 120}, Case{true, 60}}) {
    SCOPED_TRACE(c.speed);
    box->SetAuto(true);
    box->SetSpeed(c.speed);
    EXPECT_EQ(box->typewriterEffect->charsPerSecond, c.speed ? 40 : 20);
    Say("好", c.speed ? 10 : 20);
    finished = 0;
    ASSERT_TRUE(UntilComplete());
    const int waited = FramesUntilFinished(300);
    EXPECT_GE(waited, c.frames - 1);
    EXPECT_LE(waited, c.frames + 1);
  }
}

TEST_F(NPCDialogComponentTest, ATapWhileSlidingCompletesTheLineAndStartsTheAutoTimer) {
  box->SetAuto(true);
  box->SetSpeed(true);
  Say("一二三四五六七八九十", 0);
  ASSERT_TRUE(box->tweenPosition->isPlaying());
  box->BtnClick(box->btnSkip.Get());
  EXPECT_TRUE(box->ifEnd);
  EXPECT_FALSE(box->tweenPosition->isPlaying());
  EXPECT_EQ(box->tweenPosition->tweenFactor(), 1.0f);
  EXPECT_EQ(BoxObject(true).Find("txtDesc").Text(), "[30304D]一二三四五六七八九十[-]");
  // The slide's end never comes to type the line again; the auto timer runs from the tap.
  const int waited = FramesUntilFinished(120);
  EXPECT_GE(waited, 59);
  EXPECT_LE(waited, 61);
  EXPECT_EQ(BoxObject(true).Find("txtDesc").Text(), "[30304D]一二三四五六七八九十[-]");
}

TEST_F(NPCDialogComponentTest, ALineCutShortLeavesNoAutoAdvanceForTheNextOne) {
  box->SetAuto(true);
  Say("一二三四五六七八九十", 0);
  ASSERT_TRUE(RunUntil([this] { return box->typewriterEffect->enabled(); }));
  RunFrames(3);
  ASSERT_FALSE(box->ifEnd);
  // The same speaker goes on before the line is complete: 100 characters, five seconds of typing.
  Say(std::string(100, 'a'), 1);
  EXPECT_FALSE(box->ifEnd);
  EXPECT_TRUE(box->typewriterEffect->enabled());
  RunFrames(180);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(box->ifEnd);
}

TEST_F(NPCDialogComponentTest, NextAndStopAutoCancelThePendingAdvance) {
  box->SetAuto(true);
  Say("好", 0);
  ASSERT_TRUE(UntilComplete());
  ASSERT_TRUE(BoxObject(true).Find("btnSkip").Click());
  EXPECT_EQ(finished, 1);
  RunFrames(180);
  EXPECT_EQ(finished, 1);
  Say("好", 1);
  ASSERT_TRUE(UntilComplete());
  box->StopAuto();
  RunFrames(180);
  EXPECT_EQ(finished, 1);
}

TEST_F(NPCDialogComponentTest, AutoSwitchedOnOverACompleteLineAdvancesAtOnce) {
  Say("好", 0);
  ASSERT_TRUE(UntilComplete());
  box->SetAuto(true);
  EXPECT_EQ(finished, 1);
  // Switched on while typing: the advance waits for the line's end.
  finished = 0;
  box->SetAuto(false);
  Say("一二三四五六七八九十", 3);
  box->SetAuto(true);
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
