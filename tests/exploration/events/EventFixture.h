#pragma once
// Map-event timelines over the loaded exploration world: an event template (a prefab description
// of a timeline object with its director, its controller and tracks named as the art names them), NPC cells with a
// model, a turning part, a bubble anchor and a track name, the fog's open nodes and the running
// tutorial step chosen by the test. Frames run on the injected clock, 1/60 s each with one fixed
// step; the director moves on the audio clock, so the time scale never matters.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/services/GuideCommonManagerBase.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/effects/timeline/TalkBubble3Track.h"
#include "framework/prefab/Prefab.h"
#include "framework/prefab/PrefabSpecs.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {

using TargetKind = Engine::TimelineTargetType::Kind;

// The tutorial as the events see it: a running step, forced or not.
class EventGuide final : public GuideCommonManagerBase {
 public:
  StepState step;
  bool HasCurrentStep() const override { return step.guideOpenId >= 0; }
  StepState NowGuideStep() const override { return step; }
};

struct TrackSpec {
  std::string name;
  Engine::TimelineTargetType type;
  // Clips as start, duration and voice ("" none); only talk-bubble tracks carry voices.
  std::vector<std::tuple<double, double, std::string>> clips;
  bool talkBubble = false;
};

class EventTest : public TanSuoWorldTest {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kTemplate = "PlayableAssets/TanSuo2/test";

  void SetUp() override {
    TanSuoWorldTest::SetUp();
    fixedStep = Engine::Time::fixedDeltaTime();
    Engine::Time::SetFixedDeltaTime(kFrame);
    GuideSeam::Set(&guide);
    AddScreens();
    StartWorld();
    OpenScene();
    ASSERT_TRUE(Loaded()) << "the world never loaded";
    ASSERT_NE(scene->mainCharactor.Get(), nullptr);
    ASSERT_NE(scene->fog.Get(), nullptr);
    HotFix::MethodSlot<&TanSuo3DFogController::GetNodeOpen>().Fill(
        [this](TanSuo3DFogController*, AStarSpace::Node node) { return !closed.count({node.X, node.Y}); });
  }

  void TearDown() override {
    GuideSeam::Set(nullptr);
    Engine::Time::SetFixedDeltaTime(fixedStep);
    TanSuoWorldTest::TearDown();
  }

  // Fixture screens, added before the package starts.
  virtual void AddScreens() {}

  // An event template as the art authors it: a timeline of the tracks, its director and its
  // controller on the root (`author` sets the controller's template fields), `children` below.
  static Prefab::Node Template(const std::vector<TrackSpec>& tracks, std::function<void(TanSuo3DCellAnim&)> author = {},
                               std::vector<Prefab::Node> children = {}, const std::string& name = "event") {
    auto asset = std::make_shared<Engine::TimelineAsset>();
    for (const TrackSpec& spec : tracks) {
      std::shared_ptr<Engine::TrackAsset> track = spec.talkBubble ? std::make_shared<TalkBubble3Track>(spec.name)
                                                                  : std::make_shared<Engine::TrackAsset>(spec.name, spec.type);
      for (const auto& [start, duration, voice] : spec.clips)
        track->clips.push_back({start, duration, std::make_shared<TalkBubble3ClipAsset>(voice)});
      asset->tracks.push_back(std::move(track));
    }
    return Prefab::Node(name)
        .Add(Prefab::Script<Engine::PlayableDirector>([asset](Engine::PlayableDirector& d) { d.SetPlayableAsset(asset); }))
        .Add(Prefab::Script<TanSuo3DCellAnim>(std::move(author)))
        .Children(std::move(children));
  }

  // A template built under the scene's animation layer, as a holder instantiates it.
  TanSuo3DCellAnim* MakeEvent(const Prefab::Node& description) {
    Engine::GameObject* go = Prefab::Build::Tree(kTemplate, description, scene->animTrans ? scene->animTrans.Get() : scene->transform());
    return go ? go->GetComponent<TanSuo3DCellAnim>() : nullptr;
  }
  TanSuo3DCellAnim* MakeEvent(const std::vector<TrackSpec>& tracks) { return MakeEvent(Template(tracks)); }

  // An event row: start type and parameter, `npcId` of `cells` ids.
  static std::shared_ptr<StaticTanSuoMapEventVo> Row(int32_t startType, std::string startParam, size_t cells = 1) {
    auto row = std::make_shared<StaticTanSuoMapEventVo>();
    row->id = 901;
    row->startType = startType;
    row->startParam = std::move(startParam);
    for (size_t i = 0; i < cells; ++i) row->npcId.push_back(static_cast<int32_t>(100 + i));
    return row;
  }

  // An NPC standing on node (x, y) with the track name `track`: a model child (shown unless
  // `hidden`), a turning part, a bubble anchor.
  TanSuo3DNPCCell* MakeCell(const std::string& track, int32_t x = 1, int32_t y = 1, bool hidden = false) {
    Engine::GameObject* go = Engine::GameObject::Create("npc_" + track);
    go->transform()->SetParent(scene->cellTrans.Get(), false);
    auto* cell = go->AddComponent<TanSuo3DNPCCell>();
    auto item = std::make_shared<StaticTanSuoItemVo>();
    item->trackName = track;
    cell->staticTanSuoItemVo = item;
    cell->tansuoMap = scene.Get();
    cell->nowNode = {x, y};
    Engine::GameObject* model = Child(go, "model");
    model->SetActive(!hidden);
    cell->charactorObj = model;
    cell->rotationTransform = Child(go, "rotation")->transform();
    cell->tsBubble = Child(go, "tsBubble")->transform();
    return cell;
  }

  static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* child = Engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  // Frames of 1/60 s with one fixed step each.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      AwaitWorkers();
      Engine::Player::Step(kFrame);
    }
  }

  static Engine::PlayableDirector* Director(TanSuo3DCellAnim* anim) { return anim->director.Get(); }
  static const Engine::TrackAsset* Track(TanSuo3DCellAnim* anim, size_t index) {
    return Director(anim)->playableAsset()->tracks.at(index).get();
  }
  static Engine::Object* Bound(TanSuo3DCellAnim* anim, size_t index) {
    return Director(anim)->GetGenericBinding(Track(anim, index));
  }

  EventGuide guide;
  float fixedStep = 0;
  std::set<std::pair<int32_t, int32_t>> closed;
};

}  // namespace Veyrun::Testing
