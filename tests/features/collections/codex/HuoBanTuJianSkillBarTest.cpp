// The codex skill card: the level counter stepped within 1 and the skill's last level, the row
// shown following the counter only once a button is pressed, and the kind sprite by the hero's
// skill ids.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

class HuoBanTuJianSkillBarTest : public CodexTest {
 protected:
  void AddSkill(int32_t id, int32_t levels) {
    for (int32_t level = 1; level <= levels; ++level) {
      StaticSkillVo row;
      row.id = id, row.level = level, row.name = "技能" + std::to_string(id), row.skillNuQi = 10 * level;
      row.desc = "第" + std::to_string(level) + "级";
      tables->staticSkillPool->datapool.push_back(row);
    }
  }
  HuoBanTuJianSkillBar* Card() {
    UiObject screen = Open(PANEL_ID::HuoBanTuJianListPanel);
    RunFrames(2);
    Engine::GameObject* go = Prefab::Build::Tree("HuoBanTuJianSkillBar", HuoBanTuJianSkillBar::Describe(), screen.get()->transform());
    RunFrames(1);
    return go ? go->GetComponent<HuoBanTuJianSkillBar>() : nullptr;
  }
  const StaticSkillVo* Row(int32_t id, int32_t level) const {
    return tables->staticSkillPool->GetStaticDataVo(id, level);
  }
  static void Press(Engine::GameObject* button, int times) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(UiObject(button).Click());
  }
};

TEST_P(HuoBanTuJianSkillBarTest, PlusAndMinusStayWithinOneAndTheLastLevel) {
  StaticHeroVo& hero = AddHero(1001, 3);
  hero.skillIdZhuDong = 70;
  AddSkill(70, 5);
  AddSkill(71, 1);
  Start();
  HuoBanTuJianSkillBar* card = Card();
  ASSERT_NE(card, nullptr);
  const StaticHeroVo* row = tables->staticHeroPool->GetStaticDataVo(1001);
  card->Create(row, Row(70, 1));
  EXPECT_EQ(card->labLevel->text, "等级1");
  EXPECT_EQ(card->sprZhuDongXing->spriteName, "JINENG_5");
  Press(card->btnAdd.Get(), 4);
  EXPECT_EQ(card->labLevel->text, "等级5");
  EXPECT_EQ(card->staticSkillVo->level, 5);
  EXPECT_EQ(card->labXiaoHao->text, "50");
  Press(card->btnAdd.Get(), 1);
  EXPECT_EQ(card->currLv, 5);
  Press(card->btnReduce.Get(), 6);
  EXPECT_EQ(card->currLv, 1);
  EXPECT_EQ(card->staticSkillVo->level, 1);
  // Created with the last row: that row shows while the counter stays; + goes to 2.
  card->Create(row, Row(70, 5));
  EXPECT_EQ(card->staticSkillVo->level, 5);
  EXPECT_EQ(card->labLevel->text, "等级1");
  Press(card->btnAdd.Get(), 1);
  EXPECT_EQ(card->staticSkillVo->level, 2);
  EXPECT_EQ(card->labLevel->text, "等级2");
  // A single level: both keep 1. A skill none of the hero's: the asset's kind sprite stays.
  card->currLv = 1;
  card->sprZhuDongXing->spriteName = "asset";
  card->Create(row, Row(71, 1));
  Press(card->btnAdd.Get(), 1);
  Press(card->btnReduce.Get(), 1);
  EXPECT_EQ(card->currLv, 1);
  EXPECT_EQ(card->sprZhuDongXing->spriteName, "asset");
}

TEST(HuoBanTuJianSkillBarHex, ColoursAreSixHexDigits) {
  EXPECT_EQ(HuoBanTuJianSkillBar::Hex({1, 0.8f, 0.2f, 1}), "FFCC33");
  EXPECT_EQ(HuoBanTuJianSkillBar::Hex({-1, 2, 0, 0}), "00FF00");
}

INSTANTIATE_TEST_SUITE_P(Loaders, HuoBanTuJianSkillBarTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing
