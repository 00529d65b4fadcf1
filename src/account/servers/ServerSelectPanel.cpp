/*
 * Runs the server-selection screen from one set of fields. Create stores the callback, and Start
 * then connects the tabs, has LoadMyServer collect the zones and the account's servers, and opens
 * the first view. Tab changes and zone taps only update allServerSelectIndex or nowSelectZhanQu
 * and then have ShowAllServer rebuild both lists from those fields. Create has to come before
 * Start, because LoadMyServer copies func into each entry it stores.
 */
#include "account/servers/ServerSelectPanel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "account/LoginManager.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "tables/login/ServerTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Reads an integer from a saved record without trusting its type or size. A missing key, text, a
// fraction such as 3.5 and a number too large for int32_t all give the fallback.
int32_t IntOr(const Json& entry, const char* key, int32_t fallback) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return fallback;
  // Taken as 64 bits first, so that the range test sees the real number: 3000000000 is above
  // INT32_MAX and becomes the fallback instead of a wrapped negative value.
  int64_t value = it->get<int64_t>();
  return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int32_t>(value) : fallback;
}

}  // namespace

const StaticServerListPool* ServerSelectPanel::Pool() {
  VEYRUN_HOTFIX(&ServerSelectPanel::Pool);
  LoginManager* manager = LoginManager::Instance();
  return manager ? manager->staticServerListPool.get() : nullptr;
}

const StaticServerListVo* ServerSelectPanel::Newest() {
  VEYRUN_HOTFIX(&ServerSelectPanel::Newest);
  const StaticServerListPool* pool = Pool();
  return pool && !pool->serverList.empty() ? pool->serverList.front() : nullptr;
}

ServerCellData ServerSelectPanel::RowOf(const StaticServerListVo* server) const {
  VEYRUN_HOTFIX(&ServerSelectPanel::RowOf, this, server);
  // Matches by address, and the first match wins if the account has several entries for one
  // server. Without a match the role fields keep their defaults, and the empty roleName makes the
  // cell hide its role widgets.
  for (const ServerCellData& mine : myServerArr)
    if (mine.server.get() == server) return mine;
  ServerCellData data;
  // Without a pool the server stays null, which ServerListCell::Create logs and refuses.
  if (const StaticServerListPool* pool = Pool()) data.server = pool->Hold(server);
  data.callback = func;
  return data;
}

void ServerSelectPanel::Create(std::function<void()> callback) {
  VEYRUN_HOTFIX(&ServerSelectPanel::Create, this, callback);
  func = std::move(callback);
}

void ServerSelectPanel::Start() {
  VEYRUN_HOTFIX(&ServerSelectPanel::Start, this);
  BasePanel::Start();
  // The tab callbacks capture this Ref instead of the raw pointer, and do nothing once it yields
  // null.
  Engine::Ref<ServerSelectPanel> self(this);
  if (SelectGroup* tabs = selectGroup1.Get())
    tabs->callBack = [self](int32_t index) {
      if (ServerSelectPanel* panel = self.Get()) panel->OnSelect(index);
    };
  if (SelectGroup* tabs = selectGroup2.Get())
    tabs->callBack = [self](int32_t index) {
      if (ServerSelectPanel* panel = self.Get()) panel->OnAllServerSelect(index);
    };
  // ShowMyServer reads the myServerArr that LoadMyServer fills, so the two cannot change places.
  // OnSelect is called directly so that the first view is set even when selectGroup1 is not bound.
  LoadMyServer();
  ShowMyServer();
  OnSelect(0);
  if (SelectGroup* tabs = selectGroup1.Get()) tabs->SetIndex(0);
}

void ServerSelectPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ServerSelectPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// A three-way comparison that LoadMyServer turns into a sort order by testing for a negative
// result: zones 5 and 3 give −1, so 5 goes first.
int32_t ServerSelectPanel::SortZhanQu(int32_t a, int32_t b) {
  VEYRUN_HOTFIX(&ServerSelectPanel::SortZhanQu, a, b);
  if (a < b) return 1;
  if (a > b) return -1;
  return 0;
}

