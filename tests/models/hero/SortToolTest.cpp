/*
 * Checks the two hero comparison functions against a table of hero pairs. The fixture sets up two
 * formations, of which the default main one holds hero 7 and the other hero 9. SortHeroVoByZhanLi
 * looks at power alone, while SortHero ranks by main formation, then power, then guardian star,
 * then index.
 */
#include <memory>

#include <gtest/gtest.h>

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SortTool.h"

namespace Veyrun {
namespace {

class SortToolTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    BuZhenModel& formations = *pool->models->buZhenModel;
    auto other = std::make_shared<BuZhenVo>();
    other->index = 1;
    other->poses = {BuZhenPosVo(9, 0, 0)};
    auto main = std::make_shared<BuZhenVo>();
    main->index = 2;
    main->poses = {BuZhenPosVo(7, 2, 0)};
    formations.buzhenVos = {other, main};
    // This names a formation by its index field, not by its place in the list, where main sits at
    // position 1.
    formations.defaultMainIndex = 2;
  }
};

struct Hero {
  int32_t index, zhanli, shouhuxing;
};

// Reduces a comparison to -1, 0 or 1, because the tests fix its sign and not its size.
int Sign(int32_t value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

TEST_F(SortToolTest, ComparisonsPutTheFirstFirstWhenNegative) {
  struct Case {
    const char* what;
    Hero h1, h2;
    int byZhanLi;
    int sortHero;
  };
  const Case cases[] = {
      {"higher power", {1, 500, 0}, {2, 400, 9}, -1, -1},
      {"lower power", {1, 400, 0}, {2, 500, 0}, 1, 1},
      {"default main formation beats power", {7, 100, 0}, {2, 500, 0}, 1, -1},
      {"another formation counts for nothing", {9, 100, 0}, {2, 500, 0}, 1, 1},
      {"equal power, higher guardian star", {1, 500, 3}, {2, 500, 2}, 0, -1},
      {"equal power and star, higher index", {3, 500, 2}, {2, 500, 2}, 0, -1},
      {"equal in all", {3, 500, 2}, {3, 500, 2}, 0, 0},
  };
  for (const Case& c : cases) {
    HeroVo h1, h2;
    h1.index = c.h1.index;
    h1.zhanli = c.h1.zhanli;
    h1.shouhuxing = c.h1.shouhuxing;
    h2.index = c.h2.index;
    h2.zhanli = c.h2.zhanli;
    h2.shouhuxing = c.h2.shouhuxing;
    EXPECT_EQ(Sign(SortTool::SortHeroVoByZhanLi(h1, h2)), c.byZhanLi) << c.what;
    EXPECT_EQ(Sign(SortTool::SortHero(h1, h2)), c.sortHero) << c.what;
    // Swapping the arguments must flip the sign, or a sort using this comparison would have no
    // consistent order.
    EXPECT_EQ(Sign(SortTool::SortHero(h2, h1)), -c.sortHero) << c.what << ", swapped";
  }
}

}  // namespace
}  // namespace Veyrun
