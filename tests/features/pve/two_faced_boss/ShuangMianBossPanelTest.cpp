// The two-faced boss screen, its show scene and the damage tiers over the real models and the
// features' install: the face of the day, attempts and the daily box, the second data request
// after the face changes, the skills, the turntable and the tier list.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/Opcodes.h"
#include "features/pve/DamageBossesFixture.h"
#include "features/pve/two_faced_boss/ShuangMianBossPanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossScene.h"
#include "features/pve/two_faced_boss/ShuangMianShowRewardPanel.h"
#include "features/pve/two_faced_boss/ShuangMianYuGaoPanel.h"
#include "core/DataPool.h"
#include "framework/ui/_3DClickListener.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Event start: Saturday 4 January 2025, 09:00 at UTC+8; day 4 begins 7 January 00:00 there.
constexpr int64_t kEventStart = 1735952400000;
// 63 hours after kEventStart: the 15 hours left of the first day and two whole days. The day of
// the start counts as day 1, however late the event begins.
constexpr int64_t kDay4 = 1736179200000;  // 2025-01-07 00:00 at UTC+8

// Drives the boss screen with server answers made by EventData and MyData. The order of answers
// and opening matters in these tests, because the screen shows its content only for data that
// arrives while it is open.
class ShuangMianBossPanelTest : public DamageBossesTest {
 protected:
  ShuangMianBossPanel* Boss() const {
    return ui->GetPanelComponentById<ShuangMianBossPanel>(PANEL_ID::ShuangMianBossPanel);
  }
  UiObject OpenBoss() {
    UiObject screen = Open(PANEL_ID::ShuangMianBossPanel);
    RunFrames(2);
    return screen;
  }
  // The same opcode also carries the claim of the daily box, with operate 4. Only operate 1 asks
  // for the data, so the requests are filtered before they are counted.
  size_t DataRequests() const {
    size_t n = 0;
    for (const Json& packet : Sent(Opcodes::REQUEST_BOSSHUODONG2)) n += packet.value("operate", 0) == 1;
    return n;
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get()->activeSelf(); }
  std::string Text(const Engine::Ref<Ui::Label>& label) const { return label.Get()->text; }
};

TEST_F(ShuangMianBossPanelTest, TheMagicFaceTakesOverAt00_00_10OfDay4AtUtc8) {
  // Ten seconds past the midnight that begins day 4. The 09:00 of the start has no influence,
  // since the start is first taken back to its own midnight at UTC+8.
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(kEventStart), kDay4 + 10000);
  // A start just before midnight at UTC+8 belongs to that day, not the next.
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(kDay4 - 3 * 86400000 - 1), kDay4 - 86400000 + 10000);
  // One millisecond later than the case above, and the result moves by a whole day: the start is
  // now the first moment of 4 January instead of the last one of 3 January.
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(kDay4 - 3 * 86400000), kDay4 + 10000);
  // At the end of the range: the last start whose fourth day the range still holds, and the first
  // whose is beyond it, which never turns the face.
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(9'223'372'036'627'199'999), 9'223'372'036'800'010'000);
  // Day 4 would begin at 9223372036886400000, above the largest int64_t, 9223372036854775807.
  // Adding the days without a check would overflow, so the maximum is returned, a moment the clock
  // does not get past.
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(9'223'372'036'627'200'000), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(std::numeric_limits<int64_t>::max()),
            std::numeric_limits<int64_t>::max());
  // The midnight before this start, -9223372036857600000, lies below the range, though day 4
  // itself is inside it. Days must also be rounded down and not towards zero, or negative starts
  // would come out one day late.
  EXPECT_EQ(ShuangMianBossPanel::MagicFaceTime(std::numeric_limits<int64_t>::min()), -9'223'372'036'598'390'000);
}

