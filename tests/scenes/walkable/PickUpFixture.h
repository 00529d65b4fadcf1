/*
 * Builds a scene in which rewards can be tapped, opened and collected, and records what they hand
 * to the two panels. SetUp fills the tables and registers the assets, then replaces both panels'
 * Create methods with recorders. A test may add further assets before it calls Start, which opens
 * the package and builds the scene that Make needs. Make produces a reward, ShownChest also waits
 * for its loads, and Seconds lets time pass. The results gather in rewardPanels and flights, in
 * the order of the calls.
 */
#pragma once
// The rewards of a small walkable map over the test package: a walkable scene with its click
// listener, camera, animation layer and avatar (no walk grid: the rewards never walk), item and
// exhibit rows of known qualities, the chest opening and item pick-up assets as the art builds
// them (their controllers real, their timelines of fixture tracks), the light effects, the
// light-ball effect, and the reward (1009) and fly (3014) panels with their calls recorded.
// `asyncLoads` chooses the asset loader's mode; the package is written by Start().

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/ModelBase.h"
#include "core/defines/ResourceType.h"
#include "exploration/TestListeners.h"
#include "exploration/world/events/BoxOpen3DAnim.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/prefab/PrefabSpecs.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DCellAnim.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DResourceCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalBoxOpen3DAnim.h"
#include "scenes/walkable/NormalItemCollect3DAnim.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/GetRewardSmallPanel.h"
#include "ui/common/rewards/TanSuoBoxEffect.h"

namespace Veyrun::Testing {

// A mode's resource cell: its tap test answers `allow`, its requests are counted.
class FixtureResourceCell : public Normal3DResourceCell {
 public:
  using Normal3DResourceCell::SendPacket;
  // Read at each tap, so a test can switch it between two taps to have one refused.
  bool allow = true;
  int requests = 0;
  bool CheckClick() override { return allow; }
  // Replaces the mode's request: nothing is sent and no answer comes by itself, so a test has to
  // supply what would follow.
  void SendPacket() override { ++requests; }
};

// Filled by position in the recorder of SetUp, so the order of the fields must match the list
// there. A swap of the two transforms, for instance, would still compile.
struct FlyCall {
  DropVo drop;
  Engine::Vector3 start;
  Engine::Vector3 offset;
  bool showIcon = false;
  int32_t iconType = 0;
  Engine::Transform* target = nullptr;
  // Not an argument of Create: it is the panel's own transFuBen at the moment of the call, kept to
  // be compared with target.
  Engine::Transform* panelTarget = nullptr;
  bool blUp = true;
  float disappear = 0;
};

class PickUpTest : public ScreenTest {
 public:
  static constexpr int32_t kChestEvent = 10004;
  static constexpr int32_t kItemEvent = 10001;
  static constexpr int32_t kLateEvent = 10009;  // names an asset the package lacks
  static constexpr int32_t kBlue = 601;         // bag item of colour 1
  static constexpr int32_t kPurple = 602;       // colour 2
  static constexpr int32_t kGold = 603;         // colour 5
  static constexpr int32_t kTaskItem = 605;     // sub-type 5
  static constexpr int32_t kVase = 77;          // exhibit of colour 3
  static constexpr float kFrame = 1.0f / 60;
  // Length in seconds of both clips that Timeline makes, and so of an opening.
  static constexpr double kOpeningLength = 4;

