/*
 * Gives scripts their native libraries and lets them replace native methods. Register adds the
 * library functions to the script state; HotFix.Fill leads to FillSlot, which wraps the script
 * function in a Replacement for each slot of that name. A call through a slot turns its arguments
 * into script values with ToScript, runs the script and brings the first result back with
 * FromScript. An empty optional from the Replacement means that the method itself runs.
 */
#include "framework/lua/LuaBindings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/HotFix.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using Lua::NativeReply;
using Lua::Value;

std::thread::id& MainThread() {
  // Holds the first caller's thread until Register writes its own through the returned reference.
  static std::thread::id id = std::this_thread::get_id();
  return id;
}

// Objects without a life token of their own are lent for one call only.
Value ToScript(const HotFix::DynamicValue& v, std::vector<std::shared_ptr<Engine::LifeToken>>& lent) {
  return std::visit(
      [&lent](const auto& x) -> Value {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return Lua::Nil{};
        } else if constexpr (std::is_same_v<T, HotFix::DynamicObject>) {
          Lua::ObjectValue o;
          o.ptr = x.ptr;
          o.type = x.type;
          o.life = x.life;
          // The fresh token lets Replacement end the loan: it marks each lent token dead after the
          // call, so an object the script kept no longer counts as alive.
          if (!o.life) {
            o.life = std::make_shared<Engine::LifeToken>();
            lent.push_back(o.life);
          }
          return o;
        } else {
          return x;
        }
      },
      v);
}

// Two kinds of empty must stay apart: nil gives a default DynamicValue, which is a valid result,
// while a function gives nullopt because it has no native form here.
std::optional<HotFix::DynamicValue> FromScript(const Value& v) {
  return std::visit(
      [](const auto& x) -> std::optional<HotFix::DynamicValue> {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Lua::Nil>) {
          return HotFix::DynamicValue();
        } else if constexpr (std::is_same_v<T, Lua::ObjectValue>) {
          return HotFix::DynamicValue(HotFix::DynamicObject{x.ptr, x.type, x.life});
        } else if constexpr (std::is_same_v<T, Lua::FunctionRef>) {
          return std::nullopt;
        } else {
          return HotFix::DynamicValue(x);
        }
      },
      v);
}

HotFix::DynamicFn Replacement(std::string name, Lua::FunctionRef fn) {
  return [name = std::move(name),
          fn = std::move(fn)](std::span<const HotFix::DynamicValue> args) -> std::optional<HotFix::DynamicValue> {
    // Tested before the script environment is reached, so a call from another thread does not
    // enter it from here.
    if (std::this_thread::get_id() != MainThread()) {
      Engine::Debug::LogError("hot-fix " + name + ": called off the main thread; the method runs instead");
      return std::nullopt;
    }
    std::vector<std::shared_ptr<Engine::LifeToken>> lent;
    std::vector<Value> scriptArgs;
    scriptArgs.reserve(args.size());
    for (const auto& a : args) scriptArgs.push_back(ToScript(a, lent));
    Lua::CallResult result = XluaCallCsTool::getLuaEnv().Call(fn, scriptArgs);
    // Done before the status test, so the loans end after a failed call too.
    for (auto& token : lent) token->alive = false;
    if (!result.status) {
      Engine::Debug::LogError("hot-fix " + name + " failed; the method runs instead: " + result.status.Describe());
      return std::nullopt;
    }
    // A script that returns nothing still counts as having replaced the method, with an empty
    // result. Of several results only the first is used.
    if (result.values.empty()) return HotFix::DynamicValue();
    auto value = FromScript(result.values.front());
    if (!value) Engine::Debug::LogError("hot-fix " + name + ": a function cannot be a result; the method runs instead");
    return value;
  };
}

std::string Text(const Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) {
    // Fourteen significant digits fit easily: a long case such as -1.2345678901234e-308 takes 21
    // characters. A double of 2.0 prints as 2, just like the integer.
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", *d);
    return text;
  }
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  // Other kinds, such as nil or a function, show only the name of their type.
  return Lua::TypeName(v);
}

template <class T>
T* ObjectArg(std::span<const Value> args, size_t index) {
  // Null covers both an argument that is no object and one that As refuses; the callers answer
  // either with a failed reply.
  const auto* o = std::get_if<Lua::ObjectValue>(&Lua::Arg(args, index));
  return o ? o->As<T>() : nullptr;
}

}  // namespace

bool LuaBindings::FillSlot(std::string_view name, const Lua::FunctionRef& fn) {
  VEYRUN_HOTFIX(&LuaBindings::FillSlot, name, fn);
  std::vector<HotFix::RegisteredSlot*> slots = HotFix::Registry::Instance().Find(name);
  if (slots.empty()) {
    Engine::Debug::LogError("hot-fix: no method slot named " + std::string(name));
    return false;
  }
  bool any = false;
  // The call stands left of the || so that it runs for each slot; with any first, filling would
  // stop after the first success. The result is true if at least one slot accepted the function.
  for (HotFix::RegisteredSlot* slot : slots) any = slot->FillDynamic(Replacement(std::string(name), fn)) || any;
  return any;
}

