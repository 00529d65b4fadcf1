// The tier step row: its two texts, reached or not against the skill's level, and the effect
// on the step the skill stands on.
#include <gtest/gtest.h>

#include <string>

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/hero/mainskill/MainSkillLevelUpCell.h"

namespace Veyrun::Testing {
namespace {

// Builds one tier step cell from its own prefab description, without any panel around it, and
// checks what Create and PlayEft do with the skill's level and a cost row. Create takes the level
// first and the row second, and sets texts, colours and the reached marks. PlayEft relies on the
// levels given by the preceding Create, so that call has to come first.
class MainSkillLevelUpCellTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The effect is registered as a bare node under the path the cell loads it from, so PlayEft
    // has something to instantiate.
    AddPrefab(std::string(MainSkillLevelUpCell::kEffectPrefix) + "Fx_jinengshengji1", Prefab::Node("Fx_jinengshengji1"));
    StartAssets(false);
    CreateManager();
    const Prefab::Node description = MainSkillLevelUpCell::Describe();
    Engine::GameObject* built = Prefab::Build::Tree(description.name(), description, nullptr);
    cell = built ? built->GetComponent<MainSkillLevelUpCell>() : nullptr;
  }
  static StaticMainSkillCostVo Step(int32_t level, std::string desc) {
    StaticMainSkillCostVo row;
    row.id = 60001, row.level = level, row.desc = std::move(desc);
    return row;
  }
  MainSkillLevelUpCell* cell = nullptr;
};

TEST_F(MainSkillLevelUpCellTest, AStepBelowTheLevelIsReachedAndTheDescSplitsInTwo) {
  ASSERT_NE(cell, nullptr);
  struct Case {
    int32_t nowLevel, rowLevel;
    const char* desc;
    bool reached;
    const char* jie;
    const char* add;
  };
  // A step counts as reached when the skill's level is greater than the row's: 5 against 4 is
  // reached, 4 against 4 is not. The text splits at the first "#", so "白银+1#a#b" leaves "a#b" as
  // the second part.
  const Case cases[] = {
      {5, 4, "白银+1#伤害+10%", true, "白银+1", "伤害+10%"},
      {4, 4, "白银+1#伤害+10%", false, "白银+1", "伤害+10%"},  // standing on it: not yet past it
      {3, 4, "白银+1#a#b", false, "白银+1", "a#b"},
      {9, 4, "只有标签", true, "只有标签", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    // The same cell serves all four cases, so Create must overwrite what the last one left: the
    // text without "#" has to clear the earlier "a#b".
    cell->Create(c.nowLevel, Step(c.rowLevel, c.desc));
    EXPECT_EQ(cell->objJiHuo.Get()->activeSelf(), c.reached);
    EXPECT_EQ(cell->objWeiJiHuo.Get()->activeSelf(), !c.reached);
    EXPECT_EQ(cell->txtJie.Get()->text, c.jie);
    EXPECT_EQ(cell->txtAdd.Get()->text, c.add);
    const Engine::Color expected = c.reached ? cell->colorActive : cell->colorInactive;
    EXPECT_EQ(cell->txtJie.Get()->color, expected);
    EXPECT_EQ(cell->txtAdd.Get()->color, expected);
  }
}

TEST_F(MainSkillLevelUpCellTest, TheEffectPlaysOnlyOnTheStepTheSkillStandsOn) {
  ASSERT_NE(cell, nullptr);
  cell->Create(5, Step(4, "a#b"));
  cell->PlayEft();
  // The frames give a wrongly started load time to attach its effect before the empty parent is
  // checked.
  RunFrames(5);
  EXPECT_EQ(cell->tsEft.Get()->childCount(), 0);
  cell->Create(4, Step(4, "a#b"));
  cell->PlayEft();
  // The effect may arrive some frames after the call, hence the wait for the child instead of an
  // immediate check.
  ASSERT_TRUE(RunUntil([this] { return cell->tsEft.Get()->childCount() == 1; }));
  Engine::Transform* effect = cell->tsEft.Get()->GetChild(0);
  EXPECT_EQ(effect->gameObject()->name(), "Fx_jinengshengji1");
  EXPECT_EQ(effect->localPosition(), Engine::Vector3{});
  EXPECT_EQ(effect->localScale(), Engine::Vector3::one());
}

}  // namespace
}  // namespace Veyrun::Testing
