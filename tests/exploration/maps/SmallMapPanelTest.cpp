// The small map over a bare exploration scene (switched off, fields set by the test): the fog
// copy without its border, picture and markers in both load modes, the camera moves from the
// picture, the marker sprites and their fog, the avatar's turn and the teleport question.

#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/defines/GameEventTypeDefine.h"
#include "exploration/maps/MapScreensFixture.h"
#include "exploration/ui/maps/TanSuoSmallMapFog.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/pathfinding/Map.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using S = TanSuoSmallMapPanel2;
using M = TanSuoSmallMapCell2;

constexpr int32_t kMapId = 7;
// Node (3, 3) belongs to this region. It stays closed until a test calls UpdateFog with this
// number, and a marker standing there is hidden until then.
constexpr int32_t kClosedRegion = 9;

// A test adds the picture, builds the scene and puts cells into its lists before Start, then opens
// the panel and waits with Ready. The sizes work out by hand: a 640 × 400 picture over a world
// 1280 wide gives the rate 0.5, and the 20 × 10 grid makes a node 32 × 40 on the picture.
class SmallMapPanelTest : public MapScreensTest {
 protected:
  void SetUp() override {
    MapScreensTest::SetUp();
    // Replaces AddMap's "map7", because AddPicture stores the picture under the name forest.
    AddMap(kMapId, 0, "森林").fileName = "forest";
    State(kMapId, 35, true);
    // The blit log is static and outlasts a test; without this, a test that expects no blits could
    // see those of an earlier one.
    Engine::Graphics::ClearBlits();
  }
  void TearDown() override {
    if (root) Engine::Object::Destroy(root.Get());
    MapScreensTest::TearDown();
  }

  // Scene 6 as a switched-off holder: a 20 × 10 walk grid whose node (3, 3) lies in a closed
  // region, a fog grid of fogW × fogH holding its index, a 1280-wide world and the avatar.
  void MakeScene(int32_t fogW = 24, int32_t fogH = 20) {
    root = Engine::GameObject::Create("TanSuo3DScene");
    root->SetActive(false);
    scene = root->AddComponent<TanSuo3DScene>();
    fog = Engine::GameObject::Create("fog", root->transform())->AddComponent<TanSuo3DFogController>();
    fog->mapWidth = fogW;
    fog->mapHeight = fogH;
    fog->mapData.resize(static_cast<size_t>(fogW * fogH));
    // Each fog cell holds its own index, so a copied value tells where it came from: 50 in a
    // 24-wide grid is row 2, column 2.
    std::iota(fog->mapData.begin(), fog->mapData.end(), 0);
    scene->fog = fog;
    auto data = std::make_shared<StaticTanSuoMapDataVo>();
    data->width = 20;
    data->height = 10;
    scene->mapData = data;
    // The walk string has one character per node, 20 × 10 = 200, and the region text comes out as
    // "9|3|3": region 9, node (3, 3).
    scene->map = std::make_shared<AStarSpace::Map>(20, 10, 32, 24, std::string(200, '0'),
                                                   std::to_string(kClosedRegion) + "|3|3", "", false);
    scene->realSize = {1280, 800};
    scene->overlayCamera = Engine::GameObject::Create("camera", root->transform())->AddComponent<Engine::Camera>();
    avatar = Cell<TanSuo3DMainCharactorCell>("avatar", 10, 5);
    turn = Engine::GameObject::Create("turn", avatar->transform())->transform();
    avatar->rotationTransform = turn;
    scene->mainCharactor = avatar;
  }
  // Sets the node and not the object's position, which is enough since markers are placed by node.
  // The scene does not know the cell yet: the caller gives it a table row where it needs one and
  // adds it to the matching list.
  template <class C>
  C* Cell(const std::string& name, int32_t x, int32_t y) {
    C* cell = Engine::GameObject::Create(name, root->transform())->AddComponent<C>();
    cell->nowNode = AStarSpace::Node(x, y);
    return cell;
  }
  TanSuo3DEnemyCell* Enemy(int32_t id, const std::string& extra, int32_t x = 4, int32_t y = 4) {
    auto* cell = Cell<TanSuo3DEnemyCell>("enemy" + std::to_string(id), x, y);
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->id = id;
    row->extra = extra;
    cell->staticTanSuoEnemyVo = row;
    scene->enemyList.emplace_back(cell);
    return cell;
  }
  // The first line of the asset's text is the size the picture reports, 640 × 400.
  void AddPicture() { AddAsset("PicRes/xiaoditu/forest.tex", Assets::AssetKind::Texture, "640 400\nPIXELS"); }

