/*
 * Gives renderers private copies of their materials and sends each property change to all the
 * copies. CloneMat walks the renderers under the target, fills cloneMats and has Remember note in
 * lent_ what each renderer showed before; setters and getters then work on cloneMats alone.
 * SetObject runs the cycle anew: destroy the copies, unmark the records, copy for the new target,
 * then hand materials back to the renderers left behind.
 */
#include "framework/effects/MatPropChanger.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

using Copies = std::vector<std::shared_ptr<Engine::Material>>;

// There is no null check: CloneMat adds only copies it has made, and DestroyCopies clears the list
// once it has passed the pointers on.
template <class Change>
void EachCopy(const Copies& copies, Change&& change) {
  for (const std::shared_ptr<Engine::Material>& copy : copies) change(*copy);
}

// The result can be shorter than the list of copies, so an index in it need not be that of the
// copy. Three copies of which the second lacks the property give two values, the last one from the
// third copy.
template <class T, class Read>
std::vector<T> Having(const Copies& copies, std::string_view name, Read&& read) {
  std::vector<T> values;
  for (const std::shared_ptr<Engine::Material>& copy : copies)
    if (copy->HasProperty(name)) values.push_back(read(*copy));
  return values;
}

}  // namespace

void MatPropChanger::Awake() {
  VEYRUN_HOTFIX(&MatPropChanger::Awake, this);
  if (cloned) return;
  // Set before the attempt, so waking with an empty target counts as done too; after that only
  // SetObject or a direct CloneMat makes copies.
  cloned = true;
  CloneMat();
}

void MatPropChanger::OnDestroy() {
  VEYRUN_HOTFIX(&MatPropChanger::OnDestroy, this);
  DestroyCopies();
  // Dropping the records also gives up their share in the earlier materials; nothing is set on the
  // renderers here.
  lent_.clear();
}

void MatPropChanger::DestroyCopies() {
  for (std::shared_ptr<Engine::Material>& copy : cloneMats) Engine::Material::Destroy(std::move(copy));
  cloneMats.clear();
}

void MatPropChanger::CloneMat() {
  VEYRUN_HOTFIX(&MatPropChanger::CloneMat, this);
  Engine::GameObject* root = target.Get();
  if (!root) return;
  for (Engine::Renderer* renderer : root->GetComponentsInChildren<Engine::Renderer>(true)) {
    Copies current = renderer->materials();
    if (current.empty()) continue;
    Copies copies;
    for (const std::shared_ptr<Engine::Material>& source : current) {
      // An empty slot gets no copy and later materials move up: A, none, B becomes copies of A and
      // B in slots 0 and 1.
      if (!source) continue;
      // The copy starts with the values its source has now. When the source is itself a copy, the
      // name gains a second "(Clone)".
      auto copy = std::make_shared<Engine::Material>(*source);
      copy->name = source->name + "(Clone)";
      cloneMats.push_back(copy);
      copies.push_back(std::move(copy));
    }
    // Has to come before SetMaterials, which moves the copies out and changes what the renderer
    // shows.
    Remember(*renderer, std::move(current), copies);
    renderer->SetMaterials(std::move(copies));
  }
}

// Keeps one record per renderer. Say a renderer shows A and is given A1, and SetObject on the same
// target then gives it A2: it still showed A1, which equals `given`, so `earlier` stays A. Had
// something else set B in between, `earlier` would become B. The lists compare by pointer, so an
// equal-looking material still counts as a change.
void MatPropChanger::Remember(Engine::Renderer& renderer, Copies current, const Copies& copies) {
  auto it =
      std::find_if(lent_.begin(), lent_.end(), [&renderer](const Lent& l) { return l.renderer.Get() == &renderer; });
  if (it == lent_.end()) {
    lent_.push_back({Engine::Ref<Engine::Renderer>(&renderer), std::move(current), copies});
    return;
  }
  // Still showing our copies: what it showed before them stays the one to give back.
  if (it->given != current) it->earlier = std::move(current);
  it->given = copies;
  it->kept = true;
}

void MatPropChanger::SetObject(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&MatPropChanger::SetObject, this, obj);
  // CloneMat only appends to cloneMats, so the old copies have to leave the list before it runs.
  DestroyCopies();
  // Remember marks the renderers it meets under the new target again, so a record still unmarked
  // after CloneMat belongs to a renderer left behind.
  for (Lent& l : lent_) l.kept = false;
  target = obj;
  CloneMat();
  cloned = true;
  // Renderers no longer copied go back to what they showed, unless something else changed
  // their materials since.
  for (const Lent& l : lent_)
    if (Engine::Renderer* renderer = l.renderer.Get(); renderer && !l.kept && renderer->materials() == l.given)
      renderer->SetMaterials(l.earlier);
  // Comes after the loop above, which still needs the records dropped here; those whose renderer
  // is gone are dropped as well.
  std::erase_if(lent_, [](const Lent& l) { return !l.kept || !l.renderer; });
}

void MatPropChanger::SetFloat(std::string_view name, float value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetFloat, this, name, value);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetFloat(name, value); });
}

