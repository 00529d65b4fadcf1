// Birth dates and ages from identity-card numbers, on the server clock at UTC+8.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "account/enter/IdCardBirth.h"
#include "account/enter/RealNameResult.h"

namespace Veyrun::Testing {
namespace {

// Epoch milliseconds of 12:00 at UTC+8 on that day.
int64_t NoonUtc8(int32_t y, unsigned m, unsigned d) {
  const std::chrono::sys_days date{
      std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}}};
  const int64_t days = date.time_since_epoch().count();
  return (days * 86400 + 4 * 3600) * 1000;
}

TEST(IdCardBirthTest, BothFormsReadTheSameBirthDate) {
  struct Case {
    const char* number;
    int32_t year, month, day;
  };
  const Case cases[] = {
      {"110105199003071239", 1990, 3, 7}, {"110105900307123", 1990, 3, 7}, {"11010519900307005x", 1990, 3, 7},
      {"11010519900307005X", 1990, 3, 7}, {"110105050307123", 1905, 3, 7},  // the short form is always of the 1900s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    std::optional<IdCardBirth> birth = IdCardBirth::Read(c.number);
    ASSERT_TRUE(birth);
    EXPECT_EQ(birth->year, c.year);
    EXPECT_EQ(birth->month, c.month);
    EXPECT_EQ(birth->day, c.day);
  }
}

TEST(IdCardBirthTest, NumbersTheCheckRefusesGiveNoBirthDate) {
  const char* cases[] = {
      "",
      "1101",                 // short numbers never reach fixed positions
      "11010519900307123",    // 17 characters
      "1101051990030712390",  // 19 characters
      "110105199003071238",   // wrong check character
      "110105199002301231",   // no such day
      "110105000229123",      // 1900-02-29: the check reads it as 2000
  };
  for (const char* number : cases) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(IdCardBirth::Read(number));
  }
}

TEST(IdCardBirthTest, TheAgeCountsWholeYearsSinceTheBirth) {
  const IdCardBirth birth = *IdCardBirth::Read("110105199003071239");
  struct Case {
    int64_t now;
    std::optional<int32_t> age;
  };
  const Case cases[] = {
      {NoonUtc8(2024, 3, 5), 33},
      {NoonUtc8(2024, 3, 8), 34},
      {NoonUtc8(1990, 3, 7), 0},
      {NoonUtc8(1990, 3, 6), std::nullopt},  // not born yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(birth.AgeAt(c.now), c.age);
  }
}

TEST(IdCardBirthTest, TheFormsEncodingOfTheNameIsUndoneForTheRequest) {
  const char* names[] = {"张三", "张 三&x=1", "100%", "%zz%4", "A+B"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const Json result = RealNameResult::FromForm("110105199003071239", name);
    EXPECT_EQ(RealNameResult::IdCard(result), "110105199003071239");
    EXPECT_EQ(RealNameResult::RealName(result), name);
  }
  EXPECT_EQ(RealNameResult::FromForm("x", "张 三")["RealName"], "%E5%BC%A0%20%E4%B8%89");
}

}  // namespace
}  // namespace Veyrun::Testing
