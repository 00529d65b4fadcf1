/*
 * Checks the three skill slots of the formation screen and the list from which skills are picked.
 * SetUp() swaps in small skill tables before a screen is opened, and TearDown() puts the former
 * ones back. OpenWith() opens a formation with chosen skill ids, after which tests tap or drag
 * slots and list cells. They compare the slots' pictures and positions, the edited formation's
 * skills and the requests sent, with 0 standing for an empty slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "models/competitive/XueZhanModel.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenHeroSkillComponent.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// kSkills[1] has no short name here; tests use it directly as the skill that starts outside the
// slots.
constexpr int32_t kA = BuZhenFixture::kSkills[0];
constexpr int32_t kB = BuZhenFixture::kSkills[2];
// Learned, with a main-skill row but no cost row.
constexpr int32_t kNoCost = BuZhenFixture::kSkills[3];
constexpr const char* kTipLocked = "当前阵容已锁定，产生巅峰三十二强后解锁。";

// Builds one table row ending in a line break, so rows can be joined into one text. The name goes
// in unquoted, and a comma in it would shift the fields after it.
std::string MainSkillLine(int32_t id, const std::string& name) {
  return std::to_string(id) + ",1,0|0,2001|9," + name + ",desc,,1,0,300,60,40,5,0,0,7,,null,0,ani,1,,1,next\r\n";
}
// The two arguments land in the lLevel and sLevel columns. They decide the rank label: 2 and 2
// read "(白银级+2)", 6 and 5 read "(半神级+5)".
std::string CostLine(int32_t id, int32_t lLevel, int32_t sLevel) {
  return std::to_string(id) + ",desc,1,0," + std::to_string(lLevel) + "," + std::to_string(sLevel) + ",,0,0\r\n";
}

class BuZhenSkillListTest : public BuZhenFixture {
 protected:
  void SetUp() override {
    BuZhenFixture::SetUp();
    StaticDataPool& store = *StaticDataPool::instance;
    // Holding the former pools keeps them alive while the small ones are installed, ready for
    // TearDown().
    mainBefore_ = store.staticMainSkillPool;
    costBefore_ = store.staticMainSkillCostPool;
    Tables::TableReport report("skill tables");
    auto main = std::make_shared<StaticMainSkillPool>();
    main->AddData(StaticDataPool::LoadData("id,level,atbs,passives\r\n" + MainSkillLine(kA, "烈焰") +
                                               MainSkillLine(kSkills[1], "寒冰") + MainSkillLine(kB, "雷霆") +
                                               MainSkillLine(kNoCost, "无价"),
                                           &report));
    auto cost = std::make_shared<StaticMainSkillCostPool>();
    cost->AddData(StaticDataPool::LoadData(
        "id,desc,level,upgradeLevel,lLevel,sLevel,needResources,openLevel,ssLevel\r\n" + CostLine(kA, 2, 2) +
            CostLine(kSkills[1], 1, 0) + CostLine(kB, 6, 5),
        &report));
    // Stops before the pools are replaced if a row did not load, so a bad row is reported here and
    // not as a puzzling failure in a test. The message is built only on failure, when a first
    // issue exists.
    ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);
    store.staticMainSkillPool = main;
    store.staticMainSkillCostPool = cost;
    // Button 1 unlocks the slots for the tests below; the locked case overrides this before it
    // opens the screen.
    models->openSystemModel->openBtns = {1};
    // The sink writes into this test object, so TearDown() has to remove it before the object is
    // destroyed.
    sink_ = Engine::Debug::AddSink([this](Engine::LogType type, std::string_view text) {
      if (type == Engine::LogType::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    Engine::Debug::RemoveSink(sink_);
    // Clears the hook that the arena test fills. Doing it here also covers a test that ends early
    // on a failed assertion.
    VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, nullptr);
    if (StaticDataPool* store = StaticDataPool::instance) {
      store->staticMainSkillPool = mainBefore_;
      store->staticMainSkillCostPool = costBefore_;
    }
    BuZhenFixture::TearDown();
  }

  BuZhenPanel* OpenWith(std::vector<int32_t> skills) {
    Heroes(1);
    StoreFormation(1, {{1, 2, 0}}, std::move(skills));
    return OpenFormation();
  }
  // Usable only after OpenWith() has returned a screen, as the panel is not checked.
  BuZhenSkillList& list() const { return *panel->buZhenSkillList.Get(); }
  BuZhenSkillCell& slot(int i) const { return *list().slots[i].Get(); }
  // Returns a copy of the skills being edited, not those of the saved formation.
  std::vector<int32_t> skills() const { return formations().nowTempBuZhenVo->skills; }
  // A screen-space drag of slot i by `local` (in the slot's own units).
  bool DragSlot(int i, Engine::Vector2 local) {
    // Drags are given in screen pixels, so slot units are multiplied by the UI scale: at scale 2,
    // a move of 150 units becomes 300 pixels. A scale of zero or less counts as 1.
    const float scale = ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
    const bool delivered = UiObject(slot(i).gameObject()).Drag({local.x * scale, local.y * scale});
    RunFrames(2);
    return delivered;
  }
  // The list cell showing that skill, once its row has arrived; null when none does.
  // The list's cell of that skill, on the drawer's skill tab where the player picks skills.
  BuZhenSkillListCell* ListCell(int32_t templateId) {
    if (BuZhenHeroSkillComponent* drawer = panel->buZhenHeroSkillComponent.Get(); drawer && drawer->nowIndex != 1)
      drawer->Show(1);
    BuZhenSkillListCell* found = nullptr;
    // Searches again until a row with the skill exists. A cell found before a redraw should be
    // looked up anew, since it is matched by the skill it shows at that moment.
    RunUntil([&] {
      EndlessScrollView* view = list().scrollView.Get();
      Engine::Transform* content = view ? view->dragObject.Get() : nullptr;
      if (!content) return false;
      for (auto* cell : content->gameObject()->GetComponentsInChildren<BuZhenSkillListCell>())
        if (cell->skillLevelVo && cell->skillLevelVo->templateId == templateId) found = cell;
      return found != nullptr;
    });
    return found;
  }
  // Reads the object's own switch and ignores its parents, so a slot's pictures can be checked
  // whatever state the things above them are in.
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object->activeSelf(); }
  size_t ErrorsNaming(int32_t id) const {
    return static_cast<size_t>(std::count_if(errors.begin(), errors.end(), [id](const std::string& line) {
      // Counts lines from the list that contain the id, so unrelated errors do not disturb the
      // checks for a single report.
      return line.starts_with("BuZhenSkillList") && line.find(std::to_string(id)) != std::string::npos;
    }));
  }

  std::vector<std::string> errors;

 private:
  std::shared_ptr<StaticMainSkillPool> mainBefore_;
  std::shared_ptr<StaticMainSkillCostPool> costBefore_;
  int sink_ = 0;
};

TEST_F(BuZhenSkillListTest, WithoutButtonOneAllSlotsStayLockedAndIgnoreTapsAcrossRedraws) {
  models->openSystemModel->openBtns = {2, 3};
  ASSERT_NE(OpenWith({kA, 0, 0}), nullptr);
  BuZhenHeroSkillComponent& drawer = *panel->buZhenHeroSkillComponent.Get();
  // Closed first, so that blOpen can become true only through a tap made by the check below.
  drawer.Close();
  auto expectLocked = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(Shown(slot(i).objLock)) << "slot " << i;
      EXPECT_FALSE(Shown(slot(i).objAdd)) << "slot " << i;
      EXPECT_FALSE(Shown(slot(i).objUp)) << "slot " << i;
      UiObject(slot(i).gameObject()).Click();
    }
    RunFrames(1);
    EXPECT_FALSE(drawer.blOpen);
  };
  expectLocked("right after opening");
  // kB goes into slot 1, the first empty one, even though the slots are locked: the lock covers
  // their own taps and not a choice made through TapSkill().
  TapSkill(kB);  // the screen redraws the slots after every change
  ASSERT_EQ(skills(), (std::vector<int32_t>{kA, kB, 0}));
  expectLocked("after a redraw");
}

TEST_F(BuZhenSkillListTest, WithButtonOneATapOnAFilledOrEmptySlotOpensTheSkillTab) {
  ASSERT_NE(OpenWith({kA, 0, 0}), nullptr);
  BuZhenHeroSkillComponent& drawer = *panel->buZhenHeroSkillComponent.Get();
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Shown(slot(i).objLock));
    EXPECT_EQ(Shown(slot(i).objUp), i == 0);
    EXPECT_EQ(Shown(slot(i).objAdd), i == 1);
    drawer.Close();
    // Set to another tab on purpose; otherwise the expected value 1 could simply be left over from
    // the previous round.
    drawer.nowIndex = 0;
    EXPECT_TRUE(UiObject(slot(i).gameObject()).Click());
    EXPECT_TRUE(drawer.blOpen);
    EXPECT_EQ(drawer.nowIndex, 1);
  }
}

TEST_F(BuZhenSkillListTest, DraggingNearAnotherHomeMovesThatSlotAsideAndAwayAgainSendsItBack) {
  ASSERT_NE(OpenWith({kA, 0, 0}), nullptr);
  BuZhenSkillCell& dragged = slot(0);
  // The drag events are raised one at a time, because the state between two moves is what this
  // test is about.
  Ui::EventListener* events = Ui::EventListener::Get(dragged.gameObject());
  const float scale = ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
  // Both homes are noted before the drag starts, as they are the tween targets expected later.
  const Engine::Vector3 home0 = dragged.startPos;
  const Engine::Vector3 home1 = slot(1).startPos;
  // The distances used below depend on this gap: a move of 110 leaves 150 - 110 = 40 to slot 1's
  // home.
  ASSERT_FLOAT_EQ(home1.x - home0.x, 150);

  events->onDragStart(dragged.gameObject());
  events->onDrag(dragged.gameObject(), {110 * scale, 0});  // 40 from slot 1's home
  EXPECT_TRUE(slot(1).playingForward);
  EXPECT_TRUE(list().playingForward);
  EXPECT_EQ(slot(1).tp->to, home0) << "slot 1 takes the dragged slot's home";
  EXPECT_FALSE(slot(2).playingForward);
  // While a slot is moved aside, the move tips on both other slots are hidden; they come back once
  // no slot is aside.
  EXPECT_FALSE(Shown(slot(1).objMoveTip));
  EXPECT_FALSE(Shown(slot(2).objMoveTip));

  events->onDrag(dragged.gameObject(), {-40 * scale, 0});  // 110 from slot 1's home
  EXPECT_FALSE(slot(1).playingForward);
  EXPECT_FALSE(list().playingForward);
  EXPECT_EQ(slot(1).tp->to, home1) << "slot 1 goes back home";
  EXPECT_TRUE(Shown(slot(1).objMoveTip));
  EXPECT_TRUE(Shown(slot(2).objMoveTip));

  events->onDragEnd(dragged.gameObject());
  RunFrames(2);
  EXPECT_EQ(skills(), (std::vector<int32_t>{kA, 0, 0})) << "dropped between homes: nothing changes";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(slot(i).gameObject()->transform()->localPosition(), slot(i).startPos) << "slot " << i;
    EXPECT_FALSE(Shown(slot(i).objMoveTip)) << "slot " << i;
  }
}

struct DropCase {
  // A case gives the slots before and after one drag, with `by` in slot units. Equal lists mean
  // that the drop must change nothing and send nothing.
  const char* name;
  std::vector<int32_t> before;
  int dragged;
  Engine::Vector2 by;
  std::vector<int32_t> after;
};

// Homes lie 150 apart, so 300 leads from slot 0 to slot 2. The cases at 59 and 61 enclose the
// landing distance, and an empty target trades places like a filled one: {A, 0, 0} becomes {0, A,
// 0}.
TEST_F(BuZhenSkillListTest, ADropSwapsWithTheSlotItLandsOnAndSendsOneSkillRequest) {
  const std::vector<DropCase> cases = {
      {"A onto B", {kA, 0, kB}, 0, {300, 0}, {kB, 0, kA}},
      {"onto an empty slot", {kA, 0, 0}, 0, {150, 0}, {0, kA, 0}},
      {"59 away still lands", {kA, 0, kB}, 2, {-300, 59}, {kB, 0, kA}},
      {"61 away returns", {kA, 0, kB}, 2, {-300, 61}, {kA, 0, kB}},
      {"an empty slot does not move", {0, kA, 0}, 0, {150, 0}, {0, kA, 0}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(OpenWith(c.before), nullptr);
    // The connection outlives a closed screen, so it is made once for the whole loop.
    if (!server) Connect();
    // Requests add up over the cases, so each case counts from here: after two swaps, the next one
    // waits for a third request.
    const size_t before = Requests(kRequestBuZhen).size();
    const bool swaps = c.after != c.before;
    DragSlot(c.dragged, c.by);
    if (swaps) {
      ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, before + 1));
    }
    // Leaves time for an unwanted extra request, which matters most in the cases that expect none.
    RunFrames(5);
    const std::vector<Json> sent = Requests(kRequestBuZhen);
    ASSERT_EQ(sent.size() - before, swaps ? 1u : 0u);
    if (swaps) {
      EXPECT_EQ(sent.back().value("operate", -9), 3);
      EXPECT_EQ(sent.back().value("skills", Json::array()), Json(c.after));
    }
    EXPECT_EQ(skills(), c.after);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(slot(i).gameObject()->transform()->localPosition(), slot(i).startPos) << "slot " << i;
      EXPECT_EQ(Shown(slot(i).objUp), c.after[i] != 0) << "slot " << i;
    }
    // The next case must open the screen afresh to start from its own skills.
    CloseFormation();
  }
}

TEST_F(BuZhenSkillListTest, TheWeeklyArenaLockSnapsEveryDropBackWithItsTip) {
  ASSERT_NE(OpenWith({kA, 0, kB}), nullptr);
  // Connected although nothing should be sent; the check for no requests would otherwise prove
  // little.
  Connect();
  VEYRUN_HOTFIX_FILL(&XueZhanModel::CheckLockBuZhen, [](XueZhanModel*) { return true; });
  list().battleType = BattleTypeDefine::XUEZHAN;
  // The same drag swaps the first and last skill when no lock applies, so an unchanged result here
  // is due to the lock.
  DragSlot(0, {300, 0});
  EXPECT_EQ(Tips(), std::vector<std::string>{kTipLocked});
  RunFrames(5);
  EXPECT_TRUE(Requests(kRequestBuZhen).empty());
  EXPECT_EQ(skills(), (std::vector<int32_t>{kA, 0, kB}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(slot(i).gameObject()->transform()->localPosition(), slot(i).startPos) << "slot " << i;
}

TEST_F(BuZhenSkillListTest, ListCellsShowRankAndSlotNumberAndATapPutsTheSkillIn) {
  ASSERT_NE(OpenWith({0, 0, kA}), nullptr);
  BuZhenSkillListCell* a = ListCell(kA);
  BuZhenSkillListCell* other = ListCell(kSkills[1]);
  BuZhenSkillListCell* top = ListCell(kB);
  ASSERT_TRUE(a && other && top);
  EXPECT_EQ(a->txtName->text, "烈焰");
  EXPECT_EQ(a->txtWeiJie->text, "(白银级+2)");
  EXPECT_EQ(other->txtWeiJie->text, "(青铜级+0)");
  EXPECT_EQ(top->txtWeiJie->text, "(半神级+5)");
  EXPECT_TRUE(Shown(a->objSelect));
  EXPECT_EQ(a->txtIndex->text, "3") << "slot 2 counts from 1";
  EXPECT_FALSE(Shown(other->objSelect));
  // Detects change only: recorded from the list's own output.
  ExpectDump(UiObject(list().gameObject()), "BuZhenSkillList-slot-2-filled.txt");

  Connect();
  EXPECT_TRUE(UiObject(other->gameObject()).Click());
  ASSERT_TRUE(RunUntilRequests(kRequestBuZhen, 1));
  // The tapped skill takes the first empty slot, which is slot 0, and is therefore numbered 1 in
  // the list.
  EXPECT_EQ(skills(), (std::vector<int32_t>{kSkills[1], 0, kA}));
  BuZhenSkillListCell* redrawn = ListCell(kSkills[1]);
  ASSERT_NE(redrawn, nullptr);
  EXPECT_TRUE(Shown(redrawn->objSelect));
  EXPECT_EQ(redrawn->txtIndex->text, "1");
}

TEST_F(BuZhenSkillListTest, ASlotSkillNotOfferedShowsEmptyAndASkillWithoutCostRowIsUnlabelledEachLoggedOnce) {
  // An id that none of the table rows built in SetUp() has.
  constexpr int32_t kUnknown = 7777;
  ASSERT_NE(OpenWith({kUnknown, kNoCost, 0}), nullptr);
  EXPECT_FALSE(Shown(slot(0).objUp));
  EXPECT_TRUE(Shown(slot(0).objAdd));
  // The slot keeps no skill to draw, which is why it looks empty while the formation still stores
  // the id.
  EXPECT_FALSE(list().cells[0].has_value());
  EXPECT_TRUE(Shown(slot(1).objUp));
  BuZhenSkillListCell* noCost = ListCell(kNoCost);
  ASSERT_NE(noCost, nullptr);
  EXPECT_TRUE(noCost->gameObject()->activeSelf());
  EXPECT_EQ(noCost->txtName->text, "无价");
  EXPECT_EQ(noCost->txtWeiJie->text, "");
  TapSkill(kB);  // two more redraws
  TapSkill(kB);
  ASSERT_NE(ListCell(kNoCost), nullptr);
  // Several draws have met both gaps by now, so a count of one shows that a repeated redraw does
  // not report the same id again.
  EXPECT_EQ(ErrorsNaming(kUnknown), 1u);
  EXPECT_EQ(ErrorsNaming(kNoCost), 1u);
  EXPECT_EQ(skills()[0], kUnknown) << "the stored id is kept";
}

TEST_F(BuZhenSkillListTest, WithoutAModeListTheLearnedSkillsAreOfferedAndKeptForTheOneKeyFill) {
  ASSERT_NE(OpenWith({0, 0, 0}), nullptr);
  std::vector<int32_t> offered;
  for (const SkillMainLevelVo& skill : list().skillList) offered.push_back(skill.templateId);
  EXPECT_EQ(offered, (std::vector<int32_t>{kSkills[0], kSkills[1], kSkills[2], kSkills[3]}));
  Connect();
  ASSERT_TRUE(Click(&BuZhenPanel::btnYiJianShangZhen));
  // The fill is finished when no slot holds 0 any more; the ids are compared with the offer only
  // after that.
  ASSERT_TRUE(RunUntil([&] {
    const std::vector<int32_t> now = skills();
    return std::count(now.begin(), now.end(), 0) == 0;
  }));
  for (int32_t id : skills()) EXPECT_NE(std::find(offered.begin(), offered.end(), id), offered.end()) << id;
}

}  // namespace
}  // namespace Veyrun::Testing
