/*
 * Builds the prefab trees of hub maps and their cells, and carries out the runtime steps on those
 * cells. On the prefab side, Hub and HubCell both place through HubAt, so the avatar's start and
 * the cells share one grid-to-floor conversion. At run time, ShowEnemy, LoadUnder and OpenScreen
 * start a load or an opening and finish in a callback, so their effects are split between now and
 * later. The distance functions return sentinels when there is no avatar, and their callers rely
 * on those exact values. No state is kept here: load handles and cell lists belong to the caller.
 */
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"

#include <cstdlib>

#include "base/HotFix.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DResourceCell.h"
#include "scenes/walkable/NormalMapData.h"
#include "ui/common/markers/NormalMapTracking.h"

namespace Veyrun::TrialMapSteps {
namespace {
constexpr float kModelScale = 100;
// A placed cell's body: what a tap's ray or the reach test finds.
constexpr Engine::Vector3 kHubBody{60, 100, 60};
}  // namespace

// Changes `node` in place and returns it. Unlike HubCell it leaves the model holder empty and adds
// no collider; ShowEnemy later loads a model under that holder.
Prefab::Node WithCellParts(Prefab::Node& node) {
  VEYRUN_HOTFIX(&WithCellParts, node);
  return node.Add(Prefab::Script<MatPropChanger>(), &Normal3DBaseCell::matPropChanger).Children({
      Prefab::Node("charactorTrans").Bind(&Normal3DBaseCell::charactorTrans),
      Prefab::Node("tsTaskState").Bind(&Normal3DBaseCell::tsTaskState),
      Prefab::Node("tsBubble").Bind(&Normal3DBaseCell::tsBubble),
  });
}

// Only x gets the half cell (16); z is the row's offset times the scene's depth scale. Cell (2, 3)
// gives x = 32 * 2 + 16 = 80 and z = 96 * kDepthScale.
Engine::Vector3 HubAt(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&HubAt, x, y);
  return {static_cast<float>(kHubCell * x + kHubCell / 2), 0, kHubCell * y * Normal3DScene::kDepthScale};
}

Prefab::Node HubCell(Prefab::Node node, int32_t x, int32_t y, const std::string& markerTag,
                     std::vector<Prefab::Node> extra) {
  VEYRUN_HOTFIX(&HubCell, node, x, y, markerTag, extra);
  using namespace Prefab;
  node.At(HubAt(x, y));
  // An empty tag adds no tracker at all, rather than a tracker with an empty tag.
  if (!markerTag.empty())
    node.Add(Script<NormalMapUITracker>([markerTag](NormalMapUITracker& tracker) { tracker.trackingTag = markerTag; }));
  // The fixed parts are appended after the caller's own children. The tag and the collider both
  // sit on "model", while the collider is also bound into the cell's `colliders`, so the cell can
  // reach the body without searching for it.
  extra.push_back(Node("charactorTrans")
                      .Bind(&Normal3DBaseCell::charactorTrans)
                      .Children({Node("model").Tag(Normal3DScene::kCellTag).Add(BoxCollider(kHubBody),
                                                                                 &Normal3DBaseCell::colliders)}));
  extra.push_back(Node("tsTaskState").At(0, 200).Bind(&Normal3DBaseCell::tsTaskState));
  extra.push_back(Node("tsBubble").At(0, 160).Bind(&Normal3DBaseCell::tsBubble));
  extra.push_back(Node("select").Inactive().Bind(&Normal3DBaseCell::selectObj));
  return std::move(node.Children(std::move(extra)));
}