TEST_F(ShuangMianBossPanelTest, TheFaceFollowsTheDay) {
  // Only days 1 to 3 show the physical face, row 1. Everything else, including 0 and -1 before the
  // start, falls to row 2.
  for (int32_t day : {-1, 0, 1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE("day " + std::to_string(day));
    const bool physical = day >= 1 && day <= 3;
    EXPECT_EQ(ShuangMianBossPanel::BossRowId(day), physical ? 1 : 2);
    ASSERT_TRUE(OpenBoss());
    Respond(EventData(kEventStart, day));
    RunFrames(2);
    ShuangMianBossPanel* boss = Boss();
    EXPECT_EQ(Shown(boss->objWuLi), physical);
    EXPECT_EQ(Shown(boss->objFaShu), !physical);
    EXPECT_EQ(Text(boss->txtBossName), physical ? "物理面" : "法术面");
    // Each day gets a fresh screen, so no face left over from the day before can satisfy the
    // checks.
    ui->Destroy(PANEL_ID::ShuangMianBossPanel);
    RunFrames(2);
  }
}

TEST_F(ShuangMianBossPanelTest, HiddenUntilDataAndBefore1130NoAttempts) {
  Respond(EventData(kEventStart, 2));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ShuangMianBossPanel);
  ASSERT_TRUE(screen);
  // The answer sent before the opening does not count: the group stays hidden until another one
  // arrives with the screen open.
  EXPECT_FALSE(Shown(Boss()->groupUI));
  Respond(EventData(kEventStart, 2));
  RunFrames(2);
  ShuangMianBossPanel* boss = Boss();
  EXPECT_TRUE(Shown(boss->groupUI));
  // Only the event data has been answered, no personal data, and the attempts read -1. A negative
  // count is treated like 0: no dot, and the challenge is refused with the same tip.
  EXPECT_EQ(Text(boss->txtChallengTime), "-1/3");
  EXPECT_FALSE(Shown(boss->ptChallenge));
  boss->BtnClick(boss->btnChallenge.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"挑战次数不足"});
}

struct BoxCase {
  int32_t attacks;
  bool claimed;
  std::string hint;  // "" when the box is not in its not-earned look
  const char* look;  // W not earned, Y claimed, K claimable
};

// The hint counts down to the third fight: after 1 attack it asks for 3 - 1 = 2 more. From 3 on,
// the claimed flag alone decides between claimable and claimed.
TEST_F(ShuangMianBossPanelTest, TheDailyBoxAfterThreeFights) {
  const BoxCase cases[] = {
      {0, false, "挑战3次首领可领取", "W"}, {1, false, "挑战2次首领可领取", "W"}, {2, false, "挑战1次首领可领取", "W"},
      {3, false, "", "K"},                  {3, true, "", "Y"},
  };
  ASSERT_TRUE(OpenBoss());
  Respond(EventData(kEventStart, 2));
  RunFrames(1);
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.attacks) + (c.claimed ? " claimed" : ""));
    Respond(MyData(2, c.claimed, c.attacks));
    RunFrames(1);
    ShuangMianBossPanel* boss = Boss();
    EXPECT_EQ(Text(boss->txtChallengTime), "2/3");
    EXPECT_TRUE(Shown(boss->ptChallenge));
    // All shown looks are joined into one string, so two showing at once would give something like
    // "WK" and fail, as would none at all.
    const std::string look = std::string(Shown(boss->objWeiWanCheng) ? "W" : "") +
                             (Shown(boss->objYiLingQu) ? "Y" : "") + (Shown(boss->objKeLingQu) ? "K" : "");
    EXPECT_EQ(look, c.look);
    if (!c.hint.empty()) {
      EXPECT_EQ(Text(boss->txtLingQuBox), c.hint);
    }
    const Engine::SkeletonAnimation::TrackEntry* chest = boss->spineAnim->GetCurrent(0);
    ASSERT_NE(chest, nullptr);
    // The look is a plain char pointer. Wrapping the literal in std::string makes this compare the
    // text; two bare pointers would compare addresses.
    EXPECT_EQ(chest->animation, c.look == std::string("W")   ? "budong"
                                : c.look == std::string("K") ? "dong"
                                                             : "yilingqu");
  }
  // Claimable: the box sends the claim.
  Respond(MyData(2, false, 3));
  RunFrames(1);
  // Opening the screen has already sent a request under this opcode. Clearing the list makes the
  // count below cover the click alone.
  sent.clear();
  Boss()->BtnClick(Boss()->btnBox.Get());
  ASSERT_EQ(Sent(Opcodes::REQUEST_BOSSHUODONG2).size(), 1u);
  EXPECT_EQ(Sent(Opcodes::REQUEST_BOSSHUODONG2)[0].value("operate", 0), 4);
}

