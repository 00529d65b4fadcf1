#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/StandIns.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

class SelectGroupTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ui().confirm.reset();
    Engine::GameObject* root = Engine::GameObject::Create("Tabs");
    // The group is inactive while its buttons and callbacks are filled in, so it is complete when
    // it is activated.
    root->SetActive(false);
    group = root->AddComponent<SelectGroup>();
    for (int i = 0; i < 3; ++i) group->selects.emplace_back(AddButton(root, i));
    group->callBack = [this](int32_t v) { calls.push_back("select " + std::to_string(v)); };
    group->callBackDisable = [this](int32_t v) { calls.push_back("disabled " + std::to_string(v)); };
    group->callBackReclick = [this](int32_t v) { calls.push_back("again " + std::to_string(v)); };
    root->SetActive(true);
  }
  void TearDown() override {
    ui().confirm.reset();
    EngineTest::TearDown();
  }
  static StandIns::UIManager& ui() { return UIManagerSeam::standIn(); }

  // Adds a tab to the fixture's list only; a caller that wants it in the group must also put it in
  // selects. The object name uses the running count, not the index, so two tabs may share an
  // index.
  SelectBtn* AddButton(Engine::GameObject* root, int index, bool withDisable = true) {
    Engine::GameObject* go = Engine::GameObject::Create("Tab" + std::to_string(buttons.size()), root->transform());
    // The look children must exist before Reset, which is where the button gets its looks. Without
    // a "disable" child that look stays empty.
    for (const char* look : {"ns", "s", "disable"})
      if (withDisable || std::string(look) != "disable") Engine::GameObject::Create(look, go->transform());
    auto* btn = go->AddComponent<SelectBtn>();
    btn->Reset();
    btn->index = index;
    buttons.push_back(btn);
    return btn;
  }
  // "s", "ns" or "disable": the looks shown, joined.
  static std::string Looks(SelectBtn* b) {
    // Two looks shown at once would give, for example, "ns+s", and none gives an empty string, so
    // a comparison with a single name also proves that the others are hidden.
    std::string shown;
    for (const auto* look : {&b->unselected, &b->selected, &b->disable})
      if (*look && (*look)->activeSelf()) shown += (shown.empty() ? "" : "+") + (*look)->name();
    return shown;
  }
  // The argument is a position in buttons, not the index value of the SelectBtn.
  void Click(int button) { Ui::Events::Click(buttons[button]->gameObject()); }

  SelectGroup* group = nullptr;
  std::vector<SelectBtn*> buttons;
  std::vector<std::string> calls;
};

