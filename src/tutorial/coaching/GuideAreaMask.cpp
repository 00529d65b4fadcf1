/*
 * Lays out a mask around a rectangular hole and tells whether a point falls inside that hole.
 * SetPosition stores the hole and calls ShowView, which moves the strips and the border from the
 * stored fields. IfInArea then measures from where the border stands, so it needs the border and a
 * layout made beforehand. Scripts reach SetPosition and IfInArea through wrappers that check their
 * arguments first.
 */
#include "tutorial/coaching/GuideAreaMask.h"

#include <cmath>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

namespace {

void Place(Ui::Widget* widget, Engine::Vector3 at) {
  if (widget) widget->transform()->SetLocalPosition(at);
}

// A point as scripts give it: a table {x = …, y = …, z = …} of numbers (z may be left out).
std::optional<Engine::Vector3> ScriptPoint(const Lua::Value& v) {
  const auto* json = std::get_if<Lua::JsonValue>(&v);
  if (!json || !*json || !(*json)->is_object()) return std::nullopt;
  Engine::Vector3 p;
  for (auto [key, field] : {std::pair{"x", &p.x}, std::pair{"y", &p.y}, std::pair{"z", &p.z}}) {
    const auto it = (*json)->find(key);
    if (it == (*json)->end()) {
      // Only `z` may be missing, and then keeps the vector's default; a `z` that is present but
      // not a number still fails the whole point.
      if (field == &p.z) continue;
      return std::nullopt;
    }
    if (!it->is_number()) return std::nullopt;
    *field = it->get<float>();
  }
  return p;
}

std::optional<int32_t> ScriptSize(const Lua::Value& v) {
  // Only a value held as an integer passes, so a size that arrives as a floating-point number is
  // refused. The upper bound keeps the narrowing cast exact and leaves room for adding the border.
  if (const auto* i = std::get_if<int64_t>(&v); i && *i >= 0 && *i <= 100000) return static_cast<int32_t>(*i);
  return std::nullopt;
}

}  // namespace

Prefab::Node GuideAreaMask::Describe() {
  VEYRUN_HOTFIX(&GuideAreaMask::Describe);
  using namespace Prefab;
  using P = GuideAreaMask;
  // The strips' heights, and the widths of the left and right ones, stay as authored here;
  // ShowView changes only the widths of the upper and lower strips.
  return Node("GuideAreaMask")
      .Add(Script<P>())
      .Children({
          Node("texL").Add(Widget().Size(1000, 2000), &P::texL),
          Node("texR").Add(Widget().Size(1000, 2000), &P::texR),
          Node("texU").Add(Widget().Size(100, 1000), &P::texU),
          Node("texD").Add(Widget().Size(100, 1000), &P::texD),
          Node("texC").Add(Widget().Size(100, 100), &P::texC),
      });
}

void GuideAreaMask::SetPosition(Engine::Vector3 pos, int32_t w, int32_t h) {
  VEYRUN_HOTFIX(&GuideAreaMask::SetPosition, this, pos, w, h);
  position = pos;
  width = w;
  height = h;
  // The fields must be set first, since ShowView takes no arguments and reads them.
  ShowView();
}

void GuideAreaMask::ShowView() {
  VEYRUN_HOTFIX(&GuideAreaMask::ShowView, this);
  // With the hole at (100, 50), 200 wide and 80 high, the border becomes 215 by 95 around the same
  // centre. The left and right strips go to x 0 and 200, the upper and lower ones to y 90 and 10,
  // both 200 wide. A widget that is missing is skipped without affecting the others.
  const float x = position.x, y = position.y, z = position.z;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (Ui::Widget* border = texC.Get()) {
    border->transform()->SetLocalPosition(position);
    border->height = height + kBorder;
    border->width = width + kBorder;
  }
  Place(texL.Get(), {x - w * 0.5f, y, z});
  Place(texR.Get(), {x + w * 0.5f, y, z});
  Place(texU.Get(), {x, y + h * 0.5f, z});
  if (Ui::Widget* up = texU.Get()) up->width = width;
  Place(texD.Get(), {x, y - h * 0.5f, z});
  if (Ui::Widget* down = texD.Get()) down->width = width;
}

bool GuideAreaMask::IfInArea(Engine::Vector3 pos) const {
  VEYRUN_HOTFIX(&GuideAreaMask::IfInArea, this, pos);
  const Ui::Widget* border = texC.Get();
  if (!border) return false;
  // The centre comes from the border but the size from the stored hole, so the border's extra
  // width does not count. With centre x 100 and width 200, x 199 is inside and x 200 is not; a
  // hole of width or height 0 contains nothing.
  const Engine::Vector3 centre = border->transform()->localPosition();
  return std::fabs(pos.x - centre.x) < static_cast<float>(width) * 0.5f &&
         std::fabs(pos.y - centre.y) < static_cast<float>(height) * 0.5f;
}

void GuideAreaMask::RegisterScripts(Lua::State& state) {
  VEYRUN_HOTFIX(&GuideAreaMask::RegisterScripts, state);
  state.RegisterClass<GuideAreaMask>("GuideAreaMask")
      .Method("SetPosition",
              [](GuideAreaMask& self, std::span<const Lua::Value> args) -> Lua::NativeReply {
                const std::optional<Engine::Vector3> at = ScriptPoint(Lua::Arg(args, 0));
                const std::optional<int32_t> w = ScriptSize(Lua::Arg(args, 1));
                const std::optional<int32_t> h = ScriptSize(Lua::Arg(args, 2));
                // All three arguments are checked before the mask is touched, so a refused call
                // leaves the old layout as it was.
                if (!at || !w || !h)
                  return Lua::NativeReply::Fail(
                      "GuideAreaMask:SetPosition: a point {x, y, z} and a width and height of 0 to 100000");
                self.SetPosition(*at, *w, *h);
                return {};
              })
      .Method("IfInArea", [](GuideAreaMask& self, std::span<const Lua::Value> args) -> Lua::NativeReply {
        const std::optional<Engine::Vector3> at = ScriptPoint(Lua::Arg(args, 0));
        if (!at) return Lua::NativeReply::Fail("GuideAreaMask:IfInArea: a point {x, y, z}");
        return Lua::NativeReply(std::vector<Lua::Value>{self.IfInArea(*at)});
      });
}

}  // namespace Veyrun
