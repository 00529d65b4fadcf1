#pragma once
// Cut-scene clips played through a director by hand: a director over one track, evaluated at
// chosen times, and the events the clips raise, heard in order.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {

class TimelineClipTest : public ScreenTest {
 public:
  void TearDown() override {
    for (auto& [id, cb] : listeners) EventCenter::instance().RemoveListener(id, cb);
    ScreenTest::TearDown();
  }

  void Hear(int32_t id) {
    auto cb = CallBackFunctionWithObject::Named(nullptr, "TimelineClipTest.Hear",
                                                [this, id](const Payload& p) { heard.push_back({id, p}); });
    EventCenter::instance().AddListener(id, cb);
    listeners.emplace_back(id, cb);
  }

  // A director, not playing, over `track`, bound to `binding` when one is given.
  static Engine::PlayableDirector* Director(const std::shared_ptr<Engine::TrackAsset>& track,
                                            Engine::Object* binding = nullptr) {
    auto asset = std::make_shared<Engine::TimelineAsset>();
    asset->tracks = {track};
    auto* director = Engine::GameObject::Create("Event")->AddComponent<Engine::PlayableDirector>();
    director->playOnAwake = false;
    director->SetPlayableAsset(asset);
    if (binding) director->SetGenericBinding(track.get(), binding);
    return director;
  }

  static void EvaluateAt(Engine::PlayableDirector* director, double t) {
    director->time = t;
    director->Evaluate();
  }

  struct Heard {
    int32_t id;
    Payload payload;
  };
  std::vector<Heard> heard;
  std::vector<std::pair<int32_t, CallBackFunctionWithObject>> listeners;
};

}  // namespace Veyrun::Testing