  void SetUp() override {
    ScreenTest::SetUp();
    Engine::Screen::SetResolution(720, 1280, false);
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    // Each tuple is id, sub-type and colour. The rows differ in these alone and share one icon,
    // for which a single texture is added below.
    for (auto [id, sub, color] :
         {std::tuple{kBlue, 1, 1}, std::tuple{kPurple, 1, 2}, std::tuple{kGold, 1, 5}, std::tuple{kTaskItem, 5, 2}}) {
      StaticItemVo item;
      item.recordId = id;
      item.subType = sub;
      item.color = color;
      item.icon = "gem";
      items->datapool.push_back(item);
    }
    auto exhibits = std::make_shared<StaticChenLiePinPool>();
    StaticChenLiePinVo vase;
    vase.id = kVase;
    vase.color = 3;
    vase.icon = "vase";
    exhibits->datapool.push_back(vase);
    auto events = std::make_shared<StaticTanSuoMapEventPool>();
    // The path is the last part of a timeline's asset name: "chest" and "pick" have a prefab under
    // kTimelinePrefix, "nowhere" has none, which makes its load fail.
    for (auto [id, path] :
         {std::pair{kChestEvent, "chest"}, std::pair{kItemEvent, "pick"}, std::pair{kLateEvent, "nowhere"}}) {
      StaticTanSuoMapEventVo event;
      event.id = id;
      event.animPath = path;
      event.trackNames = {"Box", "Other"};
      events->datapool.push_back(event);
    }
    tables->staticItemPool = items;
    tables->staticChenLiePinPool = exhibits;
    tables->staticTanSuoMapEventPool = events;
    // Adds an empty configuration only where a data pool exists without one; one that is already
    // set stays.
    if (DataPool::instance && !DataPool::instance->configVo)
      DataPool::instance->configVo = std::make_unique<ConfigVoBase>();

    using namespace Prefab;
    AddPrefab("Model/TanSuo2/chest", Node("chest").Children({Node("body").Add(Prefab::BoxCollider({40, 40, 40}))}));
    // The root is named after the last part of the path. For a path without a slash, rfind gives
    // npos, adding 1 wraps to 0, and the whole path is the name.
    for (const char* path : {BoxOpen3DAnim::kLightBlue, BoxOpen3DAnim::kLightPurple, BoxOpen3DAnim::kLightOrange})
      AddPrefab(path, Node(std::string(path).substr(std::string(path).rfind('/') + 1))
                          .Children({Node("quad").Add(Script<MatPropChanger>())}));
    AddAsset("PicRes/itemIcon/gem.tex", Assets::AssetKind::Texture, "12 20\nPIXELS");
    AddAsset("PicRes/chenliepinIcon/vase.tex", Assets::AssetKind::Texture, "8 8\nPIXELS");
    // The wrapper's cellAnim and its list of anchors are bound in the prefab, so each loaded copy
    // has its references without a search. The anchor node is repeated kAnchorCount times.
    AddPrefab(
        std::string(Normal3DResourceCell::kTimelinePrefix) + "chest",
        Timeline("chest", Script<NormalBoxOpen3DAnim>(), &NormalBoxOpen3DAnim::cellAnim,
                 {Node("anchor").Repeat(NormalBoxOpen3DAnim::kAnchorCount).Bind(&NormalBoxOpen3DAnim::resourceTrans)}));
    AddPrefab(std::string(Normal3DResourceCell::kTimelinePrefix) + "pick",
              Timeline("pick", Script<NormalItemCollect3DAnim>(), &NormalItemCollect3DAnim::cellAnim,
                       {Node("circle").Bind(&NormalItemCollect3DAnim::circleObj)}));
    AddPrefab(NormalBoxOpen3DAnim::kBoxEffect, Node("TanSuoBoxEffect2").Add(Script<TanSuoBoxEffect2>()));
    AddScreen(
        PANEL_ID::GetRewardSmallPanel,
        ScreenBuilder<GetRewardSmallPanel>(
            {.name = "GetRewardSmallPanel", .intPanelId = PANEL_ID::GetRewardSmallPanel, .useDestroyTween = false}));
    // The panel's transFuBen_ is its own transform here, so panelTarget of a recorded flight is
    // the transform of the panel that was asked.
    AddScreen(PANEL_ID::DropItemFlyPanel,
              ScreenBuilder<DropItemFlyPanel>(
                  {.name = "DropItemFlyPanel", .intPanelId = PANEL_ID::DropItemFlyPanel, .useDestroyTween = false},
                  [](DropItemFlyPanel& panel) { panel.transFuBen_ = panel.transform(); }));
    // The list is copied, so an entry stays as it was at the call even if the caller changes its
    // drops later.
    HotFix::MethodSlot<&GetRewardSmallPanel::Create>{}.Fill(
        [this](GetRewardSmallPanel*, const std::vector<DropVo>& list) { rewardPanels.push_back(list); });
    // The real Create does not run, so no flight is shown. The lambda holds the fixture's address,
    // which is why TearDown empties the registry.
    HotFix::MethodSlot<&DropItemFlyPanel::Create>{}.Fill(
        [this](DropItemFlyPanel* panel, const DropVo& drop, Engine::Vector3 start, Engine::Vector3 offset,
               bool showIcon, int32_t iconType, Engine::Transform* target, bool blUp, float disappear) {
          flights.push_back({drop, start, offset, showIcon, iconType, target, panel->transFuBen(), blUp, disappear});
        });
  }

