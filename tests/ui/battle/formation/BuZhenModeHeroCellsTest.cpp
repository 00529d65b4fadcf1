// The hero cells of the abyss, the advance trial, the contest and the weekly arena, in the
// formation screen's hero list with the mode's row template: what they draw after the base
// drawing and which taps reach the formation screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/Payload.h"
#include "core/HeroBattleDataVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/screens/UiObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenModeCellSteps.h"
#include "ui/battle/formation/BuZhenModeCells.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

using Steps = BuZhenModeCellSteps;

// Taps are judged by the event they raise: recorder_ listens for BuZhenHeroCellClick and collects
// hero indexes in tapped_, so a refused tap shows as an empty list. A test sets the model data and
// the edited formation first, then takes the cell from CellOf, which redraws the list, and passes
// it to Tap.
class BuZhenModeHeroCellsTest : public BuZhenFixture {
 protected:
  // SetUp gives this skill to the fixture's hero template with a skillNuQi of 100, the full mark
  // for the nuqi bars below.
  static constexpr int32_t kActiveSkill = 81000001;

  // The base set-up has to come first, because the steps after it change the static pools and
  // register row templates in what it built.
  void SetUp() override {
    BuZhenFixture::SetUp();
    for (int32_t type : {BattleTypeDefine::SHENYUAN, BattleTypeDefine::JINJIESHILIAN,
                         BattleTypeDefine::WEIMIANZHANYUXUAN, BattleTypeDefine::XUEZHAN})
      UsePrefab(BuZhenHeroList::RowTemplate(type));
    StaticDataPool& store = *StaticDataPool::instance;
    for (StaticHeroVo& row : store.staticHeroPool->datapool)
      if (row.id == kHeroTemplate) row.skillIdZhuDong = kActiveSkill;
    // The pool is copied, extended and swapped in as a new object, so whoever still holds the
    // former pool sees no change.
    auto skills = std::make_shared<StaticSkillPool>(*store.staticSkillPool);
    StaticSkillVo active;
    active.id = kActiveSkill, active.level = 1, active.skillNuQi = 100;
    skills->datapool.push_back(active);
    store.staticSkillPool = skills;
    EventCenter::instance().AddListener(GameEventTypeDefine::BuZhenHeroCellClick, recorder_);
  }
  // The hook on CheckLockBuZhen and the listener both outlive a single test, so they are undone
  // here, before the base takes its world down. The lock test relies on this and does not empty
  // the hook itself.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, nullptr);
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BuZhenHeroCellClick, recorder_);
    BuZhenFixture::TearDown();
  }

  // The list redrawn with the mode's row template; the cell of that hero.
  template <class Cell>
  Cell* CellOf(int32_t battleType, int32_t heroIndex) {
    BuZhenHeroList* list = panel ? panel->buZhenHeroList.Get() : nullptr;
    if (!list) return nullptr;
    // The drawer open on the hero tab, so the cells start and hook their taps.
    if (BuZhenHeroSkillComponent* drawer = panel->buZhenHeroSkillComponent.Get()) drawer->Show(0);
    // The battle type must be in place before ShowView, since the redraw picks the row template by
    // it.
    list->battleType = battleType;
    list->ShowView();
    Cell* found = nullptr;
    // The search includes inactive cells, so the wait also asks for the match to be active in the
    // hierarchy. If the wait runs out with a match that is still inactive, that cell is returned
    // all the same; only a hero with no cell at all is a failure.
    RunUntil([&] {
      for (Cell* cell : list->gameObject()->GetComponentsInChildren<Cell>(true))
        if (cell->heroVo && cell->heroVo->index == heroIndex) found = cell;
      return found && found->gameObject()->activeInHierarchy();
    });
    RunFrames(1);  // their start
    if (found) return found;
    ADD_FAILURE() << "no cell of hero " << heroIndex << " in the mode's rows";
    return nullptr;
  }
  // The edited formation: its index and heroes.
  void Edit(int32_t index, std::vector<int32_t> heroes) {
    // Changes the model's edited formation in place. Heroes go side by side on row 0: {4, 9} puts
    // hero 4 on (0, 0) and hero 9 on (1, 0).
    auto& vo = *formations().nowTempBuZhenVo;
    vo.index = index;
    vo.poses.clear();
    for (size_t i = 0; i < heroes.size(); ++i) vo.poses.emplace_back(heroes[i], static_cast<int32_t>(i), 0);
  }
  // Taps the cell; the heroes that reached the formation screen since the last call.
  std::vector<int32_t> Tap(BuZhenHeroListCell& cell) {
    // Heroes and tips of earlier taps are dropped first, so what a test reads afterwards belongs
    // to this tap. The click itself must land even when the cell then refuses the hero.
    tapped_.clear();
    ui->ClearTips();
    EXPECT_TRUE(UiObject(cell.gameObject()).Click());
    RunFrames(1);
    return tapped_;
  }
  // Reads the list without emptying it, for heroes that arrive after Tap has returned, such as
  // those let through by a confirmed question.
  std::vector<int32_t> Reached() const { return tapped_; }
  // Grey is recognised by a red channel of 0 on the background image; an icon without that image
  // counts as not grey.
  static bool Grey(const HeroIcon& icon) { return icon.imgColorBg && icon.imgColorBg->color.r == 0; }

 private:
  std::vector<int32_t> tapped_;
  // Kept as a member because adding and removing the listener must be given the same callback. A
  // payload of another type, or one holding a null hero, is ignored.
  CallBackFunctionWithObject recorder_ =
      CallBackFunctionWithObject::Named(nullptr, "mode-cells.tapped", [this](const Payload& p) {
        if (auto* hero = p.As<std::shared_ptr<HeroVo>>(); hero && *hero) tapped_.push_back((*hero)->index);
      });
};

