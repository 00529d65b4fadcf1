/*
 * Keeps in memory what a game asks of textures, shaders, materials, meshes, particles and cameras,
 * mostly as values and counters in place of drawing. Temporaries, blit records, shader records and
 * the list of enabled cameras are function-local statics shared by the whole process, while the
 * global vectors, the materials waiting to be destroyed and the pipeline settings live in the
 * engine's render state. A blit or a camera render marks the texture it writes, so the texture
 * tells how often it was written and from what. The mesh normals and the camera projections are
 * computed for real.
 */
#include "platform/engine/media/Rendering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/detail/State.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::Engine {
namespace {

// Owns the live temporaries. Each sits behind its own pointer, so the addresses given out stay
// valid while the list grows or loses others.
std::vector<std::unique_ptr<RenderTexture>>& Temporaries() {
  static std::vector<std::unique_ptr<RenderTexture>> list;
  return list;
}

std::vector<BlitRecord>& Blits() {
  static std::vector<BlitRecord> list;
  return list;
}

// Enabled cameras in the order they were enabled; main() picks the first tagged one.
std::vector<Ref<Camera>>& EnabledCameras() {
  static std::vector<Ref<Camera>> list;
  return list;
}

}  // namespace

// --- RenderTexture

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer) {
  auto texture = std::make_unique<RenderTexture>();
  texture->width = std::max(width, 1);
  texture->height = std::max(height, 1);
  texture->depthBuffer = depthBuffer;
  RenderTexture* raw = texture.get();
  Temporaries().push_back(std::move(texture));
  return raw;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (!texture) return;
  auto& list = Temporaries();
  auto it = std::find_if(list.begin(), list.end(), [texture](const auto& t) { return t.get() == texture; });
  if (it == list.end()) {
    Debug::LogError("RenderTexture.ReleaseTemporary: not a live temporary");
    return;
  }
  list.erase(it);
}

int RenderTexture::liveTemporaryCount() { return static_cast<int>(Temporaries().size()); }

bool RenderTexture::IsLive(const RenderTexture* texture) {
  const auto& list = Temporaries();
  return texture && std::any_of(list.begin(), list.end(), [texture](const auto& t) { return t.get() == texture; });
}

void RenderTexture::ReleaseAll() { Temporaries().clear(); }

// --- Shader and Material

namespace {

Shader* ShaderRecord(std::string_view name, const char* caller) {
  // One record per name, made on first request and kept for the rest of the process, so equal
  // names give the same pointer. An unknown name is thus no error; only an empty one is logged and
  // gives null.
  static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  if (name.empty()) {
    Debug::LogError(std::string(caller) + ": empty shader name");
    return nullptr;
  }
  auto it = shaders.find(name);
  if (it == shaders.end()) it = shaders.emplace(std::string(name), std::make_unique<Shader>(std::string(name))).first;
  return it->second.get();
}

}  // namespace

const Shader* Shader::Find(std::string_view name) { return ShaderRecord(name, "Shader.Find"); }

const Shader* Shader::Declare(std::string_view name, std::initializer_list<std::string_view> properties) {
  Shader* shader = ShaderRecord(name, "Shader.Declare");
  if (shader)
    for (std::string_view property : properties) shader->properties_.emplace(property);
  return shader;
}

bool Shader::HasProperty(std::string_view name) const { return properties_.find(name) != properties_.end(); }

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
  auto& vectors = detail::Render().globalVectors;
  // Set every frame by some scenes: no allocation once the name is there.
  if (auto it = vectors.find(name); it != vectors.end())
    it->second = value;
  else
    vectors.emplace(std::string(name), value);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
  const auto& vectors = detail::Render().globalVectors;
  auto it = vectors.find(name);
  return it == vectors.end() ? Vector4{} : it->second;
}

namespace {

template <class Map>
typename Map::mapped_type FindOr(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
  // The tables are keyed by std::string, hence the temporary. The result is a copy, and a missing
  // name gives the fallback, which can equal a stored value: GetFloat answers 0 both for a stored
  // 0 and for nothing, and HasFloat tells the two apart.
  auto it = map.find(std::string(name));
  return it == map.end() ? fallback : it->second;
}

}  // namespace

