#pragma once
// A scene description's baked light maps, as the scene asset holds them: the light-map pictures
// of its bake, and the static renderers below the node with their places on them, recorded by
// the authoring capture once the node's children are built.
//
//   Node("Stage").Add(BakedLightMaps({&kLight0}, {&kDir0})).Children({
//       Node("floor").Add(Script<Engine::MeshRenderer>(/* static, lightmapIndex 0 */))});

#include <string>
#include <utility>
#include <vector>

#include "scenes/render/LoadLightMap.h"

namespace Veyrun::Engine {
class GameObject;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BakedLightMaps {
 public:
  using Target = LoadLightMap;
  // Light map i: colour picture i and direction picture i. The pictures outlive every build.
  BakedLightMaps(std::vector<const Engine::Texture2D*> colour, std::vector<const Engine::Texture2D*> direction)
      : colour_(std::move(colour)), direction_(std::move(direction)) {}

  Target* Create(Engine::GameObject& object) const;
  std::string Check() const { return {}; }
  void Finish(Target& lightMaps) const { lightMaps.CaptureRenderers(); }

 private:
  std::vector<const Engine::Texture2D*> colour_;
  std::vector<const Engine::Texture2D*> direction_;
};

}  // namespace Veyrun