// ---- Abyss

TEST_F(BuZhenModeHeroCellsTest, AbyssHeroAtZeroHpIsGreyAndRefusedUnlessItStandsInTheFormation) {
  Heroes(2);
  ASSERT_NE(OpenFormation(), nullptr);
  auto& heros = models->shenYuanModel->shenYuanData.heros;
  // The record is found by hero template, not by hero index. Hp 0 is what gets the hero refused;
  // nuqi 30 is there for the bar.
  heros = {{.templateId = kHeroTemplate, .hp = 0, .nuqi = 30}};
  Edit(1, {});
  auto* cell = CellOf<BuZhenHeroListShenYuanCell>(BattleTypeDefine::SHENYUAN, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(cell->hp, 0);
  EXPECT_FLOAT_EQ(cell->imgHP->fillAmount, 0);
  // 30 of the active skill's 100 gives 0.3, so the nuqi bar is drawn even for a hero with no hp.
  EXPECT_FLOAT_EQ(cell->imgNuQi->fillAmount, 0.3f);
  EXPECT_TRUE(Grey(*cell->heroIcon));
  EXPECT_TRUE(Tap(*cell).empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{Steps::kTipNoHp});

  // Placed: the tap goes through so that it can be taken off.
  Edit(1, {1});
  cell = CellOf<BuZhenHeroListShenYuanCell>(BattleTypeDefine::SHENYUAN, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Tap(*cell), std::vector<int32_t>{1});
  EXPECT_TRUE(Tips().empty());
}

TEST_F(BuZhenModeHeroCellsTest, AbyssHeroWithoutRecordIsFullEmptyAndPlaceable) {
  Heroes(1);
  ASSERT_NE(OpenFormation(), nullptr);
  // With no record the hero counts as untouched: full hp, no nuqi, and the tap goes through.
  models->shenYuanModel->shenYuanData.heros.clear();
  auto* cell = CellOf<BuZhenHeroListShenYuanCell>(BattleTypeDefine::SHENYUAN, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(cell->imgHP->fillAmount, 1);
  EXPECT_FLOAT_EQ(cell->imgNuQi->fillAmount, 0);
  EXPECT_FALSE(Grey(*cell->heroIcon));
  EXPECT_EQ(Tap(*cell), std::vector<int32_t>{1});
}

TEST_F(BuZhenModeHeroCellsTest, AbyssHeroWithoutHpAttributeIsAliveNotRefused) {
  Heroes(1);
  Hero(1)->atts = {{12, 100}};  // no hit point attribute: a division would give NaN
  ASSERT_NE(OpenFormation(), nullptr);
  models->shenYuanModel->shenYuanData.heros = {{.templateId = kHeroTemplate, .hp = 300, .nuqi = 0}};
  auto* cell = CellOf<BuZhenHeroListShenYuanCell>(BattleTypeDefine::SHENYUAN, 1);
  ASSERT_NE(cell, nullptr);
  // A recorded hp of 300 has no maximum to be divided by, so the cell falls back to a full share
  // of 1 and logs the hero.
  EXPECT_FLOAT_EQ(cell->hp, 1);
  EXPECT_EQ(Tap(*cell), std::vector<int32_t>{1});
  EXPECT_TRUE(log->Contains("ShenYuanBuZhen: hero 1 "));
}

// ---- Advance trial and contest

TEST_F(BuZhenModeHeroCellsTest, AdvanceTrialMarksTeamsAndAsksBeforeTakingAHeroFromTheOtherTeam) {
  Heroes(3);
  ASSERT_NE(OpenFormation(), nullptr);
  StoreFormation(700, {{1, 0, 0}});
  StoreFormation(701, {{2, 0, 0}});
  Edit(701, {2});
  struct Case {
    int32_t hero;
    int32_t nowIndex;
    std::string team;
    std::string frame;
  };
  // Hero 1 stands in stored team 700, hero 2 in the edited team 701 and hero 3 in neither, which
  // gives index 0, no mark and an empty caption.
  for (const Case& c : {Case{1, 700, "第一战", "BUZHEN_49"}, Case{2, 701, "第二战", "BUZHEN_49a"}, Case{3, 0, "", ""}}) {
    SCOPED_TRACE(c.hero);
    auto* cell = CellOf<BuZhenHeroJinJieShiLianCell>(BattleTypeDefine::JINJIESHILIAN, c.hero);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->nowIndex, c.nowIndex);
    EXPECT_EQ(cell->objSelect->activeSelf(), c.nowIndex != 0);
    EXPECT_EQ(cell->txtTeam->text, c.team);
    // A free hero has no team frame to expect, so its sprite is left unchecked.
    if (!c.frame.empty()) {
      EXPECT_EQ(cell->imgKuang->spriteName, c.frame);
    }
  }
  // The edited team's hero and a free hero go straight through.
  EXPECT_EQ(Tap(*CellOf<BuZhenHeroJinJieShiLianCell>(BattleTypeDefine::JINJIESHILIAN, 2)), std::vector<int32_t>{2});
  EXPECT_EQ(Tap(*CellOf<BuZhenHeroJinJieShiLianCell>(BattleTypeDefine::JINJIESHILIAN, 3)), std::vector<int32_t>{3});
  EXPECT_EQ(Confirm(), nullptr);

  // Team one's hero: the question; cancel does nothing, confirm taps.
  auto* first = CellOf<BuZhenHeroJinJieShiLianCell>(BattleTypeDefine::JINJIESHILIAN, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Tap(*first).empty());
  TestConfirmPanel* ask = Confirm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->request.desc, Steps::kAskJinJie[0]);
  EXPECT_EQ(ask->request.strTitle, "提示");
  EXPECT_TRUE(ask->request.exceptGuide);
  ui->PressConfirmCancel();
  RunFrames(2);
  EXPECT_TRUE(Reached().empty());
  // Cancelling is not remembered: the same tap asks again. Tap has emptied the list, so the hero
  // seen after OK comes from the confirmation.
  EXPECT_TRUE(Tap(*first).empty());
  ASSERT_NE(Confirm(), nullptr);
  ui->PressConfirmOK();
  RunFrames(2);
  EXPECT_EQ(Reached(), std::vector<int32_t>{1});
}

