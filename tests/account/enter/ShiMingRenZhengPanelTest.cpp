// The real-name form: its checks of the name and the number, the hand-over to the real-name
// step while checks are on, and FcmPacket to the logic server while they are off.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "EnterGameTestSupport.h"
#include "account/enter/ShiMingRenZhengPanel.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"

namespace Veyrun::Testing {
namespace {

// Drives the real-name form through its two inputs and its OK button, then checks the tip, the
// result given to the continuation, the panels reported closed and what was sent. OpenForm gives a
// test an open form and Submit fills it in and reports the tip. `handed` and `closed` keep growing
// through a test, so a test that uses them again clears them first. With checks on the values go
// to the continuation; with Service().realNameEnable off they go out as a packet and the
// continuation stays unused.
constexpr const char* kNumber = "110105199003071239";

class ShiMingRenZhengPanelTest : public EnterGameTest {
 protected:
  void AddTestScreens() override {
    // A plain screen is enough here, since only its closing matters. The destroy tween is off so
    // that closing does not wait for an animation.
    AddScreen(PANEL_ID::SettingPanel,
              ScreenBuilder({.name = "SettingPanel", .intPanelId = PANEL_ID::SettingPanel, .useDestroyTween = false}));
  }

  void SetUp() override {
    EnterGameTest::SetUp();
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose,
                                        CallBackFunctionWithObject::Named(nullptr, "closed", [this](const Payload& p) {
                                          // The payload must hold a panel reference and the
                                          // reference must still lead to a panel; otherwise the
                                          // event is passed over. Identifiers are stored in the
                                          // order of closing, which the test with checks off
                                          // compares.
                                          if (const auto* panel = p.As<Engine::Ref<BasePanel>>(); panel && panel->Get())
                                            closed.push_back(panel->Get()->intPanelId);
                                        }));
  }

  // The form, open, handing its result to `handed`.
  UiObject OpenForm(bool withContinuation = true) {
    UiObject form = Open(PANEL_ID::ShiMingRenZhengPanel);
    if (!form) return form;
    if (withContinuation)
      form.get()->GetComponent<ShiMingRenZhengPanel>()->Create(
          [this](const Json* result) { handed.push_back(result ? *result : Json()); });
    return form;
  }

  // Types both values and submits; the tip it shows, "" for none.
  std::string Submit(const UiObject& form, const std::string& name, const std::string& number) {
    // Earlier tips are dropped first, so the tip returned can only come from this submission.
    ui->ClearTips();
    EXPECT_TRUE(form.Find("inputName").Type(name));
    EXPECT_TRUE(form.Find("inputsfz").Type(number));
    EXPECT_TRUE(form.Find("btnOK").Click());
    RunFrames(3);
    std::vector<std::string> tips = Tips();
    // If several tips came up, the last one is returned.
    return tips.empty() ? "" : tips.back();
  }

  std::vector<Json> handed;
  std::vector<int32_t> closed;
};

TEST_F(ShiMingRenZhengPanelTest, TheNameNeedsAChineseCharacterAndTheNumberMustPassItsCheck) {
  struct Case {
    const char* label;
    std::string name;
    std::string number;
    // The tip also decides the rest of a case: an empty one means one hand-over and a closed form,
    // any other means no hand-over and a form still open.
    const char* tip;  // "" when it passes
  };
  const std::string kName = "请输入正确的名字。";
  const std::string kBadNumber = "请输入正确的身份证号码。";
  // One Chinese character is enough, so "Anna 李" passes. The bytes E9 BE A5 decode to U+9FA5, the
  // last character accepted, and E9 BE A6 to U+9FA6, which is refused. E5 BC opens a three-byte
  // sequence that lacks its third byte, so it must not count as a character. The last row breaks
  // both rules and expects the tip for the name, which fixes the order of the two checks.
  const Case cases[] = {
      {"two characters", "张三", kNumber, ""},
      {"Latin only", "Zhang San", kNumber, kName.c_str()},
      {"Latin with one character", "Anna 李", kNumber, ""},
      {"empty", "", kNumber, kName.c_str()},
      {"the range's last character", "\xE9\xBE\xA5", kNumber, ""},
      {"just past the range", "\xE9\xBE\xA6", kNumber, kName.c_str()},
      {"a cut-off character", "ab\xE5\xBC", kNumber, kName.c_str()},
      {"17 characters", "张三", "11010519900307123", kBadNumber.c_str()},
      {"19 characters", "张三", "1101051990030712390", kBadNumber.c_str()},
      {"a lower-case x check character", "张三", "11010519900307005x", ""},
      {"both wrong: the name is told", "Tom", "1101", kName.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    handed.clear();
    UiObject form = OpenForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(Submit(form, c.name, c.number), c.tip);
    const bool passes = std::string(c.tip).empty();
    EXPECT_EQ(handed.size(), passes ? 1u : 0u);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShiMingRenZhengPanel), !passes) << "a failed check leaves the form open";
    if (!passes) {
      EXPECT_EQ(form.Find("inputName").get()->GetComponent<Ui::Input>()->value(), c.name) << "kept to correct";
      // A refused form stays open, so it is destroyed by hand before the next case opens its own.
      ui->Destroy(PANEL_ID::ShiMingRenZhengPanel);
      RunFrames(2);
    }
  }
}

