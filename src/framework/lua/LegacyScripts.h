#pragma once
// The script runtime as the legacy bundle updater reaches it: XluaCallCsTool's loader, its text
// loads from the verified packages and its script runs.

#include "framework/assets/ILegacyScripts.h"

namespace Veyrun {

class InstallScope;

class LegacyScripts final : public ILegacyScripts {
 public:
  // Part of Framework::Install.
  static void Install(InstallScope& scope);

  void AddLoader() override;
  void GetText(std::string_view name, TextDone onDone) override;
  bool DoScript(std::string_view name, std::string_view text) override;
};

}  // namespace Veyrun
