#pragma once
// The stand-ins of the core's seams, answering for the later layers until those install their
// own. They do the least that keeps the early layers honest and record what they were asked,
// which is also what the early layers' tests read (UIManagerSeam::standIn() and so on).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "core/defines/SkillDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IAccountServices.h"
#include "core/services/IEntryObjects.h"
#include "core/services/IItemGetMethodPanel.h"
#include "core/services/ILuaRuntime.h"
#include "core/services/IMainSkillTable.h"
#include "core/services/IMobileMessageTool.h"
#include "core/services/IModelFactory.h"
#include "core/services/IQualityConfig.h"
#include "core/services/IRedPointManager.h"
#include "core/services/IResourceHoldings.h"
#include "core/services/IUIManager.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::StandIns {

// Screens as a stack of empty objects: enough for the back key, confirms and tips.
class UIManager final : public IUIManager {
 public:
  struct OpenPanel {
    int32_t id;
    Engine::Ref<Engine::Object> object;
    bool closeable;
  };

  bool DestroyTopPanel() override;
  void ClearAllPanel() override;
  bool HasConfirmPanel() override;
  void PressConfirmCancel() override;
  // Runs the recorded OK callback, as the dialog's OK button would.
  void PressConfirmOK() override;
  void CreateConfirmPanel(ConfirmRequest request) override;
  void SetConfirmOneButton() override;
  void CreateTipsPanel(std::string_view desc) override;
  void CreateAsync(int32_t panelId, PanelFinish onFinish, bool change3DPanel, int32_t layerid) override;

  // Host side.
  // A screen the back key can close (`closeable`) or not.
  void OpenForTests(int32_t id, bool closeable);

  std::vector<OpenPanel> panels;
  std::optional<ConfirmRequest> confirm;
  bool confirmOneButton = false;
  std::vector<std::string> tips;
  std::vector<std::string> calls;
};

class MobileMessageTool final : public IMobileMessageTool {
 public:
  // Commands go straight to the native layer; callbacks have nobody to run them yet.
  void SendMessage(std::string_view type, std::string_view msg) override;
  void CallFunc(std::string_view code, std::string_view param) override;
  std::vector<std::pair<std::string, std::string>> callbacks;
};

class LuaRuntime final : public ILuaRuntime {
 public:
  void Tick() override { ++ticks; }
  int ticks = 0;
};

class QualityConfig final : public IQualityConfig {
 public:
  void InitConfig() override { ++initCount; }
  int shadowQuality() const override { return shadow; }
  int initCount = 0;
  int shadow = 0;
};

class AccountServices final : public IAccountServices {
 public:
  void TapTapLogout() override { calls.emplace_back("TapTapLogout"); }
  void QuickSdkExit() override { calls.emplace_back("QuickSdkExit"); }
  void DestroyLoginModels() override { calls.emplace_back("DestroyLoginModels"); }
  void QuilorSdkResult(std::string_view operation, std::string_view text) override;
  void QuickSdkCreateRole() override { calls.emplace_back("QuickSdkCreateRole"); }
  void QuickSdkEnterGame() override { calls.emplace_back("QuickSdkEnterGame"); }
  std::vector<std::string> calls;
};

// No models: the state root answers its own codes, every other code only raises its event.
class ModelFactory final : public IModelFactory {
 public:
  std::unique_ptr<ConfigVoBase> CreateConfigVo() override;
  void CreateModels(DataPool& pool) override;
  const ResponseTable& Responses() override;
  void BeforeStartPackets(DataPool&) override { calls.emplace_back("BeforeStartPackets"); }
  void AfterStartPackets(DataPool&) override { calls.emplace_back("AfterStartPackets"); }
  std::vector<std::string> calls;
};

// Records the calls made of it, in order ("Init", "StartGuide", "ForceStart", "Destroy",
// "ListenGuideStart <guide id> <0|1 forced>", "DoGuide <guide id>"); the tutorial layer replaces it.
class GuideCommonManager final : public GuideCommonManagerBase {
 public:
  void Destroy() override { calls.emplace_back("Destroy"); }
  void Init() override { calls.emplace_back("Init"); }
  void StartGuide() override { calls.emplace_back("StartGuide"); }
  void ForceStart() override { calls.emplace_back("ForceStart"); }
  void ListenGuideStart(std::shared_ptr<GuideStep> step, bool force) override {
    calls.push_back("ListenGuideStart " + StepId(step) + (force ? " 1" : " 0"));
  }
  bool DoGuide(std::shared_ptr<GuideStep> step) override {
    calls.push_back("DoGuide " + StepId(step));
    return false;
  }
  StepState NowGuideStep() const override { return nowGuideStep; }
  std::vector<std::string> calls;
  StepState nowGuideStep;  // no running step until a test sets one

 private:
  static std::string StepId(const std::shared_ptr<GuideStep>& step) {
    return step && step->staticGuideOpenVo ? std::to_string(step->staticGuideOpenVo->id) : std::string("-");
  }
};

// Every object comes empty.
class EntryObjects final : public IEntryObjects {};

// Stands for the red-dot listeners with one listener of its own, registered as the real ones are.
class RedPointManager final : public IRedPointManager {
 public:
  void Init() override;
  int registrations = 0;

 private:
  bool registered_ = false;
  uint64_t seenClearCount_ = 0;
};

// A role and a bag that tests fill; whatever they leave out is held 0.
class ResourceHoldings final : public IResourceHoldings {
 public:
  int64_t GetResByType(int32_t type) override;
  int32_t ItemCount(int32_t templateId) override;
  std::map<int32_t, int64_t> res;    // resource type → amount
  std::map<int32_t, int32_t> items;  // item template id → count
};

// Records which screen was configured for which missing resource.
class ItemGetMethodPanel final : public IItemGetMethodPanel {
 public:
  struct Configured {
    std::string panelName;
    DropVo dropVo;
  };
  void Create(Engine::GameObject* panel, const DropVo& dropVo) override;
  std::vector<Configured> configured;
};

// Main-skill rows in table order, filled by tests.
class MainSkillTable final : public IMainSkillTable {
 public:
  const StaticSkillVoBase* GetStaticDataVo(int32_t id, int32_t level) override;
  std::vector<StaticSkillVoBase> rows;
};

// Forgets what every stand-in recorded.
void ResetAll();

}  // namespace Veyrun::StandIns