TEST_F(BuZhenModeHeroCellsTest, ContestRefusesAHeroOfAnotherTeam) {
  Heroes(3);
  ASSERT_NE(OpenFormation(), nullptr);
  StoreFormation(621, {{2, 0, 0}});
  StoreFormation(622, {{3, 0, 0}});
  struct Case {
    int32_t edited;
    int32_t hero;
    bool through;
  };
  // Hero 2 is stored in 621, so it is refused while 620 or 622 is edited and passes while 621 is.
  // Hero 1 is in no team and passes. Unlike the advance trial, the refusal is a tip and no
  // question.
  for (const Case& c : {Case{620, 2, false}, Case{622, 2, false}, Case{621, 2, true}, Case{620, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.edited) + "/" + std::to_string(c.hero));
    // The edited formation is left without heroes, so the cell can learn a hero's team from the
    // stored formations alone.
    Edit(c.edited, {});
    auto* cell = CellOf<BuZhenHeroListWeiMianZhanCell>(BattleTypeDefine::WEIMIANZHANYUXUAN, c.hero);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Tap(*cell).size(), c.through ? 1u : 0u);
    EXPECT_EQ(Tips(), c.through ? std::vector<std::string>{} : std::vector<std::string>{Steps::kTipOtherTeam});
  }
  auto* third = CellOf<BuZhenHeroListWeiMianZhanCell>(BattleTypeDefine::WEIMIANZHANYUXUAN, 3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->nowIndex, 622);
  EXPECT_EQ(third->txtTeam->text, "第三队");
}

