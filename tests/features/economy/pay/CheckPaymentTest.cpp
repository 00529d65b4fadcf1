// The pending-order check from its confirm screen on: the native command, the one reply it
// waits for (answered through the native message call), and the end of the wait.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/OutsideText.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/economy/pay/PayRoadFixture.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// The event that carries the native reply; the number of its listeners tells whether a check is
// waiting.
constexpr int32_t kReplyEvent = GameEventTypeDefine::CheckPaymentQueue;

class CheckPaymentTest : public PayRoadTest {
 protected:
  // 5003 opened and its OK pressed.
  UiObject Ask() {
    // The expectation in this helper does not stop the test, so the screen is returned even if the
    // press failed.
    UiObject confirm = Open(PANEL_ID::CheckPaymentConfirmPanel);
    EXPECT_TRUE(confirm.Find("btnOK").Click());
    return confirm;
  }
  // 1 while a check waits for its reply and 0 once the wait is over, whatever ended it.
  static size_t Listeners() { return EventCenter::instance().ListenerCount(kReplyEvent); }
  bool ConfirmOpen() const { return ui->HadOpenPanel(PANEL_ID::CheckPaymentConfirmPanel); }
  // The info screen's label as the player reads it, "" when 5002 is not open.
  std::string InfoShown() {
    // Reads the printed text and not the assigned one, because markup that was interpreted would
    // differ just there.
    auto* info = ui->GetPanelComponentById<CheckPaymentPanel>(PANEL_ID::CheckPaymentPanel);
    return info && info->txtInfo ? info->txtInfo->printedText() : std::string();
  }
};

// The text after "%%" is the reply, and an empty one means that no order is pending. It brings a
// tip, closes the confirm screen and ends the wait.
TEST_F(CheckPaymentTest, OkAsksTheNativeLayerOnceAndAnEmptyReplySaysThereIsNoOrder) {
  UiObject confirm = Ask();
  EXPECT_TRUE(confirm.Find("btnOK").Click());
  EXPECT_EQ(Commands(), std::vector<std::string>{"CheckPaymentQueue:"}) << "a second press while waiting asks nothing";
  EXPECT_EQ(Listeners(), 1u);

  Deliver("OnCheckPaymentQueue%%");
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前没有未到账的订单"});
  EXPECT_FALSE(ConfirmOpen());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckPaymentPanel));
  EXPECT_EQ(Listeners(), 0u);
}

TEST_F(CheckPaymentTest, APendingOrderOpensTheInfoScreenWithItsTextAsTypedAndCopiesIt) {
  // Brackets that the label could take for a colour and a link are put into the order, so
  // interpreted markup would change the printed text.
  const std::string pending = R"({"order":"[ff0000]GPA.3342-7781[-]","state":"[url=x]paid[/url]"})";
  Ask();
  Deliver("OnCheckPaymentQueue%%" + pending);
  Shown(PANEL_ID::CheckPaymentPanel);
  EXPECT_EQ(InfoShown(), pending) << "markup is shown as typed, never read";
  // The clipboard gets the same raw text that the screen shows.
  EXPECT_EQ(Commands().back(), "CopyToClipboard:" + pending);
  EXPECT_FALSE(ConfirmOpen());
  EXPECT_EQ(Listeners(), 0u);
  EXPECT_TRUE(Tips().empty());
  EXPECT_FALSE(log->Contains("GPA.3342")) << "the pending-order text stays out of the log";

  // A second reply finds no listener.
  Deliver("OnCheckPaymentQueue%%");
  // The first reply used up the wait, so this empty one must not bring the "no order" tip on top
  // of the info screen.
  RunFrames(3);
  EXPECT_TRUE(Tips().empty());
}

TEST_F(CheckPaymentTest, APendingOrderTextIsCutToFourKilobytesOnACharacterBoundary) {
  struct Case {
    const char* name;
    std::string text;
    size_t shownBytes;
  };
  // 好 is three bytes long in UTF-8, so a plain cut at 4096 would keep its first byte alone. The
  // cut steps back to 4095 to leave the character out whole.
  std::string straddling(4095, 'a');
  straddling += "好好";  // the first 好 takes bytes 4095 to 4097
  const Case cases[] = {
      {"exactly 4096", std::string(4096, 'a'), 4096},
      {"one byte over", std::string(4097, 'a'), 4096},
      {"a character across the limit", straddling, 4095},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the commands of the former case before asking again.
    Native::NativeLayer::Reset();
    Ask();
    Deliver("OnCheckPaymentQueue%%" + c.text);
    Shown(PANEL_ID::CheckPaymentPanel);
    const std::string shown = InfoShown();
    EXPECT_EQ(shown, c.text.substr(0, c.shownBytes));
    // Checked apart from the comparison above, as it states the reason for the shorter cut: what
    // is shown must remain valid UTF-8.
    EXPECT_EQ(FirstInvalidUtf8(shown), std::string::npos);
    EXPECT_EQ(Commands().back(), "CopyToClipboard:" + c.text.substr(0, c.shownBytes));
    // Closes the info screen so that the next case reads a newly opened one and not the former
    // text.
    ui->Destroy(PANEL_ID::CheckPaymentPanel);
    RunFrames(2);
  }
}

TEST_F(CheckPaymentTest, ClosingTheConfirmScreenEndsTheWaitAndALateReplyDoesNothing) {
  Ask();
  ASSERT_EQ(Listeners(), 1u);
  // Destroying the screen must take its listener along; otherwise a reply could reach a screen
  // that is gone.
  ui->Destroy(PANEL_ID::CheckPaymentConfirmPanel);
  RunFrames(2);
  EXPECT_EQ(Listeners(), 0u);
  Deliver("OnCheckPaymentQueue%%");
  Deliver("OnCheckPaymentQueue%%{\"order\":1}");
  // Both kinds of reply were delivered, empty and with an order. The 30 frames leave time for a
  // delayed tip or screen to appear.
  RunFrames(30);
  EXPECT_TRUE(Tips().empty());
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CheckPaymentPanel));
}

TEST_F(CheckPaymentTest, WithoutAReplyTheWaitEndsAfterThirtySecondsAndOkMayAskAgain) {
  UiObject confirm = Ask();
  // 29 × 60 = 1740 frames are 29 s at 60 frames a second, still inside the wait.
  RunFrames(29 * 60);
  EXPECT_EQ(Listeners(), 1u);
  // 1740 + 61 = 1801 frames, one frame past 30 s.
  RunFrames(61);
  EXPECT_EQ(Listeners(), 0u);
  // The timeout ends the wait but leaves the confirm screen up, which is what allows a second
  // press.
  EXPECT_TRUE(ConfirmOpen());
  EXPECT_TRUE(log->Contains("no pending-order reply in 30 s"));

  ASSERT_TRUE(confirm.Find("btnOK").Click());
  EXPECT_EQ(Commands(), (std::vector<std::string>{"CheckPaymentQueue:", "CheckPaymentQueue:"}));
  EXPECT_EQ(Listeners(), 1u);
  // The second wait works like the first: its reply is heard and brings the tip once.
  Deliver("OnCheckPaymentQueue%%");
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"当前没有未到账的订单"});
}

}  // namespace
}  // namespace Veyrun::Testing
