#pragma once
// What the entry object, the connection and the state root need of the layers built above
// them: the current scene's panel manager, the native message bridge, the script runtime,
// the graphics settings, the account services, and the factories of the objects they own.
// Each later layer installs its own implementation; until then a stand-in answers, logging
// what it was asked, so the early layers run on their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "core/ModelBase.h"
#include "core/StaticGuideOpenVo.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}
class DataPool;
class DropVo;
class ResponseTable;
struct StaticSkillVoBase;

// An object a later layer owns the type of; the early layers only keep it alive.
class ServiceObject {
 public:
  virtual ~ServiceObject() = default;
};

struct ConfirmRequest {
  std::string desc;
  CallBackFunctionWithObject OK;
  Payload paramOK;
  CallBackFunctionWithObject Cancel;
  Payload paramCancel;
  std::string strTitle = "提示";
  std::string strOK = "确认";
  std::string strCancel = "取消";
  bool exceptGuide = true;
};

using PanelFinish = std::function<void(Engine::GameObject*)>;
inline constexpr int32_t kLayerOfId = -99999;

class IUIManager {
 public:
  virtual ~IUIManager() = default;
  // Back key: closes the top screen when it can; false when nothing was closed.
  virtual bool DestroyTopPanel() = 0;
  virtual void ClearAllPanel() = 0;
  // Whether a confirm dialog is open (the manager's nowConfirmPanel is set).
  virtual bool HasConfirmPanel() = 0;
  // Presses the open confirm dialog's cancel button.
  virtual void PressConfirmCancel() = 0;
  // Opens the confirm dialog, or reconfigures the open one.
  virtual void CreateConfirmPanel(ConfirmRequest request) = 0;
  // Turns the open confirm dialog into a one-button dialog.
  virtual void SetConfirmOneButton() = 0;
  virtual void CreateTipsPanel(std::string_view desc) = 0;
  virtual void CreateAsync(int32_t panelId, PanelFinish onFinish = nullptr, bool change3DPanel = false,
                           int32_t layerid = kLayerOfId) = 0;
};

class IMobileMessageTool {
 public:
  virtual ~IMobileMessageTool() = default;
  virtual void SendMessage(std::string_view type, std::string_view msg) = 0;
  virtual void CallFunc(std::string_view code, std::string_view param) = 0;
};

class ILuaRuntime {
 public:
  virtual ~ILuaRuntime() = default;
  // The environment's periodic maintenance step.
  virtual void Tick() = 0;
};

class IQualityConfig {
 public:
  virtual ~IQualityConfig() = default;
  // Reads the saved graphics settings and applies them.
  virtual void InitConfig() = 0;
  // The graphics setting checkPostProcessing: whether 3D scene cameras render post-processing.
  virtual bool CheckPostProcessing() { return false; }
};

class IAccountServices {
 public:
  virtual ~IAccountServices() = default;
  // Logs out of the games-platform SDK.
  virtual void TapTapLogout() = 0;
  // Runs the channel SDK's own exit flow.
  virtual void QuickSdkExit() = 0;
  // Destroys the login scene's kept object, when there is one.
  virtual void DestroyLoginModels() = 0;
  // A channel-SDK result from the native layer: the operation ("OnSDKLoginResult", …) and its text.
  virtual void QuilorSdkResult(std::string_view operation, std::string_view text) = 0;
  // Tells the channel SDK that the role exists (once per account and server) and entered the game.
  virtual void QuickSdkCreateRole() = 0;
  virtual void QuickSdkEnterGame() = 0;
};

// The tutorial engine as the connection sees it: at most one armed start row and one armed
// confirm row; the connection disarms a row once it has written its id into a request.
class GuideCommonManagerBase {
 public:
  virtual ~GuideCommonManagerBase() = default;
  std::shared_ptr<const StaticGuideOpenVo> injectStartVo;
  std::shared_ptr<const StaticGuideOpenVo> injectConfirmVo;
  // Whether a tutorial step is running (the back key then closes nothing).
  virtual bool HasCurrentStep() const { return false; }
  // Buttons that stay clickable while the tutorial blocks input (the confirm dialog adds its own).
  std::vector<Engine::Ref<Engine::GameObject>> guideBtns;
};

