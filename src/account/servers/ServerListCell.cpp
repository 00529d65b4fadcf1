/*
 * Fills the rows of a server picker and reacts to taps on them. Row data arrives as a Payload
 * through Create; the server and zone cells check its type, copy it into their fields and call
 * ShowView to bring the widgets in line, and BtnClick later works from those same fields.
 * ServerListBar stores no row data itself and hands its entries on to two nested ServerListCell
 * objects. The Describe methods build the node trees and bind the Ref fields that the other
 * methods use.
 */
#include "account/servers/ServerListCell.h"

#include <vector>

#include "account/LoginManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "tables/login/ServerTables.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

// For a Ref to a GameObject the plain overload above is the better match, so this template serves
// the component types, whose owning object has to be fetched first.
template <class W>
void SetActive(const Engine::Ref<W>& widget, bool active) {
  if (W* w = widget.Get()) w->gameObject()->SetActive(active);
}

// Whether `server` is the first row of this run's list: the newest server of this server type.
bool IsNewest(const StaticServerListVo* server) {
  LoginManager* manager = LoginManager::Instance();
  const StaticServerListPool* pool = manager ? manager->staticServerListPool.get() : nullptr;
  // Compares addresses, not contents, so a copy of the front row would not count as the newest. No
  // manager, no pool or an empty list gives false.
  return server && pool && !pool->serverList.empty() && pool->serverList.front() == server;
}

}  // namespace

// --- ServerListCell

void ServerListCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ServerListCell::Create, this, data);
  const ServerCellData* cell = data.As<ServerCellData>();
  // Both checks come before the first assignment, so a bad payload cannot leave the fields of two
  // servers mixed in one cell.
  if (!cell || !cell->server) {
    Engine::Debug::LogError("ServerListCell: row data without a server; the row is left as it was");
    return;
  }
  staticVo = cell->server;
  func = cell->callback;
  roleName = cell->roleName;
  level = cell->level;
  iconId = cell->iconId;
  ShowView();
}

// Looks the number up in the rank table instead of printing it: a row whose sLevel is 3 gives the
// name for its lLevel followed by "3阶". Unloaded tables, a missing pool and an unknown row all end
// in the empty string.
std::string ServerListCell::LevelText(int32_t rankLevel) {
  VEYRUN_HOTFIX(&ServerListCell::LevelText, rankLevel);
  const StaticDataPool* tables = CellSources::LoadedTables();
  const StaticZhuJueWeiJieVo* rank =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(rankLevel) : nullptr;
  if (!rank) return {};
  return AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶";
}

// Works from the fields alone. An empty roleName is the one sign that the account has no role
// here, and level and iconId are then not looked at.
void ServerListCell::ShowView() {
  VEYRUN_HOTFIX(&ServerListCell::ShowView, this);
  assetHandles.NewShow();
  const bool hasRole = !roleName.empty();
  // Set in both directions, because a cell that showed a role before can be filled again for a
  // server without one.
  SetActive(txtRoleName, hasRole);
  SetActive(txtLevel, hasRole);
  SetActive(imgIcon, hasRole);
  if (hasRole) {
    UITool::SetPlayerText(txtRoleName.Get(), roleName);
    if (Ui::Label* rank = txtLevel.Get()) rank->text = LevelText(level);
    const StaticDataPool* tables = CellSources::LoadedTables();
    const StaticHeroVo* hero =
        iconId > 0 && tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(iconId) : nullptr;
    // An icon named "h1" is loaded as kHeroIconRoot followed by "h1_tx". Without a hero row, or
    // with an empty icon name, no load is requested.
    if (hero && !hero->icon.empty()) assetHandles.LoadTexture(CellSources::kHeroIconRoot + hero->icon + "_tx", imgIcon);
  }
  if (Ui::Label* name = txtName.Get()) name->text = staticVo ? staticVo->serverName : std::string();
  // The two markers get opposite states. Without a staticVo IsNewest is false, so groupHuo is the
  // one switched on.
  const bool newest = IsNewest(staticVo.get());
  SetActive(groupXin, newest);
  SetActive(groupHuo, !newest);
}

// The callback comes last so that logicIp, logicPort and serverVo already describe this server
// when it runs. A missing UIManager, GameMain or data pool drops only its own step, and the
// callback still runs.
void ServerListCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ServerListCell::BtnClick, this, button);
  if (!staticVo) return;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::ServerSelectPanel);
  GameMain* main = GameMain::instance.Get();
  if (main && main->dataPool) {
    main->dataPool->logicIp = staticVo->ip;
    main->dataPool->logicPort = staticVo->port;
  }
  if (main) main->serverVo = staticVo;
  // Calling a local copy keeps the function object alive for the whole call, even if func is
  // replaced meanwhile. An unset callback is skipped.
  if (auto callback = func) callback();
}

