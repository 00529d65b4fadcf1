#pragma once
// The static façade over the one script environment of the process: created on first use,
// never disposed (logout keeps it and whatever the hot-fix scripts installed).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lua/LuaState.h"

namespace Veyrun {

namespace Ui {
class Sprite;
class Texture;
}  // namespace Ui

class InstallScope;

class XluaCallCsTool {
 public:
  using TextFinish = std::function<void(const std::string& name, const std::optional<std::string>& text)>;

  // Nothing creates instances; everything is static.
  XluaCallCsTool() = default;

  static Lua::State& getLuaEnv();
  // A later layer's classes for scripts: run on the environment when it is created, or at once
  // when it exists; a registrar given twice runs once.
  using ClassRegistrar = void (*)(Lua::State& state);
  // False when the registrar was given already (or is null).
  static bool AddScriptClasses(ClassRegistrar registrar);
  // Takes a registrar out of the list a new environment runs; an environment that ran it keeps
  // its classes.
  static void RemoveScriptClasses(ClassRegistrar registrar);
  static std::vector<ClassRegistrar> AddedScriptClasses();
  // Runs `str` under the chunk name "chunk" in an environment of its own over the globals (the
  // libraries read-only there), so no script's globals reach the next. An error is logged with
  // its traceback and returned; it never propagates to the caller.
  static Lua::Status DoLuaScript(std::string_view str);
  // Adds the module loader: require "x.y" reads the text asset "x.y" (default package).
  static void AddLoader();
  // Loads a text asset (hot-fix package first); onFinish(abName, text or none) runs exactly once.
  static void GetText(std::string_view abName, TextFinish onFinish);
  // abName none, "null" or empty: only the sprite name changes. atlasName is not used.
  static void ChangeSprite(Ui::Sprite* sp, const std::optional<std::string>& abName, std::string_view atlasName,
                           std::string_view spName);
  // wid 0 keeps the size. picName is not used.
  static void ChangeTexture(Ui::Texture* sp, std::string_view abName, std::string_view picName, int32_t wid,
                            int32_t height);
};

// A layer's script classes, taken out of the list again when `scope` ends.
void AddScriptClasses(InstallScope& scope, XluaCallCsTool::ClassRegistrar registrar);

}  // namespace Veyrun