Prefab::Node Hub(const std::string& name, const std::string& mapData, Engine::Vector2Int start,
                 std::vector<Prefab::Node> cells) {
  VEYRUN_HOTFIX(&Hub, name, mapData, start, cells);
  using namespace Prefab;
  // Worked out before the script lambda, which captures it by value. NormalMapData takes whole
  // units, so the casts below drop any fraction; the floor's z goes into the second component of
  // startPos.
  const Engine::Vector3 at = HubAt(start.x, start.y);
  Node root(name);
  root.Add(Script<NormalMapData>([mapData, at](NormalMapData& data) {
    data.realSize = kHubSize;
    data.startPos = {static_cast<int32_t>(at.x), static_cast<int32_t>(at.z)};
    data.mapDataPath = mapData;
  }));
  // Reads the names while `cells` still holds its nodes; the next statement moves the vector away,
  // so this loop has to stay first.
  for (const Node& cell : cells) root.BindAt(cell.name(), &NormalMapData::cells);
  return std::move(root.Children(std::move(cells)));
}

NormalMapCellResourceData BoxData(Engine::Vector2Int pos, Engine::Vector2Int realPos, std::string resourcePath,
                                  int32_t resourceType, std::vector<DropVo> reward) {
  VEYRUN_HOTFIX(&BoxData, pos, realPos, resourcePath, resourceType, reward);
  NormalMapCellResourceData d;
  d.pos = pos;
  d.realPos = realPos;
  d.resourcePath = std::move(resourcePath);
  d.rotation = 180;
  d.resourceType = resourceType;
  d.dropVos = std::move(reward);
  d.eventId = resourceType == NormalMapCellResourceData::kChest ? 10004 : 10001;
  return d;
}

void ShowEnemy(Normal3DBaseCell& cell, const EnemyPlace& place, std::vector<Assets::AssetHandlePtr>& handles,
               const char* who) {
  VEYRUN_HOTFIX(&ShowEnemy, cell, place, handles, who);
  // Grid node and floor point are set at once, before the model is requested, so the cell already
  // has its place while the load is running. The row's realY becomes z, as the floor lies in the
  // x-z plane.
  cell.nowNode = AStarSpace::Node(place.x, place.y);
  cell.transform()->SetLocalPosition({static_cast<float>(place.realX), 0, static_cast<float>(place.realY)});
  // Without a bound holder the model goes directly under the cell; the half turn below is then
  // skipped, because it is applied to the holder and not to the model.
  Engine::Transform* under = cell.charactorTrans ? cell.charactorTrans.Get() : cell.transform();
  // The cell may be gone by the time the model arrives. The callback therefore holds a tracked
  // reference and stops if it has become null, instead of using the `cell` reference.
  Engine::Ref<Normal3DBaseCell> self(&cell);
  WalkerSteps::LoadInstance(cell, handles, who, kModelPrefix + place.resourcePath, under, Engine::Vector3::zero(),
                            Engine::Vector3::one() * kModelScale, [self](Engine::GameObject* model) {
                              Normal3DBaseCell* c = self.Get();
                              if (!c) return;
                              // Stored first, so that the collider, material and icon steps after
                              // it run on a cell that already has its model.
                              c->charactorObj = model;
                              c->GetCollider();
                              if (Engine::Transform* anchor = c->charactorTrans.Get())
                                anchor->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
                              if (MatPropChanger* changer = c->matPropChanger.Get()) changer->SetObject(model);
                              c->InitIconPosition();
                              c->ChangeTaskState(8, -1, -1);
                            });
}

// With no scene or avatar the result is one below kNoBound. Nearest starts its bound at kNoBound
// and compares with a strict less-than, so it then returns the first kept cell instead of null.
// Otherwise, an avatar at (3, 4) and a cell at (6, 2) give 3 + 2 = 5.
int32_t GridDistance(Normal3DBaseCell& cell, const Normal3DScene* scene) {
  VEYRUN_HOTFIX(&GridDistance, cell, scene);
  Normal3DBaseCell* avatar = scene ? scene->MainCell() : nullptr;
  if (!avatar) return kNoBound - 1;
  const AStarSpace::Node a = avatar->GetNowNode();
  const AStarSpace::Node c = cell.GetNowNode();
  return std::abs(c.X - a.X) + std::abs(c.Y - a.Y);
}

