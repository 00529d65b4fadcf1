#pragma once
// The collection tab of the four-tab codex page: every codex milestone of a hero in six foldable
// categories (first-get, rank, star, equipment, deification, guardian star), each header with its
// claimed count, completion mark and a dot when something in it can be claimed, each row with its
// progress, reward and state. Claims go to the server; the list redraws on the codex record. The
// tab also pops the attributes gained and the rise of the total power.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class HeroVo;
class TuJianHeroVo;
struct StaticHeroVo;

namespace CodexMilestones {

inline constexpr const char* kPathPrefix = "UI/TuJianGuanPanel/HuoBanTuJianPanel/HuoBanTuJianPanel/HuoBanTuJianProgress/";

// One milestone of any of the six tables, read into one shape.
struct Milestone {
  int32_t type = 0;
  int32_t heroId = 0;
  int32_t level = 0;  // 0 for the first-get row
  int32_t rewardType = 0;
  std::vector<AttributeVo> atts;
  std::vector<DropVo> drops;
  std::string desc;
};

// The hero's rows of a category's table, in table order.
std::vector<Milestone> Rows(int32_t type, int32_t heroId);
// The hero value a category compares with its rows' levels; 0 for a hero not owned.
int32_t HeroValue(int32_t type, const HeroVo* hero);
// Whether the milestone is in the entry's claimed list (first-get: its flag).
bool Claimed(const Milestone& row, const TuJianHeroVo* entry);
// How many the entry claimed of a category; 0 without entry.
int32_t ClaimedCount(int32_t type, const TuJianHeroVo* entry);
// The header's dot: the hero owned and some row reached and not claimed.
bool Dot(int32_t type, const HeroVo* hero, int32_t heroId, const TuJianHeroVo* entry);
const char* Title(int32_t type);
// The row class (and prefab name) of a category.
const char* RowClass(int32_t type);
int32_t Operate(int32_t type);

}  // namespace CodexMilestones

// A header row's data.
struct HuoBanTuJianProgressMenuData {
  int32_t type = 0;
  std::function<void(int32_t)> callBack;
  bool open = false;
  Engine::Ref<HeroVo> heroVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tujianHeroVo;
};

// A milestone row's data.
struct HuoBanTuJianProgressRowData {
  CodexMilestones::Milestone row;
  std::shared_ptr<TuJianHeroVo> tujianHeroVo;
  Engine::Ref<HeroVo> heroVo;
};

class HuoBanTuJianProgressMenuBar : public EndlessScrollBar {
 public:
  Engine::Ref<Engine::GameObject> objYuanMan, redpoint, objOpen, objShouQi;
  Engine::Ref<Ui::Label> txtTitle, txtProgress;
  int32_t type = 0;
  std::function<void(int32_t)> callBack;
  bool open = false;
  Engine::Ref<HeroVo> heroVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<TuJianHeroVo> tujianHeroVo;

  static Prefab::Node Describe();
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
};

class HuoBanTuJianProgressBaseBar : public EndlessScrollBar {
 public:
  Engine::Ref<Engine::GameObject> objRenWuZhong, objYiLingQu, btnLingQu, groupItems, groupAtts;
  Engine::Ref<Ui::Label> txtDesc, txtProgress, txtAtt;
  Engine::Ref<Ui::Sprite> imgProgress, imgAtt;
  std::vector<Engine::Ref<DropItem>> dropItems;
  std::vector<AttributeVo> atts;
  std::vector<DropVo> drops;
  int32_t nowProgress = 0, totalProgress = 1;
  bool getReward = false;
  CodexMilestones::Milestone staticTuJianHeroVo;  // the row shown
  std::shared_ptr<TuJianHeroVo> tujianHeroVo;
  Engine::Ref<HeroVo> heroVo;

  // The row of a category, named after its class.
  static Prefab::Node Describe(const char* name);
  void Start() override;
  void Create(const Payload& data) override;
  void Init(const std::vector<AttributeVo>& atts, const std::vector<DropVo>& drops, int32_t nowProgress,
            int32_t totalProgress, bool getReward);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
};

// The six milestone rows: one class per category, as the list's assets name them.
class HuoBanTuJianProgressHuoDeBar final : public HuoBanTuJianProgressBaseBar {};
class HuoBanTuJianProgressWeiJieBar final : public HuoBanTuJianProgressBaseBar {};
class HuoBanTuJianProgressXingBar final : public HuoBanTuJianProgressBaseBar {};
class HuoBanTuJianProgressZhuangBeiBar final : public HuoBanTuJianProgressBaseBar {};
class HuoBanTuJianProgressShenHuaBar final : public HuoBanTuJianProgressBaseBar {};
class HuoBanTuJianProgressShouHuXingBar final : public HuoBanTuJianProgressBaseBar {};

class HuoBanTuJianProgress : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtWanChengDu;
  Engine::Ref<Ui::Texture> imgName, imgIcon;
  Engine::Ref<Ui::Sprite> imgColor, imgColorIcon;
  Engine::Ref<EndlessScrollView> scrollView;
  std::vector<std::string> rowPaths;
  std::vector<Payload> rowDatas;
  std::vector<int32_t> nowTypes;  // the unfolded categories; kept across heroes
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<HeroVo> heroVo;
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  int64_t lastZhanLi = -1;
  CellAssets assetHandles;

  // The tab's tree; the four-tab page places it.
  static Prefab::Node Describe(const std::string& name);
  // Registers the header and the six row assets.
  static void RegisterRows(class InstallScope& scope);

  void Start() override;
  void OnDestroy() override;
  void Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry);
  // Unfolds every category whose header has a dot. The dots are worked out from the model, not
  // read from the header rows, so categories whose rows are still loading are unfolded as well.
  void CheckOpen();
  void UpdateList(int32_t type);
  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void ShowZhanLi(const Payload& unused = {});
  // Claimable first, then below the hero's star, then claimed; equal keys by the lower level.
  bool SortStar(const CodexMilestones::Milestone& a, const CodexMilestones::Milestone& b) const;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