// Each row sets a selection, makes one click and, if a question is expected, answers it. In the
// confirmed row, the selection is 0 and button 1 is clicked: the dialog opens with no callback
// yet, then OK gives "select 1" and nowSelect becomes 1. Cancel leaves both as they were. Clicking
// the selected tab never asks, even when it has a question.
TEST_F(SelectGroupTest, ClicksAsATable) {
  struct Case {
    const char* name;
    std::optional<int32_t> setIndex;
    int disabled;          // button switched off with SetEnable(false), or -1
    const char* question;  // SelectConfirmString of button 1
    int click;
    int answer;  // 1 OK, 0 cancel, -1 no dialog expected
    std::vector<std::string> calls;
    int32_t nowSelect;
  } cases[] = {
      {"index 0 before SetIndex repeats", std::nullopt, -1, "", 0, -1, {"again 0"}, 0},
      {"another button selects", 0, -1, "", 2, -1, {"select 2"}, 2},
      {"the selected one again", 1, -1, "", 1, -1, {"again 1"}, 1},
      {"a disabled button", 0, 2, "", 2, -1, {"disabled 2"}, 0},
      {"a question confirmed", 0, -1, "换吗?", 1, 1, {"select 1"}, 1},
      {"a question cancelled", 0, -1, "换吗?", 1, 0, {}, 0},
      {"the selected one with a question", 1, -1, "换吗?", 1, -1, {"again 1"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    ui().confirm.reset();
    // All rows use the same group, so the selection, the enabled state, the calls and the dialog
    // are put back before each one. The field is written directly so that the first row runs
    // without any SetIndex call.
    group->nowSelect = 0;
    for (SelectBtn* b : buttons) b->SetEnable(true);
    if (c.setIndex) group->SetIndex(*c.setIndex);
    if (c.disabled >= 0) buttons[c.disabled]->SetEnable(false);
    buttons[1]->SelectConfirmString = c.question;
    Engine::Player::RunFrames(1);
    Click(c.click);
    if (c.answer < 0) {
      EXPECT_FALSE(ui().confirm.has_value());
    } else {
      ASSERT_TRUE(ui().confirm.has_value());
      EXPECT_EQ(ui().confirm->desc, c.question);
      EXPECT_EQ(ui().confirm->strTitle, "提示");
      EXPECT_EQ(ui().confirm->strOK, "确认");
      EXPECT_EQ(ui().confirm->strCancel, "取消");
      EXPECT_TRUE(ui().confirm->exceptGuide);
      // Nothing may be reported while the question is still open.
      EXPECT_TRUE(calls.empty());
      if (c.answer == 1)
        ui().PressConfirmOK();
      else
        ui().PressConfirmCancel();
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(group->nowSelect, c.nowSelect);
  }
}

TEST_F(SelectGroupTest, LooksFollowTheSelectionAndTheSwitch) {
  buttons[2]->index = 1;  // two buttons of one index go together
  Engine::Player::RunFrames(1);
  group->SetIndex(1);
  // SetIndex changes the looks without any callback; callbacks belong to clicks.
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Looks(buttons[0]), "ns");
  EXPECT_EQ(Looks(buttons[1]), "s");
  EXPECT_EQ(Looks(buttons[2]), "s");
  buttons[1]->SetEnable(false);
  EXPECT_EQ(Looks(buttons[1]), "disable");
  // Disabling the selected tab changes only its look: the group still counts it as selected, which
  // is why enabling it shows "s" again.
  EXPECT_EQ(group->nowSelect, 1);
  // A refresh of the whole group must not paint the selected look over a disabled tab.
  group->ChangeSelect();
  EXPECT_EQ(Looks(buttons[1]), "disable");
  buttons[1]->SetEnable(true);
  EXPECT_EQ(Looks(buttons[1]), "s");
}

// A disabled tab without a disabled look shows nothing at all. The selection change made meanwhile
// is remembered, though, so enabling the tab shows "s" and not the earlier "ns".
TEST_F(SelectGroupTest, AButtonWithoutADisabledLookSkipsIt) {
  SelectBtn* plain = AddButton(group->gameObject(), 5, false);
  EXPECT_FALSE(plain->disable);
  plain->SelectChange(false);
  plain->SetEnable(false);
  EXPECT_EQ(Looks(plain), "");
  plain->SelectChange(true);  // disabled without a look: nothing changes
  EXPECT_EQ(Looks(plain), "");
  plain->SetEnable(true);
  EXPECT_EQ(Looks(plain), "s");
}

TEST_F(SelectGroupTest, FirstFrameBindingAddsExtraStartReplaces) {
  auto* own = buttons[2]->gameObject()->AddComponent<Ui::Button>();
  int ownClicks = 0;
  own->SetOnClick([&](Engine::GameObject*) { ++ownClicks; });
  Engine::Player::RunFrames(1);
  // The first-frame binding keeps the button's own handler and adds the group's, so one click runs
  // both.
  EXPECT_EQ(own->handlerCount(), 2u);
  Click(2);
  EXPECT_EQ(ownClicks, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"select 2"}));

  // childClick is set before ExtraStart, which then gives each of the three looks a Button with
  // one handler.
  buttons[0]->childClick = true;
  group->ExtraStart({buttons[0], buttons[2]});
  // ExtraStart replaces the handlers: the button's own one is gone, so ownClicks stays at 1 after
  // the next click. That click reports "again 2" because tab 2 is already selected.
  EXPECT_EQ(own->handlerCount(), 1u);
  for (const auto* look : {&buttons[0]->selected, &buttons[0]->unselected, &buttons[0]->disable})
    EXPECT_EQ((*look)->GetComponent<Ui::Button>()->handlerCount(), 1u);
  calls.clear();
  Click(2);
  EXPECT_EQ(ownClicks, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"again 2"}));
  // A click on a look reaches the button above it.
  buttons[0]->SelectChange(false);
  Ui::Events::Click(buttons[0]->unselected.Get());
  EXPECT_EQ(calls.back(), "select 0");
}

TEST_F(SelectGroupTest, AClickWithoutAButtonOrOnASwitchedOffOneDoesNothing) {
  Engine::LogRecorder log;
  Engine::Player::RunFrames(1);
  // The group's own object carries no SelectBtn, so the click is logged and dropped.
  group->BtnClick(group->gameObject());
  EXPECT_TRUE(log.Contains("has no SelectBtn"));
  // SetEnabled switches the component off, unlike SetEnable, which makes the tab a disabled
  // choice. Here not even the disabled callback fires.
  buttons[2]->SetEnabled(false);
  Click(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(group->nowSelect, 0);
}

}  // namespace
}  // namespace Veyrun