  // Opening alone is not enough: Create hands the panel its map row and the scene.
  S* OpenSmallMap() {
    screen = Open(PANEL_ID::TanSuoSmallMapPanel2);
    S* panel = screen ? screen.get()->GetComponent<S>() : nullptr;
    EXPECT_NE(panel, nullptr);
    if (panel) panel->Create(maps->Hold(maps->GetStaticDataVo(kMapId)), scene.Get());
    return panel;
  }
  // Waits for at least that many markers, so a surplus has to be checked separately. pictureReady
  // also turns true for a map that has no picture: it means that the loading is settled.
  bool Ready(S* panel, size_t markers) {
    return RunUntil([&] { return panel->pictureReady() && panel->cells.size() >= markers; });
  }

  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<TanSuo3DScene> scene;
  Engine::Ref<TanSuo3DFogController> fog;
  Engine::Ref<TanSuo3DMainCharactorCell> avatar;
  Engine::Ref<Engine::Transform> turn;
  UiObject screen;
};

TEST_F(SmallMapPanelTest, TheFogCopyDropsTheBorderOfTwoCells) {
  AddPicture();
  MakeScene(24, 20);
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->pictureReady());
  ASSERT_TRUE(panel->fogRT && panel->computeBuffer);
  EXPECT_EQ(panel->fogRT->width, 20);
  EXPECT_EQ(panel->fogRT->height, 16);
  // The buffer has room for the whole grid, 480 entries, though the image is just 20 × 16 = 320
  // cells.
  EXPECT_EQ(panel->computeBuffer->count(), 24 * 20);
  EXPECT_EQ(panel->computeBuffer->uploadCount(), 1) << "one upload per fill";
  // Image cell (r, c) holds grid cell (r + 2, c + 2): rows 2 … 17, columns 2 … 21.
  for (int r : {0, 7, 15})
    for (int c : {0, 9, 19})
      EXPECT_EQ(panel->computeBuffer->Get<int32_t>(r * 20 + c), (r + 2) * 24 + c + 2) << r << "," << c;
  EXPECT_EQ(panel->computeBuffer->Get<int32_t>(0), 50);
  // Index 319 is the last image cell, row 15 and column 19, and holds grid cell (17, 21), which is
  // 429.
  EXPECT_EQ(panel->computeBuffer->Get<int32_t>(319), 17 * 24 + 21);
  ASSERT_FALSE(Engine::Graphics::blits().empty());
  const Engine::BlitRecord& blit = Engine::Graphics::blits().back();
  EXPECT_EQ(blit.source, panel->fogRT.get());
  EXPECT_EQ(blit.dest, panel->fogRT.get());
  ASSERT_NE(panel->cloneComputeShader, nullptr);
  EXPECT_EQ(blit.material, panel->cloneComputeShader.get());
  EXPECT_NE(panel->cloneComputeShader, panel->computeShader) << "the panel draws through its own copy";
  EXPECT_EQ(panel->cloneComputeShader->GetBuffer("mapData"), panel->computeBuffer.get());
  EXPECT_EQ(panel->cloneComputeShader->GetInt("imgWidth"), 20);
  EXPECT_EQ(panel->cloneComputeShader->GetInt("imgHeight"), 16);
  // The shared material must stay as loaded: values written into it would reach whoever else draws
  // with it.
  EXPECT_FALSE(panel->computeShader->HasInt("imgWidth"));
  // The layer is handed the fog image and the picture's size.
  EXPECT_EQ(panel->imgFog->img, panel->fogRT.get());
  EXPECT_EQ(panel->imgFog->realSize.x, 640);
  EXPECT_EQ(panel->imgFog->addTexSize.x, 720);
  // Entry 50 is the first cell inside the border, so it lands at buffer index 0, but not before
  // the event asks for a new copy.
  fog->mapData[2 * 24 + 2] = -5;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateFog);
  EXPECT_EQ(panel->computeBuffer->uploadCount(), 2);
  EXPECT_EQ(panel->computeBuffer->Get<int32_t>(0), -5);
}