// ---- Weekly arena

TEST_F(BuZhenModeHeroCellsTest, WeeklyArenaSendsTheAssistRemovalBeforeThePlacement) {
  Heroes(3);
  ASSERT_NE(OpenFormation(), nullptr);
  Connect();
  // Hero 3 sits at array index 1, which the removal message below names as position 2, since
  // positions count from 1.
  models->xueZhanModel->zhuzhans = {0, 3, 0, 0, 0};
  auto* free = CellOf<BuZhenHeroListXueZhanCell>(BattleTypeDefine::XUEZHAN, 1);
  ASSERT_NE(free, nullptr);
  EXPECT_FALSE(free->objZhuZhan->activeSelf());
  EXPECT_EQ(Tap(*free), std::vector<int32_t>{1});
  auto* assist = CellOf<BuZhenHeroListXueZhanCell>(BattleTypeDefine::XUEZHAN, 3);  // rows redrawn by the tap
  ASSERT_NE(assist, nullptr);
  EXPECT_TRUE(assist->objZhuZhan->activeSelf());

  EXPECT_TRUE(Tap(*assist).empty());
  TestConfirmPanel* ask = Confirm();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->request.desc, Steps::kAskZhuZhan);
  ui->PressConfirmOK();
  RunFrames(2);
  EXPECT_EQ(Reached(), std::vector<int32_t>{3});
  // The screen places each tapped hero: hero 1, then hero 3 after its assist removal.
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 2));
  std::vector<std::pair<int32_t, int32_t>> sent;  // code, hero
  // Keeps the two codes of interest in the order the server received them. Text that does not
  // parse to an object gets code 0 and drops out.
  for (const std::string& text : server->Received()) {
    const Json j = Json::parse(text, nullptr, false);
    const int32_t code = j.is_object() ? j.value("pktId", 0) : 0;
    if (code == 273 || code == kRequestBuZhen) sent.emplace_back(code, j.value("heroIndex", 0));
  }
  // The removal must arrive before hero 3's placement; the placement of hero 1, which is no
  // assist, has no removal in front of it.
  EXPECT_EQ(sent, (std::vector<std::pair<int32_t, int32_t>>{{kRequestBuZhen, 1}, {273, 3}, {kRequestBuZhen, 3}}));
  const Json removal = Requests(273).at(0);
  EXPECT_EQ(removal.value("operate", 0), 2);
  EXPECT_EQ(removal.value("pos", 0), 2);
  EXPECT_EQ(removal.value("heroIndex", 0), 3);
}

TEST_F(BuZhenModeHeroCellsTest, WeeklyArenaLockAnswersEveryTapWithItsTip) {
  Heroes(2);
  ASSERT_NE(OpenFormation(), nullptr);
  models->xueZhanModel->zhuzhans = {2};
  // The hook replaces the model's own check, so the arena counts as locked without any season
  // data.
  VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, [](XueZhanModel*) { return true; });
  for (int32_t hero : {1, 2}) {  // a free hero and an assist
    SCOPED_TRACE(hero);
    auto* cell = CellOf<BuZhenHeroListXueZhanCell>(BattleTypeDefine::XUEZHAN, hero);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Tap(*cell).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{Steps::kTipXueZhanLocked});
    // For hero 2, an assist, this shows that the lock is looked at before the assist question,
    // which would otherwise be open now.
    EXPECT_EQ(Confirm(), nullptr);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
