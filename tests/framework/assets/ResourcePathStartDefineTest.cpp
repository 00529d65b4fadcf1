/*
 * Checks by table that the path builders join a fixed folder, the given name and, for some, a
 * suffix such as _tx or sp; an empty name is not refused and still yields the folder and suffix.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/assets/ResourcePathStartDefine.h"

namespace Veyrun {
namespace {

using R = ResourcePathStartDefine;

TEST(ResourcePathStartDefine, BuildersPutPrefixNameAndEndingTogether) {
  struct Case {
    // Filled while the table is built, so the builders listed there have all run before the first
    // comparison.
    std::string path;
    const char* expected;
  };
  const Case cases[] = {
      {R::GetHeroIcon("1001"), "PicRes/heroIcon/1001_tx"},
      {R::GetChenLiePinSuiPian("5"), "PicRes/chenliepinsuipian/5sp"},
      {R::GetDuanWei(3), "PicRes/Icon/duanwei/3"},
      {R::GetShiYong("a"), "PicRes/shiyong/a"},
      {R::GetShiYongDesc("a"), "PicRes/shiyong/a"},
      {R::GetHeroKaPaiIcon(""), "PicRes/herokapianicon/_rwkp"},
      {R::GetHeroSuiPianIcon("7"), "PicRes/herosuipian/7_suipian"},
      {R::GetBigPic(""), "BigPic/"},
      {R::GetMainSkillIcon("s1"), "PicRes/ZHUJUEJINNEG/s1"},
      {R::GetSolier("b"), "PicRes/BingZhong/b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);
}

}  // namespace
}  // namespace Veyrun
