#pragma once
// What scripts run by a test marked: they call mark(text), a C++ function of the shared globals,
// and the test reads the texts in call order. Script runs share no globals of their own, so this
// is how a test sees what several of them did.

#include <span>
#include <string>

#include "framework/lua/XluaCallCsTool.h"

namespace Veyrun::Testing {

class ScriptMarks {
 public:
  ScriptMarks() {
    Lua::State& env = XluaCallCsTool::getLuaEnv();
    env.SetFunction(env.Globals(), "mark", [this](std::span<const Lua::Value> args) {
      text += Lua::ArgString(args, 0).value_or("?");
      return Lua::NativeReply();
    });
  }
  ~ScriptMarks() {
    Lua::State& env = XluaCallCsTool::getLuaEnv();
    env.Set(env.Globals(), "mark", Lua::Value(Lua::Nil{}));
  }
  ScriptMarks(const ScriptMarks&) = delete;
  ScriptMarks& operator=(const ScriptMarks&) = delete;

  std::string text;
};

}  // namespace Veyrun::Testing