void LuaBindings::ClearSlot(std::string_view name) {
  VEYRUN_HOTFIX(&LuaBindings::ClearSlot, name);
  // An unknown name passes silently here, since the loop has nothing to visit, whereas FillSlot
  // logs an error for it.
  for (HotFix::RegisteredSlot* slot : HotFix::Registry::Instance().Find(name)) slot->Clear();
}

void LuaBindings::Register(Lua::State& state) {
  VEYRUN_HOTFIX(&LuaBindings::Register, state);
  // Replacements run only on the thread recorded here, so Register has to be called on the thread
  // that runs the scripts.
  MainThread() = std::this_thread::get_id();
  state.RegisterClass<Ui::Sprite>("Sprite");
  state.RegisterClass<Ui::Texture>("Texture");

  Lua::TableRef tool = state.NewLibrary("XluaCallCsTool");
  state.SetFunction(tool, "DoLuaScript", [](std::span<const Value> args) -> NativeReply {
    auto str = Lua::ArgString(args, 0);
    if (!str) return NativeReply::Fail("DoLuaScript: expects the script text");
    Lua::Status status = XluaCallCsTool::DoLuaScript(*str);
    // A script error is an ordinary reply, false and the message, which the calling script can
    // test; only an argument that is not text fails the call itself.
    if (status) return NativeReply({Value(true)});
    return NativeReply({Value(false), Value(status.message)});
  });
  state.SetFunction(tool, "AddLoader", [](std::span<const Value>) {
    XluaCallCsTool::AddLoader();
    return NativeReply();
  });
  state.SetFunction(tool, "GetText", [](std::span<const Value> args) -> NativeReply {
    auto abName = Lua::ArgString(args, 0);
    const auto* onFinish = std::get_if<Lua::FunctionRef>(&Lua::Arg(args, 1));
    if (!abName) return NativeReply::Fail("GetText: expects the asset name");
    // The callback is optional: without a function the reference stays empty, the load still
    // starts and its result is dropped.
    Lua::FunctionRef fn = onFinish ? *onFinish : Lua::FunctionRef();
    // fn is captured by value because the answer may come after this function has returned, when
    // args can no longer be read.
    XluaCallCsTool::GetText(*abName, [fn](const std::string& name, const std::optional<std::string>& text) {
      if (!fn) return;
      Value args[] = {Value(name), text ? Value(*text) : Value(Lua::Nil{})};
      Lua::CallResult r = XluaCallCsTool::getLuaEnv().Call(fn, args);
      if (!r.status) Engine::Debug::LogError("GetText " + name + ": " + r.status.Describe());
    });
    return NativeReply();
  });
  state.SetFunction(tool, "ChangeSprite", [](std::span<const Value> args) -> NativeReply {
    auto* sp = ObjectArg<Ui::Sprite>(args, 0);
    if (!sp) return NativeReply::Fail("ChangeSprite: expects a live Sprite");
    // The second argument is passed on as an optional, so leaving it out stays distinct from
    // giving an empty text; the last two fall back to empty.
    XluaCallCsTool::ChangeSprite(sp, Lua::ArgString(args, 1), Lua::ArgString(args, 2).value_or(""),
                                 Lua::ArgString(args, 3).value_or(""));
    return NativeReply();
  });
  state.SetFunction(tool, "ChangeTexture", [](std::span<const Value> args) -> NativeReply {
    auto* sp = ObjectArg<Ui::Texture>(args, 0);
    if (!sp) return NativeReply::Fail("ChangeTexture: expects a live Texture");
    auto abName = Lua::ArgString(args, 1);
    if (!abName) return NativeReply::Fail("ChangeTexture: expects the asset name");
    auto size = [&args](size_t i) {
      // Clamped as a 64-bit number before narrowing, so 3000000000 becomes 2147483647 and does not
      // wrap to a negative size. An absent size counts as 0.
      return static_cast<int32_t>(std::clamp<int64_t>(Lua::ArgInteger(args, i).value_or(0), INT32_MIN, INT32_MAX));
    };
    XluaCallCsTool::ChangeTexture(sp, *abName, Lua::ArgString(args, 2).value_or(""), size(3), size(4));
    return NativeReply();
  });

  Lua::TableRef debug = state.NewLibrary("Debug");
  state.SetFunction(debug, "Log", [](std::span<const Value> args) {
    Engine::Debug::Log(Text(Lua::Arg(args, 0)));
    return NativeReply();
  });

  Lua::TableRef hotFix = state.NewLibrary("HotFix");
  state.SetFunction(hotFix, "Fill", [](std::span<const Value> args) -> NativeReply {
    auto name = Lua::ArgString(args, 0);
    const auto* fn = std::get_if<Lua::FunctionRef>(&Lua::Arg(args, 1));
    if (!name || !fn) return NativeReply::Fail("HotFix.Fill: expects a slot name and a function");
    // The script receives FillSlot's answer, so it can tell an unknown or refused slot from a
    // filled one.
    return NativeReply({Value(FillSlot(*name, *fn))});
  });
  state.SetFunction(hotFix, "Clear", [](std::span<const Value> args) -> NativeReply {
    auto name = Lua::ArgString(args, 0);
    if (!name) return NativeReply::Fail("HotFix.Clear: expects a slot name");
    ClearSlot(*name);
    return NativeReply();
  });
}

}  // namespace Veyrun