const RenderTexture* Material::GetTexture(std::string_view name) const { return FindOr(textures_, name, nullptr); }
const Texture2D* Material::GetPicture(std::string_view name) const { return FindOr(pictures_, name, nullptr); }
float Material::GetFloat(std::string_view name) const { return FindOr(floats_, name, 0.0f); }
bool Material::HasFloat(std::string_view name) const { return floats_.count(std::string(name)) > 0; }
int Material::GetInt(std::string_view name) const { return FindOr(ints_, name, 0); }
bool Material::HasInt(std::string_view name) const { return ints_.count(std::string(name)) > 0; }
const ComputeBuffer* Material::GetBuffer(std::string_view name) const { return FindOr(buffers_, name, nullptr); }
Vector2 Material::GetTextureOffset(std::string_view name) const { return FindOr(offsets_, name, Vector2{}); }
Vector4 Material::GetVector(std::string_view name) const { return FindOr(vectors_, name, Vector4{}); }
bool Material::HasVector(std::string_view name) const { return vectors_.count(std::string(name)) > 0; }
Color Material::GetColor(std::string_view name) const { return FindOr(colors_, name, Color{0, 0, 0, 0}); }
Matrix4x4 Material::GetMatrix(std::string_view name) const { return FindOr(matrices_, name, Matrix4x4::identity()); }
ConstantBufferRange Material::GetConstantBuffer(std::string_view name) const {
  return FindOr(constantBuffers_, name, ConstantBufferRange{});
}
Vector2 Material::GetTextureScale(std::string_view name) const { return FindOr(scales_, name, Vector2{1, 1}); }
std::string Material::GetTag(std::string_view tag) const { return FindOr(tags_, tag, std::string()); }

namespace {

template <class T>
const std::vector<T>& ArrayOf(const std::unordered_map<std::string, std::vector<T>>& map, std::string_view name) {
  static const std::vector<T> none;
  auto it = map.find(std::string(name));
  return it == map.end() ? none : it->second;
}

}  // namespace

const std::vector<Color>& Material::GetColorArray(std::string_view name) const { return ArrayOf(colorArrays_, name); }
const std::vector<float>& Material::GetFloatArray(std::string_view name) const { return ArrayOf(floatArrays_, name); }
const std::vector<Matrix4x4>& Material::GetMatrixArray(std::string_view name) const {
  return ArrayOf(matrixArrays_, name);
}
const std::vector<Vector4>& Material::GetVectorArray(std::string_view name) const {
  return ArrayOf(vectorArrays_, name);
}

void Material::SetShaderPassEnabled(std::string_view pass, bool enabled) {
  // Only switched-off names are stored, so a pass nobody has mentioned counts as enabled.
  if (enabled)
    disabledPasses_.erase(std::string(pass));
  else
    disabledPasses_.emplace(pass);
}

bool Material::GetShaderPassEnabled(std::string_view pass) const { return disabledPasses_.find(pass) == disabledPasses_.end(); }

bool Material::SetPass(int pass) {
  if (pass < 0) return false;
  activePass_ = pass;
  return true;
}

void Material::Destroy(std::shared_ptr<Material> material) {
  // The queue shares ownership, so the material exists at least until DestroyPendingMaterials
  // runs, and this call does not mark it dead before then.
  if (material) detail::Render().materialsToDestroy.push_back(std::move(material));
}

void detail::DestroyPendingMaterials() {
  // Marked dead for whoever still holds one; the engine's own hold ends here.
  std::vector<std::shared_ptr<Material>> due;
  // Emptying the queue first keeps the loop off a vector that could grow under it: a material
  // queued while this runs waits for the next call.
  due.swap(Render().materialsToDestroy);
  for (const std::shared_ptr<Material>& material : due) material->MarkDead();
}

// --- ComputeBuffer

namespace {
int& LiveBuffers() {
  static int live = 0;
  return live;
}
}  // namespace

ComputeBuffer::ComputeBuffer(int count, int stride) : count_(std::max(count, 0)), stride_(std::max(stride, 0)) {
  if (count < 0 || stride <= 0)
    Debug::LogError("ComputeBuffer: count " + std::to_string(count) + " and stride " + std::to_string(stride) +
                    " make no buffer; it holds nothing");
  // Either factor at 0 gives an empty buffer: count 4 with stride 0 holds no bytes, while count 4
  // with stride 16 holds 64, all zero. The factors are widened first so that a large product does
  // not overflow int.
  bytes_.assign(static_cast<size_t>(count_) * static_cast<size_t>(stride_), 0);
  ++LiveBuffers();
}

ComputeBuffer::~ComputeBuffer() { Release(); }

void ComputeBuffer::Release() {
  // The destructor calls this too, so without the flag a buffer released by hand would be taken
  // off the live count twice.
  if (released_) return;
  released_ = true;
  bytes_.clear();
  bytes_.shrink_to_fit();
  --LiveBuffers();
}

