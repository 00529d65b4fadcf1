// The area mask's layout around its hole, the hole test on the border's position (strict at
// the edges, false without a border), and the two functions scripts reach it through.

#include <vector>

#include <gtest/gtest.h>

#include "framework/lua/XluaCallCsTool.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/ui/Widget.h"
#include "support/EntryFixture.h"
#include "tutorial/coaching/GuideAreaMask.h"

namespace Veyrun::Testing {
namespace {

// Builds a fresh mask from the prefab description for each test and compares results exactly. That
// works because the sizes used have halves a float holds without rounding, such as 100 / 2 = 50
// and 60 / 2 = 30.
class GuideAreaMaskTest : public EntryTest {
 protected:
  // Null when the tree is not built or carries no mask, so each test asserts on the result before
  // using it.
  GuideAreaMask* Mask() {
    Engine::GameObject* go = Prefab::Build::Tree("GuideAreaMaskTest", GuideAreaMask::Describe(), nullptr);
    return go ? go->GetComponent<GuideAreaMask>() : nullptr;
  }
  static Engine::Vector3 At(const Engine::Ref<Ui::Widget>& w) { return w->transform()->localPosition(); }
};

TEST_F(GuideAreaMaskTest, TheStripsFrameTheHoleAndTheBorderIsFifteenLarger) {
  GuideAreaMask* mask = Mask();
  ASSERT_NE(mask, nullptr);
  // Read before the layout runs, so the last check compares against the prefab's own height and
  // not a fixed number.
  const int stripHeight = mask->texL->height;
  mask->SetPosition({10, 20, 0}, 100, 60);
  EXPECT_EQ(At(mask->texC), Engine::Vector3(10, 20, 0));
  EXPECT_EQ(mask->texC->width, 115);
  EXPECT_EQ(mask->texC->height, 75);
  // The side strips sit half a width from the centre, 10 - 50 = -40 and 10 + 50 = 60. The upper
  // and lower ones sit half a height away, 20 + 30 = 50 and 20 - 30 = -10.
  EXPECT_EQ(At(mask->texL), Engine::Vector3(-40, 20, 0));
  EXPECT_EQ(At(mask->texR), Engine::Vector3(60, 20, 0));
  EXPECT_EQ(At(mask->texU), Engine::Vector3(10, 50, 0));
  EXPECT_EQ(At(mask->texD), Engine::Vector3(10, -10, 0));
  EXPECT_EQ(mask->texU->width, 100);
  EXPECT_EQ(mask->texD->width, 100);
  EXPECT_EQ(mask->texL->height, stripHeight) << "the side strips keep their size";
}

TEST_F(GuideAreaMaskTest, APointOnTheHolesEdgeIsOutsideAndWithoutABorderNothingIsInside) {
  GuideAreaMask* mask = Mask();
  ASSERT_NE(mask, nullptr);
  mask->SetPosition({10, 20, 0}, 100, 60);
  struct Case {
    Engine::Vector3 point;
    bool inside;
  };
  // Inside means less than half the hole's size from the centre: 59.9 is 49.9 away and passes, 60
  // is exactly 50 away and fails. The border is 115 wide, but its extra 15 does not count as hole.
  // Depth is ignored, hence the point at z = 500.
  const Case cases[] = {
      {{10, 20, 0}, true},  {{59.9f, 20, 0}, true}, {{60, 20, 0}, false},  {{-40, 20, 0}, false},
      {{10, 50, 0}, false}, {{10, 49.9f, 0}, true}, {{10, 20, 500}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mask->IfInArea(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;

  // Destroyed at once, so the very next call already finds the border gone.
  Engine::Object::DestroyImmediate(mask->texC->gameObject());
  EXPECT_FALSE(mask->IfInArea({10, 20, 0}));
  mask->SetPosition({0, 0, 0}, 10, 10);
  EXPECT_EQ(At(mask->texL), Engine::Vector3(-5, 0, 0)) << "lays out without the border";
}

TEST_F(GuideAreaMaskTest, ScriptsPlaceTheHoleAndAskAboutItAndBadArgumentsAreRefused) {
  Lua::State& lua = XluaCallCsTool::getLuaEnv();
  XluaCallCsTool::AddScriptClasses(&GuideAreaMask::RegisterScripts);
  GuideAreaMask* mask = Mask();
  ASSERT_NE(mask, nullptr);
  ASSERT_TRUE(
      lua.DoString("function frame(mask)\n"
                   "  mask:SetPosition({x = 0, y = 0, z = 0}, 40, 20)\n"
                   "  return mask:IfInArea({x = 19, y = 9}), mask:IfInArea({x = 20, y = 0})\n"
                   "end\n"
                   "function misuse(mask) mask:SetPosition({x = 0, y = 0}, 'wide', 20) end\n",
                   "areamask"));
  // The mask is passed as an object value, which lets the script call its registered methods with
  // the colon syntax.
  const std::vector<Lua::Value> args{Lua::ObjectValue::Of(mask)};
  const Lua::CallResult framed = lua.Call(lua.GetFunction(lua.Globals(), "frame"), args);
  ASSERT_TRUE(framed.status) << framed.status.message;
  ASSERT_EQ(framed.values.size(), 2u);
  // A 40 by 20 hole reaches 20 sideways and 10 up or down, so (19, 9) is inside and (20, 0) lies
  // on the edge. Both points leave out z and are still accepted.
  EXPECT_EQ(std::get<bool>(framed.values[0]), true);
  EXPECT_EQ(std::get<bool>(framed.values[1]), false);
  EXPECT_EQ(mask->width, 40);

  // Must run after "frame": the 40 checked below is the width that call left behind.
  const Lua::CallResult refused = lua.Call(lua.GetFunction(lua.Globals(), "misuse"), args);
  EXPECT_FALSE(refused.status);
  EXPECT_EQ(mask->width, 40) << "a refused call changes nothing";
}

}  // namespace
}  // namespace Veyrun::Testing
