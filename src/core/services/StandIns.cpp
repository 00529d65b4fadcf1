#include "core/services/StandIns.h"

#include "base/EventCenter.h"
#include "base/SeamStandIn.h"
#include "core/DataPool.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/native/NativeLayer.h"

namespace Veyrun {
namespace StandIns {

using Engine::Debug;

bool UIManager::DestroyTopPanel() {
  calls.emplace_back("DestroyTopPanel");
  // Screens destroyed elsewhere leave empty references, which must go first or one could pass for
  // the top. With a live screen 5 under a dead screen 7, 7 is dropped and 5 is closed.
  std::erase_if(panels, [](const OpenPanel& p) { return !p.object; });
  // Only the last entry is considered: a top screen that is not closeable also shields those
  // beneath it.
  if (panels.empty() || !panels.back().closeable) return false;
  Engine::Object::Destroy(panels.back().object.Get());
  panels.pop_back();
  return true;
}

void UIManager::ClearAllPanel() {
  calls.emplace_back("ClearAllPanel");
  for (auto& p : panels)
    if (p.object) Engine::Object::Destroy(p.object.Get());
  panels.clear();
  confirm.reset();
}

bool UIManager::HasConfirmPanel() { return confirm.has_value(); }

void UIManager::PressConfirmCancel() {
  calls.emplace_back("PressConfirmCancel");
  if (!confirm) return;
  ConfirmRequest request = std::move(*confirm);
  // Cleared before the callback runs, so a dialog the callback opens is not wiped afterwards.
  // Moving the value out alone would leave the optional engaged and HasConfirmPanel true.
  confirm.reset();
  request.Cancel(request.paramCancel);
}

void UIManager::PressConfirmOK() {
  calls.emplace_back("PressConfirmOK");
  if (!confirm) return;
  ConfirmRequest request = std::move(*confirm);
  confirm.reset();
  request.OK(request.paramOK);
}

// Replaces an open dialog without running either of its callbacks. The one-button state is cleared
// too, so SetConfirmOneButton has to come after this call.
void UIManager::CreateConfirmPanel(ConfirmRequest request) {
  calls.emplace_back("CreateConfirmPanel");
  Debug::Log("[confirm] " + request.strTitle + ": " + request.desc + " [" + request.strOK + "/" + request.strCancel +
             "]");
  confirm = std::move(request);
  confirmOneButton = false;
}

void UIManager::SetConfirmOneButton() {
  if (confirm) confirmOneButton = true;
}

void UIManager::CreateTipsPanel(std::string_view desc) {
  Debug::Log("[tip] " + std::string(desc));
  tips.emplace_back(desc);
}

// Finishes before returning, despite the name: onFinish runs inside the call, after the screen is
// on the stack, so the callback can already close it. The 3D and layer arguments are ignored.
void UIManager::CreateAsync(int32_t panelId, PanelFinish onFinish, bool, int32_t) {
  calls.emplace_back("CreateAsync " + std::to_string(panelId));
  Engine::GameObject* go = Engine::GameObject::Create("Panel" + std::to_string(panelId));
  panels.push_back({panelId, Engine::Ref<Engine::Object>(go), true});
  if (onFinish) onFinish(go);
}

void UIManager::OpenForTests(int32_t id, bool closeable) {
  Engine::GameObject* go = Engine::GameObject::Create("Panel" + std::to_string(id));
  panels.push_back({id, Engine::Ref<Engine::Object>(go), closeable});
}

void MobileMessageTool::SendMessage(std::string_view type, std::string_view msg) {
  Native::NativeLayer::SendCommand(type, msg);
}

void MobileMessageTool::CallFunc(std::string_view code, std::string_view param) { callbacks.emplace_back(code, param); }

void AccountServices::QuilorSdkResult(std::string_view operation, std::string_view text) {
  calls.push_back(std::string(operation) + " " + std::string(text));
}

std::unique_ptr<ConfigVoBase> ModelFactory::CreateConfigVo() { return std::make_unique<ConfigVoBase>(); }
void ModelFactory::CreateModels(DataPool&) {}
// Only the state root's steps are offered, since this factory creates no models.
const ResponseTable& ModelFactory::Responses() { return ResponseTable::StateRoot(); }

int64_t ResourceHoldings::GetResByType(int32_t type) {
  // Looked up with find, so asking for an unknown type does not add an entry.
  auto it = res.find(type);
  return it == res.end() ? 0 : it->second;
}

int32_t ResourceHoldings::ItemCount(int32_t templateId) {
  auto it = items.find(templateId);
  return it == items.end() ? 0 : it->second;
}

void ItemGetMethodPanel::Create(Engine::GameObject* panel, const DropVo& dropVo) {
  configured.push_back({panel ? panel->name() : std::string(), dropVo});
}

const StaticSkillVoBase* MainSkillTable::GetStaticDataVo(int32_t id, int32_t level) {
  const StaticSkillVoBase* last = nullptr;
  for (const auto& row : rows) {
    if (row.id != id) continue;
    if (row.level == level) return &row;
    // Remembers the latest row in table order, not the highest level. For an id with rows at
    // levels 1, 2 and 3, level 2 returns its own row, while level 9 falls back to the row listed
    // last.
    last = &row;
  }
  return last;
}

void RedPointManager::Init() {
  uint64_t clears = EventCenter::instance().clearCount();
  // Repeats count only after the bus has been cleared. Two calls at clear count 4 give one
  // registration; a clear raises the count to 5 and the next call gives a second. The flag lets
  // the first call through whatever the count is.
  if (registered_ && clears == seenClearCount_) return;
  registered_ = true;
  seenClearCount_ = clears;
  ++registrations;
}

void ResetAll() {
  UIManagerSeam::standIn() = UIManager();
  MobileMessageSeam::standIn() = MobileMessageTool();
  LuaRuntimeSeam::standIn() = LuaRuntime();
  QualityConfigSeam::standIn() = QualityConfig();
  AccountSeam::standIn() = AccountServices();
  ModelFactorySeam::standIn() = ModelFactory();
  GuideSeam::standIn() = GuideCommonManager();
  RedPointSeam::standIn() = RedPointManager();
  HoldingsSeam::standIn() = ResourceHoldings();
  ItemGetMethodSeam::standIn() = ItemGetMethodPanel();
  MainSkillTableSeam::standIn() = MainSkillTable();
}

}  // namespace StandIns

template class Seam<IUIManager, StandIns::UIManager>;
template class Seam<IMobileMessageTool, StandIns::MobileMessageTool>;
template class Seam<ILuaRuntime, StandIns::LuaRuntime>;
template class Seam<IQualityConfig, StandIns::QualityConfig>;
template class Seam<IAccountServices, StandIns::AccountServices>;
template class Seam<IEntryObjects, StandIns::EntryObjects>;
template class Seam<IModelFactory, StandIns::ModelFactory>;
template class Seam<GuideCommonManagerBase, StandIns::GuideCommonManager>;
template class Seam<IRedPointManager, StandIns::RedPointManager>;
template class Seam<IResourceHoldings, StandIns::ResourceHoldings>;
template class Seam<IItemGetMethodPanel, StandIns::ItemGetMethodPanel>;
template class Seam<IMainSkillTable, StandIns::MainSkillTable>;

}  // namespace Veyrun
