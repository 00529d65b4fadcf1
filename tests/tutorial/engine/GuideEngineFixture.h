#pragma once
// The guide engine installed alone over a screen test: the real models, guide tables the test
// writes, and a fixture guide mask (5007) that records the operations the engine asks of it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "tutorial/engine/GuideCommonManager.h"
#include "tutorial/engine/GuideDefine.h"
#include "tutorial/engine/TutorialGuideStep.h"

namespace Veyrun::Testing {

using Ints = std::vector<int32_t>;

// The mask as the engine sees it: each operation recorded as "Operation guide/step"; a step that
// points at a target gets `target` as its button, and the guided click moves the guide on.
class FixtureGuideMask : public BasePanel, public GuideMaskPanelBase {
 public:
  static std::vector<std::string>& Calls();
  static Engine::Ref<Engine::GameObject>& Target();

  void AddGuideBtn(const std::shared_ptr<GuideStep>& step) override;
  void PanelClose(const std::shared_ptr<GuideStep>& step) override;
  void PanelOpen(const std::shared_ptr<GuideStep>& step) override;
  void OnGuideClick() override;

 private:
  static void Record(const char* operation, const std::shared_ptr<GuideStep>& step);
};

StaticGuideOpenVo GuideRow(int32_t id, int32_t openCondition = 9, bool forceGuide = false, int32_t conditionId = 0,
                           int32_t packetStep = -1);
StaticGuideStepVo StepRow(int32_t id, int32_t step, int32_t guideType = GuideDefine::Tip,
                          int32_t openType = GuideDefine::TriggerNormal, Ints openParam = {},
                          int32_t delayType = GuideDefine::DelayNone, float delayParam = 0);

class GuideEngineTest : public ScreenTest {
 public:
  void SetUp() override;
  void TearDown() override;
  // More screens of the test package, before it is written.
  virtual void AddScreens() {}

  GuideCommonManager& Engine() { return GuideCommonManager::Instance(); }
  void Tables(std::vector<StaticGuideOpenVo> guides, std::vector<StaticGuideStepVo> steps);
  // Init and StartGuide, as the opening story's close does.
  void Begin();
  // The guide ids of a list of the engine, in order.
  static Ints Ids(const GuideCommonManager::GuideList& list);
  Ints StartedIds();
  int32_t CurrentId();
  // The requests captured so far as "code:id".
  std::vector<std::string> Sent() const;
  std::vector<std::string>& MaskCalls() { return FixtureGuideMask::Calls(); }
  bool MaskOpen() { return ui->GetPanelByIntId(PANEL_ID::GuideMaskPanel) != nullptr; }

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope engineScope;
};

}  // namespace Veyrun::Testing
