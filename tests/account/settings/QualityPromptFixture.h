#pragma once
// The settings screens with the low-frame-rate prompt as the settings install registers it, on
// default graphics settings (put back after each test).

#include "SettingsTestSupport.h"
#include "account/settings/QualityTestCheckConfirmPanel.h"
#include "framework/effects/QualityConfig.h"

namespace Veyrun::Testing {

class QualityPromptTest : public SettingsScreenTest {
 protected:
  static constexpr int32_t kPrompt = PANEL_ID::QualityTestCheckConfirmPanel;

  void SetUp() override {
    SettingsScreenTest::SetUp();
    UsePrefab(QualityTestCheckConfirmPanel::kPrefabPath);
    Start();
    Config() = QualityConfig();
  }
  void TearDown() override {
    Config() = QualityConfig();
    SettingsScreenTest::TearDown();
  }
  static QualityConfig& Config() { return QualityConfig::Instance(); }
};

}  // namespace Veyrun::Testing
