#pragma once
// General static helpers of the screens: date and remaining-time texts (UTC+8), the plain
// text and byte file operations that the hot-fix scripts use, and the object helpers: copies of
// templates placed under a parent, hierarchy search and clearing, layers, colliders, particles
// and built-in text lines.
//
// To place a copy means: under the parent, at the local position, with the local scale and no
// local rotation. Object templates are prefab assets (see PrefabRegistry).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Assets {
struct Asset;
class AssetHandle;
}  // namespace Veyrun::Assets

namespace Veyrun::AStarSpace {
class AStarPath;
}  // namespace Veyrun::AStarSpace

namespace Veyrun {

class Tools {
 public:
  // Epoch seconds at UTC+8 as year "年" month "月" day "日 " hour ":" minute ":" second, unpadded.
  static std::string SecondsToString(int64_t seconds);
  // The hour (0–23) of epoch seconds at UTC+8.
  static int32_t GetHour(int64_t seconds);
  // Remaining seconds as "5:07", "01:02:05", "12:00:00" or "1天1:01:01".
  static std::string GetTimeString(int64_t cd);

  // `path` + "//" + name; see DataFiles.
  static bool CreateFile(std::string_view path, std::string_view filename, std::string_view info);
  static std::vector<std::string> LoadFile(std::string_view path, std::string_view name);
  static bool DeleteFile(std::string_view path, std::string_view name);
  static bool CreateByteFile(std::string_view path, std::string_view name, std::span<const uint8_t> info,
                             int64_t length);

  using OnGameObject = std::function<void(Engine::GameObject* copy)>;
  using OnGameObjectHandle = std::function<void(Engine::GameObject* copy, std::shared_ptr<Assets::AssetHandle> handle)>;

  // The parent is taken now; a null parent does nothing at all (no load, no callback). On
  // completion a placed copy goes to onFinish, or null when the asset is missing ("url:" url
  // "不存在"), not a prefab, or the parent was destroyed meanwhile (the copy is then destroyed).
  // The manager keeps the load's handle.
  static void CreateGameObjectAsync(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                    Engine::Vector3 scale, OnGameObject onFinish, bool blockclick = false);
  // The same, handing the load's handle to onFinish also with a null copy; the caller owns it.
  static void CreateGameObjectAsync2(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                     Engine::Vector3 scale, OnGameObjectHandle onFinish, bool blockclick = false,
                                     bool forceAsync = false);
  // Synchronous: through ResourceManager while it exists, else the built-in resources; null
  // (logged) without a prefab at `url`.
  static Engine::GameObject* CreateGameObject(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                                              Engine::Vector3 scale);
  // A placed copy of a loaded template; null when `obj` is null or not a prefab.
  static Engine::GameObject* CreateGameObjectByObject(const Assets::Asset* obj, Engine::Transform* parent,
                                                      Engine::Vector3 pos, Engine::Vector3 scale);
  // As above with `pos` as the world position.
  static Engine::GameObject* CreateGameObjectByObjectPosition(const Assets::Asset* obj, Engine::Transform* parent,
                                                              Engine::Vector3 pos, Engine::Vector3 scale);
  // Null; only a hot-fix gives it a body.
  static Engine::GameObject* CreateGameObjectAbsulate(const std::string& url, Engine::Transform* parent,
                                                      Engine::Vector3 pos, Engine::Vector3 scale);

  // A direct child by name first, else the first hit of each child's own search in child order.
  static Engine::Transform* FindChild(Engine::Transform* ts, const std::string& name);
  // Marks every child's object for destruction (gone at the end of the frame).
  static void ClearTransFormChild(Engine::Transform* ts);
  // The layer of `ts`'s object and of every descendant.
  static void ChangeMaskLayer(Engine::Transform* ts, int masklayer);
  // Box colliders on the active objects under `goObj` (inactive ones are skipped).
  static void EnabelBoxCollider(Engine::GameObject* goObj);
  static void DisEnabelBoxCollider(Engine::GameObject* goObj);
  // Every particle system under `gameObj` (inactive included): start size, speed, rotation and
  // local scale times `scale`; then, when there was one, `gameObj`'s local scale (scale, scale, 1).
  static void ScaleParticleSystem(Engine::GameObject* gameObj, float scale);
  // The built-in text asset's lines split at "\n" ("\r" kept, empty lines kept); none without one.
  static std::optional<std::vector<std::string>> LoadData(const std::string& loadUrl);

  // A walkable diagonal corner around `hitPoint` (world x and z, the grid's cell width apart per
  // ring), the corner facing away from `followEnemy` first; (x, 0, z) of the first that passes
  // the grid's integer walkable test, or of the last one tried.
  static Engine::Vector3 GetCanMovePoint(const AStarSpace::AStarPath& astar, Engine::Vector3 hitPoint,
                                         Engine::Vector3 my, Engine::Vector3 followEnemy);
  // `my`.x one `cellWid` away from the enemy's side by z; y and z of `checkV3`.
  static Engine::Vector3 GetCanMovePoint2(Engine::Vector3 checkV3, int32_t cellWid, Engine::Vector3 my,
                                          Engine::Vector3 followEnemy, bool meActive);
};

}  // namespace Veyrun
