/*
 * Puts a Squad with registered members into the globals of a State and reads it back through
 * script expressions. Eval carries each answer through the global result, so the checks compare
 * C++ values. The later steps change and then destroy the object, which shows that a read goes to
 * the live object each time.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "platform/engine/objects/Trackable.h"
#include "platform/lua/LuaState.h"

namespace Veyrun::Lua {
namespace {

struct Badge : Engine::Trackable {
  int32_t level = 3;
};

struct Squad : Engine::Trackable {
  // Beyond the 32-bit range, so a read that narrowed the value would show.
  int64_t power = 9000000000;
  // 0.5 is exact in both float and double, so the widened value can be compared with plain
  // equality.
  float share = 0.5f;
  bool open = true;
  std::string name = "小队";
  std::vector<int32_t> maps{3, 5};
  Badge badge;
  std::shared_ptr<Badge> lent = std::make_shared<Badge>();
  std::shared_ptr<Badge> none;
};

Value Eval(State& state, const std::string& expression) {
  Status s = state.DoString("result = " + expression, "eval");
  EXPECT_TRUE(s) << s.Describe();
  return state.Get(state.Globals(), "result");
}

TEST(LuaFieldsTest, ScriptsReadRegisteredFieldsOfEveryKind) {
  State state;
  state.RegisterClass<Badge>("Badge").Field("level", &Badge::level);
  state.RegisterClass<Squad>("Squad")
      .Field("power", &Squad::power)
      .Field("share", &Squad::share)
      .Field("open", &Squad::open)
      .Field("name", &Squad::name)
      .Field("maps", &Squad::maps)
      .Field("badge", &Squad::badge)
      .Field("lent", &Squad::lent)
      .Field("none", &Squad::none)
      .Field("Size", &Squad::power)
      .Method("Size", [](Squad& s, std::span<const Value>) { return NativeReply({Value(int64_t(s.maps.size()))}); });
  auto squad = std::make_unique<Squad>();
  state.Set(state.Globals(), "squad", Value(ObjectValue::Of(squad.get())));
  EXPECT_EQ(std::get<int64_t>(Eval(state, "squad.power")), 9000000000);
  EXPECT_EQ(std::get<double>(Eval(state, "squad.share")), 0.5);
  EXPECT_TRUE(std::get<bool>(Eval(state, "squad.open")));
  EXPECT_EQ(std::get<std::string>(Eval(state, "squad.name")), "小队");
  // Lua counts from 1, so index 2 is the second element of {3, 5}.
  EXPECT_EQ(std::get<int64_t>(Eval(state, "squad.maps[2]")), 5);
  EXPECT_EQ(std::get<int64_t>(Eval(state, "squad.badge.level")), 3);
  EXPECT_EQ(std::get<int64_t>(Eval(state, "squad.lent.level")), 3);
  EXPECT_TRUE(std::holds_alternative<Nil>(Eval(state, "squad.none")));
  EXPECT_TRUE(std::holds_alternative<Nil>(Eval(state, "squad.unregistered")));
  // A method of the same name wins over the field.
  EXPECT_EQ(std::get<int64_t>(Eval(state, "squad:Size()")), 2);

  // A field is read when the script asks, not when the object crossed.
  squad->name = "新";
  EXPECT_EQ(std::get<std::string>(Eval(state, "squad.name")), "新");

  // The global badge refers to a member that lives inside the squad, so it must stop being
  // readable when the squad is destroyed, just as squad itself does.
  ASSERT_TRUE(state.DoString("badge = squad.badge", "hold"));
  squad.reset();
  for (const char* read : {"return squad.power", "return badge.level"}) {
    Status s = state.DoString(read, "gone");
    ASSERT_FALSE(s) << read;
    EXPECT_NE(s.message.find("read on an object that no longer exists"), std::string::npos) << s.message;
  }
}

}  // namespace
}  // namespace Veyrun::Lua