  // Listeners and recorders go first, so nothing that happens during the rest of the tear-down is
  // noted. The tables are released before the base class takes down the screen.
  void TearDown() override {
    listeners.Clear();
    HotFix::Registry::Instance().ClearAll();
    tables.reset();
    ScreenTest::TearDown();
  }

  // A timeline asset's root: its wrapper `W` with the controller bound into `field`, a player of
  // the tracks "Map_Main" (the avatar) and "Map_Box" (the reward) running kOpeningLength s.
  template <class Spec, class Field>
  static Prefab::Node Timeline(const std::string& name, Spec wrapper, Field field, std::vector<Prefab::Node> children) {
    using Kind = Engine::TimelineTargetType::Kind;
    auto asset = std::make_shared<Engine::TimelineAsset>();
    for (const char* track : {"Map_Main", "Map_Box"}) {
      // Both tracks take a Transform as their target and carry one clip without content, from 0 to
      // kOpeningLength, which gives the timeline its length.
      auto made = std::make_shared<Engine::TrackAsset>(track, Engine::TimelineTargetType::Of(Kind::Transform));
      made->clips.push_back({0, kOpeningLength, nullptr});
      asset->tracks.push_back(std::move(made));
    }
    using namespace Prefab;
    // The set-up lambda shares ownership of the asset, so it outlives this function, and copies of
    // the prefab play the same timeline asset.
    return Node(name)
        .Add(Script<Engine::PlayableDirector>([asset](Engine::PlayableDirector& d) { d.SetPlayableAsset(asset); }))
        .Add(std::move(wrapper))
        .Add(Script<Normal3DCellAnim>(), field)
        .Children(std::move(children));
  }

  // The package written in the loader mode, the panel manager, the scene with its avatar at the
  // scene's origin.
  void Start(bool asyncLoads) {
    // Has to come after the last AddPrefab or AddAsset of the test, since the package is written
    // here.
    StartAssets(asyncLoads);
    CreateManager();
    RunFrames(1);
    Engine::GameObject* root = Engine::GameObject::Create("NormalScene");
    // The root stays inactive while its parts are put together, so that the scene first becomes
    // active with its camera, click listener and avatar in place.
    root->SetActive(false);
    auto* listener = root->AddComponent<_3DClickListener>();
    Engine::GameObject* lens = Engine::GameObject::Create("OverlayCamera", root->transform());
    lens->transform()->SetLocalPosition({0, 1000, 0});
    // Turned 90 degrees about x, the camera looks straight down on the floor from 1000 above it.
    lens->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto* camera = lens->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    scene = root->AddComponent<Normal3DScene>();
    scene->overlayCamera = camera;
    scene->_3DClickListener = listener;
    scene->animTrans = Engine::GameObject::Create("Anim", root->transform())->transform();
    Engine::GameObject* body = Engine::GameObject::Create("Avatar", root->transform());
    Engine::GameObject* turning = Engine::GameObject::Create("turning", body->transform());
    avatar = body->AddComponent<Normal3DMainCharactorCell>();
    avatar->charactorTrans = turning->transform();
    avatar->tsItemEffect = Engine::GameObject::Create("itemEffect", body->transform())->transform();
    // Raised by 80 so that this point can be told from the avatar's own position at the origin.
    avatar->tsItemEffect->SetLocalPosition({0, 80, 0});
    scene->mainCharactor = avatar;
    root->SetActive(true);
    RunFrames(1);
  }

