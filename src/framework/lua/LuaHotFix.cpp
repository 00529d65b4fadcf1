/*
 * Runs a list of scripts in a fixed order although their texts may arrive in another. Run adds the
 * module loader first, so the scripts can use require, then asks for the list; OnList opens a
 * shared RunState and starts the fetches, and OnScript files each answer under its index. The last
 * answer triggers RunScripts. No listed script runs before then, so one fetch that stays
 * unanswered holds back the whole run.
 */
#include "framework/lua/LuaHotFix.h"

#include <set>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/assets/MissingAssets.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

void LuaHotFix::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&LuaHotFix::Install, scope);
  MissingAssets::DeclareOptional(scope, std::string(kListName));
}

void LuaHotFix::Run() {
  VEYRUN_HOTFIX(&LuaHotFix::Run);
  XluaCallCsTool::AddLoader();
  XluaCallCsTool::GetText(kListName, [](const std::string&, const std::optional<std::string>& text) { OnList(text); });
}

// Empty text yields one empty name, so the result is never empty. "a\r\nb\na" gives a and b, with
// a warning for the second a.
std::vector<std::string> LuaHotFix::ListNames(std::string_view text) {
  VEYRUN_HOTFIX(&LuaHotFix::ListNames, text);
  std::vector<std::string> names;
  std::set<std::string, std::less<>> seen;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string name;
    for (char c : piece)
      if (c != '\r') name += c;
    if (seen.insert(name).second)
      names.push_back(std::move(name));
    else
      Engine::Debug::LogWarning(std::string(kListName) + " lists \"" + name + "\" more than once; it runs once");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return names;
}

void LuaHotFix::OnList(const std::optional<std::string>& text) {
  VEYRUN_HOTFIX(&LuaHotFix::OnList, text);
  if (!text) return;
  // Each callback holds a share of this state, so it outlives this call when answers come on later
  // frames.
  auto run = std::make_shared<RunState>();
  run->names = ListNames(*text);
  run->texts.resize(run->names.size());
  run->answered.resize(run->names.size(), false);
  // Every name is known before the first fetch starts, so a fetch that answers at once
  // cannot complete the run early.
  const std::vector<std::string> names = run->names;
  for (size_t i = 0; i < names.size(); ++i)
    XluaCallCsTool::GetText(
        names[i], [run, i](const std::string&, const std::optional<std::string>& script) { OnScript(run, i, script); });
}

void LuaHotFix::OnScript(const std::shared_ptr<RunState>& run, size_t index, const std::optional<std::string>& text) {
  VEYRUN_HOTFIX(&LuaHotFix::OnScript, run, index, text);
  // A second answer for one index must not count, or the total would be reached while another
  // script is still out.
  if (index >= run->names.size() || run->answered[index]) return;
  run->answered[index] = true;
  run->texts[index] = text;
  // A missing text counts as an answer too; otherwise one absent script would stop the others.
  if (++run->answers == run->names.size()) RunScripts(*run);
}

void LuaHotFix::RunScripts(const RunState& run) {
  VEYRUN_HOTFIX(&LuaHotFix::RunScripts, run);
  for (size_t i = 0; i < run.names.size(); ++i) {
    if (!run.texts[i]) continue;
    // DoLuaScript logs the error with its traceback; the next script still runs.
    if (!XluaCallCsTool::DoLuaScript(*run.texts[i]))
      Engine::Debug::LogWarning("hot-fix script \"" + run.names[i] + "\" failed; the next one runs");
  }
}

}  // namespace Veyrun
