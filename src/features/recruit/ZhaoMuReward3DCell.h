#pragma once
// One card of the ten-draw reveal: a hero, or the fragments an owned hero turns into, with its
// card picture and fragment picture set on private material copies, its frames, race and class
// sprites, the replace button while a replacement is possible, and the flip tweens with the
// rarity effect, which goes on where it stopped while the card was hidden.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
struct Texture2D;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ChouJiangVo;
class MatPropChanger;
class TweenController;
struct StaticHeroVo;
struct StaticItemVo;

// The sprite names of one value of the card's atlas; "" for none.
struct ZhaoMuCardSprites {
  const char* frame;
  const char* layer;
  const char* race;
  const char* duty;
};

class ZhaoMuReward3DCell : public Engine::Behaviour {
 public:
  static constexpr float kSkipDuration = 0.01f;
  static constexpr float kFlipDuration = 0.4f;
  static constexpr const char* kFlipSound = "UI/25-ck-fp";
  static constexpr const char* kNoHeroFrame = "VEYM_34";
  static constexpr const char* kMainTex = "_MainTex";

  Engine::Ref<Engine::GameObject> btnChange, btnInfo;
  Engine::Ref<MatPropChanger> imgIcon, imgIconSuiPian;
  Engine::Ref<Ui::Label> txtName, txtName1, txtNum;
  Engine::Ref<Engine::SpriteRenderer> imgColor, imgColor2, imgZhongZu, imgZhiYe;
  Engine::Ref<Engine::GameObject> objHero, objSuiPian;
  Engine::Ref<TweenController> tc;
  Engine::Ref<Engine::Transform> tsEft;
  int32_t index = 0;
  std::shared_ptr<const ChouJiangVo> zhaoMuVo;
  DropVo showReward;
  DropVo reward;
  std::function<void()> onStop;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticItemVo* staticItemVo = nullptr;
  int32_t color = 1;
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  std::vector<float> nowEftPlayingTime;
  std::function<void(const StaticHeroVo*, bool)> onClick;
  std::function<void(int32_t)> onChangeEnd;
  bool changed = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // The atlas table by value (0–7); values outside it name no sprite.
  static ZhaoMuCardSprites SpritesOf(int32_t value);
  static std::string FlipEffectOf(int32_t color);
  // One card under `root`, a node that already holds the card's script.
  static Prefab::Node Card(Prefab::Node root);
  // The layer "3DObject_1", which the reveal scene's tap detector picks on; layer 10 is given the
  // name when no layer has it yet, as the other scenes tapped on that layer do.
  static int ObjectLayer();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Create(int32_t index, std::shared_ptr<const ChouJiangVo> record,
              std::function<void(const StaticHeroVo*, bool)> onClick, std::function<void(int32_t)> onChangeEnd);
  void ShowView();
  void Play(std::function<void()> onFinish);
  void Skip();
  void ResetToBeginning();
  void Finish();
  void BtnClick(Engine::GameObject* button);
  // Whether the fragment parts are shown.
  bool isFragment() const;

 private:
  void LoadPicture(const std::string& path, Engine::Ref<MatPropChanger> target);
  void Hold(Assets::AssetHandlePtr handle);

  // Bumped by every ShowView (pictures) and every reset (effect): older loads are dropped.
  uint64_t pictureRequest_ = 0;
  uint64_t effectRequest_ = 0;
  bool started_ = false;
  std::vector<std::unique_ptr<Engine::Texture2D>> pictures_;
};

}  // namespace Veyrun
