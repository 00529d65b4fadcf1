// Tools: copies of object templates placed under a parent, hierarchy, layers, colliders,
// particles and built-in text lines.

#include <utility>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {

using Engine::Debug;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

void LogMissing(const std::string& url) { Debug::Log("url:" + SafeLogText(url) + "不存在"); }

// Last step of the creators that take a local position. The copy must already hang under its
// parent, since all three values are local to it. A null copy passes straight through, so callers
// can hand over the result of Instantiate unchecked.
GameObject* Place(GameObject* copy, Vector3 pos, Vector3 scale) {
  if (!copy) return nullptr;
  Transform* t = copy->transform();
  t->SetLocalPosition(pos);
  t->SetLocalScale(scale);
  t->SetLocalRotation(Engine::Quaternion::identity());
  return copy;
}

// Gone, or going at the end of this frame with itself or an ancestor marked for destruction.
bool ParentGone(const Engine::Ref<Transform>& parent) {
  // A destroyed object is still reachable until the end of the frame, so a Ref that resolves is
  // not proof enough. The walk up the ancestors catches a parent that will disappear together with
  // a marked grandparent.
  Transform* t = parent.Get();
  if (!t) return true;
  for (GameObject* go = t->gameObject(); go; go = go->parent())
    if (go->IsDestroyPending()) return true;
  return false;
}

// The completion of both asynchronous forms: the placed copy, or null.
GameObject* PlaceLoaded(const Assets::Asset* asset, const std::string& url, const Engine::Ref<Transform>& parent,
                        Vector3 pos, Vector3 scale) {
  // A missing asset and an asset of another kind both end as a null prefab and share the same log
  // line.
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) {
    LogMissing(url);
    return nullptr;
  }
  // This test must come before the placement below: with a null parent the copy would have no
  // place in the hierarchy, and under a marked one it would vanish at the end of the frame.
  if (ParentGone(parent)) {
    // The copy must not end up as a stray root of the scene.
    if (GameObject* copy = prefab->Instantiate(nullptr)) Engine::Object::Destroy(copy);
    Debug::LogError("Tools: the parent of \"" + SafeLogText(url) + "\" was destroyed before its load completed");
    return nullptr;
  }
  return Place(prefab->Instantiate(parent.Get()), pos, scale);
}

// Shared body of the two public switches; caller only serves the error text. As inactive objects
// are skipped, a box on one keeps its old state and needs another call once its object is active.
void SetBoxColliders(GameObject* goObj, bool enabled, const char* caller) {
  if (!goObj) {
    Debug::LogError(std::string("Tools.") + caller + ": no object");
    return;
  }
  for (Engine::BoxCollider* box : goObj->GetComponentsInChildren<Engine::BoxCollider>(false)) box->enabled = enabled;
}

// Sets the object itself first, then recurses through its children without looking at their active
// state. go must not be null; ChangeMaskLayer checks that before calling.
void SetLayerTree(GameObject* go, int layer) {
  go->SetLayer(layer);
  for (const auto& child : go->children()) SetLayerTree(child.get(), layer);
}

}  // namespace

// Starts a prefab load and leaves the placing to PlaceLoaded when the load completes, so position
// and scale are those given at the time of the call.
void Tools::CreateGameObjectAsync(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                  Engine::Vector3 scale, OnGameObject onFinish, bool blockclick) {
  VEYRUN_HOTFIX(&Tools::CreateGameObjectAsync, url, parent, pos, scale, onFinish, blockclick);
  if (!parent) return;
  YooAssetManager* manager = YooAssetManager::Instance.Get();
  if (!manager) {
    Debug::LogError("Tools.CreateGameObjectAsync: no asset manager to load \"" + SafeLogText(url) + "\"");
    // Here onFinish runs before this method returns, so a caller must have its own state ready
    // before calling.
    if (onFinish) onFinish(nullptr);
    return;
  }
  // The parent can be destroyed while the load runs. The Ref then resolves to null, where a
  // captured raw pointer would dangle.
  Engine::Ref<Transform> owner(parent);
  // The closure holds its own copy of url, because the caller's string may be gone by the time the
  // load completes.
  manager->LoadAsync(
      url, Assets::AssetKind::Prefab,
      YooAssetManager::OnAsset([url, owner, pos, scale, onFinish = std::move(onFinish)](const Assets::Asset* asset) {
        GameObject* copy = PlaceLoaded(asset, url, owner, pos, scale);
        // The copy is placed before the callback runs, and also when there is no callback; calling
        // an empty std::function would throw.
        if (onFinish) onFinish(copy);
      }),
      blockclick);
}