class IRedPointManager {
 public:
  virtual ~IRedPointManager() = default;
  // Registers every feature's red-dot listeners when the bus holds none of them: on the first
  // call, and again after a logout has cleared the bus.
  virtual void Init() = 0;
};

// The process-wide objects the entry object creates and owns, of types the later layers define.
// The layer that defines one sets its factory; an unset factory gives an empty object.
class EntryObjects {
 public:
  using Factory = std::function<std::unique_ptr<ServiceObject>()>;
  Factory staticDataPool;
  Factory activePool;
  Factory resloadPool;
  Factory talkingDataManager;

  static std::unique_ptr<ServiceObject> Make(const Factory& factory);
};

class IModelFactory {
 public:
  virtual ~IModelFactory() = default;
  virtual std::unique_ptr<ConfigVoBase> CreateConfigVo() = 0;
  // Fresh models for a new login, in the order DataPool keeps them.
  virtual void CreateModels(DataPool& pool) = 0;
  // The steps each response code runs before its event.
  virtual const ResponseTable& Responses() = 0;
  // The model steps of the end of the start sequence: those before the start requests
  // (formation index, exploration tasks, abyss, contest, notices) and those after them
  // (review schedule, pending purchase report).
  virtual void BeforeStartPackets(DataPool& pool) = 0;
  virtual void AfterStartPackets(DataPool& pool) = 0;
};

// The role's and the bag's holdings, as the resource check reads them.
class IResourceHoldings {
 public:
  virtual ~IResourceHoldings() = default;
  // The role's amount of a resource type; 0 for a type the role does not keep.
  virtual int64_t GetResByType(int32_t type) = 0;
  // The count of the first bag record of that item template; 0 when the bag holds none.
  virtual int32_t ItemCount(int32_t templateId) = 0;
};

// The item-source screen (panel 88): configures the created screen for the missing resource.
class IItemGetMethodPanel {
 public:
  virtual ~IItemGetMethodPanel() = default;
  virtual void Create(Engine::GameObject* panel, const DropVo& dropVo) = 0;
};

// The main-skill table: the row of that id and level, else the id's last row; nullptr for an
// id the table does not hold. The row lives as long as the table.
class IMainSkillTable {
 public:
  virtual ~IMainSkillTable() = default;
  virtual const StaticSkillVoBase* GetStaticDataVo(int32_t id, int32_t level) = 0;
};

class EntryServices {
 public:
  static EntryServices& Get();

  IUIManager& ui() const { return *ui_; }
  IMobileMessageTool& mobile() const { return *mobile_; }
  ILuaRuntime& lua() const { return *lua_; }
  IQualityConfig& quality() const { return *quality_; }
  IAccountServices& account() const { return *account_; }
  EntryObjects& objects() { return objects_; }
  IModelFactory& models() const { return *models_; }
  GuideCommonManagerBase& guide() const { return *guide_; }
  IRedPointManager& redPoints() const { return *redPoints_; }
  IResourceHoldings& holdings() const { return *holdings_; }
  IItemGetMethodPanel& itemGetMethod() const { return *itemGetMethod_; }
  IMainSkillTable& mainSkills() const { return *mainSkills_; }

  // nullptr puts the stand-in back.
  void SetUI(IUIManager* ui);
  void SetMobile(IMobileMessageTool* mobile);
  void SetLua(ILuaRuntime* lua);
  void SetQuality(IQualityConfig* quality);
  void SetAccount(IAccountServices* account);
  void SetModels(IModelFactory* models);
  void SetGuide(GuideCommonManagerBase* guide);
  void SetRedPoints(IRedPointManager* redPoints);
  void SetHoldings(IResourceHoldings* holdings);
  void SetItemGetMethod(IItemGetMethodPanel* itemGetMethod);
  void SetMainSkills(IMainSkillTable* mainSkills);
  void UseStandIns();

 private:
  EntryServices();
  IUIManager* ui_;
  IMobileMessageTool* mobile_;
  ILuaRuntime* lua_;
  IQualityConfig* quality_;
  IAccountServices* account_;
  EntryObjects objects_;
  IModelFactory* models_;
  GuideCommonManagerBase* guide_;
  IRedPointManager* redPoints_;
  IResourceHoldings* holdings_;
  IItemGetMethodPanel* itemGetMethod_;
  IMainSkillTable* mainSkills_;
};

}  // namespace Veyrun
