/*
 * Shows two notices for a gained buff, one that only informs and one with a use button. In both,
 * Create copies the buff row and ShowView fills the labels from that copy and starts loading the
 * picture, which arrives later through a callback. The second notice also splits the row's use
 * description into a text and a button caption. Its button sends nothing: it closes the notice and
 * shows a tip with the buff's name.
 */
#include "exploration/ui/cards/TanSuoGetBuffPanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// The notice's picture: the buff's icon without the list suffix; the panel keeps the handle.
void ShowIcon(BasePanel* panel, const Engine::Ref<Ui::Texture>& target, const StaticBattleBuffVo& row) {
  // The old picture is cleared first, so a row without an icon or a failed load leaves the place
  // empty instead of showing the previous buff.
  if (Ui::Texture* icon = target.Get()) icon->mainTexture.clear();
  if (row.icon.empty()) return;
  const std::string path = ResourcePathStartDefine::GetTanSuoBuff(row.icon);
  // The callback may run after this function has returned, so it copies the path and the tracked
  // target and does not touch the row reference. If the texture is gone by then, Get gives null
  // and the result is dropped.
  LoadForPanel(panel, path, Assets::AssetKind::Texture, [target, path](const Assets::Asset* asset) {
    if (!asset) {
      Engine::Debug::LogError("TanSuoBuff: no buff picture " + path);
      return;
    }
    if (Ui::Texture* icon = target.Get()) icon->mainTexture = path;
  });
}

// A label that is not bound or already gone is passed over, so callers need no check of their own.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TanSuoGetBuffPanel

void TanSuoGetBuffPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoGetBuffPanel::Start, this);
  BasePanel::Start();
}

void TanSuoGetBuffPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoGetBuffPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoGetBuffPanel::Create(const StaticBattleBuffVo& row) {
  VEYRUN_HOTFIX(&TanSuoGetBuffPanel::Create, this, row);
  // The panel keeps its own copy, so the caller's row need not outlive this call.
  staticBattleBuffVo = std::make_shared<const StaticBattleBuffVo>(row);
  ShowView();
}

void TanSuoGetBuffPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoGetBuffPanel::ShowView, this);
  const StaticBattleBuffVo* row = staticBattleBuffVo.get();
  // Before Create there is no row, and the layout's texts stay as they are.
  if (!row) return;
  SetText(txtName, row->name);
  SetText(txtDesc, row->desc);
  ShowIcon(this, imgIcon, *row);
}

Prefab::Node TanSuoGetBuffPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoGetBuffPanel::Describe);
  using namespace Prefab;
  using G = TanSuoGetBuffPanel;
  // The names bound here are the targets ShowView writes to; a tap on the screen-sized BtnClose0
  // goes to the base's close buttons.
  return Node("TanSuoGetBuffPanel")
      .Add(Panel(0))
      .Add(Script<G>([](G& panel) {
        panel.panelIdString = "TanSuoGetBuffPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(520, 360)),
          Node("imgIcon").At(0, 90).Add(Texture().Size(120, 120), &G::imgIcon),
          Node("txtName").At(0, 0).Add(Label().Size(440, 36).FontSize(26), &G::txtName),
          Node("txtDesc").At(0, -80).Add(Label().Size(440, 100), &G::txtDesc),
      });
}

// ---------------------------------------------------------------------------------------------
// TanSuoUseBuffPanel

void TanSuoUseBuffPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoUseBuffPanel::Start, this);
  BasePanel::Start();
  // A tracked reference keeps a late click from reaching a panel that no longer exists.
  Engine::Ref<TanSuoUseBuffPanel> self(this);
  BindClick(btnUse.Get(), [self](Engine::GameObject* clicked) {
    if (TanSuoUseBuffPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void TanSuoUseBuffPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoUseBuffPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoUseBuffPanel::Create(const StaticBattleBuffVo& row) {
  VEYRUN_HOTFIX(&TanSuoUseBuffPanel::Create, this, row);
  // The copy has to last beyond ShowView, since BtnClick reads the name from it when the button is
  // tapped.
  staticBattleBuffVo = std::make_shared<const StaticBattleBuffVo>(row);
  ShowView();
}

void TanSuoUseBuffPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoUseBuffPanel::ShowView, this);
  const StaticBattleBuffVo* row = staticBattleBuffVo.get();
  if (!row) return;
  SetText(txtName, row->name);
  // The first bar ends the description and a second one ends the button text: "A|B|C" shows "A"
  // and "B" and drops "C", while "A|B" shows "A" and "B".
  const size_t bar = row->useDesc.find('|');
  if (bar == std::string::npos) {
    Engine::Debug::LogError("TanSuoUseBuffPanel: map buff " + std::to_string(row->id) +
                            " has a use description without \"|\"; the use text is empty");
    SetText(txtDesc, row->useDesc);
    SetText(txtUse, "");
  } else {
    SetText(txtDesc, row->useDesc.substr(0, bar));
    // The bar was found inside the string, so bar + 1 is at most its length and substr cannot
    // throw; "A|" simply gives an empty button text.
    const std::string rest = row->useDesc.substr(bar + 1);
    SetText(txtUse, rest.substr(0, rest.find('|')));
  }
  ShowIcon(this, imgIcon, *row);
}

void TanSuoUseBuffPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoUseBuffPanel::BtnClick, this, btn);
  if (!btn || btn != btnUse.Get()) return;
  // The name is copied out before Destroy, because the row belongs to the panel that is about to
  // go. Without a row the name is empty.
  const std::string name = staticBattleBuffVo ? staticBattleBuffVo->name : std::string();
  UIManager* ui = UIManager::Instance();
  // The manager is needed for both closing and the tip, so without it the notice stays open.
  if (!ui) return;
  ui->Destroy(PANEL_ID::TanSuoUseBuffPanel);
  ui->CreateTipsPanel("获得" + name + "增益");
}

Prefab::Node TanSuoUseBuffPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoUseBuffPanel::Describe);
  using namespace Prefab;
  using U = TanSuoUseBuffPanel;
  // txtUse is a child of btnUse, so the caption is placed relative to the button and moves with
  // it.
  return Node("TanSuoUseBuffPanel")
      .Add(Panel(0))
      .Add(Script<U>([](U& panel) {
        panel.panelIdString = "TanSuoUseBuffPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(520, 420)),
          Node("imgIcon").At(0, 120).Add(Texture().Size(120, 120), &U::imgIcon),
          Node("txtName").At(0, 30).Add(Label().Size(440, 36).FontSize(26), &U::txtName),
          Node("txtDesc").At(0, -50).Add(Label().Size(440, 100), &U::txtDesc),
          Node("btnUse")
              .At(0, -160)
              .Add(Sprite().Size(200, 64))
              .Add(Button())
              .Bind(&U::btnUse)
              .Children({Node("txtUse").Add(Label().Size(180, 40), &U::txtUse)}),
      });
}

}  // namespace Veyrun
