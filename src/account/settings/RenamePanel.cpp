/*
 * Checks a new role name, asks for confirmation and sends it, then waits for the server's answer.
 * A click reaches BtnClick, which tests the cost and the name and opens the dialog; its OK runs
 * ChangeName, which sends the packet; the reply returns through the event centre to CreateRole,
 * which closes the screen or leaves it open. The role's renameCount is only read here, for the
 * price and the wording.
 */
#include "account/settings/RenamePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/tools/text/RoleNameRule.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AccountPackets.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

using Engine::Debug;

constexpr int32_t kCostLayer = 2;
constexpr int32_t kSoundChannel = 1;

CallBackFunctionWithObject CreateRoleListener(RenamePanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &RenamePanel::CreateRole);
}

void Tip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

const RoleVo* Role() {
  ModelSet* models = CellSources::Models();
  return models ? models->roleVo.get() : nullptr;
}

// With no role loaded the count is 0, so the screen treats the rename as the free first one.
int32_t RenameCount() {
  const RoleVo* role = Role();
  return role ? role->renameCount : 0;
}

// The result is a reference, so the empty list must be static; a local one would be gone when the
// caller read it.
const std::vector<std::string>& BlockedWords() {
  static const std::vector<std::string> none;
  const StaticDataPool* tables = CellSources::LoadedTables();
  return tables ? tables->pbzList : none;
}

}  // namespace

void RenamePanel::Start() {
  VEYRUN_HOTFIX(&RenamePanel::Start, this);
  BasePanel::Start();
  Engine::Ref<RenamePanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (RenamePanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  // The same helper builds the listener here and in OnDestroy, so the removal names the same panel
  // and method.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CREATE_ROLE, CreateRoleListener(this));
  ShowView();
}

void RenamePanel::OnDestroy() {
  VEYRUN_HOTFIX(&RenamePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CREATE_ROLE, CreateRoleListener(this));
}

void RenamePanel::ShowView() {
  VEYRUN_HOTFIX(&RenamePanel::ShowView, this);
  ModelSet* models = CellSources::Models();
  // An absent model or card gives an empty Item, which tests false and shows as 0.
  PackageModel::Item card =
      models && models->packageModel ? models->packageModel->GetItemByTemplateId(kRenameCard) : PackageModel::Item();
  if (Ui::Label* label = txtItemNum.Get()) label->text = std::to_string(card ? card->num : 0);
}

void RenamePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&RenamePanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  const int32_t renameCount = RenameCount();
  // A renameCount of 0 asks for 0 cards; 1 and 5 both ask for 1, so the price does not grow with
  // further renames.
  const std::vector<DropVo> cost = {DropVo(ResourceType::DROP_COMMONITEM, kRenameCard, renameCount > 0 ? 1 : 0)};
  if (!ResourceType::GetResourceEnough(cost, true, kCostLayer)) return;
  const std::string name = inputName ? inputName->value() : std::string();
  // Refusal returns a C string whose first character is tested, so an empty string means the name
  // is accepted.
  if (const char* refusal = RoleNameRule::Refusal(name, BlockedWords()); *refusal) {
    Tip(refusal);
    return;
  }
  ConfirmRequest request;
  request.desc = renameCount == 0 ? "每个账号仅一次免费改名机会，是否修改名字?" : "是否消耗一张改名卡修改名字?";
  request.OK = CallBackFunctionWithObject::Make(this, &RenamePanel::ChangeName);
  UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
}

void RenamePanel::ChangeName(const Payload& obj) {
  VEYRUN_HOTFIX(&RenamePanel::ChangeName, this, obj);
  std::string name = inputName ? inputName->value() : std::string();
  // std::remove moves the kept characters forward and erase cuts the leftover tail, so "ab\ncd"
  // becomes "abcd".
  name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
  if (Ui::Input* input = inputName.Get()) input->Set(name);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("RenamePanel: no entry object to send the rename with");
    return;
  }
  ChangeRoleNamePacket packet;
  packet.roleName = name;
  main->Send(packet);
}

void RenamePanel::CreateRole(const Payload& obj) {
  VEYRUN_HOTFIX(&RenamePanel::CreateRole, this, obj);
  const Json* reply = obj.AsJson();
  // contains must come before the lookup: reply is const, and operator[] on a const object with a
  // missing key is undefined.
  const Json* ok = reply && reply->is_object() && reply->contains("ok") ? &(*reply)["ok"] : nullptr;
  if (!ok || !ok->is_boolean()) {
    Debug::LogError("RenamePanel: response 1002 without a boolean \"ok\"; ignored");
    return;
  }
  // A refused name leaves the screen and the typed text in place, so another can be tried.
  if (!ok->get<bool>()) {
    Tip("该名字已被使用。");
    return;
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSuccessSound, kSoundChannel);
  Tip("修改成功。");
  ClosePanel(this);
}

Prefab::Node RenamePanel::Describe() {
  VEYRUN_HOTFIX(&RenamePanel::Describe);
  using namespace Prefab;
  return Node("RenamePanel")
      .Add(Panel(0))
      .Add(Script<RenamePanel>([](RenamePanel& panel) { panel.intPanelId = PANEL_ID::RenamePanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 400)),
          Node("txtItemNum").At(0, 100).Add(Label(), &RenamePanel::txtItemNum),
          Node("inputName").At(0, 0).Add(Sprite().Size(400, 60)).Add(Input(), &RenamePanel::inputName),
          Node("btnOK").At(0, -120).Add(Sprite().Size(160, 60)).Add(Button()).Bind(&RenamePanel::btnOK),
      });
}

}  // namespace Veyrun