// The root name is a parameter because other layouts nest this tree and bind it by name: "cell0"
// and "cell1" in ServerListBar, "newServerCell" in ServerSelectPanel.
Prefab::Node ServerListCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ServerListCell::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(420, 110), &EndlessScrollBar::widget)
      .Add(Script<ServerListCell>())
      .Add(BoxCollider({420, 110, 0}))
      .Children({
          Node("bg").Add(Sprite().Size(420, 110)),
          Node("groupHuo")
              .At(-180, 0)
              .Bind(&ServerListCell::groupHuo)
              .Children({Node("sp").Add(Sprite().Size(40, 40))}),
          Node("groupXin")
              .At(-180, 0)
              .Bind(&ServerListCell::groupXin)
              .Children({Node("sp").Add(Sprite().Size(40, 40))}),
          Node("txtName").At(-60, 20).Add(Label(), &ServerListCell::txtName),
          Node("txtRoleName").At(-60, -25).Add(Label(), &ServerListCell::txtRoleName),
          Node("txtLevel").At(90, -25).Add(Label(), &ServerListCell::txtLevel),
          Node("imgIcon").At(160, 0).Add(Texture().Size(80, 80), &ServerListCell::imgIcon),
      });
}

// --- ServerListBar

void ServerListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ServerListBar::Create, this, data);
  const auto* cells = data.As<std::vector<ServerCellData>>();
  if (!cells || cells->empty()) {
    Engine::Debug::LogError("ServerListBar: row data without servers; the row is left as it was");
    return;
  }
  const Engine::Ref<ServerListCell>* slots[] = {&cell0, &cell1};
  // With one entry, i = 0 fills cell0 and i = 1 fails the size test, so cell1 is hidden. Entries
  // after the second are not shown.
  for (size_t i = 0; i < 2; ++i) {
    ServerListCell* cell = slots[i]->Get();
    if (!cell) continue;
    const bool shown = i < cells->size();
    cell->gameObject()->SetActive(shown);
    if (shown) cell->Create(Payload::Of((*cells)[i]));
  }
}

void ServerListBar::BtnClick(Engine::GameObject* button) { VEYRUN_HOTFIX(&ServerListBar::BtnClick, this, button); }

// The names passed to BindAt must stay equal to those of the nested cells. Their centres are 430
// apart and each cell is 420 wide, which leaves a gap of 10.
Prefab::Node ServerListBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ServerListBar::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(860, 110), &EndlessScrollBar::widget)
      .Add(Script<ServerListBar>())
      .BindAt("cell0", &ServerListBar::cell0)
      .BindAt("cell1", &ServerListBar::cell1)
      .Children({
          ServerListCell::Describe("cell0").At(-215, 0),
          ServerListCell::Describe("cell1").At(215, 0),
      });
}

// --- ZhanQuListCell

void ZhanQuListCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZhanQuListCell::Create, this, data);
  const ZhanQuCellData* zone = data.As<ZhanQuCellData>();
  if (!zone) {
    Engine::Debug::LogError("ZhanQuListCell: row data that is no zone; the row is left as it was");
    return;
  }
  id = zone->id;
  // An unset callback is accepted here; BtnClick then does nothing.
  cb = zone->callback;
  blnew = zone->blnew;
  blSelect = zone->blSelect;
  ShowView();
}

void ZhanQuListCell::ShowView() {
  VEYRUN_HOTFIX(&ZhanQuListCell::ShowView, this);
  if (Ui::Label* name = txtName.Get()) name->text = "战区" + std::to_string(id);
  SetActive(groupXin, blnew);
  SetActive(groupHuo, !blnew);
  // Independent of the marker above, so the newest zone can also be the selected one.
  SetActive(objSelect, blSelect);
}

void ZhanQuListCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZhanQuListCell::BtnClick, this, button);
  // In ServerSelectPanel this call leads to ShowAllServer, which empties and refills the zone list
  // this row belongs to. The local copy means the running function does not depend on the cell's
  // cb field.
  if (auto callback = cb) callback(id);
}

Prefab::Node ZhanQuListCell::Describe() {
  VEYRUN_HOTFIX(&ZhanQuListCell::Describe);
  using namespace Prefab;
  return Node("ZhanQuListCell")
      .Add(Widget().Size(200, 80), &EndlessScrollBar::widget)
      .Add(Script<ZhanQuListCell>())
      .Add(BoxCollider({200, 80, 0}))
      .Children({
          Node("bg").Add(Sprite().Size(200, 80)),
          Node("objSelect").Bind(&ZhanQuListCell::objSelect).Children({Node("sp").Add(Sprite().Size(200, 80))}),
          Node("groupHuo").At(-70, 0).Bind(&ZhanQuListCell::groupHuo).Children({Node("sp").Add(Sprite().Size(30, 30))}),
          Node("groupXin").At(-70, 0).Bind(&ZhanQuListCell::groupXin).Children({Node("sp").Add(Sprite().Size(30, 30))}),
          Node("txtName").At(20, 0).Add(Label(), &ZhanQuListCell::txtName),
      });
}

}  // namespace Veyrun