// Rebuilds the zone list and the account's servers from scratch; both are cleared first so that a
// second call adds no duplicates. A missing pool leaves both empty.
void ServerSelectPanel::LoadMyServer() {
  VEYRUN_HOTFIX(&ServerSelectPanel::LoadMyServer, this);
  zhanQuList.clear();
  myServerArr.clear();
  const StaticServerListPool* pool = Pool();
  if (!pool) {
    Engine::Debug::LogError("ServerSelectPanel: no server list; nothing to choose from");
    return;
  }
  // Many servers share a zone, so each zone id is taken once: rows in zones 1, 1, 2 give the list
  // 1, 2.
  for (const StaticServerListVo& row : pool->datapool)
    if (std::find(zhanQuList.begin(), zhanQuList.end(), row.zhanquId) == zhanQuList.end())
      zhanQuList.push_back(row.zhanquId);
  // The zone of the newest server of this type, so the newest zone always holds the newest server.
  const StaticServerListVo* newest = Newest();
  // Without a newest server the zone of the last row in datapool stands in, and an empty table
  // gives 0.
  newZhanQuId = newest ? newest->zhanquId : pool->datapool.empty() ? 0 : pool->datapool.back().zhanquId;
  std::stable_sort(zhanQuList.begin(), zhanQuList.end(), [](int32_t a, int32_t b) { return SortZhanQu(a, b) < 0; });
  nowSelectZhanQu = zhanQuList.empty() ? 0 : zhanQuList.front();

  GameMain* main = GameMain::instance.Get();
  // Without GameMain there is no login name to match, but the zones above are already in place, so
  // the all-servers view still works.
  if (!main) return;
  for (const Json& entry : RoleVo::ReadMyServers("ServerSelectPanel.LoadMyServer")) {
    auto login = entry.find("loginName");
    if (login == entry.end() || !login->is_string() || login->get_ref<const std::string&>() != main->loginName)
      continue;
    auto id = entry.find("serverId");
    if (id == entry.end() || !id->is_number_integer()) continue;
    // The lookup includes the current server type, so an entry whose server is not found for that
    // type is dropped.
    const StaticServerListVo* row = pool->GetStaticDataVo(main->serverType, IntOr(entry, "serverId", 0));
    if (!row) continue;
    ServerCellData data;
    data.server = pool->Hold(row);
    data.callback = func;
    auto name = entry.find("name");
    // A missing or non-text name does not drop the entry; the server is still listed, with its
    // role widgets hidden.
    data.roleName = name != entry.end() && name->is_string() ? name->get<std::string>() : std::string();
    data.level = IntOr(entry, "level", 0);
    data.iconId = IntOr(entry, "iconId", 0);
    myServerArr.push_back(std::move(data));
  }
}

void ServerSelectPanel::ShowMyServer() {
  VEYRUN_HOTFIX(&ServerSelectPanel::ShowMyServer, this);
  const StaticServerListVo* newest = Newest();
  if (ServerListCell* cell = newServerCell.Get()) {
    // The top cell is hidden when there is no newest server, as it would have nothing to show.
    cell->gameObject()->SetActive(newest != nullptr);
    if (newest) cell->Create(Payload::Of(RowOf(newest)));
  }
  if (EndlessScrollView* list = myServerScrollView.Get()) {
    list->Remove();
    // The newest server is not filtered out, so it appears both on top and in this list when the
    // account has an entry for it.
    for (const ServerCellData& data : myServerArr)
      list->AddChild(ServerListCell::kMyServerPrefabPath, Payload::Of(data));
    list->Init();
  }
}

void ServerSelectPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&ServerSelectPanel::OnSelect, this, index);
  SetActive(objMyServer, index == 0);
  SetActive(objAllServer, index != 0);
  if (index == 0) return;
  // Opening the all-servers view goes back to its newest tab each time, whichever tab was used
  // last.
  OnAllServerSelect(0);
  if (SelectGroup* tabs = selectGroup2.Get()) tabs->SetIndex(0);
}

void ServerSelectPanel::OnAllServerSelect(int32_t index) {
  VEYRUN_HOTFIX(&ServerSelectPanel::OnAllServerSelect, this, index);
  allServerSelectIndex = index;
  ShowAllServer();
}

void ServerSelectPanel::SelectZhanQuCallBack(int32_t id) {
  VEYRUN_HOTFIX(&ServerSelectPanel::SelectZhanQuCallBack, this, id);
  // On the newest tab ShowAllServer overwrites this value, which changes nothing, since the only
  // zone listed there is the newest one.
  nowSelectZhanQu = id;
  ShowAllServer();
}

