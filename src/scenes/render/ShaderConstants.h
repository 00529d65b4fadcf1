#pragma once
// The shader property ids the render passes set, looked up once.

#include "platform/engine/media/Rendering.h"

namespace Veyrun {

struct ShaderConstants {
  static inline const int _MainTex = Engine::Shader::PropertyToID("_MainTex");
  static inline const int _BlurSize = Engine::Shader::PropertyToID("_BlurSize");
};

}  // namespace Veyrun