int ComputeBuffer::liveCount() { return LiveBuffers(); }

bool ComputeBuffer::Accepts(size_t elementSize, size_t elements) const {
  if (released_) {
    Debug::LogError("ComputeBuffer.SetData: the buffer was released");
    return false;
  }
  // The element size has to match exactly, but fewer elements than the buffer holds are accepted.
  // With count 10 and stride 16, 4 elements of 16 bytes pass, while 11 of 16 or 10 of 12 are
  // refused.
  if (elementSize != static_cast<size_t>(stride_) || elements > static_cast<size_t>(count_)) {
    Debug::LogError("ComputeBuffer.SetData: " + std::to_string(elements) + " elements of " +
                    std::to_string(elementSize) + " bytes do not fit " + std::to_string(count_) + " of " +
                    std::to_string(stride_));
    return false;
  }
  return true;
}

// --- Mesh and renderers

void Mesh::RecalculateNormals() {
  ++normalsRecalculated;
  std::vector<Vector3> sums(vertices.size());
  const int count = static_cast<int>(vertices.size());
  // Written as i + 2 < size because size() - 2 would wrap around on an empty list. One or two
  // indices left over at the end are ignored.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    const Vector3 u = vertices[b] - vertices[a];
    const Vector3 v = vertices[c] - vertices[a];
    // The cross product of two edges is left unnormalised: its length is twice the triangle's
    // area, so larger faces pull harder on a shared vertex. Corners (0,0,0), (1,0,0), (0,1,0) give
    // (0,0,1).
    const Vector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    for (int k : {a, b, c}) sums[k] = sums[k] + n;
  }
  normals.clear();
  for (const Vector3& n : sums) {
    const float length = n.magnitude();
    // A vertex no triangle uses, or whose faces cancel out, has a zero sum; it gets a zero normal
    // instead of a division by zero.
    normals.push_back(length > 0 ? n * (1.0f / length) : Vector3{});
  }
}

Material* Renderer::material() {
  // The first call copies the shared material, so values set through the result stay with this
  // renderer. Later calls return the same copy, even if sharedMaterial has been replaced since,
  // until SetMaterials changes it.
  if (!material_ && sharedMaterial) material_ = std::make_shared<Material>(*sharedMaterial);
  return material_.get();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() const {
  std::shared_ptr<Material> first = material_ ? material_ : sharedMaterial;
  if (!first && laterSlots_.empty()) return {};
  // Unlike material(), this makes no private copy. An empty first slot is kept as null when later
  // ones exist, so index 1 still means the second slot.
  std::vector<std::shared_ptr<Material>> slots{std::move(first)};
  slots.insert(slots.end(), laterSlots_.begin(), laterSlots_.end());
  return slots;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> slots) {
  std::shared_ptr<Material> first = slots.empty() ? nullptr : slots.front();
  // Without this an emptied first slot would still show the shared material, as materials() falls
  // back to it when there is no private one.
  if (!first) sharedMaterial = nullptr;
  // Putting the shared material itself back drops the private copy; any other material becomes the
  // renderer's own and leaves sharedMaterial alone.
  material_ = first == sharedMaterial ? nullptr : std::move(first);
  laterSlots_.assign(slots.size() > 1 ? std::make_move_iterator(slots.begin() + 1) : std::make_move_iterator(slots.end()),
                     std::make_move_iterator(slots.end()));
}

// --- ParticleSystem

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool /*fixedTimeStep*/) {
  const float seconds = std::max(t, 0.0f);
  Each(withChildren, [&](ParticleSystem& ps) {
    // With time at 2, simulating 3 seconds gives 5, or 3 with restart; negative seconds count as
    // 0. The system is left paused, so a following Play goes on from there.
    ps.time = restart ? seconds : ps.time + seconds;
    ps.playing_ = false;
    ps.paused_ = true;
    ps.particles_ = true;
    ps.lastSimulateSeeded = ps.useAutoRandomSeed;
    ps.lastSimulateTime = seconds;
    ++ps.simulateCount;
  });
}

void ParticleSystem::Play(bool withChildren) {
  Each(withChildren, [](ParticleSystem& ps) {
    // Only a stopped system starts over. One that is paused, by Pause or by Simulate, goes on from
    // its time, and one already playing is not rewound.
    if (!ps.playing_ && !ps.paused_) ps.time = 0;
    ps.playing_ = true;
    ps.paused_ = false;
    ps.particles_ = true;
    ++ps.playCount;
  });
}

