#pragma once
// Show-up assets of the result scene's tests: a large hero model whose animator sits on a child,
// and show-up configurations with a timeline of animator, object and audio tracks, audio sources
// (one inactive) and two virtual cameras. Every animator track's clip writes down, on each frame
// it processes, "<track>><object the track drives>" into `Poses()`, so a test sees what the
// timeline moved.
//
//   AddPrefab("Model/Heros/h1", DescribeHeroModel());
//   AddPrefab("Model/ShowUpConfig/h1", DescribeShowUp({.showUITime = 1}));

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/AudioTrack.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/result/HeroShowUpConfigComponent.h"

namespace Veyrun::Testing {

// What the animator tracks of every show-up timeline drove, in order.
inline std::vector<std::string>& Poses() {
  static std::vector<std::string> poses;
  return poses;
}

class PoseBehaviour final : public Engine::PlayableBehaviour {
 public:
  explicit PoseBehaviour(std::string track) : track_(std::move(track)) {}
  void ProcessFrame(Engine::PlayableDirector&, Engine::Object* binding) override {
    auto* driven = dynamic_cast<Engine::Component*>(binding);
    Poses().push_back(track_ + ">" + (driven ? driven->gameObject()->name() : "none"));
  }

 private:
  std::string track_;
};

class PoseClip final : public Engine::PlayableAsset {
 public:
  explicit PoseClip(std::string track) : track_(std::move(track)) {}
  std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const override {
    return std::make_unique<PoseBehaviour>(track_);
  }

 private:
  std::string track_;
};

// The authored bindings of the configuration: audio tracks play through "Speaker", other
// animator tracks drive "Prop".
class ShowUpAuthoredBindings final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::PlayableDirector> director;
  Engine::Ref<Engine::AudioSource> speaker;
  Engine::Ref<Engine::Animator> prop;
  void Awake() override {
    const Engine::TimelineAsset* timeline = director ? director->playableAsset().get() : nullptr;
    if (!timeline) return;
    for (const Engine::TrackAsset* track : timeline->GetOutputTracks()) {
      if (dynamic_cast<const Engine::AudioTrack*>(track)) director->SetGenericBinding(track, speaker.Get());
      else if (track->outputType.kind == Engine::TimelineTargetType::Kind::Animator)
        director->SetGenericBinding(track, prop.Get());
    }
  }
};

struct ShowUpTrack {
  enum class Kind { Animator, Object, Audio };
  std::string name;
  Kind kind = Kind::Animator;
};

struct ShowUpSpec {
  float showUITime = 0.5f;
  // Each track has one clip over the whole timeline.
  std::vector<ShowUpTrack> tracks = {{"Hero_body", ShowUpTrack::Kind::Animator},
                                     {"Cam_dolly", ShowUpTrack::Kind::Animator},
                                     {"Voice", ShowUpTrack::Kind::Audio}};
  double seconds = 3;
  bool component = true;  // false: a root without HeroShowUpConfigComponent
};

inline std::shared_ptr<const Engine::TimelineAsset> ShowUpTimeline(const ShowUpSpec& spec) {
  using Kind = Engine::TimelineTargetType::Kind;
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  for (const ShowUpTrack& t : spec.tracks) {
    std::shared_ptr<Engine::TrackAsset> track;
    std::shared_ptr<const Engine::PlayableAsset> clip;
    switch (t.kind) {
      case ShowUpTrack::Kind::Animator:
        track = std::make_shared<Engine::TrackAsset>(t.name, Engine::TimelineTargetType::Of(Kind::Animator));
        clip = std::make_shared<PoseClip>(t.name);
        break;
      case ShowUpTrack::Kind::Object:
        track = std::make_shared<Engine::TrackAsset>(t.name, Engine::TimelineTargetType::Of(Kind::GameObject));
        break;
      case ShowUpTrack::Kind::Audio:
        track = std::make_shared<Engine::AudioTrack>(t.name);
        clip = std::make_shared<Engine::AudioPlayableAsset>(
            std::make_shared<const Engine::AudioClip>(Engine::AudioClip{t.name, static_cast<float>(spec.seconds)}));
        break;
    }
    track->clips.push_back({.start = 0, .duration = spec.seconds, .asset = clip});
    timeline->tracks.push_back(std::move(track));
  }
  return timeline;
}

inline Prefab::Node DescribeShowUp(ShowUpSpec spec = {}) {
  using namespace Prefab;
  using C = HeroShowUpConfigComponent;
  using B = ShowUpAuthoredBindings;
  auto timeline = ShowUpTimeline(spec);
  Node root("ShowUpConfig");
  auto director = Script<Engine::PlayableDirector>([timeline](Engine::PlayableDirector& d) { d.SetPlayableAsset(timeline); });
  Node farCamera = Node("CM_far"), nearCamera = Node("CM_near");
  if (spec.component) {
    root.Add(Script<C>([time = spec.showUITime](C& c) { c.showUITime = time; }));
    root.Add(director, &B::director, &C::playableDirector);
    farCamera.Add(Script<Engine::VirtualCamera>(), &C::virtualCamera);
    nearCamera.Add(Script<Engine::VirtualCamera>(), &C::virtualCamera);
  } else {
    root.Add(director, &B::director);
  }
  root.Add(Script<B>());
  return root.Children({
      Node("Speaker").Add(Script<Engine::AudioSource>(), &B::speaker),
      Node("Ambience").Inactive().Add(Script<Engine::AudioSource>()),
      Node("Prop").Add(Script<Engine::Animator>(), &B::prop),
      farCamera,
      nearCamera,
  });
}

// A large model: its animator on the child "Body".
inline Prefab::Node DescribeHeroModel(std::string name = "HeroModel") {
  using namespace Prefab;
  return Node(std::move(name)).Children({Node("Body").Add(Script<Engine::Animator>())});
}

// The result effect.
inline Prefab::Node DescribeResultEffect() { return Prefab::Node("Fx_jiesuanshengli"); }

}  // namespace Veyrun::Testing