TEST_F(SmallMapPanelTest, WithAsynchronousLoadsTheCopyAndMarkersWaitForThePicture) {
  AddPicture();
  MakeScene();
  Enemy(31, "1#a#2|3#1");
  Start(true);
  S* panel = OpenSmallMap();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->pictureReady());
  EXPECT_EQ(panel->computeBuffer, nullptr);
  EXPECT_TRUE(Engine::Graphics::blits().empty());
  // A fog change before the picture is no crash and no draw.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateFog);
  EXPECT_TRUE(Engine::Graphics::blits().empty());
  ASSERT_TRUE(Ready(panel, 2));
  // One upload: the fog event fired before the picture came was dropped and did not lead to a
  // second copy later.
  EXPECT_EQ(panel->computeBuffer->uploadCount(), 1);
  EXPECT_EQ(panel->imgMapWidth, 640);
  EXPECT_EQ(panel->imgMapHeight, 400);
  // Picture width over world width, 640 / 1280.
  EXPECT_FLOAT_EQ(panel->rate, 0.5f);
  // The enemy at node (4, 4) of a 20 × 10 grid over a 640 × 400 picture.
  const M* marker = panel->GetCell(M::kEnemy, 31);
  ASSERT_NE(marker, nullptr);
  // 4 / 20 of 640 is 128, and 4 / 10 of 400 is 160.
  EXPECT_EQ(marker->transform()->localPosition(), (Engine::Vector3{128, 160, 0}));
}

TEST_F(SmallMapPanelTest, AMapWithoutItsPictureKeepsTheFrameAndPlacesTheMarkers) {
  MakeScene();
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Ready(panel, 1));
  EXPECT_EQ(panel->fogRT, nullptr);
  EXPECT_EQ(panel->computeBuffer, nullptr);
  EXPECT_FALSE(panel->imgFog->gameObject()->activeSelf());
  EXPECT_NE(panel->GetCell(avatar.Get()), nullptr);
  bool logged = false;
  for (const Engine::LogLine& line : log->Lines()) logged |= line.text.find("no small-map picture") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(SmallMapPanelTest, APressAtTheTopRightCornerAndBeyondMovesTheCameraToTheFarCorner) {
  AddPicture();
  MakeScene();
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 1));
  std::vector<Engine::Vector3> moves;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::SetCameraPos, [&](TanSuo3DScene*, Engine::Vector3 at) { moves.push_back(at); });
  // Touches are measured from the picture's centre, so (320, 200) is the top right corner of 640 ×
  // 400. The replacement reads this variable by reference, so later changes reach the next press.
  Engine::Vector2 touch{320, 200};
  VEYRUN_HOTFIX_FILL(&AITool::GetScreenPosition, [&](Engine::GameObject*) { return touch; });
  UiObject picture = screen.Find("mapGroup/imgMap");
  EXPECT_TRUE(picture.Press(true));
  // Outside the picture: the touch is held to the edge and gives the same target as the corner.
  touch = {900, 700};
  EXPECT_TRUE(picture.Press(true));
  EXPECT_TRUE(picture.Press(false)) << "a release moves nothing";
  EXPECT_TRUE(picture.Drag({5, 5}));
  // Adding half the picture turns the touch into (640, 400). Dividing by the rate gives 1280 and
  // 800, and the depth is then stretched by 1.3054 to about 1044.3.
  const Engine::Vector3 corner{640 / 0.5f, 0, 400 / 0.5f * 1.3054f};
  // Two presses and the drag. The drag reads the same touch, and its own (5, 5) plays no part.
  ASSERT_EQ(moves.size(), 3u);
  for (const Engine::Vector3& at : moves) {
    EXPECT_FLOAT_EQ(at.x, corner.x);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(at.z, corner.z);
  }
}

