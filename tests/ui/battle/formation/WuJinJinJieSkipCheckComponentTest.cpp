/*
 * Exercises the component that holds a won first fight for as long as team one keeps its power.
 * Create puts the win in the static instance, in WuJinModel2 and as JSON text in PlayerPrefs; Init
 * brings it back from that text after a restart. CheckChangePos stands before a formation change
 * and asks first if the change would cost the win, and ResetBattle drops the win and raises the
 * reset event. Because the instance is static, a test has to begin and end without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "battle/core/BattleEndReport.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/StandIns.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "core/defines/Opcodes.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EntryFixture.h"
#include "ui/battle/formation/WuJinJinJieSkipCheckComponent.h"

namespace Veyrun::Testing {
namespace {

using Guard = WuJinJinJieSkipCheckComponent;

// Team one has heroes 11 (1200) and 12 (3000), so its power is 4200 in the tests below. Hero 13
// (500) is owned but stands in no team, which makes it the counterexample.
class WuJinJinJieSkipCheckComponentTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    modelLayer = Models::Install();
    main->dataPool->Init();
    models = main->dataPool->models.get();
    // Both outlive a test object, so one left by an earlier test would be taken for this test's
    // question or kept win.
    ui().confirm.reset();
    Guard::instance.reset();
    EventCenter::instance().AddListener(GameEventTypeDefine::WuJinJinJieBattle1Reset, resetListener);
    // Team one holds heroes 11 and 12.
    auto team1 = std::make_shared<BuZhenVo>();
    // kTeam1 is 700, the number found as buzhenId1 in the saved text.
    team1->index = Guard::kTeam1;
    team1->poses = {{11, 0, 0}, {12, 1, 0}};
    models->buZhenModel->buzhenVos.push_back(team1);
    for (auto [index, power] : {std::pair{11, 1200}, std::pair{12, 3000}, std::pair{13, 500}}) {
      auto hero = std::make_shared<HeroVo>();
      hero->index = index, hero->templateId = index, hero->zhanli = power;
      models->heroModel->heros.push_back(hero);
    }
  }
  void TearDown() override {
    // The sink writes into this object's errors list, so it has to go before the object does; 0
    // means none was added.
    if (sink) Engine::Debug::RemoveSink(sink);
    EventCenter::instance().RemoveListener(GameEventTypeDefine::WuJinJinJieBattle1Reset, resetListener);
    Guard::instance.reset();
    ui().confirm.reset();
    // The pointer is borrowed from the data pool and is cleared before the model layer ends.
    models = nullptr;
    modelLayer.End();
    EntryTest::TearDown();
  }
  static StandIns::UIManager& ui() { return UIManagerSeam::standIn(); }

  // Changes which formation counts as being edited; its cells stay as they are.
  void Edit(int32_t index) { models->buZhenModel->nowTempBuZhenVo->index = index; }
  // A kept fight-1 win, as the end of a won fight 1 leaves it.
  void KeepWin() {
    // The report is left at its defaults, as the tests using this helper look at the power and the
    // presence of a win. A failing ASSERT leaves this helper but not the calling test. With a win
    // already kept, Create changes nothing.
    BattleEndReport report;
    Guard::Create(report);
    ASSERT_NE(Guard::instance, nullptr);
  }
  void Check(int32_t heroIndex) {
    // Which callback ran, and how often, is read from calls. A heroIndex of -1 stands for a change
    // without a single hero.
    Guard::CheckChangePos([this] { calls.push_back("confirm"); }, [this] { calls.push_back("cancel"); }, heroIndex);
  }

  static std::string SavedKey() { return GameMain::AccountServerKey() + Guard::kSavedKey; }
  static std::string Saved() { return Store::PlayerPrefs::GetString(SavedKey()); }
  void CaptureErrors() {
    sink = Engine::Debug::AddSink([this](Engine::LogType type, std::string_view text) {
      // Collects whatever is not a plain log, so a warning counts as well. The text is copied into
      // a string because the view need not outlast the call.
      if (type != Engine::LogType::Log) errors.emplace_back(text);
    });
  }
  // The device after a restart: the models hold nothing of the trial, no win object is kept.
  void Restart() {
    // PlayerPrefs is left alone on purpose: the saved text is what Init has to work from
    // afterwards.
    Guard::instance.reset();
    WuJinModel2& wuJin2 = *models->wujinModel2;
    wuJin2.zhanliTeam1 = 0;
    wuJin2.battle1Result.reset();
    wuJin2.team1ResetTip = false;
  }
  // Dereferences the lookup directly, so the index must be that of an owned hero: 11, 12 or 13.
  HeroVo& Hero(int32_t index) { return *models->heroModel->GetHeroVoByIndex(index); }

  InstallScope modelLayer;
  int sink = 0;
  std::vector<std::string> errors;
  // Owned by the data pool; usable from SetUp until TearDown clears it.
  ModelSet* models = nullptr;
  std::vector<std::string> calls;
  int resets = 0;
  CallBackFunctionWithObject resetListener =
      CallBackFunctionWithObject::Named(nullptr, "test.reset", [this](const Payload&) { ++resets; });
};

// Both teams are tried with a hero and without one, which makes four changes and four direct
// confirms.
TEST_F(WuJinJinJieSkipCheckComponentTest, WithoutAKeptWinEveryChangeRunsAtOnce) {
  for (int32_t edited : {Guard::kTeam1, Guard::kTeam2}) {
    Edit(edited);
    Check(11);
    Check(-1);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "confirm", "confirm", "confirm"}));
  EXPECT_FALSE(ui().HasConfirmPanel());
  EXPECT_EQ(resets, 0);
}

// Which changes ask while fight 1's win is kept.
TEST_F(WuJinJinJieSkipCheckComponentTest, AsksOnlyWhenTheChangeTouchesTeamOne) {
  struct Case {
    const char* name;
    int32_t edited;
    int32_t heroIndex;
    bool asks;
  };
  // A change to team one asks whatever the hero. A change to team two asks only for a hero that
  // team one holds, so 12 asks and 13 does not. In formation 1 even hero 11 passes without a
  // question.
  const Case cases[] = {
      {"team one, a hero", Guard::kTeam1, 13, true},
      {"team one, no single hero", Guard::kTeam1, -1, true},
      {"team two, a hero of team one", Guard::kTeam2, 12, true},
      {"team two, a hero not in team one", Guard::kTeam2, 13, false},
      {"team two, no single hero", Guard::kTeam2, -1, false},
      {"another formation, a hero of team one", 1, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A question left from the previous case would make HasConfirmPanel true for a case that does
    // not ask.
    ui().confirm.reset();
    calls.clear();
    KeepWin();
    Edit(c.edited);
    Check(c.heroIndex);
    // Has to be an ASSERT, since the request is dereferenced below.
    ASSERT_EQ(ui().HasConfirmPanel(), c.asks);
    if (c.asks) {
      EXPECT_TRUE(calls.empty());
      const ConfirmRequest& asked = *ui().confirm;
      EXPECT_EQ(asked.desc, "第一战已挑战成功可以直接挑战第二战，若变更队伍一信息则需要重新挑战，是否确认调整。");
      EXPECT_EQ(asked.strTitle, "提示");
      EXPECT_EQ(asked.strOK, "确认");
      EXPECT_EQ(asked.strCancel, "取消");
      EXPECT_TRUE(asked.exceptGuide);
    } else {
      EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
    }
    EXPECT_NE(Guard::instance, nullptr) << "asking keeps the win until it is answered";
  }
}

TEST_F(WuJinJinJieSkipCheckComponentTest, ConfirmRunsTheChangeThenDropsTheWin) {
  // The edited formation must be team one for the change to ask at all.
  models->buZhenModel->nowTempBuZhenVo->index = Guard::kTeam1;
  KeepWin();
  WuJinModel2& wuJin2 = *models->wujinModel2;
  ASSERT_EQ(wuJin2.zhanliTeam1, 4200);
  // The change runs before the win goes: it still sees the kept win.
  Guard::CheckChangePos([this] { calls.emplace_back(Guard::instance ? "confirm, win kept" : "confirm, win gone"); },
                        [this] { calls.push_back("cancel"); }, 11);
  // Pressing OK runs the callback first and drops the win second; the recorded text tells which of
  // the two it saw.
  ui().PressConfirmOK();
  EXPECT_EQ(calls, std::vector<std::string>{"confirm, win kept"});
  EXPECT_EQ(Guard::instance, nullptr);
  EXPECT_EQ(wuJin2.zhanliTeam1, 0);
  EXPECT_FALSE(wuJin2.battle1Result.has_value());
  EXPECT_TRUE(wuJin2.team1ResetTip) << "the formation screen tells the player the win went";
  EXPECT_EQ(resets, 1);
}

TEST_F(WuJinJinJieSkipCheckComponentTest, CancelRunsOnCancelAndKeepsTheWin) {
  Edit(Guard::kTeam1);
  KeepWin();
  Check(11);
  ui().PressConfirmCancel();
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
  EXPECT_NE(Guard::instance, nullptr);
  EXPECT_EQ(resets, 0);

  // Without an onCancel the dialog's cancel does nothing.
  Guard::CheckChangePos([this] { calls.push_back("confirm"); }, nullptr, -1);
  ui().PressConfirmCancel();
  // Still the one entry from the first cancel: the null callback was not called, and neither was
  // the confirm.
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
  EXPECT_NE(Guard::instance, nullptr);
}

TEST_F(WuJinJinJieSkipCheckComponentTest, KeepingAWinStoresTeamOnesPowerAndTheReport) {
  KeepWin();
  WuJinModel2& wuJin2 = *models->wujinModel2;
  EXPECT_EQ(Guard::instance->zhanLi, 4200) << "heroes 11 and 12 of team one";
  EXPECT_EQ(wuJin2.zhanliTeam1, 4200);
  EXPECT_TRUE(wuJin2.battle1Result.has_value());
  // True asks for the notice on the formation screen. The flag is set here because a win was kept.
  Guard::ResetBattle(true);
  EXPECT_TRUE(wuJin2.team1ResetTip) << "dropped without the player: the formation screen tells";
  EXPECT_EQ(resets, 1);
}

TEST_F(WuJinJinJieSkipCheckComponentTest, AWonFightOneIsSavedAndRestoredAfterARestart) {
  BattleEndReport report;
  // 5000000000 frames do not fit in 32 bits, so a narrowed value would show up in the saved text.
  // wjBuff is set but must not be saved.
  report.jieJuType = 1, report.battleFm = 5'000'000'000, report.buZhenId = Guard::kTeam1, report.wjBuff = 7;
  Guard::Create(report);
  // The stored form, keys in this order, the frames kept as 64 bits.
  EXPECT_EQ(Saved(), R"({"winType1":1,"time1":5000000000,"buzhenId1":700,"zhanli":4200})");

  Restart();
  Guard::Init();
  ASSERT_NE(Guard::instance, nullptr);
  WuJinModel2& wuJin2 = *models->wujinModel2;
  EXPECT_EQ(wuJin2.zhanliTeam1, 4200);
  // The pointer form of any_cast gives null unless the stored type matches exactly, const
  // included; the model must therefore hold a shared_ptr to a const report.
  const auto* restored = std::any_cast<std::shared_ptr<const BattleEndReport>>(&wuJin2.battle1Result);
  ASSERT_TRUE(restored && *restored);
  EXPECT_EQ((*restored)->count, 3) << "only the three saved items";
  EXPECT_EQ((*restored)->jieJuType, 1);
  EXPECT_EQ((*restored)->battleFm, 5'000'000'000);
  EXPECT_EQ((*restored)->buZhenId, Guard::kTeam1);
  // Compares the pointers: the component and the model share one report object.
  EXPECT_EQ(Guard::instance->battle1Result, *restored);

  // A won level: only the reset power stays, and the next start keeps nothing.
  Guard::ResetBattle(false);
  EXPECT_EQ(Saved(), R"({"zhanli":0})");
  EXPECT_FALSE(wuJin2.battle1Result.has_value());
  Restart();
  // A saved power of 0 counts as no win, so Init creates no instance.
  Guard::Init();
  EXPECT_EQ(Guard::instance, nullptr);
  EXPECT_EQ(wuJin2.zhanliTeam1, 0);
}

TEST_F(WuJinJinJieSkipCheckComponentTest, CreateLeavesAKeptWinAsItIs) {
  BattleEndReport first;
  first.jieJuType = 1, first.battleFm = 300, first.buZhenId = Guard::kTeam1;
  Guard::Create(first);
  auto kept = Guard::instance;
  BattleEndReport second = first;
  second.battleFm = 900;
  // Summed again, team one would now have 1 + 3000 = 3001; the 4200 expected below shows that the
  // second Create neither recounts nor saves.
  Hero(11).zhanli = 1;
  Guard::Create(second);
  EXPECT_EQ(Guard::instance, kept);
  EXPECT_EQ(models->wujinModel2->zhanliTeam1, 4200);
  EXPECT_EQ(Saved(), R"({"winType1":1,"time1":300,"buzhenId1":700,"zhanli":4200})");
}

TEST_F(WuJinJinJieSkipCheckComponentTest, AHeroUpdateDropsTheWinOnlyWhenTeamOnesPowerChanged) {
  struct Case {
    const char* name;
    int32_t hero;
    int32_t power;
    bool dropped;
  };
  // Team one's sum decides, not the update itself: 1500 + 3000 = 4500 differs from the kept 4200,
  // while hero 13 at 9000 leaves it at 4200.
  const Case cases[] = {
      {"a hero of team one grew", 11, 1500, true},
      {"a hero outside team one grew", 13, 9000, false},
      {"nothing changed", 12, 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that did not drop its win leaves it behind, and KeepWin would then keep that old one.
    Restart();
    Hero(11).zhanli = 1200, Hero(12).zhanli = 3000, Hero(13).zhanli = 500;
    resets = 0;
    KeepWin();
    Hero(c.hero).zhanli = c.power;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO);
    WuJinModel2& wuJin2 = *models->wujinModel2;
    EXPECT_EQ(Guard::instance == nullptr, c.dropped);
    EXPECT_EQ(resets, c.dropped ? 1 : 0);
    EXPECT_EQ(wuJin2.team1ResetTip, c.dropped);
    EXPECT_EQ(wuJin2.zhanliTeam1, c.dropped ? 0 : 4200);
    EXPECT_EQ(wuJin2.battle1Result.has_value(), !c.dropped);
    if (c.dropped) {
      EXPECT_EQ(Saved(), R"({"zhanli":0})");
    }
  }
  // Once dropped it no longer listens.
  resets = 0;
  // The last case kept its win, so here it is the restart that lets go of it. Hero 11 at power 1
  // would change the sum, and a listener left behind would count a reset.
  Restart();
  Hero(11).zhanli = 1;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(resets, 0);
}

// Without a kept win the notice stays off even when asked for, yet the zero power is still saved
// and the event still raised.
TEST_F(WuJinJinJieSkipCheckComponentTest, ANoticeOnlyWhenAWinWasKept) {
  Guard::ResetBattle(true);
  EXPECT_FALSE(models->wujinModel2->team1ResetTip);
  EXPECT_EQ(Saved(), R"({"zhanli":0})");
  EXPECT_EQ(resets, 1);
}

TEST_F(WuJinJinJieSkipCheckComponentTest, AMissingHeroOfTeamOneAddsNoPower) {
  // Adds a cell to the saved formation itself for hero 99, who is not owned. The sum must pass
  // over that cell and stay at 4200.
  models->buZhenModel->GetSavedBuZhenVo(Guard::kTeam1)->poses.push_back({99, 2, 0});
  KeepWin();
  EXPECT_EQ(models->wujinModel2->zhanliTeam1, 4200);
}

TEST_F(WuJinJinJieSkipCheckComponentTest, AnUnreadableSavedWinCountsAsNoneAndIsRewrittenAtTheNextSave) {
  // Covers text that is no JSON object, a power that is absent, quoted, fractional or beyond 32
  // bits, and fight items that are incomplete or of the wrong type or size. One bad item rejects
  // the whole text, even where the power of 4200 is readable.
  const char* texts[] = {
      "not json",
      "[1,2]",
      R"({"winType1":1,"time1":30,"buzhenId1":700})",
      R"({"zhanli":"4200"})",
      R"({"zhanli":4200.5})",
      R"({"winType1":1,"buzhenId1":700,"zhanli":4200})",
      R"({"winType1":1,"time1":"30","buzhenId1":700,"zhanli":4200})",
      R"({"winType1":1,"time1":30,"buzhenId1":99999999999,"zhanli":4200})",
      R"({"zhanli":99999999999})",
  };
  CaptureErrors();
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Restart();
    errors.clear();
    Store::PlayerPrefs::SetString(SavedKey(), text);
    Guard::Init();
    EXPECT_EQ(Guard::instance, nullptr);
    EXPECT_EQ(models->wujinModel2->zhanliTeam1, 0);
    EXPECT_FALSE(models->wujinModel2->battle1Result.has_value());
    // One message for the whole text, and it names the key under which the text was stored.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GameMain::AccountServerKey() + "_WuJinJinJieTeam1Info"), std::string::npos) << errors[0];
    Guard::ResetBattle(false);
    EXPECT_EQ(Saved(), R"({"zhanli":0})");
  }
  // A power alone (no fight items) keeps the win without a restored report.
  Restart();
  errors.clear();
  // All three fight items may be absent together; with just some of them present, as in the list
  // above, the text is refused.
  Store::PlayerPrefs::SetString(SavedKey(), R"({"zhanli":4200})");
  Guard::Init();
  EXPECT_NE(Guard::instance, nullptr);
  EXPECT_FALSE(models->wujinModel2->battle1Result.has_value());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
