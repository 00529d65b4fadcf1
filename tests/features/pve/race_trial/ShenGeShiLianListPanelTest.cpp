// The race trial's list screen, its detail cell and the enter dialog: the day's open type
// selected, closed types' countdowns and opening times on the injected clock, a fully cleared
// type, a type the server left out, and the tutorial's step from the enter dialog.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/race_trial/RaceTrialFixture.h"
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"
#include "features/pve/race_trial/ShenGeShiLianRules.h"
#include "framework/widgets/SelectGroup.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Checks the trial's list screen, its detail cell and the enter dialog against records fed in
// through Respond, and the two time rules on plain numbers. Each screen test first responds with a
// Trial of type, progress and open flag, runs a frame so the model holds it, and only then opens
// the screen. Countdowns are measured from the fixture's clock, which stands at Monday 10:00 at
// UTC+8. The dialog test also listens on the event centre, so what a button raises is checked by
// its payload.
class ShenGeShiLianListPanelTest : public RaceTrialTest {
 protected:
  ShenGeShiLianListPanel* List() const {
    return ui->GetPanelComponentById<ShenGeShiLianListPanel>(PANEL_ID::ShenGeShiLianListPanel);
  }
  ShenGeShiLianListCell* Cell() const { return List() ? List()->cell.Get() : nullptr; }
  // Create runs in the load callback, which may be handed null, so the type is set as soon as the
  // panel exists. The result is null when the panel never shows; callers assert on it before use.
  ShenGeShiLianEnterPanel* Enter(int32_t type) {
    ui->CreateAsync(PANEL_ID::ShenGeShiLianEnterPanel, [type](Engine::GameObject* go) {
      if (auto* enter = go ? go->GetComponent<ShenGeShiLianEnterPanel>() : nullptr) enter->Create(type);
    });
    if (!Shown(PANEL_ID::ShenGeShiLianEnterPanel)) return nullptr;
    return ui->GetPanelComponentById<ShenGeShiLianEnterPanel>(PANEL_ID::ShenGeShiLianEnterPanel);
  }
};

TEST(ShenGeShiLianCountdownText, DaysWithHoursOrHoursWithMinutesRoundedUp) {
  // From 86400 seconds on, the text gives days and hours, below that hours and minutes. 90000 is
  // 86400 + 3600, so one day and one hour. 3601 is 60 minutes and one second, rounded up to 61
  // minutes, so one hour and one minute, and 59 seconds count as a full minute.
  const std::pair<int32_t, const char*> cases[] = {
      {90000, "01天01小时后开启"},   {3601, "01小时01分后开启"}, {59, "00小时01分后开启"},
      {0, "00小时00分后开启"},       {86400, "01天00小时后开启"}, {50400, "14小时00分后开启"},
      {-30, "00小时00分后开启"},  // a passed opening: the ceiling of a negative fraction is 0
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ShenGeShiLianRules::CountdownText(seconds), text) << seconds;
}

TEST(ShenGeShiLianCutOff, FromTwentyThreeFiftyEightToMidnightAtUtcPlus8) {
  constexpr int64_t kMidnight = kRaceMidnight + 86400;  // Tuesday 00:00 at UTC+8
  // The window includes its start and excludes its end: 120 seconds before midnight is 23:58:00
  // and closed, one second earlier is not, and midnight itself is open again. kRaceNow is in
  // milliseconds, hence the division.
  const std::pair<int64_t, bool> cases[] = {
      {kMidnight - 120, true}, {kMidnight - 121, false}, {kMidnight - 1, true}, {kMidnight, false},
      {kRaceNow / 1000, false},
  };
  for (const auto& [seconds, closed] : cases) EXPECT_EQ(ShenGeShiLianRules::InCutOff(seconds), closed) << seconds;
}

TEST_F(ShenGeShiLianListPanelTest, TheOpenTypeIsSelectedAndTheOthersOpenAtTheComingMidnights) {
  Respond(Trial({{1, 0, false}, {2, 1, true}, {3, 0, false}}));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ShenGeShiLianListPanel);
  ASSERT_TRUE(screen);
  RunFrames(2);
  ShenGeShiLianListPanel* list = List();
  EXPECT_EQ(list->nowShowType, 2);
  EXPECT_EQ(Cell()->type, 2);
  EXPECT_EQ(Cell()->txtTitle.Get()->text, "兽族试炼");
  EXPECT_EQ(Cell()->txtLimit.Get()->text, "仅限兽族帝国伙伴上场");
  // The label is progress plus one: type 2 has cleared one level, so it reads 2, and the stage
  // shown is likewise the second.
  EXPECT_EQ(Cell()->txtMaxLevel.Get()->text, "2");
  EXPECT_EQ(Cell()->staticShenGeShiLianVo->id, StageId(2, 2));
  // Hand-worked: Monday's midnight at UTC+8 plus (type − 2) mod 4 days.
  EXPECT_EQ(list->targetTime2, 0);
  EXPECT_EQ(list->targetTime3, kRaceMidnight + 86400);
  EXPECT_EQ(list->targetTime4, kRaceMidnight + 2 * 86400);
  // (1 − 2) mod 4 is taken as 3, not the −1 that the % operator gives, so type 1 is the last to
  // open, three midnights on.
  EXPECT_EQ(list->targetTime1, kRaceMidnight + 3 * 86400);
  // From 10:00 the coming midnight is 14 hours away. Type 4 opens a day later, after 38 hours,
  // which reads as one day and 14 hours.
  EXPECT_EQ(list->txtTime3.Get()->text, "14小时00分后开启");
  EXPECT_EQ(list->txtTime4.Get()->text, "01天14小时后开启");
  EXPECT_TRUE(list->objOpen2.Get()->activeSelf());
  EXPECT_FALSE(list->objOpen1.Get()->activeSelf());
  // A tap on a closed tab tips its countdown and selects nothing.
  ASSERT_TRUE(screen.Find("selectGroup/tab4").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"01天14小时后开启"});
  EXPECT_EQ(list->nowShowType, 2);
  models->shenGeShiLianModel->InitClickTip();
  EXPECT_TRUE(models->shenGeShiLianModel->clickTip) << "today's notice is marked seen";
  ExpectDump(screen, "features/pve/race_trial_list.txt");  // only detects change; values pinned above
}

