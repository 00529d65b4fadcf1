#pragma once
// Loads an effect template from "Effects/heroEffects/" + url and places it under a parent,
// with an optional render queue and widget depth. The url comes from scripts: it must name an
// asset location of the packages (a plain relative path), else nothing is loaded.

#include <cstdint>
#include <string>

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class NormalEffect {
 public:
  static constexpr const char* kFolder = "Effects/heroEffects/";

  // The placement happens when the template arrives; the parent may be gone by then.
  NormalEffect(const std::string& url, Engine::Transform* parent, float x, float y, float scale, int32_t renderQ,
               int32_t depth);
};

}  // namespace Veyrun
