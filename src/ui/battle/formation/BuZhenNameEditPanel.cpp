/*
 * Lets the player edit a formation's name, checks it and hands it to the caller. Create fills the
 * input and stores the caller's action, OnChange shows the length warning while typing, and
 * BtnClick runs the full checks when OK is tapped. A refused name shows a tip and leaves the
 * dialog open; an accepted one goes to the action before the dialog is destroyed.
 */
#include "ui/battle/formation/BuZhenNameEditPanel.h"

#include <vector>

#include "base/HotFix.h"
#include "framework/tools/text/PublicTool.h"
#include "framework/tools/text/RoleNameRule.h"
#include "framework/ui/PanelId.h"
#include "models/formation/BuZhenVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "tables/StaticDataPool.h"
#include "ui/battle/formation/BuZhenPanelSteps.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// The limit counts UTF-16 units, so six Chinese characters fit, while a character outside the
// basic plane, such as most emoji, uses two.
constexpr int32_t kMaxLength = 6;

const std::vector<std::string>& BlockedWords() {
  // The static empty list gives the returned reference something lasting to point to when the
  // tables are not loaded; no word is blocked then.
  static const std::vector<std::string> none;
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->pbzList : none;
}

}  // namespace

void BuZhenNameEditPanel::Start() {
  VEYRUN_HOTFIX(&BuZhenNameEditPanel::Start, this);
  BasePanel::Start();
  ShowObject(objWarn, false);
  Engine::Ref<BuZhenNameEditPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (BuZhenNameEditPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (Ui::Input* input = inputName.Get())
    input->onChange.push_back([self](const std::string& text) {
      if (BuZhenNameEditPanel* panel = self.Get()) panel->OnChange(text);
    });
}

void BuZhenNameEditPanel::Create(std::shared_ptr<BuZhenVo> vo, std::function<void(const std::string&)> onName) {
  VEYRUN_HOTFIX(&BuZhenNameEditPanel::Create, this, vo, onName);
  buZhenVo = std::move(vo);
  action = std::move(onName);
  // Without a formation the input is emptied, so no earlier text remains.
  if (Ui::Input* input = inputName.Get()) input->Set(buZhenVo ? buZhenVo->name : std::string());
}

void BuZhenNameEditPanel::OnChange(const std::string& text) {
  VEYRUN_HOTFIX(&BuZhenNameEditPanel::OnChange, this, text);
  // Six units show no warning and seven do, the same bound that BtnClick enforces. The warning
  // does not stop typing.
  ShowObject(objWarn, PublicTool::Utf16Length(text) > kMaxLength);
}

void BuZhenNameEditPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BuZhenNameEditPanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  const Ui::Input* input = inputName.Get();
  const std::string name = input ? input->value() : std::string();
  // The first failed check decides the tip, and the later ones are skipped. The empty test comes
  // first, so the other checks get a name with at least one character.
  if (name.empty()) return BuZhenSteps::Tip(kTipEmpty);
  if (PublicTool::Utf16Length(name) > kMaxLength) return BuZhenSteps::Tip(kTipTooLong);
  if (!RoleNameRule::CharactersAllowed(name)) return BuZhenSteps::Tip(kTipCharacters);
  if (!RoleNameRule::FindBlockedWord(name, BlockedWords()).empty()) return BuZhenSteps::Tip(kTipBlocked);
  // The dialog may be gone once the action ran: keep what closing needs.
  const std::function<void(const std::string&)> accepted = action;
  if (accepted) accepted(name);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BuZhenNameEditPanel);
}

Prefab::Node BuZhenNameEditPanel::Describe() {
  VEYRUN_HOTFIX(&BuZhenNameEditPanel::Describe);
  using namespace Prefab;
  using P = BuZhenNameEditPanel;
  return Node("BuZhenNameEditPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BuZhenNameEditPanel";
        panel.intPanelId = PANEL_ID::BuZhenNameEditPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(520, 320)),
          Node("inputName").At(0, 40).Add(Sprite().Size(420, 60)).Add(Input(), &P::inputName),
          Node("objWarn").At(0, -20).Add(Sprite().Size(400, 30)).Bind(&P::objWarn),
          Node("btnOK").At(0, -100).Add(Sprite().Size(160, 64)).Add(Button()).Bind(&P::btnOK).Children({
              Node("Label").Add(Label("确定").Size(150, 40)),
          }),
      });
}

}  // namespace Veyrun