TEST_F(ShuangMianBossPanelTest, OpeningAfterDay4BeganAsksForTheDataTwice) {
  Respond(EventData(kEventStart, 4));
  RunFrames(1);
  // One hour into day 4 and thus well past the change at 10 seconds. The opening sends one request
  // and the passed moment a second; 30 frames show that the second is not repeated with every
  // frame.
  DataPool::instance->SetServerTime(kDay4 + 3600000);
  sent.clear();
  ASSERT_TRUE(OpenBoss());
  RunFrames(30);
  EXPECT_EQ(DataRequests(), 2u);
}

TEST_F(ShuangMianBossPanelTest, OpeningBeforeDay4AsksOnceUntilTheMomentPasses) {
  Respond(EventData(kEventStart, 3));
  RunFrames(1);
  // Five seconds into day 4, still five short of the change, and the 30 frames that follow don't
  // bridge the gap. Moving to 11 seconds passes it, and the count rises by exactly one.
  DataPool::instance->SetServerTime(kDay4 + 5000);
  sent.clear();
  ASSERT_TRUE(OpenBoss());
  RunFrames(30);
  EXPECT_EQ(DataRequests(), 1u);
  DataPool::instance->SetServerTime(kDay4 + 11000);
  RunFrames(30);
  EXPECT_EQ(DataRequests(), 2u);
}

TEST_F(ShuangMianBossPanelTest, AtTheMagicFacesMomentItselfTheDataIsNotAskedForAgainYet) {
  Respond(EventData(kEventStart, 3));
  RunFrames(1);
  DataPool::instance->SetServerTime(kDay4 + 5000);
  sent.clear();
  ASSERT_TRUE(OpenBoss());
  RunFrames(30);
  ASSERT_EQ(DataRequests(), 1u);
  ShuangMianBossPanel* boss = Boss();
  // The server clock runs on with the frames' real time, so each moment is read at once.
  DataPool::instance->SetServerTime(boss->targetTime);
  boss->Update();
  EXPECT_EQ(DataRequests(), 1u);
  DataPool::instance->SetServerTime(boss->targetTime + 1);
  boss->Update();
  EXPECT_EQ(DataRequests(), 2u);
}

TEST_F(ShuangMianBossPanelTest, NoAttemptLeftShowsNoDotAndRefusesTheChallenge) {
  ASSERT_TRUE(OpenBoss());
  Respond(EventData(kEventStart, 2));
  // No attempts left after three fights. The personal data replaces the -1 that the event data
  // alone would show.
  Respond(MyData(0, false, 3));
  RunFrames(2);
  ShuangMianBossPanel* boss = Boss();
  EXPECT_EQ(Text(boss->txtChallengTime), "0/3");
  EXPECT_FALSE(Shown(boss->ptChallenge));
  boss->BtnClick(boss->btnChallenge.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"挑战次数不足"});
}

// Five slots, the third without a skill. The lists of shown skills are packed and hold four
// entries, so index 3 there belongs to the fifth slot, imgSkill[4].
TEST_F(ShuangMianBossPanelTest, ASkillIdOfZeroHidesItsSlotAndTheOthersCentre) {
  ASSERT_TRUE(OpenBoss());
  Respond(EventData(kEventStart, 2));
  RunFrames(2);
  ShuangMianBossPanel* boss = Boss();
  ASSERT_EQ(boss->imgSkill.size(), 5u);
  std::vector<bool> shown;
  for (const auto& icon : boss->imgSkill) shown.push_back(icon.Get()->gameObject()->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, true}));
  ASSERT_EQ(boss->showedSkillLevelVo.size(), 4u);
  // Normal attack level 1; others at the entry's skill level; the artifact skill closed at level 0.
  EXPECT_EQ(boss->showedSkillLevelVo[0].level, 1);
  EXPECT_EQ(boss->showedSkillLevelVo[1].level, 3);
  EXPECT_FALSE(boss->showedSkillLevelVo[3].open);
  // The row is centred on x = 0, so the outermost icons have to lie at opposite positions. Had the
  // gap been left for the hidden slot, or the row kept its old place, the sum would not be 0.
  const float left = boss->showedSkillIcon.front().Get()->transform()->localPosition().x;
  const float right = boss->showedSkillIcon.back().Get()->transform()->localPosition().x;
  EXPECT_FLOAT_EQ(left + right, 0) << "the four shown icons centre";
  EXPECT_EQ(boss->imgSkill[4].Get()->color.r, 0) << "a closed skill is drawn black";
}

