#pragma once
// The authored values of a timeline player on a prefab node: its timeline and the bindings its
// asset keeps to objects inside the prefab (a cut-scene's own volume, label or bubble), set once
// the node's children are built and before anything wakes. Outputs the playing code binds at run
// time (a map's cells, a battle's fighters) are left to it.
//
//   Node("cutscene").Add(Director(timeline).Bind<Engine::Volume>("Volume_Lens", "volume"), &S::director)

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Prefab {

class Director {
 public:
  using Target = Engine::PlayableDirector;

  explicit Director(std::shared_ptr<const Engine::TimelineAsset> timeline) : timeline_(std::move(timeline)) {}

  // Starts by itself when its object wakes (off unless set: the code that plays it starts it).
  Director& PlayOnAwake(bool play = true) {
    playOnAwake_ = play;
    return *this;
  }
  // The track named `track` drives the `T` on the object at `path` below the node ("" the node
  // itself); `T` = GameObject binds the object.
  template <class T>
  Director& Bind(std::string track, std::string path) {
    binds_.push_back({std::move(track), std::move(path), [](Engine::GameObject& go) -> Engine::Object* {
                        if constexpr (std::is_same_v<T, Engine::GameObject>)
                          return &go;
                        else
                          return go.GetComponent<T>();
                      }});
    return *this;
  }

  Target* Create(Engine::GameObject& object) const;
  std::string Check() const;
  void Finish(Target& director) const;

 private:
  struct AuthoredBinding {
    std::string track;
    std::string path;
    std::function<Engine::Object*(Engine::GameObject&)> pick;
  };
  const Engine::TrackAsset* TrackNamed(const std::string& name) const;

  std::shared_ptr<const Engine::TimelineAsset> timeline_;
  bool playOnAwake_ = false;
  std::vector<AuthoredBinding> binds_;
};

}  // namespace Veyrun::Prefab
