// The camera's view and projection matrices, and shader property ids.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Engine {

Matrix4x4 Camera::worldToCameraMatrix() const {
  // A matrix that was set wins over the transform, so later moves of the object don't change the
  // view.
  if (hasView_) return view_;
  const Transform* t = transform();
  // The transform's own scale is left out, so scaling the object doesn't scale the view.
  const Matrix4x4 world = t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
  // The transform looks down +z; camera space down -z.
  return Matrix4x4::Scale({1, 1, -1}) * world.inverse();
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix) {
  view_ = matrix;
  hasView_ = true;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (hasProjection_) return projection_;
  if (orthographic) {
    // orthographicSize is half the view's height: size 5 at aspect 2 spans -10 to 10 across and -5
    // to 5 up.
    const float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) {
  projection_ = matrix;
  hasProjection_ = true;
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
  // Starts from projectionMatrix(), so a projection that was set is respected; the result is
  // returned, not stored.
  return Matrix4x4::Oblique(projectionMatrix(), clipPlane);
}

namespace {

struct PropertyIds {
  std::map<std::string, int, std::less<>> byName;
  std::vector<std::string> names;
};

PropertyIds& Ids() {
  static PropertyIds ids;
  return ids;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
  PropertyIds& ids = Ids();
  if (auto it = ids.byName.find(name); it != ids.byName.end()) return it->second;
  // An id is the name's index in names, counted from 0 in order of first request. Both containers
  // must grow together, or PropertyName would return the wrong name.
  const int id = static_cast<int>(ids.names.size());
  ids.names.emplace_back(name);
  ids.byName.emplace(std::string(name), id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string none;
  const PropertyIds& ids = Ids();
  // The reference points into names, so copy it before registering further names, which may move
  // the strings.
  return id >= 0 && static_cast<size_t>(id) < ids.names.size() ? ids.names[static_cast<size_t>(id)] : none;
}

}  // namespace Veyrun::Engine
