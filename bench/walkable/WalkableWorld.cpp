/*
 * Builds a room-and-door map as text, ships it in a package and has the walkable scene load it by
 * name, so the benchmarks run on a map that came through the scene's own loader. The map text is
 * made first, then the engine and asset manager start, the scene objects are wired, the map is
 * loaded and the avatar is bound to it. A failing step leaves its reason in the error text, which
 * callers must test before using the scene. The destructor stops the engine and deletes the
 * package folder.
 */
#include "walkable/WalkableWorld.h"

#include <filesystem>
#include <random>

#include "base/Settings.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "support/BenchPackages.h"
#include "support/EmptyEngine.h"

namespace Veyrun::Bench {

namespace {

constexpr int32_t kRoom = 16;  // 15 cells of floor and one of wall
constexpr const char* kMapFolder = "bench/";
constexpr const char* kPackageName = "walkable";

// Writes one waypoint as x|y|id followed by its linked ids: a centre at (7, 7) with id 1 and a
// link to 65 becomes "7|7|1|65#".
std::string Entry(int32_t x, int32_t y, int32_t id, const std::vector<int32_t>& links) {
  std::string entry = std::to_string(x) + "|" + std::to_string(y) + "|" + std::to_string(id);
  for (int32_t link : links) entry += "|" + std::to_string(link);
  return entry + "#";
}

}  // namespace

WalkableMap MakeWalkableMap(int32_t side, bool regions) {
  WalkableMap out;
  out.side = side;
  const int32_t rooms = side / kRoom;
  std::string walk(static_cast<size_t>(side) * side, '0');
  // Rows lie one after another, so on a side of 128 cell (3, 2) is character 259.
  auto at = [side](int32_t x, int32_t y) { return static_cast<size_t>(y) * side + x; };
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = 0; x < side; ++x)
      if (x % kRoom == kRoom - 1 || y % kRoom == kRoom - 1) walk[at(x, y)] = '1';

  // Doors: the right wall's at (wall, y), the lower wall's at (x, wall); none in the outer walls.
  std::mt19937 random(static_cast<uint32_t>(side));
  // Holds the first of the door's two cells; the second is one further along the wall. roomA is
  // the room left of or above the wall, roomB the one beyond it.
  struct Door {
    int32_t x, y, roomA, roomB;
  };
  std::vector<Door> doors;
  auto room = [rooms](int32_t rx, int32_t ry) { return ry * rooms + rx; };
  for (int32_t ry = 0; ry < rooms; ++ry) {
    for (int32_t rx = 0; rx < rooms; ++rx) {
      // Offsets run from 1 to 12, so the door's second cell is at most 13 and both stay beside the
      // room's floor, which spans 0 to 14. Both numbers are drawn for every room, even where an
      // outer wall leaves one unused.
      const int32_t along = 1 + static_cast<int32_t>(random() % 12);
      const int32_t down = 1 + static_cast<int32_t>(random() % 12);
      if (rx + 1 < rooms) {
        const int32_t x = rx * kRoom + kRoom - 1, y = ry * kRoom + along;
        walk[at(x, y)] = walk[at(x, y + 1)] = '0';
        doors.push_back({x, y, room(rx, ry), room(rx + 1, ry)});
      }
      if (ry + 1 < rooms) {
        const int32_t x = rx * kRoom + down, y = ry * kRoom + kRoom - 1;
        walk[at(x, y)] = walk[at(x + 1, y)] = '0';
        doors.push_back({x, y, room(rx, ry), room(rx, ry + 1)});
      }
    }
  }
  out.start = {3, 3};
  out.goal = {side - 5, side - 5};

