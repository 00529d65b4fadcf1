/*
 * Runs the naming dialog from click to reply. BtnClick either fills the field with a random name
 * or checks the typed one and sends it; the dialog then simply waits, and CreateRole, listening
 * from Start to OnDestroy, handles the answer. A refusal leaves the dialog open with its field
 * untouched, while success closes it and then runs the callback stored by Create.
 */
#include "ui/main/prompts/CreateRolePanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/RoleNameRule.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = CreateRolePanel;
using Engine::Debug;

constexpr int32_t kSoundChannel = 1;

// Start and OnDestroy both build the listener here, so that the one removed names the same panel
// and method as the one added.
CallBackFunctionWithObject CreateRoleListener(P* panel) { return CallBackFunctionWithObject::Make(panel, &P::CreateRole); }

void Tip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

const std::vector<std::string>& BlockedWords() {
  // A static list gives the returned reference something lasting to point at when the tables are
  // not loaded; no word is blocked then.
  static const std::vector<std::string> none;
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->pbzList : none;
}

}  // namespace

void CreateRolePanel::Create(std::function<void()> callback) {
  VEYRUN_HOTFIX(&CreateRolePanel::Create, this, callback);
  cb = std::move(callback);
}

void CreateRolePanel::Start() {
  VEYRUN_HOTFIX(&CreateRolePanel::Start, this);
  BasePanel::Start();
  ShowObject(txtWarn, false);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CREATE_ROLE, CreateRoleListener(this));
  // The handlers hold a tracked reference instead of a bare pointer, so a click that arrives after
  // the panel is gone finds nothing and does nothing.
  Engine::Ref<P> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnCreate.Get(), onClick);
  BindClick(btnRandom.Get(), onClick);
}

void CreateRolePanel::OnDestroy() {
  VEYRUN_HOTFIX(&CreateRolePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CREATE_ROLE, CreateRoleListener(this));
}

void CreateRolePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CreateRolePanel::BtnClick, this, btn);
  if (!btn) return;
  Ui::Input* input = txtUserName.Get();
  // Whatever is not the create button counts as the random button, so a further button bound to
  // this handler would need its own branch before this one.
  if (btn != btnCreate.Get()) {
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticRandomNamePool) {
      Debug::LogError("CreateRolePanel: no random-name table; the name field is left as it is");
      return;
    }
    if (input) input->Set(tables->staticRandomNamePool->GetName());
    return;
  }
  // A missing field is treated as an empty name and goes through the same rule as a typed one.
  std::string name = input ? input->value() : std::string();
  // Bytes that are not UTF-8 and control characters fail the character rule.
  if (const char* refusal = RoleNameRule::Refusal(name, BlockedWords()); *refusal) {
    // A non-empty refusal is itself the text for the player, and nothing is sent.
    Tip(refusal);
    return;
  }
  name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("CreateRolePanel: no entry object to send the name with");
    return;
  }
  CreateRolePacket packet;
  packet.userName = name;
  packet.templateId = kTemplateId;
  main->Send(packet);
}

void CreateRolePanel::CreateRole(const Payload& obj) {
  VEYRUN_HOTFIX(&CreateRolePanel::CreateRole, this, obj);
  const Json* reply = obj.AsJson();
  // The key is looked for before it is indexed: on a const JSON object, operator[] with an absent
  // key is undefined behaviour.
  const Json* ok = reply && reply->is_object() && reply->contains("ok") ? &(*reply)["ok"] : nullptr;
  if (!ok || !ok->is_boolean()) {
    // The field keeps its default, false: a refusal, and the dialog stays for another try.
    Debug::LogError("CreateRolePanel: response 1002 without a boolean \"ok\"; taken as a refusal");
  }
  // A missing or non-boolean "ok" ends here together with an honest false, and get<bool> is
  // reached only for a real boolean.
  if (!ok || !ok->is_boolean() || !ok->get<bool>()) {
    Tip("该名字已被使用。");
    return;
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSuccessSound, kSoundChannel);
  Tip("创建成功。");
  // The callback may reopen screens: keep it past this panel's end.
  const std::function<void()> named = cb;
  // A missing panel manager keeps the dialog on screen but does not hold back the callback, since
  // the server has already accepted the name.
  if (UIManager* ui = UIManager::Instance())
    ui->Destroy(PANEL_ID::CreateRolePanel);
  else
    Debug::LogError("CreateRolePanel: no panel manager; the dialog is not closed");
  if (named) named();
}

Prefab::Node CreateRolePanel::Describe() {
  VEYRUN_HOTFIX(&CreateRolePanel::Describe);
  using namespace Prefab;
  // The field is bound as its Input component, because its value is read and set; the buttons and
  // the warning are bound as game objects, for comparing clicks and for hiding.
  return Node("CreateRolePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CreateRolePanel";
        panel.intPanelId = PANEL_ID::CreateRolePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 420)),
          Node("lbTitle").At(0, 160).Add(Label("请输入你的名字").Size(400, 40)),
          Node("txtUserName").At(0, 40).Add(Sprite().Size(400, 60)).Add(Input(), &P::txtUserName),
          Node("txtWarn").At(0, -20).Add(Label("名字不能超过6个字").Size(400, 30)).Bind(&P::txtWarn),
          Node("btnRandom").At(250, 40).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&P::btnRandom),
          Node("btnCreate").At(0, -130).Add(Sprite().Size(200, 70)).Add(Button()).Bind(&P::btnCreate).Children({
              Node("Label").Add(Label("确定").Size(160, 40)),
          }),
      });
}

}  // namespace Veyrun
