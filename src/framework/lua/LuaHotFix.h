#pragma once
// The hot-fix run: reads the list "luaHotFix/luatable", fetches every listed script at once
// and, when all have answered, runs them in list order. A failing script is logged and the
// next one runs; a missing one is skipped. The caller does not wait for it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

class InstallScope;

class LuaHotFix {
 public:
  static constexpr std::string_view kListName = "luaHotFix/luatable";

  // A build may ship no hot fixes: the list is an optional asset until `scope` ends; part of
  // Framework::Install.
  static void Install(InstallScope& scope);

  static void Run();
  // The list's lines: split at "\n", "\r" removed, empty lines kept. A repeated name is kept
  // at its first position only (logged), so a duplicate cannot stall the run.
  static std::vector<std::string> ListNames(std::string_view text);

 private:
  struct RunState {
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> texts;
    std::vector<bool> answered;
    size_t answers = 0;
  };
  static void OnList(const std::optional<std::string>& text);
  static void OnScript(const std::shared_ptr<RunState>& run, size_t index, const std::optional<std::string>& text);
  static void RunScripts(const RunState& run);
};

}  // namespace Veyrun
