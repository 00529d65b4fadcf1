#pragma once
// What the legacy bundle updater needs of the script runtime when it finishes: the module
// loader, text assets of the verified packages (the hot-fix list and its scripts) and a run of
// one script. The script layer installs its implementation; until then the stand-in answers
// from in-memory texts and records what it was asked.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

class ILegacyScripts {
 public:
  using TextDone = std::function<void(const std::optional<std::string>& text)>;
  virtual ~ILegacyScripts() = default;
  virtual void AddLoader() = 0;
  // Answers exactly once, on the main thread, now or on a later frame.
  virtual void GetText(std::string_view name, TextDone onDone) = 0;
  // False (logged by the runtime) when the script failed.
  virtual bool DoScript(std::string_view name, std::string_view text) = 0;
};

class RecordingLegacyScripts;
using LegacyScriptsSeam = Seam<ILegacyScripts, RecordingLegacyScripts>;
extern template class Seam<ILegacyScripts, RecordingLegacyScripts>;

class RecordingLegacyScripts final : public ILegacyScripts {
 public:
  void AddLoader() override { calls.push_back("AddLoader"); }
  void GetText(std::string_view name, TextDone onDone) override;
  bool DoScript(std::string_view name, std::string_view text) override;

  std::map<std::string, std::string, std::less<>> texts;
  std::vector<std::string> calls;  // "AddLoader", "GetText NAME", "DoScript NAME"
};

}  // namespace Veyrun