  // Closed fog over the floor of every room with (rx + 2 ry) % 7 == 4, the first and last rooms
  // kept open; region ids are the room's index plus one.
  std::string fog;
  for (int32_t ry = 0; ry < rooms; ++ry)
    for (int32_t rx = 0; rx < rooms; ++rx) {
      const bool ends = (rx == 0 && ry == 0) || (rx == rooms - 1 && ry == rooms - 1);
      // A step right changes the sum by 1 and a step down by 2, so two rooms sharing a wall cannot
      // both match. With 8 rooms a row, the first row has fog in room 4, the second in room 2.
      if ((rx + 2 * ry) % 7 != 4 || ends) continue;
      ++out.fogRooms;
      const std::string id = std::to_string(room(rx, ry) + 1) + "|";
      // The loops stop short of the wall row and column, so the door cells stay outside the fog
      // and a region has 225 cells.
      for (int32_t y = ry * kRoom; y < ry * kRoom + kRoom - 1; ++y)
        for (int32_t x = rx * kRoom; x < rx * kRoom + kRoom - 1; ++x)
          fog += id + std::to_string(x) + "|" + std::to_string(y) + "#";
    }

  // Waypoints: room centres get ids 1 … rooms², doors the ids after them. A link is written only
  // where the straight line is clear, as the region search needs it.
  AStarSpace::Map grid(side, side, 1, 1, walk, "", "", false);
  // Door ids are collected per room here because a centre's entry needs all its doors, and those
  // are known only after the loop over the doors.
  std::vector<std::vector<int32_t>> centreLinks(static_cast<size_t>(rooms) * rooms);
  std::string mesh;
  auto centre = [rooms](int32_t index) {
    return AStarSpace::Node((index % rooms) * kRoom + 7, (index / rooms) * kRoom + 7);
  };
  for (size_t d = 0; d < doors.size(); ++d) {
    const Door& door = doors[d];
    // On a side of 128 the 64 centres take ids 1 to 64 and the first door gets 65.
    const int32_t id = rooms * rooms + 1 + static_cast<int32_t>(d);
    std::vector<int32_t> links;
    for (int32_t r : {door.roomA, door.roomB}) {
      const AStarSpace::Node c = centre(r);
      // A blocked line drops the link at both ends, so links stay two-way; the door is still
      // written as a waypoint, perhaps with one link or none.
      if (grid.HasBarrier(door.x, door.y, c.X, c.Y, false)) continue;
      links.push_back(r + 1);
      out.links += 2;
      centreLinks[static_cast<size_t>(r)].push_back(id);
    }
    mesh += Entry(door.x, door.y, id, links);
  }
  std::string centres;
  for (int32_t r = 0; r < rooms * rooms; ++r) {
    const AStarSpace::Node c = centre(r);
    centres += Entry(c.X, c.Y, r + 1, centreLinks[static_cast<size_t>(r)]);
  }
  out.waypoints = rooms * rooms + static_cast<int32_t>(doors.size());
  // Clearing only the waypoints keeps walls, doors and fog identical to the map with regions, so
  // the two cases differ in nothing but the mesh line.
  if (!regions) {
    centres.clear();
    mesh.clear();
    out.waypoints = out.links = 0;
  }

  const std::string size = std::to_string(side) + "#" + std::to_string(side);
  const std::string cell = std::to_string(WalkableWorld::kCellWidth) + "#" + std::to_string(WalkableWorld::kCellHeight);
  // The order of the lines is the file format: grid size, cell size, walls, fog, waypoints.
  // Centres precede doors, which keeps the ids ascending.
  out.text = size + "\r\n" + cell + "\r\n" + walk + "\r\n" + fog + "\r\n" + centres + mesh + "\r\n";
  return out;
}

// An empty path still counts as a route but leaves lastRouteEnd as it was, so a check needs both
// the count and the end node.
void BenchAvatar::Move(const AStarSpace::NodeList& path) {
  ++routes;
  lastRouteSize = path.size();
  if (!path.empty()) lastRouteEnd = AStarSpace::Node(path.back().X, path.back().Y);
}