TEST_F(SmallMapPanelTest, TheCameraFrameFollowsTheView) {
  AddPicture();
  MakeScene();
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 1));
  // The stretch is undone on the way back: z holds 300 × 1.3054, so the frame sits at 300 × 0.5 -
  // 200 = -50, and x at 200 × 0.5 - 320 = -220. The height 1500 does not enter.
  scene->overlayCamera->transform()->SetLocalPosition({200, 1500, 300 * 1.3054f});
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapViewMove);
  const Engine::Vector3 at = panel->objWindow->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 200 * 0.5f - 320);
  EXPECT_NEAR(at.y, 300 * 0.5f - 200, 1e-3);
  // The width comes to 0.5 × 720 + 4 = 364.
  EXPECT_EQ(panel->imgWindow->width, static_cast<int>(0.5f * 720) + 4);
}

TEST_F(SmallMapPanelTest, TaskStatesAndKindsChooseTheMarkerSprite) {
  struct Row {
    int32_t state;
    const char* sprite;  // null: the sprite is left as it was
  };
  // States 1 to 7 and 9 have a sprite, 2 and 5 the same one; 0, 8, 10 and -1 probe the gap and
  // both ends.
  const Row rows[] = {{1, "XIAODITU_14"}, {2, "XIAODITU_22"}, {3, "XIAODITU_24"}, {4, "XIAODITU_21"},
                      {5, "XIAODITU_22"}, {6, "XIAODITU_23"}, {7, "XIAODITU_18"}, {9, "XIAODITU_20"},
                      {0, nullptr},       {8, nullptr},       {10, nullptr},      {-1, nullptr}};
  for (const Row& row : rows) {
    const char* got = M::StateSprite(row.state);
    // Null is turned into an empty text first, as a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(got ? std::string(got) : std::string(), row.sprite ? std::string(row.sprite) : std::string())
        << "state " << row.state;
  }
  // The sprite comes from the second field of the part after the bar: "2#1" gives 1, so
  // XIAODITU_11. The first part is ignored, though it has three fields; a missing field, an
  // unknown number and an empty text give null.
  const std::pair<const char*, const char*> kinds[] = {
      {"3#x#1|2#1", "XIAODITU_11"}, {"3#x#1|2#2", "XIAODITU_13"}, {"3#x#1|2#3", "XIAODITU_16"},
      {"3#x#1|2", nullptr},         {"3#x#1|2#4", nullptr},       {"", nullptr}};
  for (const auto& [extra, sprite] : kinds) {
    const char* got = M::KindSprite(extra);
    EXPECT_EQ(got ? std::string(got) : std::string(), sprite ? std::string(sprite) : std::string()) << extra;
  }
}

