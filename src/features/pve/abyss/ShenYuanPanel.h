#pragma once
// The abyss season's home screen (36): the level and difficulty icons of the player's level
// row, the season points, the week's countdown, the heroes whose ownership adds a bonus, and the
// entries to the other abyss screens; the season result screen (40) it opens when a finished
// season is reported; and the buff hero icon both it and the challenge screen show.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class HeroVo;
struct StaticShenYuanBuffVo;

class ShenYuanBuffHeroIcon : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Label> txtName, txtStar, txtShenGe, txtBuff;
  Engine::Ref<Engine::GameObject> objActive;

  int32_t templateId = 0;
  const HeroVo* heroVo = nullptr;
  const StaticShenYuanBuffVo* staticShenYuanBuffVo = nullptr;
  // Every portrait loaded, released with the icon.
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);

  void Create(int32_t templateId);
  void ShowView();
};

class ShenYuanPanel : public BasePanel {
 public:
  static constexpr int kHeroSlots = 4;

  // Authored.
  Engine::Ref<Ui::Sprite> imgLevel, imgNanDu;
  Engine::Ref<Ui::Label> txtJiFen, txtAdd, txtOpenTime, txtCloseTime;
  Engine::Ref<Engine::GameObject> groupOpen, groupClose;
  Engine::Ref<Engine::GameObject> btnRule, btnLastRanking, btnNowRanking, btnShop, btnEnter, btnJieSuan, btnKaiSai;
  Engine::Ref<Engine::GameObject> ptEnter;
  std::vector<Engine::Ref<ShenYuanBuffHeroIcon>> heroIcons;

  bool blOpen = true;
  int64_t targetTime = 0;

  // "SHENYUAN_wj01" … "SHENYUAN_wj06" for levels 1 to 6; "" otherwise.
  static std::string GetShenYuanLevelIcon(int32_t level);
  // "SHENYUAN_nd01" … "SHENYUAN_nd04" for difficulties 1 to 4; "" otherwise.
  static std::string GetShenYuanNanDuIcon(int32_t nandu);
  // Sends a ShenYuanPacket carrying only that operate.
  static void SendOperate(int32_t operate);

  static Prefab::Node Describe();

  // Runs in place of the base start: the screen is not marked started.
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused);
  void ShowHeroIcon();
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
};

class ShenYuanResultPanel : public BasePanel {
 public:
  static constexpr int kRewardCells = 4;

  Engine::Ref<Ui::Sprite> imgLevel, imgNanDu, imgProgress;
  Engine::Ref<Ui::Label> txtProgress, txtRank, txtClearNum, txtDamage, txtJiFen;
  Engine::Ref<Ui::Widget> itemWidget;
  std::vector<Engine::Ref<DropItem>> dropItems;

  static Prefab::Node Describe();

  // Claims the reward, asks for the data again and shows the model as it is now.
  void Start() override;
  void OnDestroy() override;
  void ShowView();
};

}  // namespace Veyrun
