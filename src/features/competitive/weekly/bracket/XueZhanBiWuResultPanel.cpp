/*
 * Shows who won and who lost a replayed match, reading both sides from the shared video model when
 * the panel starts. The title does not come from that model but from the static nowRank, which the
 * match cell sets before it asks for the replay. ShowView therefore needs both in place before
 * Start runs.
 */
#include "features/competitive/weekly/bracket/XueZhanBiWuResultPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/bracket/BracketParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

using P = XueZhanBiWuResultPanel;

// The field is a pointer to a panel member, so one helper can fill any of the three labels.
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(240, 40).Depth(3), field));
}

}  // namespace

int32_t XueZhanBiWuResultPanel::nowRank = 0;

Prefab::Node XueZhanBiWuResultPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanBiWuResultPanel::Describe);
  using namespace Prefab;
  return Bracket::ScreenRoot<P>("XueZhanBiWuResultPanel", PANEL_ID::XueZhanBiWuResultPanel)
      .Children({
          Node("BtnClose").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Text("txtTitle", 0, 360, &P::txtTitle),
          Node("imgIconWin").At(-180, 100).Add(Texture().Size(140, 140).Depth(3), &P::imgIconWin),
          Text("txtNameWin", -180, -10, &P::txtNameWin),
          Node("imgIconLose").At(180, 100).Add(Texture().Size(140, 140).Depth(3), &P::imgIconLose),
          Text("txtNameLose", 180, -10, &P::txtNameLose),
      });
}

const char* XueZhanBiWuResultPanel::TitleOf(int32_t rank) {
  VEYRUN_HOTFIX(&XueZhanBiWuResultPanel::TitleOf, rank);
  switch (rank) {
    case 2: return "总决赛";
    case 4: return "半决赛";
    case 8: return "4进2";
    case 16: return "16进4";
    case 32: return "32进16";
    default: return nullptr;
  }
}

void XueZhanBiWuResultPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanBiWuResultPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

void XueZhanBiWuResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanBiWuResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // This is tied to the panel's destruction and not to its close button, so the battle screen goes
  // whichever way this panel ends.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
}

void XueZhanBiWuResultPanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanBiWuResultPanel::ShowView, this);
  const BattleVideoModel* video = WeeklyParts::Video();
  const BatVideoRoleVo* a = video ? video->roleVo_A.get() : nullptr;
  const BatVideoRoleVo* b = video ? video->roleVo_B.get() : nullptr;
  // Only camp 1 makes side A the winner; with a video loaded, any other value, 0 included, puts
  // roleVo_B in the winner's place.
  const bool aWon = video && video->winCamp == 1;
  const BatVideoRoleVo* winner = aWon ? a : b;
  const BatVideoRoleVo* loser = aWon ? b : a;
  // A missing side gets an empty name here, while its portrait below is simply not loaded.
  UITool::SetPlayerText(txtNameWin.Get(), winner ? winner->roleName : "");
  UITool::SetPlayerText(txtNameLose.Get(), loser ? loser->roleName : "");
  if (winner) BracketParts::Portrait(textures_, winner->templateId, imgIconWin);
  if (loser) BracketParts::Portrait(textures_, loser->templateId, imgIconLose);
  // A nowRank still at its initial 0 has no title, so the label is left alone.
  if (const char* title = TitleOf(nowRank)) WeeklyParts::SetText(txtTitle, title);
}

}  // namespace Veyrun