TEST_F(SmallMapPanelTest, MarkersFollowTheirCellsKindsAndFog) {
  AddPicture();
  MakeScene();
  Enemy(31, "1#a#2|3");                   // three fields: the template's sprite
  Enemy(32, "1#a#2|3#3", 3, 3);           // in the closed region
  auto* npc = Cell<TanSuo3DNPCCell>("npc", 6, 6);
  auto npcRow = std::make_shared<StaticTanSuoNPCVo>();
  npcRow->id = 41;
  // A marker is made for the NPC all the same, but it stays switched off.
  npcRow->showInSmallMap = false;
  npc->staticTanSuoNPCVo = npcRow;
  scene->npcList.emplace_back(npc);
  auto* box = Cell<TanSuo3DResourceCell>("box", 7, 7);
  auto boxRow = std::make_shared<StaticTanSuoResourceVo>();
  boxRow->id = 51;
  boxRow->enemies = {{2, 777}};
  box->staticTanSuoResourceVo = boxRow;
  scene->resourceList.emplace_back(box);
  for (int32_t id : {61, 62}) {
    auto* teleport = Cell<TanSuo3DChuanSongCell>("teleport" + std::to_string(id), 8, 2);
    auto row = std::make_shared<StaticTanSuoChuanSongVo>();
    row->id = id;
    teleport->staticTanSuoChuanSongVo = row;
    scene->chuansongList.emplace_back(teleport);
  }
  model->nowMap->openChuanSongId = {61};
  Start(false);
  S* panel = OpenSmallMap();
  // The avatar, two enemies, the NPC and two teleports make 6. The frames run next would let a
  // seventh marker for the box turn up.
  ASSERT_TRUE(panel && Ready(panel, 6));
  RunFrames(2);
  EXPECT_EQ(panel->cells.size(), 6u) << "the box waiting for task 777 gets no marker";
  EXPECT_EQ(panel->GetCell(box), nullptr);
  const M* avatarMarker = panel->GetCell(M::kAvatar, 0);
  ASSERT_NE(avatarMarker, nullptr);
  EXPECT_EQ(avatarMarker->imgIcon->spriteName, "XIAODITU_8");
  EXPECT_EQ(panel->GetCell(M::kEnemy, 31)->imgIcon->spriteName, "XIAODITU_19");
  M* hidden = panel->GetCell(M::kEnemy, 32);
  EXPECT_EQ(hidden->imgIcon->spriteName, "XIAODITU_16");
  EXPECT_FALSE(hidden->gameObject()->activeSelf()) << "its region is closed";
  M* npcMarker = panel->GetCell(M::kNpc, 41);
  ASSERT_NE(npcMarker, nullptr);
  EXPECT_FALSE(npcMarker->active);
  EXPECT_FALSE(npcMarker->gameObject()->activeSelf());
  const M* open = panel->GetCell(M::kTeleport, 61);
  const M* closed = panel->GetCell(M::kTeleport, 62);
  ASSERT_TRUE(open && closed);
  EXPECT_EQ(open->imgIcon->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(open->boxCollider->enabled);
  EXPECT_EQ(closed->imgIcon->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(closed->boxCollider->enabled);
  // The region opens: the enemy shows; the NPC never does.
  scene->map->UpdateFog(kClosedRegion);
  // Moves the NPC into the region just opened, so fog cannot be what hides it: its showInSmallMap
  // is.
  npc->nowNode = AStarSpace::Node(3, 3);
  RunFrames(1);
  EXPECT_TRUE(hidden->gameObject()->activeSelf());
  EXPECT_FALSE(npcMarker->gameObject()->activeSelf());
  // A cell that leaves the world takes its marker with it at the next frame.
  Engine::Object::Destroy(hidden->tanSuoBaseCell->gameObject());
  RunFrames(2);
  EXPECT_EQ(panel->GetCell(M::kEnemy, 32), nullptr);
  EXPECT_EQ(panel->cells.size(), 5u);
}

TEST_F(SmallMapPanelTest, TheAvatarMarkerTurnsWithTheAvatar) {
  AddPicture();
  MakeScene();
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 1));
  M* marker = panel->GetCell(M::kAvatar, 0);
  ASSERT_NE(marker, nullptr);
  // The marker turns by 60 minus the yaw: 90 gives -30, and 420 gives -360, which is 0 again.
  for (auto [yaw, angle] : {std::pair{60.0f, 0.0f}, std::pair{90.0f, -30.0f}, std::pair{420.0f, 0.0f}}) {
    turn->SetLocalRotation(Engine::Quaternion::Euler(0, yaw, 0));
    RunFrames(1);
    const float z = marker->imgIcon->transform()->localRotation().eulerAngles().z;
    // Angles are compared modulo 360: -30 may be reported as 330, and the remainder is then still
    // 0.
    EXPECT_NEAR(std::remainder(z - angle, 360.0f), 0, 1e-2) << "yaw " << yaw;
  }
}