// Refills the zone list, then the server list. On the newest tab that is one zone and one server;
// otherwise it is every zone and the servers of nowSelectZhanQu.
void ServerSelectPanel::ShowAllServer() {
  VEYRUN_HOTFIX(&ServerSelectPanel::ShowAllServer, this);
  if (allServerSelectIndex == 0) nowSelectZhanQu = newZhanQuId;
  Engine::Ref<ServerSelectPanel> self(this);
  auto tapped = [self](int32_t id) {
    if (ServerSelectPanel* panel = self.Get()) panel->SelectZhanQuCallBack(id);
  };
  if (EndlessScrollView* zones = zhanquScrollView.Get()) {
    // The scroll position is read before Remove and restored after the refill, so that tapping a
    // zone far down does not throw the list back to its start.
    Engine::Vector2 offset = zones->panel ? zones->panel->clipOffset() : Engine::Vector2();
    zones->Remove();
    for (int32_t zone : zhanQuList) {
      if (allServerSelectIndex == 0 && zone != newZhanQuId) continue;
      zones->AddChild(ZhanQuListCell::kPrefabPath,
                      Payload::Of(ZhanQuCellData{zone, tapped, zone == newZhanQuId, zone == nowSelectZhanQu}));
    }
    zones->MoveToOffset(offset);
  }
  EndlessScrollView* servers = allServerScrollView.Get();
  if (!servers) return;
  servers->Remove();
  if (allServerSelectIndex == 0) {
    if (const StaticServerListVo* newest = Newest())
      servers->AddChild(ServerListCell::kPrefabPath, Payload::Of(RowOf(newest)));
  } else if (const StaticServerListPool* pool = Pool()) {
    std::vector<const StaticServerListVo*> rows = pool->GetStaticDataByZhanQu(nowSelectZhanQu);
    // Walks the zone's rows backwards: A, B, C from the pool are added as C, B, A.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      servers->AddChild(ServerListCell::kPrefabPath, Payload::Of(RowOf(*it)));
  }
  servers->Init();
}

namespace {

// The index is the number OnSelect and OnAllServerSelect test, where 0 means the first view, so it
// has to agree with those methods and not just with the tab's place on screen.
Prefab::Node Tab(const std::string& name, int32_t index, float x) {
  using namespace Prefab;
  return Node(name)
      .At(x, 0)
      .Add(Script<SelectBtn>([index](SelectBtn& btn) { btn.index = index; }), &SelectGroup::selects)
      .Add(BoxCollider({160, 60, 0}))
      .Children({
          Node("ns").Add(Sprite().Size(160, 60)).Bind(&SelectBtn::unselected),
          Node("s").Add(Sprite().Size(160, 60)).Bind(&SelectBtn::selected),
      });
}

// A vertical endless list over a clipping panel of `width` by `height`.
Prefab::Node List(const std::string& name, float x, float y, float width, float height, int depth,
                  Engine::Ref<EndlessScrollView> ServerSelectPanel::*field) {
  using namespace Prefab;
  return Node(name)
      .At(x, y)
      .Add(Script<Ui::Panel>([width, height, depth](Ui::Panel& panel) {
        panel.SetAuthoredDepth(depth);
        panel.clipping = Ui::Panel::Clipping::SoftClip;
        panel.SetBaseClipRegion({0, 0, width, height});
      }))
      .Add(ScrollView())
      .Add(Script<EndlessScrollView>(), field)
      .Children({Node("Content").Bind(&EndlessScrollView::dragObject)});
}

}  // namespace

// The panel id set here is the one ServerListCell::BtnClick passes to UIManager::Destroy to close
// the screen. The three lists get the depths 1, 2 and 3, so no two of their clipping panels share
// one.
Prefab::Node ServerSelectPanel::Describe() {
  VEYRUN_HOTFIX(&ServerSelectPanel::Describe);
  using namespace Prefab;
  return Node("ServerSelectPanel")
      .Add(Panel(0))
      .Add(Script<ServerSelectPanel>([](ServerSelectPanel& panel) { panel.intPanelId = PANEL_ID::ServerSelectPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(1000, 1100)),
          Node("selectGroup1")
              .At(0, 480)
              .Add(Script<SelectGroup>(), &ServerSelectPanel::selectGroup1)
              .Children({Tab("btnMyServer", 0, -90), Tab("btnAllServer", 1, 90)}),
          Node("objMyServer")
              .Bind(&ServerSelectPanel::objMyServer)
              .BindAt("newServerCell", &ServerSelectPanel::newServerCell)
              .Children({
                  ServerListCell::Describe("newServerCell").At(0, 340),
                  List("myServerScrollView", 0, -80, 900, 700, 1, &ServerSelectPanel::myServerScrollView),
              }),
          Node("objAllServer")
              .Bind(&ServerSelectPanel::objAllServer)
              .Children({
                  Node("selectGroup2")
                      .At(-360, 380)
                      .Add(Script<SelectGroup>(), &ServerSelectPanel::selectGroup2)
                      .Children({Tab("btnNewest", 0, -80), Tab("btnZones", 1, 80)}),
                  List("zhanquScrollView", -360, -60, 220, 800, 2, &ServerSelectPanel::zhanquScrollView),
                  List("allServerScrollView", 120, -60, 700, 800, 3, &ServerSelectPanel::allServerScrollView),
              }),
      });
}

}  // namespace Veyrun
