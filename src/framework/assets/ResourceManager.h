#pragma once
// The synchronous loader: an asset within the current call, from the legacy bundles first and
// the application's built-in resources second (never the asset packages). It also keeps the
// dynamic atlases the loading screen builds and the picture getters over the picture folders.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Payload.h"
#include "framework/assets/DynamicAtlas.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

using ResourceCallBack = std::function<void(std::shared_ptr<const Assets::Asset> asset, const Payload& param)>;

struct ResourceManagerRequest {
  bool isDone = false;
  std::shared_ptr<const Assets::Asset> asset;
};

// The built-in resources: object templates registered in the prefab registry under their path,
// and the files of one read-only folder, found by path without extension ("a/b" is "a/b.tex");
// the extension gives the kind as the packer reads it (.prefab .tex .atlas .clip .bytes .bin,
// else text). Paths are confined to the folder.
class BuiltinResources {
 public:
  using AssetPtr = std::shared_ptr<const Assets::Asset>;

  BuiltinResources() = delete;

  // The folder of built-in files; none (only templates) while empty.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // Null when there is none.
  static AssetPtr Load(const std::string& path);
  // Every file of `kind` under the folder and its subfolders, in path order.
  static std::vector<AssetPtr> LoadAll(const std::string& folder, Assets::AssetKind kind);
};

// The engine's name of an asset: its file name without extension.
std::string AssetName(const Assets::Asset& asset);

class ResourceManager : public Engine::Behaviour {
 public:
  using AssetPtr = std::shared_ptr<const Assets::Asset>;
  using SpritePtr = std::shared_ptr<const SpriteRecord>;

  static Engine::Ref<ResourceManager> instance;
  std::vector<std::unique_ptr<DynamicAtlas>> dynamicAtlas;

  void Awake() override;

  static AssetPtr StartLoadResource(const std::string& path, const ResourceCallBack& callback = nullptr,
                                    const Payload& param = {});
  // Every asset of `kind` under the folder: bundle assets first, then built-in ones of other names.
  static std::vector<AssetPtr> LoadAll(const std::string& path, Assets::AssetKind kind);

  void LoadDynamicAtlas(const std::vector<std::string>& pathes);
  SpritePtr GetAtlasSprite(const std::string& path, const std::string& name);

  // Textures of the picture folders; null when missing or not a texture.
  static AssetPtr GetChenLiePin(const std::string& name);
  static AssetPtr GetChenLiePinSuiPian(const std::string& name);
  static AssetPtr GetChenLiePinTaoZhuang(const std::string& name);
  static AssetPtr GetPicRes(const std::string& name);
  static AssetPtr GetBigPic(const std::string& name);
  static AssetPtr GetJiaYuan(const std::string& name);
  static AssetPtr GetTuJianTitle(const std::string& name);
  static AssetPtr GetMap(const std::string& name);
  static AssetPtr GetRank(const std::string& name);
  static AssetPtr GetChengJiu(const std::string& name);
  static AssetPtr GetPublicIcon(const std::string& name);
  static AssetPtr GetPublicBigIcon(const std::string& name);
  static AssetPtr GetHeroIconQingYi(const std::string& name);
  static AssetPtr GetHeroKaPaiIcon(const std::string& name);
  static AssetPtr GetHeroSuiPianIcon(const std::string& name);
  static AssetPtr GetHeroName(const std::string& name);
  static AssetPtr GetHeroIcon(const std::string& name);
  static AssetPtr GetShenQiIcon(const std::string& name);
  static AssetPtr GetHeroFull(const std::string& name);
  static AssetPtr GetEquipIcon(const std::string& name);
  static AssetPtr GetKeJiIcon(const std::string& name);
  static AssetPtr GetTanSuoBuff(const std::string& name);
  static AssetPtr GetCard(const std::string& name);
  static AssetPtr GetSolier(const std::string& name);
  static AssetPtr GetKaPai(const std::string& name);
  static AssetPtr GetShiYong(const std::string& name);
  static AssetPtr GetShiYongDesc(const std::string& name);
  static AssetPtr GetDuanWei(int32_t tier);
  static AssetPtr GetHead(const std::string& name);
  static AssetPtr GetLiHui(const std::string& name);
  static AssetPtr GetSkillIcon(const std::string& name);
  static AssetPtr GetMainSkillIcon(const std::string& name);

  // From the dynamic atlas, else a sprite over the whole texture file; null without either.
  SpritePtr GetHeroIconSprite(const std::string& name);
  SpritePtr GetSkillIconSprite(const std::string& name);

  static std::string GetColor(int32_t colorValue);
  // A sound clip; null (logged) when missing.
  static AssetPtr GetHeroMusic(const std::string& url);

 private:
  SpritePtr AtlasOrFileSprite(const std::string& folder, const std::string& spriteName, const std::string& name);
};

}  // namespace Veyrun