TEST_F(SmallMapPanelTest, AnOpenedTeleportAsksAndThenTeleportsThere) {
  AddPicture();
  MakeScene();
  auto* teleport = Cell<TanSuo3DChuanSongCell>("teleport", 8, 2);
  auto row = std::make_shared<StaticTanSuoChuanSongVo>();
  row->id = 61;
  row->wrapPos = {300, 420};
  teleport->staticTanSuoChuanSongVo = row;
  scene->chuansongList.emplace_back(teleport);
  model->nowMap->openChuanSongId = {61};
  struct Jump {
    int32_t id, x, y;
  };
  std::vector<Jump> jumps;
  // The replacement records the jump and drops both callbacks, so nothing moves and no arrival
  // step runs.
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Wrap, [&](TanSuo3DScene*, int32_t id, int32_t x, int32_t y, std::function<void()>,
                                              std::function<void()>) { jumps.push_back({id, x, y}); });
  int stops = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DMainCharactorCell::StopNow, [&](TanSuo3DMainCharactorCell*) { ++stops; });
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 2));
  M* marker = panel->GetCell(M::kTeleport, 61);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(panel->GetCell(teleport), marker);
  // Playing an event: nothing.
  avatar->playingEvent = true;
  marker->BtnClick(marker->imgIcon->gameObject());
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  avatar->playingEvent = false;
  marker->BtnClick(marker->gameObject());
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId)) << "only the icon is tappable";
  marker->BtnClick(marker->imgIcon->gameObject());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  auto* confirm = dialog.get()->GetComponent<TestConfirmPanel>();
  EXPECT_EQ(confirm->request.desc, "是否传送到该传送点");
  EXPECT_EQ(confirm->request.strTitle, "提示");
  EXPECT_TRUE(jumps.empty());
  EXPECT_TRUE(dialog.Find("BtnOK").Click());
  RunFrames(3);
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_EQ(jumps[0].id, 61);
  EXPECT_EQ(jumps[0].x, 300);
  EXPECT_EQ(jumps[0].y, 420);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TanSuoSmallMapPanel2));
  // The flag is static, so it outlives the panel and has to be reset when the panel closes.
  EXPECT_FALSE(S::smallMapShow);
}

#if VEYRUN_DEV_TOOLS
TEST_F(SmallMapPanelTest, TheInstantMoveIsOnlyOnTheTestPlatform) {
  AddPicture();
  MakeScene();
  scene->virtualCamera =
      Engine::GameObject::Create("virtualCamera", root->transform())->AddComponent<Engine::VirtualCamera>();
  // The target is the virtual camera's place with its fractions cut off: 300.7 and 410.9 become
  // 300 and 410, and the height 900 is not used.
  scene->virtualCamera->transform()->SetLocalPosition({300.7f, 900, 410.9f});
  struct Jump {
    int32_t id, x, y;
    bool actions;
  };
  std::vector<Jump> jumps;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Wrap, [&](TanSuo3DScene*, int32_t id, int32_t x, int32_t y,
                                              std::function<void()> first, std::function<void()> second) {
    jumps.push_back({id, x, y, first || second});
  });
  int stops = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DMainCharactorCell::StopNow, [&](TanSuo3DMainCharactorCell*) { ++stops; });
  Start(false);
  Connect();
  // Another platform: no button, and a tap that still reaches it does nothing.
  main->platId = 1;
  S* panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 1));
  EXPECT_FALSE(panel->btnShunYi->activeSelf());
  // The handler is called directly because the hidden button cannot be tapped; it has to check the
  // platform itself.
  panel->MoveMainCharactor(panel->btnShunYi.Get());
  EXPECT_TRUE(RequestsSoFar().empty());
  EXPECT_TRUE(jumps.empty());
  // The panel is closed and opened again so that the button's state is decided anew, this time
  // under platform id 0.
  ui->DestroyInt(PANEL_ID::TanSuoSmallMapPanel2);
  RunFrames(3);
  main->platId = 0;
  panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 1));
  ASSERT_TRUE(panel->btnShunYi->activeSelf());
  EXPECT_TRUE(screen.Find("objBottom/btnShunYi").Click());
  EXPECT_EQ(stops, 1);
  // The whole log holds this one request, so the attempt on platform 1 sent nothing either.
  EXPECT_EQ(RequestsSoFar(), (std::vector<std::pair<int32_t, int32_t>>{{8, 1}}));
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_EQ(jumps[0].id, 1);
  EXPECT_EQ(jumps[0].x, 300);
  EXPECT_EQ(jumps[0].y, 410);
  EXPECT_FALSE(jumps[0].actions) << "no arrival actions";
}
#endif

// Recorded from the screen's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change. The
// fog copy, the marker places and sprites and the camera frame are pinned by hand above.
TEST_F(SmallMapPanelTest, TheSmallMapMatchesItsDump) {
  AddPicture();
  MakeScene();
  // "3#2" picks XIAODITU_13, and the avatar and this enemy are the two markers Ready waits for.
  Enemy(31, "1#a#2|3#2");
  Start(false);
  S* panel = OpenSmallMap();
  ASSERT_TRUE(panel && Ready(panel, 2));
  RunFrames(2);
  ExpectDump(screen, "TanSuoSmallMapPanel2.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
