/*
 * Checks how an effect is read from text, a whole-number code and decimal parameters split by "|",
 * and when two effects share one parameter list.
 */
#include "tables/battle/PasSkiEftVo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

TEST(PasSkiEftVo, TextFormIsACodeThenDecimalParameters) {
  struct Case {
    std::string text;
    int32_t code;
    std::vector<double> parms;
  };
  // Empty text is valid and means code 0 without parameters; spaces around a piece are ignored.
  const Case cases[] = {
      {"", 0, {}},         {"1001", 1001, {}},
      {"3|1.5", 3, {1.5}}, {"101|102", 101, {102}},
      {"0|0", 0, {0}},     {" 7 | 2 |-0.25", 7, {2, -0.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PasSkiEftVo vo;
    std::string reason;
    ASSERT_TRUE(PasSkiEftVo::TryParse(c.text, vo, &reason)) << reason;
    EXPECT_EQ(vo.skiLogType, c.code);
    EXPECT_EQ(*vo.skiParms, c.parms);
  }
}

TEST(PasSkiEftVo, MalformedPiecesAreRejected) {
  for (const std::string text : {"x|1", "3|", "3|1|y", "1.5|2", "|2"}) {
    SCOPED_TRACE(text);
    PasSkiEftVo vo;
    std::string reason;
    EXPECT_FALSE(PasSkiEftVo::TryParse(text, vo, &reason));
    EXPECT_FALSE(reason.empty());
    // Must exist before the constructor runs to catch its error. The constructor cannot return a
    // failure, so it logs once and leaves code 0 and an empty list.
    Engine::LogRecorder log;
    PasSkiEftVo logged(text);
    EXPECT_EQ(logged.skiLogType, 0);
    EXPECT_TRUE(logged.skiParms->empty());
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  }
}

TEST(PasSkiEftVo, CopiesShareTheListAndTheListConstructorMakesItsOwn) {
  const PasSkiEftVo row("5|1|2");
  PasSkiEftVo passive = row;
  // The copy holds the same list, so this write shows through row although row is const.
  passive.skiParms->at(0) = 9;
  EXPECT_EQ(row.skiParms->at(0), 9);

  std::vector<double> parms = {4, 5};
  PasSkiEftVo own(30, parms);
  parms[0] = 0;
  EXPECT_EQ(*own.skiParms, (std::vector<double>{4, 5}));
  EXPECT_EQ(*PasSkiEftVo(2, 0.5, 1.5).skiParms, (std::vector<double>{0.5, 1.5}));
  EXPECT_NE(PasSkiEftVo().skiParms, nullptr);
}

}  // namespace
}  // namespace Veyrun