TEST_F(ShiMingRenZhengPanelTest, WithChecksOnTheContinuationGetsTheNumberAndTheEncodedName) {
  UiObject form = OpenForm();
  ASSERT_TRUE(form);
  // The space and the exclamation mark are there for the encoding: the space must become %20, not
  // a plus sign, and the mark %21.
  EXPECT_TRUE(form.Find("inputName").Type("张 三!"));
  EXPECT_TRUE(form.Find("inputsfz").Type("11010519900307005x"));
  EXPECT_TRUE(form.Find("btnOK").Click());
  // No frame runs between the click and this check, so the continuation has to be called within
  // the click itself.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], Json::parse(R"({"IdCard":"11010519900307005x","RealName":"%E5%BC%A0%20%E4%B8%89%21"})"));
  EXPECT_EQ(form.Find("inputName").get()->GetComponent<Ui::Input>()->value(), "") << "emptied on submission";
  EXPECT_EQ(form.Find("inputsfz").get()->GetComponent<Ui::Input>()->value(), "");
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShiMingRenZhengPanel));
  EXPECT_EQ(closed, (std::vector<int32_t>{PANEL_ID::ShiMingRenZhengPanel}));

  SCOPED_TRACE("no continuation: nothing is sent, the form just closes");
  CaptureSends();
  // The first form's closing is already in the list, and the second form is opened without a
  // continuation.
  closed.clear();
  UiObject bare = OpenForm(false);
  ASSERT_TRUE(bare);
  EXPECT_EQ(Submit(bare, "张三", kNumber), "");
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShiMingRenZhengPanel));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(login.Requests("/ShiMingRenZheng").empty());
  // Neither the number nor the name may appear in the log, even when the values lead nowhere.
  EXPECT_FALSE(log->Contains(kNumber));
  EXPECT_FALSE(log->Contains("张三"));
}

TEST_F(ShiMingRenZhengPanelTest, WithChecksOffTheFormSendsItsValuesToTheLogicServerAndClosesTheSettings) {
  ASSERT_NO_FATAL_FAILURE(ConnectToLogicServer());
  ScriptedLogicServer& server = *logic;
  ASSERT_TRUE(Open(PANEL_ID::SettingPanel));
  Service().realNameEnable = false;
  UiObject form = OpenForm();
  ASSERT_TRUE(form);
  // Only closings caused by the submission should count; the settings screen must come before the
  // form in the list.
  closed.clear();
  EXPECT_EQ(Submit(form, "李四", kNumber), "");
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(closed, (std::vector<int32_t>{PANEL_ID::SettingPanel, PANEL_ID::ShiMingRenZhengPanel}));
  // Starts as a null Json, so is_object() turns true only once a matching packet has been copied
  // in.
  Json packet;
  ASSERT_TRUE(server.WaitFor([&] {
    for (const std::string& text : server.Received(0)) {
      // With exceptions turned off, text that is not JSON gives a discarded value, which the
      // is_object() test skips.
      Json json = Json::parse(text, nullptr, false);
      if (json.is_object() && json.value("pktId", 0) == 283) packet = json;
    }
    return packet.is_object();
  }));
  EXPECT_EQ(packet.value("sfz", ""), kNumber);
  EXPECT_EQ(packet.value("sfzName", ""), "李四");
  EXPECT_FALSE(log->Contains(kNumber));
  EXPECT_FALSE(log->Contains("李四"));
}

}  // namespace
}  // namespace Veyrun::Testing
