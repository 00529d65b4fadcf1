#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/LocalStorage.h"
#include "core/defines/Opcodes.h"
#include "models/social/FriendVo.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "support/screens/UiObject.h"
#include "ui/main/friends/FriendFindFixture.h"

namespace Veyrun::Testing {
namespace {

class FriendBeiZhuPanelTest : public FriendPagesTest {
 protected:
  void SetUp() override {
    FriendPagesTest::SetUp();
    friendVo = std::make_shared<FriendVo>();
    friendVo->roleId = "345";
    friendVo->name = "[ff0000]阿飞";
    EventCenter::instance().AddListener(Opcodes::RESPONSE_FRIEND_IFNO, Recorder());
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_FRIEND_IFNO, Recorder());
    FriendPagesTest::TearDown();
  }
  CallBackFunctionWithObject Recorder() {
    return CallBackFunctionWithObject::Named(nullptr, "FriendBeiZhuPanelTest.Record",
                                             [this](const Payload& obj) { raised.push_back(obj.IsNone()); });
  }

  // The remark screen opened by its id and filled for the friend.
  FriendBeiZhuPanel* OpenRemark() {
    screen = Open(PANEL_ID::FriendBeiZhuPanel);
    auto* panel = screen ? screen.get()->GetComponent<FriendBeiZhuPanel>() : nullptr;
    if (panel) panel->Create({1, 2, 3}, friendVo);
    return panel;
  }
  bool Closed() {
    return RunUntil([&] { return ui->GetPanelById(PANEL_ID::FriendBeiZhuPanel) == nullptr; });
  }

  std::shared_ptr<FriendVo> friendVo;
  std::vector<bool> raised;  // per 1026 raised: whether it came with no payload
  UiObject screen;
};

TEST_F(FriendBeiZhuPanelTest, KeyJoinsOwnAndFriendIdsWithoutSeparator) {
  // Kept as installed clients store it: these two pairs share one key.
  EXPECT_EQ(FriendBeiZhuPanel::RemarkKey(12, "345"), "friendBeiZhu12345");
  EXPECT_EQ(FriendBeiZhuPanel::RemarkKey(123, "45"), "friendBeiZhu12345");
}

TEST_F(FriendBeiZhuPanelTest, OpensWithTheNameAndTheStoredRemark) {
  localStorage::setItem("friendBeiZhu12345", "老同学");
  FriendBeiZhuPanel* panel = OpenRemark();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->roleId, "345");
  EXPECT_EQ(panel->txtBeiZhu->value(), "老同学");
  // The name is the player's: escaped, so its colour code is shown as typed.
  EXPECT_NE(screen.Find("txtName").Text(), "[ff0000]阿飞");
  EXPECT_NE(screen.Find("txtName").Text().find("阿飞"), std::string::npos);
}

TEST_F(FriendBeiZhuPanelTest, RemarkThatIsNotUtf8IsSkippedAndLogged) {
  localStorage::setItem("friendBeiZhu12345", std::string("ab\xff", 3));
  log->Clear();
  FriendBeiZhuPanel* panel = OpenRemark();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtBeiZhu->value(), "");
  EXPECT_TRUE(log->Contains("friendBeiZhu12345 is not valid UTF-8"));
  // What is stored stays until a new remark is saved.
  EXPECT_EQ(localStorage::getItem("friendBeiZhu12345"), std::string("ab\xff", 3));
}

TEST_F(FriendBeiZhuPanelTest, OkChecksLengthAndBlockedWordsThenStoresAsTyped) {
  struct Case {
    const char* name;
    std::string typed;
    std::string tip;  // empty: stored
  };
  const Case cases[] = {
      {"six text units", "一二三四五六", ""},
      {"seven text units", "一二三四五六七", "用户名长度不能超过6。"},
      {"a code point outside the basic plane counts two", "一二三四五\xF0\x9F\x98\x80", "用户名长度不能超过6。"},
      {"a blocked word", "坏蛋你好", "存在敏感字符。"},
      // The scan looks at start i only for lengths above i: the word at 2 of 4 is never looked up.
      {"a blocked word the scan does not reach", "你是坏蛋", ""},
      {"markup is stored as typed", "[b]hi", ""},
      {"empty is stored too", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    localStorage::setItem("friendBeiZhu12345", "old");
    raised.clear();
    FriendBeiZhuPanel* panel = OpenRemark();
    ASSERT_NE(panel, nullptr);
    const size_t tips = Tips().size();
    panel->txtBeiZhu->Set(c.typed);
    EXPECT_TRUE(screen.Find("btnOK").Click());
    if (c.tip.empty()) {
      EXPECT_EQ(localStorage::getItem("friendBeiZhu12345"), c.typed);
      EXPECT_EQ(raised, std::vector<bool>{true});  // 1026 raised here, with no payload
      EXPECT_TRUE(Closed());
    } else {
      ASSERT_TRUE(RunUntil([&] { return Tips().size() > tips; }));
      EXPECT_EQ(Tips().back(), c.tip);
      EXPECT_EQ(localStorage::getItem("friendBeiZhu12345"), "old");
      EXPECT_TRUE(raised.empty());
      ui->Destroy(PANEL_ID::FriendBeiZhuPanel);
      EXPECT_TRUE(Closed());
    }
    RunFrames(2);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