void MatPropChanger::SetColor(std::string_view name, const Engine::Color& value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetColor, this, name, value);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetColor(name, value); });
}

void MatPropChanger::SetTexture(std::string_view name, const Engine::RenderTexture* texture) {
  VEYRUN_HOTFIX(&MatPropChanger::SetTexture, this, name, texture);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetTexture(name, texture); });
}

void MatPropChanger::SetPicture(std::string_view name, const Engine::Texture2D* texture) {
  VEYRUN_HOTFIX(&MatPropChanger::SetPicture, this, name, texture);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetPicture(name, texture); });
}

void MatPropChanger::SetInt(std::string_view name, int value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetInt, this, name, value);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetInt(name, value); });
}

void MatPropChanger::SetColorArray(std::string_view name, const std::vector<Engine::Color>& values) {
  VEYRUN_HOTFIX(&MatPropChanger::SetColorArray, this, name, values);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetColorArray(name, values); });
}

void MatPropChanger::SetMatrix(std::string_view name, const Engine::Matrix4x4& value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetMatrix, this, name, value);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetMatrix(name, value); });
}

void MatPropChanger::SetShaderPassEnabled(std::string_view passName, bool enabled) {
  VEYRUN_HOTFIX(&MatPropChanger::SetShaderPassEnabled, this, passName, enabled);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetShaderPassEnabled(passName, enabled); });
}

void MatPropChanger::SetVector(std::string_view name, float x, float y, float z, float w) {
  VEYRUN_HOTFIX(&MatPropChanger::SetVector, this, name, x, y, z, w);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetVector(name, {x, y, z, w}); });
}

void MatPropChanger::SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer) {
  // SetBuffer is overloaded, so the cast names the overload whose address is meant; without it the
  // address would be ambiguous. Both overloads give the same name string.
  VEYRUN_HOTFIX_AS(
      static_cast<void (MatPropChanger::*)(std::string_view, const Engine::ComputeBuffer*)>(&MatPropChanger::SetBuffer),
      "MatPropChanger.SetBuffer", this, name, buffer);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetBuffer(name, buffer); });
}

void MatPropChanger::SetBuffer(std::string_view name, const Engine::ComputeBuffer* buffer, int offset, int size) {
  VEYRUN_HOTFIX_AS(static_cast<void (MatPropChanger::*)(std::string_view, const Engine::ComputeBuffer*, int, int)>(
                       &MatPropChanger::SetBuffer),
                   "MatPropChanger.SetBuffer", this, name, buffer, offset, size);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetConstantBuffer(name, buffer, offset, size); });
}

void MatPropChanger::SetFloatArray(std::string_view name, const std::vector<float>& values) {
  VEYRUN_HOTFIX(&MatPropChanger::SetFloatArray, this, name, values);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetFloatArray(name, values); });
}

void MatPropChanger::SetMatrixArray(std::string_view name, const std::vector<Engine::Matrix4x4>& values) {
  VEYRUN_HOTFIX(&MatPropChanger::SetMatrixArray, this, name, values);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetMatrixArray(name, values); });
}

void MatPropChanger::SetOverrideTag(std::string_view tag, std::string_view value) {
  VEYRUN_HOTFIX(&MatPropChanger::SetOverrideTag, this, tag, value);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetOverrideTag(tag, value); });
}

void MatPropChanger::SetPass(int pass) {
  VEYRUN_HOTFIX(&MatPropChanger::SetPass, this, pass);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetPass(pass); });
}

void MatPropChanger::SetTextureScale(std::string_view name, Engine::Vector2 scale) {
  VEYRUN_HOTFIX(&MatPropChanger::SetTextureScale, this, name, scale);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetTextureScale(name, scale); });
}

void MatPropChanger::SetVectorArray(std::string_view name, const std::vector<Engine::Vector4>& values) {
  VEYRUN_HOTFIX(&MatPropChanger::SetVectorArray, this, name, values);
  EachCopy(cloneMats, [&](Engine::Material& m) { m.SetVectorArray(name, values); });
}

std::vector<float> MatPropChanger::GetFloat(std::string_view name) const {
  VEYRUN_HOTFIX(&MatPropChanger::GetFloat, this, name);
  return Having<float>(cloneMats, name, [name](const Engine::Material& m) { return m.GetFloat(name); });
}

std::vector<Engine::Vector4> MatPropChanger::GetVector(std::string_view name) const {
  VEYRUN_HOTFIX(&MatPropChanger::GetVector, this, name);
  return Having<Engine::Vector4>(cloneMats, name, [name](const Engine::Material& m) { return m.GetVector(name); });
}

std::vector<Engine::Material*> MatPropChanger::materials() const {
  VEYRUN_HOTFIX(&MatPropChanger::materials, this);
  std::vector<Engine::Material*> found;
  found.reserve(cloneMats.size());
  // The pointers carry no ownership, so a list kept across a SetObject can point to copies that
  // were destroyed.
  for (const std::shared_ptr<Engine::Material>& copy : cloneMats) found.push_back(copy.get());
  return found;
}

}  // namespace Veyrun