  // A reward as a mode makes one: Create, then Init with the data at floor point `at`.
  FixtureResourceCell* Make(int32_t type, std::vector<DropVo> drops, Engine::Vector2Int at = {300, 0},
                            int32_t eventId = 0) {
    Engine::GameObject* go = Engine::GameObject::Create("reward", scene->transform());
    Engine::GameObject* model = Engine::GameObject::Create("model", go->transform());
    Engine::GameObject* select = Engine::GameObject::Create("select", go->transform());
    select->transform()->SetLocalPosition({0, 0, -20});
    auto* cell = go->AddComponent<FixtureResourceCell>();
    cell->charactorTrans = model->transform();
    cell->selectObj = select;
    // There is no walk grid, hence the null first argument. Create comes before Init, which works
    // with the scene given here.
    cell->Create(nullptr, scene.Get());
    NormalMapCellResourceData data;
    // The cell follows from the floor point by whole division: the default (300, 0) lies in cell
    // (9, 0), as 300 / 32 = 9. The exact point is kept in realPos.
    data.pos = {at.x / 32, at.y / 24};
    data.realPos = at;
    // The same model serves every type of reward, so a pick-up also shows the chest and has its
    // one collider.
    data.resourcePath = "chest";
    data.resourceType = type;
    data.dropVos = std::move(drops);
    // An event id of 0 means the default for the type: the chest's event for kChest, the item's
    // for the others. Pass kLateEvent to get a missing animation.
    data.eventId = eventId ? eventId : (type == NormalMapCellResourceData::kChest ? kChestEvent : kItemEvent);
    cell->Init(data);
    // Entered by hand so that the scene knows the reward among its cells.
    scene->baseCells.emplace_back(cell);
    return cell;
  }

  // A chest whose model and opening have loaded.
  FixtureResourceCell* ShownChest(std::vector<DropVo> drops) {
    FixtureResourceCell* cell = Make(NormalMapCellResourceData::kChest, std::move(drops));
    // Frames are run until both are there, so it serves both loader modes. A timeout is reported
    // without ending the test: the cell is returned all the same, with the model or the opening
    // still missing.
    EXPECT_TRUE(RunUntil([&] { return cell->charactorObj && cell->boxOpenAnim; })) << "the chest never loaded";
    return cell;
  }

  void Seconds(float seconds) {
    // Rounds to the nearest whole frame of 1/60 s: 0.5 s gives 30 frames, and anything under half
    // a frame gives none.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) RunFrames(1);
  }

  bool Logged(const std::string& part) const {
    // Matches a part of a line and looks through everything logged so far, so a message from an
    // earlier phase of the test counts too.
    for (const Engine::LogLine& line : log->Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  static bool Enabled(const Normal3DBaseCell& cell) {
    // True only if there is at least one collider and each is alive and enabled. A cell whose
    // model has not loaded has none and counts as not enabled.
    for (const auto& c : cell.colliders)
      if (!c || !c->enabled) return false;
    return !cell.colliders.empty();
  }

  std::unique_ptr<StaticDataPool> tables;
  Engine::Ref<Normal3DScene> scene;
  Engine::Ref<Normal3DMainCharactorCell> avatar;
  // One entry for each panel shown, holding its whole list, so several drops in one panel remain a
  // single entry.
  std::vector<std::vector<DropVo>> rewardPanels;
  std::vector<FlyCall> flights;
  TestListeners listeners;
};

}  // namespace Veyrun::Testing
