#include "player/SampleArt.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/view/effects/BattleTimelineAnim.h"
#include "battle/view/effects/ConfigActive.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/events/BoxOpen3DAnim.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "exploration/world/events/TanSuoCameraTrack.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenBossAnim.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/effects/timeline/CameraTrack.h"
#include "framework/effects/timeline/MatPropTrack.h"
#include "framework/effects/timeline/MoveToNodePlayableBehaviour.h"
#include "framework/effects/timeline/PostProcessTracks.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/effects/timeline/TalkBubbleTrack.h"
#include "framework/effects/timeline/TransformValueTween.h"
#include "framework/effects/timeline/UILabelTrack.h"
#include "framework/prefab/DirectorSpec.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/ui/Widget.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DCellAnim.h"
#include "scenes/walkable/NormalBoxOpen3DAnim.h"
#include "scenes/walkable/NormalItemCollect3DAnim.h"
#include "scenes/walkable/NormalMapBlockers.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/common/rewards/TweenFollow.h"

namespace Veyrun::PlayerHost {
namespace {

using namespace Prefab;
using Timeline = std::shared_ptr<Engine::TimelineAsset>;

// The names the sample world's tables give (world/battle.py, world/exploration.py, world/systems.py).
constexpr const char* kDailyTerrain = "fuben_scene";
constexpr const char* kRaceTerrain = "shilian_scene";
constexpr const char* kRaceTerrainRoot = "3DScene/ShenGeShiLianScene/";
constexpr const char* kNormalMapRoot = "PlayableAssets/NormalMap/";
constexpr const char* kBoxOpen = "BoxOpen";
constexpr const char* kItemCollect = "ItemCollect";
constexpr const char* kScoutRun = "PlayableAssets/TanSuo2/scout_run";
constexpr const char* kChestOpen = "PlayableAssets/TanSuo2/box_open";
constexpr const char* kGuideBattle = "guide_battle";
// The track names of the pick-up rows, which bind the timelines' "Map_" outputs to the cell.
constexpr const char* kBoxTrack = "box";
constexpr const char* kItemTrack = "item";

// A track of `clips`, each (start, duration, clip asset).
using Clips = std::vector<std::pair<std::pair<double, double>, std::shared_ptr<const Engine::PlayableAsset>>>;
template <class Track>
std::shared_ptr<Track> MakeTrack(std::string name, Clips clips) {
  auto track = std::make_shared<Track>(std::move(name));
  for (auto& [extent, asset] : clips) track->clips.push_back({extent.first, extent.second, std::move(asset)});
  return track;
}

// A clip that scales its object from `from` to `to`; a channel left unset starts from, or ends at,
// the scale the object had when the track first ran.
std::shared_ptr<const Engine::PlayableAsset> Scale(std::optional<float> from, std::optional<float> to,
                                                   TransformValueTweenBehaviour::TweenType ease) {
  TransformValueTweenBehaviour t;
  t.tweenPosition = false;
  t.tweenScale = true;
  t.fromDefault = !from;
  t.toDefault = !to;
  t.startScale = Engine::Vector3::one() * from.value_or(1);
  t.endScale = Engine::Vector3::one() * to.value_or(1);
  t.tweenType = ease;
  return std::make_shared<TransformValueTweenClip>(t);
}

// A clip that eases the float shader property of the bound changer's materials.
std::shared_ptr<const Engine::PlayableAsset> Fade(const char* property, float from, float to) {
  auto clip = std::make_shared<MatPropClipAsset>();
  clip->propName = property;
  clip->floatValue1 = from;
  clip->floatValue2 = to;
  return clip;
}

// ---- Terrains of the trial maps.

// A blocker on grid column `x`: a wall across the map's whole depth, which bars the avatar's
// steps until its level opens it.
template <class Blocker>
Node BlockerNode(const std::string& name, int32_t x) {
  const Engine::Vector3 at = TrialMapSteps::HubAt(x, 12);
  const float depth = TrialMapSteps::kHubSize.y * Normal3DScene::kDepthScale;
  return std::move(Node(name).At(at).Add(Script<Blocker>()).Children({
      Node("charactorTrans")
          .Bind(&Normal3DBaseCell::charactorTrans)
          .Children({Node("wall")
                         .Tag(Normal3DBaseCell::kAuthoredBlockerTag)
                         .Add(BoxCollider({TrialMapSteps::kHubCell, 200, depth}, {0, 0, depth / 2 - at.z}))}),
      Node("tsTaskState").At(0, 200).Bind(&Normal3DBaseCell::tsTaskState),
      Node("tsBubble").At(0, 160).Bind(&Normal3DBaseCell::tsBubble),
  }));
}

// The boss's appearance: the boss grows from nothing while the camera closes in and draws back.
Node BossAppearance() {
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  timeline->tracks.push_back(MakeTrack<TransformValueTweenTrack>(
      "Map_Boss", {{{0, 1.5}, Scale(0, 1, TransformValueTweenBehaviour::TweenType::Deceleration)}}));
  CameraPlayableBehaviour closeIn;
  closeIn.changeSize = true;
  closeIn.endSize = 0.8f;
  CameraPlayableBehaviour drawBack = closeIn;
  drawBack.startSize = 0.8f;
  drawBack.endSize = 1;
  timeline->tracks.push_back(
      MakeTrack<CameraTrack>("Map_Camera", {{{0, 1}, std::make_shared<CameraClipAsset>(closeIn)},
                                            {{1, 1}, std::make_shared<CameraClipAsset>(drawBack)}}));
  return std::move(Node("bossAnim")
                       .Add(Script<EverydayFuBenBossAnim>())
                       .Add(Director(timeline), &EverydayFuBenBossAnim::director));
}

// A terrain: its blockers (in level order), the boss's appearance and its floor.
template <class Blocker>
Node Terrain(const std::string& name, const std::vector<int32_t>& blockerColumns) {
  Node root(name);
  root.Add(Script<NormalMapBlockerGroup>());
  std::vector<Node> children;
  for (size_t i = 0; i < blockerColumns.size(); ++i) {
    const std::string blocker = "blocker" + std::to_string(i);
    children.push_back(BlockerNode<Blocker>(blocker, blockerColumns[i]));
    root.BindAt(blocker, &NormalMapBlockerGroup::blockers);
  }
  children.push_back(BossAppearance());
  // The ground a finger taps to walk: the map's whole floor, its top at height 0.
  const Engine::Vector3 ground{TrialMapSteps::kHubSize.x, 2, TrialMapSteps::kHubSize.y * Normal3DScene::kDepthScale};
  children.push_back(
      Node("floor").Tag(Normal3DScene::kCellTag).Add(BoxCollider(ground, {ground.x / 2, -1, ground.z / 2})));
  return std::move(root.Children(std::move(children)));
}

// ---- The walkable maps' pick-ups.

// A pick-up's cut-scene: its timeline with the walkable maps' binder and the `Player` around it.
template <class Player>
Node PickUp(const std::string& name, std::shared_ptr<const Engine::TimelineAsset> timeline) {
  return std::move(Node(name)
                       .Add(Director(std::move(timeline)), &Normal3DCellAnim::director)
                       .Add(Script<Normal3DCellAnim>())
                       .Add(Script<Player>([](Player& player) {
                         player.cellAnim = player.gameObject()->template GetComponent<Normal3DCellAnim>();
                       })));
}

// A chest opens: it pops and fades to its open look while the avatar waits; the rewards light up
// on its ten drop anchors.
Node BoxOpen() {
  using Ease = TransformValueTweenBehaviour::TweenType;
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  const std::string cell = std::string("Map_") + kBoxTrack;
  timeline->tracks.push_back(MakeTrack<TransformValueTweenTrack>(
      cell, {{{0, 0.5}, Scale(std::nullopt, 1.2f, Ease::Linear)}, {{0.5, 0.5}, Scale(1.2f, std::nullopt, Ease::Linear)}}));
  timeline->tracks.push_back(MakeTrack<MatPropTrack>(cell, {{{0.5, 1.5}, Fade("_Alpha", 1, 0.6f)}}));
  Node root = PickUp<NormalBoxOpen3DAnim>(kBoxOpen, timeline);
  std::vector<Node> anchors;
  for (int i = 0; i < 10; ++i) {
    const std::string anchor = "drop" + std::to_string(i);
    anchors.push_back(Node(anchor).At(-90 + 20.0f * i, 40, 0));
    root.BindAt(anchor, &NormalBoxOpen3DAnim::resourceTrans);
  }
  return std::move(root.Children(std::move(anchors)));
}

// An item is picked up: it shrinks and fades away over its ring.
Node ItemCollect() {
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  const std::string cell = std::string("Map_") + kItemTrack;
  timeline->tracks.push_back(MakeTrack<TransformValueTweenTrack>(
      cell, {{{0, 1.5}, Scale(std::nullopt, 0, TransformValueTweenBehaviour::TweenType::Harmonic)}}));
  timeline->tracks.push_back(MakeTrack<MatPropTrack>(cell, {{{0, 1.5}, Fade("_Alpha", 1, 0)}}));
  return std::move(PickUp<NormalItemCollect3DAnim>(kItemCollect, timeline)
                       .BindAt("circle", &NormalItemCollect3DAnim::circleObj)
                       .Children({Node("circle")}));
}

// ---- The exploration's map event of row 1: the scout leads the way to the wolves.

Node ScoutRun() {
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  // The world's cell (14, 12) on the first map, in front of the wolf pack.
  const Engine::Vector2 ahead{464, 517};
  auto lead = std::make_shared<MoveToNodeClipAsset>();
  lead->trackName = "scout";
  lead->position = ahead;
  lead->angle = 90;
  timeline->tracks.push_back(MakeTrack<MoveToNodeTrack>("Map_scout", {{{0, 0.1}, lead}}));
  auto follow = std::make_shared<MoveToNodeClipAsset2>();
  follow->infos.push_back({"Main", {ahead.x - 64, ahead.y}, 90, 0.5f});
  timeline->tracks.push_back(MakeTrack<MoveToNodeTrack2>("Map_Main", {{{0.2, 0.1}, follow}}));
  auto line = std::make_shared<TalkBubble3ClipAsset>();
  line->str = "跟我来，狼群就在前面。";
  timeline->tracks.push_back(MakeTrack<TalkBubble3Track>("Map_scout_talkBubble", {{{0, 2}, line}}));
  TanSuoCameraPlayableBehaviour look;
  look.changeSize = true;
  look.endSize = 1.2f;
  timeline->tracks.push_back(
      MakeTrack<TanSuoCameraTrack>("Map_Camera", {{{0, 2.5}, std::make_shared<TanSuoCameraClipAsset>(look)}}));
  // The cut-scene's own lens: the edges blur and bend while the scout runs.
  ChromaticAberrationPlayableBehaviour blur;
  blur.intensity = 0.6f;
  timeline->tracks.push_back(MakeTrack<ChromaticAberrationTrack>(
      "Volume_ChromaticAberration", {{{0, 2.5}, std::make_shared<ChromaticAberrationClipAsset>(blur)}}));
  LensDistortionPlayableBehaviour bend;
  bend.intensity = -0.3f;
  timeline->tracks.push_back(MakeTrack<LensDistortionTrack>(
      "Volume_LensDistortion", {{{0, 2.5}, std::make_shared<LensDistortionClipAsset>(bend)}}));
  return std::move(Node("scout_run")
                       .Add(Script<TanSuo3DCellAnim>())
                       .Add(Director(timeline)
                                .Bind<Engine::Volume>("Volume_ChromaticAberration", "volume")
                                .Bind<Engine::Volume>("Volume_LensDistortion", "volume"),
                            &TanSuo3DCellAnim::director)
                       .Children({Node("volume").Add(Script<Engine::Volume>([](Engine::Volume& volume) {
                         volume.isGlobal = false;
                         volume.profile = std::make_shared<Engine::VolumeProfile>();
                         volume.profile->Add<Engine::ChromaticAberration>();
                         volume.profile->Add<Engine::LensDistortion>();
                       }))}));
}

// ---- The exploration's chest opening (map event 5): the chest pops on its "box" track while its
// drops light up on slots that fly into the avatar.

Node ChestOpen() {
  using Ease = TransformValueTweenBehaviour::TweenType;
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  timeline->tracks.push_back(MakeTrack<TransformValueTweenTrack>(
      std::string("Map_") + kBoxTrack,
      {{{0, 0.5}, Scale(std::nullopt, 1.2f, Ease::Linear)}, {{0.5, 0.5}, Scale(1.2f, std::nullopt, Ease::Linear)}}));
  Node root("box_open");
  root.Add(Script<TanSuo3DCellAnim>())
      .Add(Director(timeline), &TanSuo3DCellAnim::director)
      .Add(Script<BoxOpen3DAnim>([](BoxOpen3DAnim& anim) {
        anim.cellAnim = anim.gameObject()->GetComponent<TanSuo3DCellAnim>();
      }));
  std::vector<Node> slots;
  for (int i = 0; i < BoxOpen3DAnim::kSlotCount; ++i) {
    const std::string slot = "slot" + std::to_string(i);
    slots.push_back(Node(slot).At(-95 + 10.0f * i, 60, 0).Add(Script<TweenFollow>()));
    root.BindAt(slot, &BoxOpen3DAnim::resourceTrans);
  }
  return std::move(root.Children(std::move(slots)));
}

// ---- The battle guide's cut-scene: a caption and a bubble over the field while the camera
// closes in.

Node GuideBattle() {
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  CameraPlayableBehaviour closeIn;
  closeIn.changeSize = true;
  closeIn.endSize = 0.85f;
  timeline->tracks.push_back(
      MakeTrack<CameraTrack>("Battle_Camera", {{{0, 2}, std::make_shared<CameraClipAsset>(closeIn)}}));
  auto caption = std::make_shared<UILabelClipAsset>();
  caption->str = "狼群来袭！";
  timeline->tracks.push_back(MakeTrack<UILabelTrack>("Caption", {{{0, 2}, caption}}));
  auto line = std::make_shared<TalkBubbleClipAsset>();
  line->str = "点击技能按钮释放主角技能。";
  timeline->tracks.push_back(MakeTrack<TalkBubbleTrack>("Bubble", {{{0.5, 1.5}, line}}));
  return std::move(Node(kGuideBattle)
                       .Add(Script<BattleTimelineAnim>())
                       .Add(Director(timeline)
                                .Bind<Ui::Label>("Caption", "caption")
                                .Bind<TalkBubble>("Bubble", "bubble"),
                            &BattleTimelineAnim::director)
                       .Children({
                           Node("caption").At(0, 300).Add(Label().Size(400, 40).FontSize(28)),
                           Node("bubble")
                               .Inactive()
                               .Add(Script<TalkBubble>())
                               .Add(TweenScale({0, 0, 0}, {1, 1, 1}).Duration(0.2f).Paused(), &TalkBubble::ts)
                               .Children({Node("uilabel").Add(Label().Size(300, 60), &TalkBubble::uilabel)}),
                       }));
}

void RegisterTerrains(InstallScope& scope) {
  Prefab::Register(scope, EverydayFuBenLevel::kTerrainRoot + std::string(kDailyTerrain),
                   [] { return Terrain<EverydayFuBenBlocker>(kDailyTerrain, {35}); });
  // One blocker after each level of the stage map's two.
  Prefab::Register(scope, kRaceTerrainRoot + std::string(kRaceTerrain), [] {
    return Terrain<ShenGeShiLianBlocker>(kRaceTerrain, {25, 35});
  });
}

// The first exploration map's models (world/exploration.py names its files "senlin" and
// "buzhen_senlin", and its cells' art in "TanSuoArtResource"): its environment, its scene effect,
// its formation scene, the avatar, the cells, the speakers' dialog models and a box's drop lights.
void RegisterExplorationArt(InstallScope& scope) {
  auto nameOf = [](const char* path) {
    return std::string(std::string_view(path).substr(std::string_view(path).rfind('/') + 1));
  };
  for (const char* path : {"Effects/TanSuo/SceneEffect/senlin", "Model/BattleMap/buzhen_senlin",
                           TanSuo3DMainCharactorCell::kModelPath, "Model/TanSuo2/building_tower",
                           "Model/Heros/head_chief", "Model/Heros/head_scout", BoxOpen3DAnim::kLightBlue,
                           BoxOpen3DAnim::kLightPurple, BoxOpen3DAnim::kLightOrange})
    Prefab::Register(scope, path, [nameOf, path] { return Node(nameOf(path)); });
  // The cells a finger taps carry a body the world's touch hits (the tag the exploration's input
  // reads), in model units: a cell shows its model a hundred times as large.
  for (const char* path : {"Model/TanSuo2/npc_chief", "Model/TanSuo2/npc_scout", "Model/TanSuo2/enemy_wolf",
                           "Model/TanSuo2/box_wood"})
    Prefab::Register(scope, path, [nameOf, path] {
      return Node(nameOf(path)).Tag("TanSuo").Add(BoxCollider({0.4f, 0.8f, 0.4f}, {0, 0.4f, 0}));
    });
  // The first map's ground: 40 by 24 cells of 32, each row 1.3054 times as deep.
  const Engine::Vector3 ground{40 * 32, 1, 24 * 32 * 1.3054f};
  Prefab::Register(scope, "Model/TanSuo2/Environment/senlin", [ground] {
    return Node("senlin").Children(
        {Node("floor").Tag("TanSuoFloor").Add(BoxCollider(ground, {ground.x / 2, 0, ground.z / 2}))});
  });
}

// A fighter's model: the anchors its effects sit on (its feet, its body and head above its centre,
// its weapon and muzzle), as the fighters read them.
Node Fighter(const std::string& name) {
  auto anchor = [](const char* anchorName, Engine::Vector3 at) { return Node(anchorName).At(at.x, at.y, at.z); };
  return std::move(Node(name)
                       .Add(Script<ConfigActive>())
                       .Children({anchor("Bottom", {0, 0, 0}),
                                  Node("Center").Children({anchor("Body", {0, 1, 0}), anchor("Top", {0, 2, 0}),
                                                           anchor("ShouWang", {0.4f, 1.2f, 0.3f}),
                                                           anchor("WuQi", {0.3f, 1, 0.2f}), anchor("Out", {0, 1, 0.8f}),
                                                           anchor("Hit", {0, 1.1f, 0.1f})})})
                       .BindAt("Bottom", &ConfigActive::tsBottom)
                       .BindAt("Center/Body", &ConfigActive::tsBody)
                       .BindAt("Center/Top", &ConfigActive::tsTop)
                       .BindAt("Center/ShouWang", &ConfigActive::tsShouWang)
                       .BindAt("Center/WuQi", &ConfigActive::tsWuQi)
                       .BindAt("Center/Out", &ConfigActive::outPoint)
                       .BindAt("Center/Hit", &ConfigActive::hitPoints));
}

// The battles' models (world/battle.py names the map "map_forest", the arena fights on "TS";
// world/heroes.py and the enemy rows name the fighters): the battle maps and every fighter.
void RegisterBattleArt(InstallScope& scope) {
  for (const char* name : {"map_forest", "TS"})
    Prefab::Register(scope, std::string("Model/BattleMap/") + name, [name] { return Node(name); });
  for (const char* name : {"jianshi", "gongshou", "fashi", "mushi", "wolf", "wolf_king", "knight"})
    Prefab::Register(scope, std::string("Model/ZhanDouHeros/") + name, [name] { return Fighter(name); });
}

void RegisterCutScenes(InstallScope& scope) {
  Prefab::Register(scope, kNormalMapRoot + std::string(kBoxOpen), BoxOpen);
  Prefab::Register(scope, kNormalMapRoot + std::string(kItemCollect), ItemCollect);
  Prefab::Register(scope, kScoutRun, ScoutRun);
  Prefab::Register(scope, kChestOpen, ChestOpen);
  Prefab::Register(scope, BattleGuidePanel::kTimelineFolder + std::string(kGuideBattle), GuideBattle);
}

// The daily dungeon's level (world/battle.py): its enemy's and its box's models, and the battle map
// the formation screen shows before its fight ("map_forest"; the battles' own art registers it too).
void RegisterDungeonArt(InstallScope& scope) {
  for (const char* path : {"Model/TanSuo2/wolf", "Model/TanSuo2/box", "Model/BattleMap/map_forest"}) {
    const std::string name(std::string_view(path).substr(std::string_view(path).rfind('/') + 1));
    Prefab::Register(scope, path, [name] { return Node(name); });
  }
}

}  // namespace

InstallScope InstallSampleArt() {
  return InstallScope::Layer("PlayerHost::InstallSampleArt", "sample art",
                             {&RegisterTerrains, &RegisterCutScenes, &RegisterExplorationArt,
                              &RegisterBattleArt, &RegisterDungeonArt});
}

}  // namespace Veyrun::PlayerHost