// Follows the same path as CreateGameObjectAsync, but the completion also receives the load's
// handle.
void Tools::CreateGameObjectAsync2(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                   Engine::Vector3 scale, OnGameObjectHandle onFinish, bool blockclick,
                                   bool forceAsync) {
  VEYRUN_HOTFIX(&Tools::CreateGameObjectAsync2, url, parent, pos, scale, onFinish, blockclick, forceAsync);
  if (!parent) return;
  YooAssetManager* manager = YooAssetManager::Instance.Get();
  if (!manager) {
    Debug::LogError("Tools.CreateGameObjectAsync2: no asset manager to load \"" + SafeLogText(url) + "\"");
    // Without a manager no load was started, so the handle is null too; callbacks must test it
    // before use.
    if (onFinish) onFinish(nullptr, nullptr);
    return;
  }
  Engine::Ref<Transform> owner(parent);
  manager->LoadAsync(url, Assets::AssetKind::Prefab,
                     YooAssetManager::OnAssetHandle([url, owner, pos, scale, onFinish = std::move(onFinish)](
                                                        const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                       GameObject* copy = PlaceLoaded(asset, url, owner, pos, scale);
                       // Moving the handle gives this reference to the callback. Without a
                       // callback it is dropped when the closure returns.
                       if (onFinish) onFinish(copy, std::move(handle));
                     }),
                     blockclick, forceAsync);
}

Engine::GameObject* Tools::CreateGameObject(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                            Engine::Vector3 scale) {
  VEYRUN_HOTFIX(&Tools::CreateGameObject, url, parent, pos, scale);
  // The headless host is always playing: the resource manager decides.
  std::shared_ptr<const Assets::Asset> asset =
      ResourceManager::instance ? ResourceManager::StartLoadResource(url) : BuiltinResources::Load(url);
  // The local shared pointer keeps the template alive until Instantiate has finished.
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) {
    LogMissing(url);
    return nullptr;
  }
  // Unlike the asynchronous forms, a null parent is not turned away here but handed on to
  // Instantiate.
  return Place(prefab->Instantiate(parent), pos, scale);
}

Engine::GameObject* Tools::CreateGameObjectByObject(const Assets::Asset* obj, Engine::Transform* parent,
                                                    Engine::Vector3 pos, Engine::Vector3 scale) {
  VEYRUN_HOTFIX(&Tools::CreateGameObjectByObject, obj, parent, pos, scale);
  // A null template is answered silently, while a template of the wrong kind is logged with its
  // path.
  if (!obj) return nullptr;
  const auto* prefab = obj->As<Assets::PrefabAsset>();
  if (!prefab) {
    Debug::LogError("Tools.CreateGameObjectByObject: \"" + SafeLogText(obj->assetPath) +
                    "\" is not an object template");
    return nullptr;
  }
  return Place(prefab->Instantiate(parent), pos, scale);
}

Engine::GameObject* Tools::CreateGameObjectByObjectPosition(const Assets::Asset* obj, Engine::Transform* parent,
                                                            Engine::Vector3 pos, Engine::Vector3 scale) {
  VEYRUN_HOTFIX(&Tools::CreateGameObjectByObjectPosition, obj, parent, pos, scale);
  const auto* prefab = obj ? obj->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) {
    Debug::LogError("Tools.CreateGameObjectByObjectPosition: no object template");
    return nullptr;
  }
  GameObject* copy = prefab->Instantiate(parent);
  if (!copy) return nullptr;
  Transform* t = copy->transform();
  // The world position is set after parenting, so the local one follows from the parent: under an
  // unrotated, unscaled parent at x 10, a pos.x of 12 becomes local x 2. Rotation and scale stay
  // local, so the copy still turns and grows with its parent.
  t->SetPosition(pos);
  t->SetLocalScale(scale);
  t->SetLocalRotation(Engine::Quaternion::identity());
  return copy;
}