TEST_F(ShuangMianBossPanelTest, TheBossIsShownWhenTheSceneArrivesAfterTheDataAndDragsTurnIt) {
  CreateSceneManager();
  ASSERT_TRUE(Open(PANEL_ID::ShuangMianBossPanel));
  // The data arrives while the scene is still loading.
  Respond(EventData(kEventStart, 5));
  RunFrames(1);
  // The scene loads on its own time, so the test waits for the reference to be set. The hero must
  // then be built from the data that came earlier, without another answer.
  ASSERT_TRUE(RunUntil([&] { return Boss()->shuangMianBossScene.Get() != nullptr; }));
  ShuangMianBossScene* scene = Boss()->shuangMianBossScene.Get();
  ASSERT_TRUE(scene->staticHeroVo);
  EXPECT_EQ(scene->staticHeroVo->id, 702) << "the magic face's hero";
  scene->OnDragStart({});
  EXPECT_FALSE(scene->ifDragEnd);
  // A drag of 100 turns the model by 10 degrees, a tenth of a degree per unit.
  scene->OnDrag({100, 0, 0});
  scene->OnDragEnd({});
  EXPECT_TRUE(scene->ifDragEnd);
  EXPECT_NEAR(scene->rotateTrans.Get()->localRotation().eulerAngles().y, 10, 1e-3);
  // The same template again changes nothing: the turn stays.
  scene->Create(*tables->staticHeroPool->GetStaticDataVo(702));
  EXPECT_NEAR(scene->rotateTrans.Get()->localRotation().eulerAngles().y, 10, 1e-3);
  ExpectDump(UiObject(Boss()->gameObject()), "features/pve/two_faced_boss.txt");  // only detects change
}

// Works on the tier list without the boss screen: answers go to the model first, then the panel
// opens and reads them.
class ShuangMianShowRewardPanelTest : public DamageBossesTest {
 protected:
  // The tier ids in list order, read from the list's data and not from its bars, so rows outside
  // the visible part count too. A closed panel gives an empty result; entries of another type are
  // skipped.
  std::vector<int32_t> ListedIds() const {
    auto* panel = ui->GetPanelComponentById<ShuangMianShowRewardPanel>(PANEL_ID::ShuangMianShowRewardPanel);
    std::vector<int32_t> ids;
    if (!panel) return ids;
    for (const auto& record : panel->scrollView.Get()->datas)
      if (const auto* tier = record->data.As<StaticShuangMianBossDamageVo>()) ids.push_back(tier->id);
    return ids;
  }
  // Searches by index because a bar's place in the vector need not match its row. The panel must
  // be open, as its pointer is used unchecked; null means no bar shows row 0.
  ShuangMianShowRewardBar* FirstBar() const {
    auto* panel = ui->GetPanelComponentById<ShuangMianShowRewardPanel>(PANEL_ID::ShuangMianShowRewardPanel);
    for (const auto& ref : panel->scrollView.Get()->bars)
      if (auto* bar = dynamic_cast<ShuangMianShowRewardBar*>(ref.Get()); bar && bar->index == 0) return bar;
    return nullptr;
  }
};