void ParticleSystem::ResetAndPlay(GameObject* root) {
  if (!root) return;
  if (auto* ps = root->GetComponent<ParticleSystem>()) {
    // This rewinds even a system that is already playing, which Play alone would not do. Both
    // calls leave the children out because the recursion below reaches them; otherwise a deeper
    // system could be restarted and counted again for each ancestor.
    ps->Simulate(0, false, true);
    ps->Play(false);
  }
  for (const auto& child : root->children()) ResetAndPlay(child.get());
}

void ParticleSystem::Pause(bool withChildren) {
  Each(withChildren, [](ParticleSystem& ps) {
    ps.playing_ = false;
    ps.paused_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  Each(withChildren, [clear](ParticleSystem& ps) {
    ps.playing_ = false;
    ps.paused_ = false;
    // Without clear, time and particles stay as they are; the next Play still starts at 0, because
    // neither flag is set.
    if (clear) {
      ps.particles_ = false;
      ps.time = 0;
    }
    ++ps.stopCount;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  Each(withChildren, [](ParticleSystem& ps) { ps.particles_ = false; });
}

// --- Graphics

void Graphics::Blit(const RenderTexture* source, RenderTexture* dest, const Material* material, int pass) {
  Blit(source, dest, material, pass, {});
}

void Graphics::Blit(const RenderTexture* source, RenderTexture* dest, const Material* material, int pass,
                    std::string_view commandBuffer) {
  BlitRecord record;
  if (!commandBuffer.empty()) {
    // Few names, each kept once: a set's strings never move.
    static std::set<std::string, std::less<>> names;
    auto it = names.find(commandBuffer);
    if (it == names.end()) it = names.emplace(commandBuffer).first;
    record.commandBuffer = it->c_str();
  }
  record.source = source;
  record.dest = dest;
  record.material = material;
  record.pass = pass;
  if (material && material->HasFloat("_BlurSize")) record.blurSize = material->GetFloat("_BlurSize");
  Blits().push_back(record);
  if (dest) {
    dest->writeCount += 1;
    dest->lastSource = source;
  }
}

const std::vector<BlitRecord>& Graphics::blits() { return Blits(); }

void Graphics::ClearBlits() { Blits().clear(); }

// --- Camera

Camera* Camera::main() {
  for (const auto& ref : EnabledCameras()) {
    Camera* camera = ref.Get();
    if (camera && camera->isMain && camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }

int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

void Camera::Render() {
  renderCount += 1;
  if (targetTexture) {
    targetTexture->writeCount += 1;
    // A camera's picture comes from no texture, so the source of an earlier blit must not linger.
    targetTexture->lastSource = nullptr;
  }
}

void Camera::CopyFrom(const Camera& other) {
  depth = other.depth;
  cullingMask = other.cullingMask;
  orthographic = other.orthographic;
  orthographicSize = other.orthographicSize;
  fieldOfView = other.fieldOfView;
  nearClipPlane = other.nearClipPlane;
  farClipPlane = other.farClipPlane;
  renderPostProcessing = other.renderPostProcessing;
  antialiasing = other.antialiasing;
  renderType = other.renderType;
  // The other camera's stack may contain this one; it is skipped below so that it does not end up
  // stacked on itself.
  cameraStack.clear();
  for (const auto& c : other.cameraStack)
    if (c.Get() != this) cameraStack.push_back(c);
}

namespace {

// Where a camera stands and the screen it projects onto, as both directions of projection read them.
struct View {
  float w, h;
  Vector3 position;
  Quaternion rotation;
};

View ViewOf(const Camera& camera) {
  Transform* t = camera.transform();
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
          t ? t->position() : Vector3::zero(), t ? t->rotation() : Quaternion::identity()};
}

}  // namespace

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  const auto [w, h, position, rotation] = ViewOf(*this);
  if (!(h > 0)) return {position, rotation.Rotate({0, 0, 1})};
  const float dx = screenPoint.x - w / 2;
  const float dy = screenPoint.y - h / 2;
  if (orthographic) {
    // The view is twice orthographicSize high: at size 5 and 1000 pixels a pixel is 0.01 units, so
    // a point 250 pixels right of centre shifts the origin by 2.5. The rays all run parallel.
    const float unitsPerPixel = 2 * orthographicSize / h;
    Vector3 offset = rotation.Rotate({dx * unitsPerPixel, dy * unitsPerPixel, 0});
    return {position + offset, rotation.Rotate({0, 0, 1})};
  }
  // Half the screen height spans tan(fov / 2) at unit distance.
  const float tanHalf = std::tan(fieldOfView * 3.14159265358979f / 360.0f);
  // Both axes divide by half the height, which keeps pixels square whatever the width. At a field
  // of view of 60 the top edge gives y = tan(30 degrees), about 0.577.
  Vector3 dir{dx / (h / 2) * tanHalf, dy / (h / 2) * tanHalf, 1};
  dir = dir * (1.0f / dir.magnitude());
  return {position, rotation.Rotate(dir)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const auto [w, h, position, rotation] = ViewOf(*this);
  // Into the camera's own space, where z is the depth along its view and goes negative behind it.
  Vector3 local = rotation.Inverse().Rotate(world - position);
  if (!(h > 0)) return {0, 0, local.z};
  if (orthographic) {
    const float unitsPerPixel = 2 * orthographicSize / h;
    if (!(unitsPerPixel > 0)) return {w / 2, h / 2, local.z};
    return {local.x / unitsPerPixel + w / 2, local.y / unitsPerPixel + h / 2, local.z};
  }
  const float tanHalf = std::tan(fieldOfView * 3.14159265358979f / 360.0f);
  // A point in the camera's plane has no projection; it lands on the centre.
  if (local.z == 0 || !(tanHalf > 0)) return {w / 2, h / 2, local.z};
  // A field of view of 90 makes tanHalf 1; with h at 1000 the local point (1, 0, 2) lands 1 / 2 *
  // 500 = 250 pixels right of centre. The depth is passed on so that ScreenToWorldPoint can undo
  // this.
  return {local.x / local.z / tanHalf * (h / 2) + w / 2, local.y / local.z / tanHalf * (h / 2) + h / 2, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const auto [w, h, position, rotation] = ViewOf(*this);
  if (!(h > 0)) return position + rotation.Rotate({0, 0, screen.z});
  const float dx = screen.x - w / 2;
  const float dy = screen.y - h / 2;
  // World units per pixel at the point's depth.
  float perPixel = 2 * orthographicSize / h;
  // In perspective a pixel covers more the deeper the point lies. At a field of view of 90, depth
  // 2 and h 1000 it is 2 * 1 / 500 = 0.004 units, so 250 pixels give back 1 unit.
  if (!orthographic) perPixel = screen.z * std::tan(fieldOfView * 3.14159265358979f / 360.0f) / (h / 2);
  return position + rotation.Rotate({dx * perPixel, dy * perPixel, screen.z});
}

float Camera::aspect() const {
  // A value set above 0 wins over the real size; otherwise 1920 by 1080 pixels give about 1.78.
  if (aspect_ > 0) return aspect_;
  const int ph = pixelHeight();
  return ph > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(ph) : 1.0f;
}

void Camera::OnEnable() {
  auto& list = EnabledCameras();
  // Enabling again moves the camera to the end instead of listing it twice, so a tagged camera
  // enabled earlier is preferred by main().
  std::erase_if(list, [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
  list.emplace_back(this);
}

void Camera::OnDisable() {
  std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

RenderPipelineAsset& RenderPipelineAsset::current() { return detail::Render().pipeline; }

const RenderPipelineAsset::Field* RenderPipelineAsset::FindNonPublicField(std::string_view name) {
  using P = RenderPipelineAsset;
  // Maps names to pointers to members, so a result is not tied to one asset and has to be applied
  // to an object. The table is built once and not changed afterwards, so returned pointers stay
  // valid.
  static const std::map<std::string, Field, std::less<>> fields = {
      {"m_MainLightShadowsSupported", &P::m_MainLightShadowsSupported},
      {"m_AdditionalLightShadowsSupported", &P::m_AdditionalLightShadowsSupported},
      {"m_MainLightShadowmapResolution", &P::m_MainLightShadowmapResolution},
      {"m_AdditionalLightsShadowmapResolution", &P::m_AdditionalLightsShadowmapResolution},
      {"m_CascadeBorder", &P::m_CascadeBorder},
      {"m_Cascade2Split", &P::m_Cascade2Split},
      {"m_Cascade3Split", &P::m_Cascade3Split},
      {"m_Cascade4Split", &P::m_Cascade4Split},
      {"m_SoftShadowsSupported", &P::m_SoftShadowsSupported},
  };
  auto found = fields.find(name);
  return found == fields.end() ? nullptr : &found->second;
}

}  // namespace Veyrun::Engine
