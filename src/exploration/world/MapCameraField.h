#pragma once
// The camera limits of a walkable 3D map seen by the orthographic camera at 50°, shared by the
// exploration world and the small walkable maps: the view's half extents in floor units and the
// range of the camera's local x and z that keeps the view on the map.

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

// x and y the least local x and z, z and w the greatest; `realSize` is the map in floor units
// (x and the unstretched depth).
Engine::Vector4 MapCameraField(float cameraScale, float designWidth, float activeHeight, Engine::Vector2 realSize);
// The position with x and z limited to the field; on a map narrower or shorter than the view
// the upper bound wins; y stays.
Engine::Vector3 LimitToCameraField(const Engine::Vector4& field, Engine::Vector3 position);

}  // namespace Veyrun