Engine::GameObject* Tools::CreateGameObjectAbsulate(const std::string& url, Engine::Transform* parent,
                                                    Engine::Vector3 pos, Engine::Vector3 scale) {
  VEYRUN_HOTFIX(&Tools::CreateGameObjectAbsulate, url, parent, pos, scale);
  return nullptr;
}

// ts itself is never compared, only what lies below it. Null means no match, which is not logged.
Engine::Transform* Tools::FindChild(Engine::Transform* ts, const std::string& name) {
  VEYRUN_HOTFIX(&Tools::FindChild, ts, name);
  if (!ts) {
    Debug::LogError("Tools.FindChild: no transform to search for \"" + SafeLogText(name) + "\"");
    return nullptr;
  }
  // A name with "/" would be a path to the engine's lookup; only direct children count here.
  for (const auto& child : ts->gameObject()->children())
    if (child->name() == name) return child->transform();
  // Each child's whole subtree is searched before the next child's. If A holds C with an "x"
  // inside and B holds an "x" directly, the deeper one under A is returned, because A comes first.
  for (const auto& child : ts->gameObject()->children())
    if (Transform* found = FindChild(child->transform(), name)) return found;
  return nullptr;
}

void Tools::ClearTransFormChild(Engine::Transform* ts) {
  VEYRUN_HOTFIX(&Tools::ClearTransFormChild, ts);
  if (!ts) {
    Debug::LogError("Tools.ClearTransFormChild: no transform");
    return;
  }
  // Counting upwards works because Destroy only marks: the children stay in place until the end of
  // the frame, so indices do not shift. For the same reason FindChild can still return an old
  // child after this call.
  for (int i = 0; i < ts->childCount(); ++i) Engine::Object::Destroy(ts->GetChild(i)->gameObject());
}

void Tools::ChangeMaskLayer(Engine::Transform* ts, int masklayer) {
  VEYRUN_HOTFIX(&Tools::ChangeMaskLayer, ts, masklayer);
  if (!ts) {
    Debug::LogError("Tools.ChangeMaskLayer: no transform");
    return;
  }
  SetLayerTree(ts->gameObject(), masklayer);
}

void Tools::EnabelBoxCollider(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&Tools::EnabelBoxCollider, goObj);
  SetBoxColliders(goObj, true, "EnabelBoxCollider");
}

void Tools::DisEnabelBoxCollider(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&Tools::DisEnabelBoxCollider, goObj);
  SetBoxColliders(goObj, false, "DisEnabelBoxCollider");
}

void Tools::ScaleParticleSystem(Engine::GameObject* gameObj, float scale) {
  VEYRUN_HOTFIX(&Tools::ScaleParticleSystem, gameObj, scale);
  if (!gameObj) {
    Debug::LogError("Tools.ScaleParticleSystem: no object");
    return;
  }
  // Passing true includes inactive systems, so effects that are switched on later have the right
  // size as well.
  auto systems = gameObj->GetComponentsInChildren<Engine::ParticleSystem>(true);
  for (Engine::ParticleSystem* ps : systems) {
    ps->startSize *= scale;
    ps->startSpeed *= scale;
    ps->startRotation *= scale;
    Transform* t = ps->transform();
    // Factors multiply with what is already there: two calls with 2 turn a start size of 3 into
    // 12. A system nested under another one also inherits its parent's enlarged scale.
    t->SetLocalScale(t->localScale() * scale);
  }
  // This assigns where the loop multiplies, so it replaces the root's earlier scale, including one
  // the loop may just have set. Without a particle system nothing is changed.
  if (!systems.empty()) gameObj->transform()->SetLocalScale(Vector3(scale, scale, 1));
}

std::optional<std::vector<std::string>> Tools::LoadData(const std::string& loadUrl) {
  VEYRUN_HOTFIX(&Tools::LoadData, loadUrl);
  auto asset = BuiltinResources::Load(loadUrl);
  const auto* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
  // nullopt means there is no text asset; an empty text still yields one empty line.
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text->text.find('\n', start)) != std::string::npos; start = at + 1)
    lines.push_back(text->text.substr(start, at - start));
  // Adds the rest after the last "\n": "a\r\n\nb" gives "a\r", "" and "b". After a final "\n"
  // start equals the text's length, which substr accepts, giving a last empty line.
  lines.push_back(text->text.substr(start));
  return lines;
}

}  // namespace Veyrun
