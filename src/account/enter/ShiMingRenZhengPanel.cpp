/*
 * Runs the form that asks for a name and an identity number. The opener hands its continuation to
 * Create; a click on OK checks both fields, and CheckRealName then either passes them to that
 * continuation or sends them to the game server, as the service's realNameEnable decides. Input
 * that fails a check leaves the form open with its text intact.
 */
#include "account/enter/ShiMingRenZhengPanel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "account/enter/RealNameResult.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// A missing field reads as "", which BtnClick refuses for the name just as it does an empty entry.
std::string ValueOf(const Engine::Ref<Ui::Input>& input) {
  const Ui::Input* field = input.Get();
  return field ? field->value() : std::string();
}

void Empty(const Engine::Ref<Ui::Input>& input) {
  if (Ui::Input* field = input.Get()) field->Set("");
}

}  // namespace

void ShiMingRenZhengPanel::Start() {
  VEYRUN_HOTFIX(&ShiMingRenZhengPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<ShiMingRenZhengPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (ShiMingRenZhengPanel* form = self.Get()) form->BtnClick(clicked);
  });
}

void ShiMingRenZhengPanel::Create(IFangChenMiHelper::RealNameCallback callback) {
  VEYRUN_HOTFIX(&ShiMingRenZhengPanel::Create, this, callback);
  cb = std::move(callback);
}

bool ShiMingRenZhengPanel::HasChineseCharacter(std::string_view text) {
  VEYRUN_HOTFIX(&ShiMingRenZhengPanel::HasChineseCharacter, text);
  // The range lies wholly in the three-byte forms (E4 B8 80 to E9 BE A5).
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the UTF-8 sequence; a byte that cannot lead one counts as
    // a single byte and is stepped over.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) return false;
    bool continued = true;
    for (size_t k = 1; k < length; ++k) continued &= (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!continued) {
      // Moves one byte, not the whole claimed length, so a valid character right after a broken
      // sequence is still found.
      ++i;
      continue;
    }
    if (length == 3) {
      // Joins 4, 6 and 6 payload bits: E5 BC A0 gives 0x5000 + 0xF00 + 0x20 = 0x5F20, which is in
      // range.
      const char32_t codePoint = char32_t(lead & 0x0F) << 12 |
                                 char32_t(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6 |
                                 char32_t(static_cast<unsigned char>(text[i + 2]) & 0x3F);
      if (codePoint >= 0x4E00 && codePoint <= 0x9FA5) return true;
    }
    i += length;
  }
  return false;
}

void ShiMingRenZhengPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ShiMingRenZhengPanel::BtnClick, this, btn);
  const std::string name = ValueOf(inputName);
  if (name.empty() || !HasChineseCharacter(name)) {
    UIManagerSeam::Get().CreateTipsPanel("请输入正确的名字。");
    return;
  }
  if (!AITool::CheckIDCard(ValueOf(inputsfz))) {
    UIManagerSeam::Get().CreateTipsPanel("请输入正确的身份证号码。");
    return;
  }
  CheckRealName();
}

void ShiMingRenZhengPanel::CheckRealName() {
  VEYRUN_HOTFIX(&ShiMingRenZhengPanel::CheckRealName, this);
  const std::string name = ValueOf(inputName);
  const std::string number = ValueOf(inputsfz);
  // Emptied after both values have been copied, so the identity number does not stay in the field
  // while the continuation runs.
  Empty(inputName);
  Empty(inputsfz);
  if (ModelServices::FangChenMiHelperSeam::Get().realNameEnable) {
    const Json result = RealNameResult::FromForm(number, name);
    // Called through a copy, so the callable outlives a change of cb during the call. The result
    // is a local object: the continuation must take what it needs before returning. Without a
    // continuation the form just closes.
    if (IFangChenMiHelper::RealNameCallback continuation = cb) continuation(&result);
  } else {
    FcmPacket packet;
    packet.sfz = number;
    packet.sfzName = name;
    if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::SettingPanel);
  }
  // Last, so the continuation runs while the form is still open.
  ClosePanel(this);
}

Prefab::Node ShiMingRenZhengPanel::Describe() {
  VEYRUN_HOTFIX(&ShiMingRenZhengPanel::Describe);
  using namespace Prefab;
  return Node("ShiMingRenZhengPanel")
      .Add(Panel(0))
      .Add(Script<ShiMingRenZhengPanel>([](ShiMingRenZhengPanel& form) {
        form.panelIdString = "ShiMingRenZhengPanel";
        form.intPanelId = PANEL_ID::ShiMingRenZhengPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 520)),
          Node("inputName").At(0, 80).Add(Sprite().Size(420, 60)).Add(Input(), &ShiMingRenZhengPanel::inputName),
          Node("inputsfz").At(0, -20).Add(Sprite().Size(420, 60)).Add(Input(), &ShiMingRenZhengPanel::inputsfz),
          Node("btnOK").At(0, -180).Add(Button()).Bind(&ShiMingRenZhengPanel::btnOK),
      });
}

}  // namespace Veyrun