// With no avatar this returns the largest int32, which AutoCollectNear's strict less-than can't
// pass for any radius, so nothing is collected. Nodes (3, 4) and (6, 2) give 9 + 4 = 13. Each
// difference must stay below 32768 in size for the sum to fit.
int32_t SquaredGridDistance(Normal3DBaseCell& cell, const Normal3DScene* scene) {
  VEYRUN_HOTFIX(&SquaredGridDistance, cell, scene);
  Normal3DBaseCell* avatar = scene ? scene->MainCell() : nullptr;
  if (!avatar) return kNoBound;
  const AStarSpace::Node a = avatar->GetNowNode();
  const AStarSpace::Node c = cell.GetNowNode();
  const int32_t dx = c.X - a.X;
  const int32_t dy = c.Y - a.Y;
  return dx * dx + dy * dy;
}

void AutoCollectNear(const std::vector<Engine::Ref<Normal3DResourceCell>>& cells, const Normal3DScene* scene,
                     int32_t autoCollectDis) {
  VEYRUN_HOTFIX(&AutoCollectNear, cells, scene, autoCollectDis);
  if (!scene || !scene->clickable) return;
  // A collection may change the list; walk a copy.
  const std::vector<Engine::Ref<Normal3DResourceCell>> copy = cells;
  // The copy holds references, not cells, so each one is resolved again here: an earlier
  // collection may have destroyed a later cell.
  for (const Engine::Ref<Normal3DResourceCell>& held : copy) {
    Normal3DResourceCell* cell = held.Get();
    if (!cell || !cell->autoCollect) continue;
    // The limit is compared with a squared distance and is exclusive. With 9, a cell 2 by 2 nodes
    // away (8) is collected and one 3 nodes straight ahead (9) is not.
    if (SquaredGridDistance(*cell, scene) < autoCollectDis) cell->AutoCollect();
  }
}

void LoadUnder(Engine::Behaviour& owner, std::vector<Assets::AssetHandlePtr>& handles, const char* who,
               const std::string& key, Engine::Transform* parent, Engine::Vector3 position,
               std::function<void(Engine::GameObject*)> onLoaded) {
  VEYRUN_HOTFIX(&LoadUnder, owner, handles, who, key, parent, position, onLoaded);
  // On this path `onLoaded` is not called, so a caller that recorded the load as pending gets no
  // signal that it was dropped.
  if (!parent) {
    Engine::Debug::LogError(std::string(who) + ": nowhere to place " + key);
    return;
  }
  WalkerSteps::LoadInstance(owner, handles, who, key, parent, position, Engine::Vector3::one(), std::move(onLoaded));
}

void Tip(const std::string& text) {
  VEYRUN_HOTFIX(&Tip, text);
  if (UIManager* ui = UIManager::Instance())
    ui->CreateTipsPanel(text);
  else
    Engine::Debug::LogError("trial map: no panel manager for the tip " + text);
}

void OpenScreen(int32_t panelId, std::function<void(BasePanel*)> configure) {
  VEYRUN_HOTFIX(&OpenScreen, panelId, configure);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("trial map: no panel manager to open " + std::to_string(panelId));
    return;
  }
  // `configure` is moved into the callback and may run after OpenScreen has returned, so whatever
  // it captures must still be valid then. It is skipped when the screen fails to open.
  ui->CreateAsync(
      panelId,
      [panelId, configure = std::move(configure)](Engine::GameObject* go) {
        BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
        if (!panel) {
          Engine::Debug::LogError("trial map: screen " + std::to_string(panelId) + " did not open");
          return;
        }
        // The default argument is an empty function, and calling that would throw.
        if (configure) configure(panel);
      },
      false, kLayerOfId);
}

void ClearChildren(Engine::Transform* parent) {
  VEYRUN_HOTFIX(&ClearChildren, parent);
  if (!parent) return;
  // Counts down so that the remaining indexes stay valid even if a child leaves the parent as soon
  // as it is destroyed.
  for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace Veyrun::TrialMapSteps