TEST_F(ShenGeShiLianListPanelTest, AClearedTypeShowsItsLastStageAndAMissingTypeAnEmptyClosedEntry) {
  Respond(Trial({{1, kLevels, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenGeShiLianListPanel));
  RunFrames(2);
  // With every level cleared there is no row for the next one, so the cell falls back to the last
  // row while the label still counts one past it.
  EXPECT_EQ(Cell()->staticShenGeShiLianVo->level, kLevels);
  EXPECT_EQ(Cell()->txtMaxLevel.Get()->text, std::to_string(kLevels + 1));
  // The daily reward row of the stage shown, centred.
  ASSERT_TRUE(Cell()->dropItems[0].Get()->dropVo);
  EXPECT_EQ(Cell()->dropItems[0].Get()->dropVo->itemNum, 15 * kLevels);
  // The response held type 1 alone. For type 4 the cell must still end up with a record, closed
  // and at progress 0, and so show the first stage.
  Cell()->Create(4);
  EXPECT_FALSE(Cell()->shenGeShiLianVo->open);
  EXPECT_EQ(Cell()->shenGeShiLianVo->progress, 0);
  EXPECT_EQ(Cell()->staticShenGeShiLianVo->id, StageId(4, 1));
  EXPECT_EQ(Cell()->txtTitle.Get()->text, "费伦试炼");
  EXPECT_FALSE(List()->objOpen4.Get()->activeSelf());
}

TEST_F(ShenGeShiLianListPanelTest, TheOpenTypesDialogRaisesTheTutorialStepOnceAClosedOneAllowsItsClose) {
  Respond(Trial({{2, 0, true}, {3, 0, false}}));
  RunFrames(1);
  std::vector<int64_t> steps;
  // AsInt falls back to −1, so an event with an unexpected payload shows up in steps as a wrong
  // value.
  const auto heard = CallBackFunctionWithObject::Named(nullptr, "test.GuideContinue",
                                                       [&steps](const Payload& p) { steps.push_back(p.AsInt(-1)); });
  EventCenter::instance().AddListener(GameEventTypeDefine::GuideContinue, heard);
  ShenGeShiLianEnterPanel* open = Enter(2);
  ASSERT_TRUE(open);
  RunFrames(2);
  EXPECT_EQ(steps, std::vector<int64_t>{21});
  EXPECT_TRUE(open->btnEnter.Get()->activeSelf());
  EXPECT_FALSE(open->objCountDown.Get()->activeSelf());
  std::vector<int64_t> changes;
  const auto mapChange = CallBackFunctionWithObject::Named(
      nullptr, "test.MapChange", [&changes](const Payload& p) { changes.push_back(p.AsInt(-1)); });
  EventCenter::instance().AddListener(GameEventTypeDefine::ShenGeShiLianMapChange, mapChange);
  open->BtnClick(open->btnEnter.Get());
  RunFrames(40);
  EXPECT_EQ(changes, std::vector<int64_t>{2});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianEnterPanel));

  // guideBtns is static and shared by all screens, so the dialog's effect is measured against the
  // size before it opens and not as an absolute count.
  const size_t allowedBefore = Ui::EventListener::guideBtns.size();
  ShenGeShiLianEnterPanel* closed = Enter(3);
  ASSERT_TRUE(closed);
  RunFrames(2);
  EXPECT_EQ(steps, std::vector<int64_t>{21}) << "a closed type raises nothing";
  EXPECT_FALSE(closed->btnEnter.Get()->activeSelf());
  EXPECT_EQ(closed->txtCountDown.Get()->text, "14小时00分后开启");
  EXPECT_EQ(Ui::EventListener::guideBtns.size(), allowedBefore + 1);
  ui->DestroyInt(PANEL_ID::ShenGeShiLianEnterPanel);
  RunFrames(40);
  EXPECT_EQ(Ui::EventListener::guideBtns.size(), allowedBefore) << "the close is no longer allowed once destroyed";
  // Both callbacks hold references to vectors local to this test, so they must leave the event
  // centre before those go out of scope.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::GuideContinue, heard);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ShenGeShiLianMapChange, mapChange);
}

}  // namespace
}  // namespace Veyrun::Testing
