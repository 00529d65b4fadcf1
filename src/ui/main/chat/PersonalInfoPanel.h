#pragma once
// Another player's public card (screen 3006), asked from the server by role name: portrait,
// name, rank, title, guild, arena tier, abyss level and the strongest heroes. The body stays
// hidden until the card arrives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class RoleSimpleInfo;

class PersonalInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/PersonalInfoPanel";
  // Hero cells of the card; strongest heroes beyond them are not shown.
  static constexpr int kHeroCells = 6;
  static constexpr int32_t kChengHaoDepth = 50;

  // Authored.
  Engine::Ref<Engine::GameObject> objInfo;
  Engine::Ref<Ui::Texture> icon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<Engine::Transform> tsChengHao;
  Engine::Ref<Ui::Label> txtGongHui;
  Engine::Ref<Engine::GameObject> objWuGongHui;
  Engine::Ref<Ui::Label> txtDuanWeiJingJiChang;
  Engine::Ref<Ui::Sprite> imgLevel;
  Engine::Ref<Ui::Sprite> imgNanDu;
  Engine::Ref<Engine::GameObject> objWuShenYuan;
  std::vector<Engine::Ref<HeroIcon>> heros;

  std::shared_ptr<RoleSimpleInfo> roleVo;
  // The portrait and title loads, released with the card; only the latest card's change it.
  CellAssets cardAssets;

  static Prefab::Node Describe();

  // Asks for the card of `roleName`; runs in the opening callback, before the card starts.
  void Create(const std::string& roleName);
  void Start() override;
  void OnDestroy() override;
  // Listener of response 1071: the friends model's card, shown.
  void ShowView(const Payload& obj);

  // The abyss sprites by the row's level (1 to 6) and difficulty (1 to 4); "" otherwise.
  static std::string GetShenYuanLevelIcon(int32_t level);
  static std::string GetShenYuanNanDuIcon(int32_t nandu);

 private:
  void ShowChengHao();
  void ShowJingJiChang();
  void ShowShenYuan();
  void ShowHeros();

  bool listening_ = false;
};

}  // namespace Veyrun