TEST_F(ShuangMianShowRewardPanelTest, RowsCompareThePhysicalDamageBeforeDay4AndAreNotRebuiltWhileOpen) {
  Respond(EventData(kEventStart, 0));
  Respond(MyData(2, false, 0, 123456, 999, {1, 2, 3}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShuangMianShowRewardPanel));
  RunFrames(3);
  // With ids 1 to 3 in the answer, the list begins at the last of them, 3, and runs on to 7.
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{3, 4, 5, 6, 7}));
  ShuangMianShowRewardBar* bar = FirstBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->txtDesc.Get()->text, "对boss造成15.00万伤害");
  // 15.00万 is 150000, more than the 123456 dealt. The row still has its finished look, so that
  // look follows the ids in the answer and not this comparison. Day 0 counts as physical here,
  // while BossRowId(0) gives the magic row.
  EXPECT_EQ(bar->txtDamage.Get()->text, "123456/15.00万") << "day 0: the physical face's damage";
  EXPECT_TRUE(bar->groupYiWanCheng.Get()->activeSelf());
  EXPECT_FALSE(bar->groupWeiWanCheng.Get()->activeSelf());
  // An answer without any finished tiers would give another list, but the open panel keeps its
  // rows.
  Respond(MyData(2, false, 0, 123456, 999, {}));
  RunFrames(3);
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{3, 4, 5, 6, 7})) << "the list as it was when opened";
}

TEST_F(ShuangMianShowRewardPanelTest, FromDay4TheRowsCompareTheMagicFacesDamage) {
  struct Case {
    int32_t day;
    const char* damage;
  };
  // The two sides of the change: day 3 still takes the first damage value, day 4 the second.
  for (const Case& c : {Case{3, "123456/15.00万"}, Case{4, "999/15.00万"}}) {
    SCOPED_TRACE(c.day);
    Respond(EventData(kEventStart, c.day));
    Respond(MyData(2, false, 0, 123456, 999, {1, 2, 3}));
    RunFrames(1);
    ASSERT_TRUE(Open(PANEL_ID::ShuangMianShowRewardPanel));
    RunFrames(3);
    ShuangMianShowRewardBar* bar = FirstBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->txtDamage.Get()->text, c.damage);
    // The rows are fixed when the panel opens, so the next day's damage can only appear in a newly
    // opened one.
    ui->Destroy(PANEL_ID::ShuangMianShowRewardPanel);
    RunFrames(3);
  }
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

class ShuangMianYuGaoPanelTest : public DamageBossesTest {};

TEST_F(ShuangMianYuGaoPanelTest, CountsDownToTheStartAndStaysWhenItComes) {
  // The half second on top leaves room for the frames run before the check; with exactly 3723 s,
  // the text could already have dropped to 01:02:02.
  Respond(EventData(kDamageBossNow + 3723500, 0));  // 1 h 2 min 3.5 s ahead
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShuangMianYuGaoPanel));
  auto* preview = ui->GetPanelComponentById<ShuangMianYuGaoPanel>(PANEL_ID::ShuangMianYuGaoPanel);
  RunFrames(1);
  EXPECT_EQ(preview->txtTime.Get()->text, "01:02:03");
  // 1.5 s after the start. The countdown has to stop at zero instead of going negative.
  DataPool::instance->SetServerTime(kDamageBossNow + 3725000);
  RunFrames(1);
  EXPECT_EQ(preview->txtTime.Get()->text, "00:00:00");
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::ShuangMianYuGaoPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShuangMianBossPanel)) << "no switch to the boss screen";
}

TEST_F(ShuangMianBossPanelTest, TheChallengeIsRefusedOnceTheEventIsOver) {
  ASSERT_TRUE(OpenBoss());
  Respond(EventData(kEventStart, 6));
  Respond(MyData(2, false, 0));
  RunFrames(2);
  // The first moment after the event, so the end itself no longer belongs to it. Two attempts are
  // left, which means the refusal can only come from the time, as the tip confirms.
  DataPool::instance->SetServerTime(kEventStart + ShuangMianBossModel::kEventLength);
  Boss()->BtnClick(Boss()->btnChallenge.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"活动已结束"});
}

}  // namespace
}  // namespace Veyrun::Testing
