#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Seam.h"
#include "core/services/IUIManager.h"
#include "core/services/StandIns.h"
#include "platform/engine/Debug.h"
#include "player/DialogAnswerer.h"
#include "support/EngineFixture.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::PlayerHost {
namespace {

using Engine::Player;

class DialogAnswererTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StandIns::ResetAll();
    Seams::UseStandIns();
  }
  void TearDown() override {
    StandIns::ResetAll();
    EngineTest::TearDown();
  }
  // A dialog whose buttons record "ok" or "cancel"; `then` runs after OK.
  void Show(const std::string& tag, std::function<void()> then = {}) {
    ConfirmRequest request;
    request.desc = tag;
    // `tag` and `then` are captured by value because the callbacks run in later frames, after Show
    // has returned.
    request.OK = CallBackFunctionWithObject::Named(nullptr, "ok", [this, tag, then](const Payload&) {
      // Recorded before `then` runs, so a dialog opened from inside the answer comes later in the
      // list.
      pressed.push_back("ok " + tag);
      if (then) then();
    });
    request.Cancel = CallBackFunctionWithObject::Named(
        nullptr, "cancel", [this, tag](const Payload&) { pressed.push_back("cancel " + tag); });
    UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
  }

  std::vector<std::string> pressed;
};

TEST_F(DialogAnswererTest, EachShownDialogIsAnsweredOnceItsDelayHasPassed) {
  struct Case {
    const char* label;
    Answer answer;
    double delay;
    int framesBefore;  // frames of 0.25 s with the dialog still open
    std::vector<std::string> pressed;
  };
  const Case cases[] = {
      {"ok at once", Answer::OK, 0, 0, {"ok a"}},
      {"cancel at once", Answer::Cancel, 0, 0, {"cancel a"}},
      // First seen at the end of frame 1, answered one second of game time later.
      {"ok after a second", Answer::OK, 1.0, 4, {"ok a"}},
      {"no answer", Answer::None, 0, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    pressed.clear();
    StandIns::ResetAll();
    // Declared before the answerer, so it is destroyed after it and records for the answerer's
    // whole life.
    Engine::LogRecorder log;
    DialogAnswerer answerer(c.answer, c.delay);
    Show("a");
    Player::RunFrames(c.framesBefore, 0.25);
    EXPECT_TRUE(pressed.empty());
    Player::Step(0.25);
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_EQ(log.Contains("[answer] " + std::string(AnswerLabel(c.answer))), c.answer != Answer::None);
  }
}

TEST_F(DialogAnswererTest, ADialogOpenedByAnAnswerWaitsForItsOwnDelayAndTheAnswererStopsWithItsLife) {
  {
    // The inner scope ends the answerer's life before "third" is shown.
    DialogAnswerer answerer(Answer::OK, 0.5);
    Show("first", [this] { Show("second"); });
    Player::RunFrames(3, 0.25);  // seen at 0.25, answered at 0.75; the second opens then
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok first"}));
    Player::RunFrames(1, 0.25);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok first"})) << "the second dialog has its own delay";
    // Six frames make 1.5 s: a second dialog first seen at 1.0 is due exactly then.
    Player::RunFrames(2, 0.25);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok first", "ok second"}));
    EXPECT_EQ(answerer.answered(), 2);
  }
  Show("third");
  Player::RunFrames(10, 0.25);
  EXPECT_EQ(pressed.size(), 2u) << "no answers once the answerer is gone";
}

}  // namespace
}  // namespace Veyrun::PlayerHost

#endif