// Either error return leaves the avatar unbound, and the first one leaves scene and avatar null.
WalkableWorld::WalkableWorld(int32_t side, bool regions) : map(MakeWalkableMap(side, regions)) {
  StartEmptyEngine();
  Engine::Screen::SetResolution(720, 1280, false);
  const std::string name = kMapFolder + std::to_string(side);
  PackageFiles files;
  files.shipped.push_back({"MapData/" + name + ".txt", Assets::AssetKind::Text, map.text});
  if (!WritePackages(kPackageName, files) || !StartAssetManager(false)) {
    error_ = "the map package could not be written or opened";
    return;
  }

  Engine::GameObject* root = Engine::GameObject::Create("NormalScene");
  // The root stays inactive until the camera, offset and listener are assigned, so the scene
  // component has its references when it is activated.
  root->SetActive(false);
  auto* listener = root->AddComponent<_3DClickListener>();
  Engine::GameObject* offset = Engine::GameObject::Create("CameraOffset", root->transform());
  Engine::GameObject* lens = Engine::GameObject::Create("OverlayCamera", offset->transform());
  lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
  auto* camera = lens->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  scene = root->AddComponent<Normal3DScene>();
  scene->overlayCamera = camera;
  scene->cameraOffsetTrans = offset->transform();
  scene->_3DClickListener = listener;
  root->SetActive(true);
  // Its first frame binds the touch listener.
  Engine::Player::Step(1.0 / 60.0);

  Engine::GameObject* body = Engine::GameObject::Create("avatar", root->transform());
  avatar = body->AddComponent<BenchAvatar>();
  scene->mainCharactor = avatar;
  // The start as the modes give it: a floor point, in floor units.
  const float floorX = kCellWidth * (map.start.X + 0.5f);
  // For the start cell (3, 3) this gives x = 112 and z = 72 times kDepthScale.
  const float floorZ = kCellHeight * map.start.Y * Normal3DScene::kDepthScale;
  body->transform()->SetLocalPosition({floorX, 0, floorZ});
  bool loaded = false;
  // The callback writes to a local by reference, so it has to run before the constructor returns;
  // the check below relies on that too.
  scene->InitMap({static_cast<float>(side * kCellWidth), static_cast<float>(side * kCellHeight)},
                 {static_cast<int32_t>(floorX), static_cast<int32_t>(floorZ)}, name, true,
                 [&loaded](bool ok) { loaded = ok; });
  if (!loaded || !scene->astar || !scene->pathTool) {
    error_ = "the scene did not build the map " + name;
    return;
  }
  // Binding comes last because the path finder it passes exists only once the map is loaded.
  avatar->Create(scene->astar, scene);
}

WalkableWorld::~WalkableWorld() {
  // The package folder WritePackages made for this program, and nothing else.
  const std::filesystem::path folder = std::filesystem::path(Settings::Current().Get("assets.shippedRoot")).parent_path();
  // The folder path is read from the settings before the engine stops, and the files are deleted
  // only afterwards.
  StopEngine();
  std::error_code ec;
  // The name must begin with this program's own prefix, so a shipped root pointing anywhere else
  // is left alone. The error code keeps a failed removal from throwing out of the destructor.
  if (folder.filename().string().starts_with(std::string("veyrun-") + kPackageName + "-bench-"))
    std::filesystem::remove_all(folder, ec);
}

// Marking the benchmark as skipped does not leave the calling function, so the caller must return
// when this is false.
bool WalkableWorld::Stands(benchmark::State& state) const {
  if (!built()) state.SkipWithError(error_.c_str());
  return built();
}

// Needs a built world, since the path finder is dereferenced for the position. The object is put
// in place before its component is added and bound.
Normal3DBaseCell* WalkableWorld::AddCell(AStarSpace::Node node) {
  Engine::GameObject* go = Engine::GameObject::Create("cell", scene->transform());
  go->transform()->SetLocalPosition(Normal3DBaseCell::FloorPointOf(*scene->astar, node));
  auto* cell = go->AddComponent<Normal3DBaseCell>();
  cell->Create(scene->astar, scene);
  return cell;
}

// Half a cell is added on both axes: cell (3, 3) gives (112, 84, 0).
Engine::Vector3 WalkableWorld::GridPoint(AStarSpace::Node node) {
  return {kCellWidth * (node.X + 0.5f), kCellHeight * (node.Y + 0.5f), 0};
}

}  // namespace Veyrun::Bench
