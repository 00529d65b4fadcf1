// The rename screen: the cost with and without a card, the name checks in their order, the
// request as the logic server receives it, and the server's verdict.

#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "core/defines/Opcodes.h"
#include "framework/audio/AudioManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

class RenamePanelTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    // One blocked word of one character and one of four, because the check treats them differently
    // after the first position: "a坏b" passes while "x坏蛋人啊" is refused.
    tables->pbzList = {"坏", "坏蛋人啊"};
    Start();
  }
  RenamePanel* OpenRename() { return screen = OpenScreen<RenamePanel>(PANEL_ID::RenamePanel); }
  // Appends without looking for an existing stack, so a test that wants an exact count clears the
  // items first.
  void GiveCards(int32_t count) {
    auto card = std::make_shared<PackageVo>();
    card->recordId = RenamePanel::kRenameCard;
    card->num = count;
    models().packageModel->items.push_back(card);
  }
  // Types the name and taps OK; what the player sees: a tip or the question ("" for neither).
  std::string Submit(const std::string& name) {
    screen->inputName->Set(name);
    // This text matches no expected result, so a button that cannot be clicked fails the case and
    // is not taken for silence.
    if (!UiObject(screen->btnOK.Get()).Click()) return "<no click>";
    RunFrames(3);
    std::string seen;
    // The question and any tips are joined into one string, so a name that raised both would match
    // neither expectation.
    if (TestConfirmPanel* dialog = Dialog()) seen = dialog->request.desc;
    for (const std::string& tip : Tips()) seen += tip;
    // Cancelling closes the question without confirming the rename, so the next name can be tried
    // on the same screen.
    if (Dialog()) ui->PressConfirmCancel();
    // Runs from the last child to the first, so the remaining indices stay valid even if a child
    // leaves the list at once.
    for (int i = ui->tipsTrans->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(ui->tipsTrans->GetChild(i)->gameObject());
    // Lets the tips and the dialog really disappear; otherwise they would be read again as the
    // answer to the next name.
    RunFrames(2);
    return seen;
  }
  void Reply(const std::string& body) {
    Respond(body);
    RunFrames(3);
  }

  RenamePanel* screen = nullptr;
};

constexpr const char* kFreeQuestion = "每个账号仅一次免费改名机会，是否修改名字?";
constexpr const char* kCardQuestion = "是否消耗一张改名卡修改名字?";

// A rename count of 0 is free even without cards. From 1 on a card is needed: with two the card
// question appears, with none the item-source screen opens instead.
TEST_F(RenamePanelTest, TheFirstRenameIsFreeAndLaterOnesNeedACard) {
  struct Case {
    int32_t renameCount;
    int32_t cards;
    std::string seen;
    bool itemSource;
  };
  const std::vector<Case> cases = {
      {0, 0, kFreeQuestion, false},
      {1, 0, "", true},  // the item-source screen, and no check of the (empty) name
      {1, 2, kCardQuestion, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renameCount * 10 + c.cards);
    models().packageModel->items.clear();
    if (c.cards) GiveCards(c.cards);
    role().renameCount = c.renameCount;
    ASSERT_NE(OpenRename(), nullptr);
    EXPECT_EQ(screen->txtItemNum->text, std::to_string(c.cards));
    // The empty name in the card-less case is deliberate: if names were checked before the cost,
    // the empty-name tip would show up in `seen`.
    EXPECT_EQ(Submit(c.itemSource ? "" : "新名字"), c.seen);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ItemGetMethodPanel), c.itemSource);
    ui->Destroy(PANEL_ID::ItemGetMethodPanel);
    ui->Destroy(PANEL_ID::RenamePanel);
    RunFrames(2);
  }
}

TEST_F(RenamePanelTest, NamesAreCheckedForLengthBlockedWordsAndCharactersInThatOrder) {
  ASSERT_NE(OpenRename(), nullptr);
  struct Case {
    std::string name;
    std::string seen;
  };
  // The limit counts characters, not bytes: six Chinese characters pass although they take 18
  // bytes in UTF-8, and seven are refused. The trailing line feed in the last case is dropped
  // before the character check, which would otherwise reject it.
  const std::vector<Case> cases = {
      {"", "用户名不能为空。"},
      {"六个字的名字", kFreeQuestion},
      {"七个字的新名字", "用户名长度不能超过6。"},
      {"坏 b", "含有敏感字符，请修改。"},  // blocked words before characters
      {"a坏b", kFreeQuestion},             // a one-character word at index 1 is not looked at
      {"x坏蛋人啊", "含有敏感字符，请修改。"},
      {"a b", "昵称只能输入中文、英文、数字、下划线。"},
      {"a-b", "昵称只能输入中文、英文、数字、下划线。"},
      {"a_b", kFreeQuestion},
      {"名字\n", kFreeQuestion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Submit(c.name), c.seen);
  }
}

TEST_F(RenamePanelTest, TheNameIsSentWithoutItsLineFeedAndTheVerdictShown) {
  Connect();
  ASSERT_NE(OpenRename(), nullptr);
  screen->inputName->Set("新名字\n");
  ASSERT_TRUE(UiObject(screen->btnOK.Get()).Click());
  ASSERT_TRUE(Shown(kConfirmPanelId));
  // The request goes out on this confirmation, and the line feed is gone from the input field as
  // well as from the name sent.
  ui->PressConfirmOK();
  EXPECT_EQ(screen->inputName->value(), "新名字");
  ASSERT_TRUE(AwaitReceived(Opcodes::REQUEST_CHANGE_ROLENAME, 1));
  EXPECT_EQ(Received(Opcodes::REQUEST_CHANGE_ROLENAME)[0].value("roleName", std::string()), "新名字");

  // A reply without "ok" is logged and shows no tip, which the exact tip list after the next reply
  // confirms.
  Reply(R"({"pd":1002,"name":"新名字"})");
  EXPECT_TRUE(log->Contains("without a boolean \"ok\""));
  Reply(R"({"pd":1002,"ok":false})");
  EXPECT_EQ(Tips(), std::vector<std::string>{"该名字已被使用。"});
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::RenamePanel));

  // Created just before the successful reply, which is the one that plays a sound.
  Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  std::vector<std::string> played;
  // The cast picks PlayYinXiao by its exact signature. The replacement records each call as
  // name@channel and returns null, so no sound is played.
  HotFix::MethodSlot<static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(
      &AudioManager::PlayYinXiao)>{}
      .Fill([&](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
        played.push_back(name + "@" + std::to_string(channel));
        return nullptr;
      });
  Reply(R"({"pd":1002,"ok":true,"roleName":"新名字","templateId":1})");
  EXPECT_EQ(played, std::vector<std::string>{"UI/33-szcg@1"});
  // Tips are not cleared between replies here, so the earlier refusal is still first in the list.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"该名字已被使用。", "修改成功。"}));
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::RenamePanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
