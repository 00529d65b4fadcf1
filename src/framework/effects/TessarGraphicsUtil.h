#pragma once
// The render pipeline's settings it keeps to itself (shadow switches and map sizes, cascade
// border and splits, soft shadows), read and written on the pipeline in use by field name. The
// fields are looked up once; a field the pipeline does not have reads as its type's zero and is
// not written, with an error line. Main thread only.

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class TessarGraphicsUtil {
 public:
  static bool MainLightCastShadows();
  static void SetMainLightCastShadows(bool value);
  static bool AdditionalLightCastShadows();
  static void SetAdditionalLightCastShadows(bool value);
  // Texels per side.
  static int MainLightShadowResolution();
  static void SetMainLightShadowResolution(int value);
  static int AdditionalLightShadowResolution();
  static void SetAdditionalLightShadowResolution(int value);
  static float CascadeBorder();
  static void SetCascadeBorder(float value);
  static float Cascade2Split();
  static void SetCascade2Split(float value);
  static Engine::Vector2 Cascade3Split();
  static void SetCascade3Split(Engine::Vector2 value);
  static Engine::Vector3 Cascade4Split();
  static void SetCascade4Split(Engine::Vector3 value);
  static bool SoftShadowsEnabled();
  static void SetSoftShadowsEnabled(bool value);
};

}  // namespace Veyrun
