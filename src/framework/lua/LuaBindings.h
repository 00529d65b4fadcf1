#pragma once
// What the hot-fix scripts see of the client, as read-only libraries: the XluaCallCsTool
// operations, Debug.Log, and HotFix.Fill / HotFix.Clear to put a function into a method's slot
// ("Class.Method").

#include <string_view>

#include "platform/lua/LuaState.h"

namespace Veyrun {

class LuaBindings {
 public:
  static void Register(Lua::State& state);
  // Fills every slot of that name with the script function; false (logged) when none took it.
  static bool FillSlot(std::string_view name, const Lua::FunctionRef& fn);
  static void ClearSlot(std::string_view name);
};

}  // namespace Veyrun
