/*
 * Turns the merged drops of the last success notice into tips or panels. For the panel types,
 * HeroPass splits heroes from the rewards, TitlePass takes out a title where the window does not
 * list it, and Announce decides what opens first. Both passes edit the list in place, so their
 * results depend on running before the list is moved on. Panels load asynchronously: the data
 * travels inside the callbacks and is handed over once the panel object exists.
 */
#include "ui/common/rewards/GetRewardTips.h"

#include <limits>
#include <memory>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "models/collections/ChengHaoModel.h"
#include "models/hero/HeroModel.h"
#include "models/services/IHeroGetScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/GetRewardLightPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun {
namespace {

using namespace CellSources;
using Engine::Debug;

// Null for a null object as well as for a missing component, so load callbacks need a single
// check.
template <class T>
T* Find(Engine::GameObject* go) {
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

// Also null while the tables or the hero pool are not loaded; HeroPass and TipText treat that like
// an unknown id.
const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* t = LoadedTables();
  return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

// A fragment count of the server's copy count: saturates rather than overflows.
int64_t Fragments(int64_t copies, int32_t perCopy) {
  int64_t out = 0;
  if (__builtin_mul_overflow(copies, static_cast<int64_t>(perCopy), &out)) {
    Debug::LogError("GetRewardTips: " + std::to_string(copies) + " copies of " + std::to_string(perCopy) +
                    " fragments overflow; counted as the most there can be");
    // An overflowing product is negative only when the signs differ, and that picks the end to
    // clamp to: 2^62 copies of 4 fragments would be 2^64, so the result is the int64 maximum.
    return (copies < 0) != (perCopy < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return out;
}

// Opens a reward panel in `layer` and hands it the list.
void OpenRewardPanel(int32_t panelId, std::vector<DropVo> rewards, int32_t layer) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("GetRewardTips: no panel manager to open " + std::to_string(panelId) + " with");
    return;
  }
  ui->CreateAsync(
      panelId,
      [panelId, rewards = std::move(rewards)](Engine::GameObject* panel) {
        if (!panel) return;
        // The light panel has its own component; the other two ids passed here, the reward window
        // and the WuJin window, are both filled through GetRewardPanel with combining on.
        if (panelId == GetRewardTips::kGetRewardLightPanel) {
          if (auto* light = Find<GetRewardLightPanel>(panel)) light->Create(rewards);
        } else if (auto* window = Find<GetRewardPanel>(panel)) {
          window->Create(rewards, true);
        }
      },
      false, layer);
}

// The hero show first, the reward panel when it closes; without heroes the reward panel (when
// there is something to show) and then the title panel.
void Announce(int32_t panelId, std::vector<DropVo> rewards, std::vector<DropVo> heroes, std::optional<DropVo> title,
              bool openEmpty, int32_t layer) {
  if (!heroes.empty()) {
    // The reward panel is opened from the close callback, so the list is moved into the lambda and
    // lives there until the hero show ends.
    ModelServices::HeroGetScreensSeam::Get().CreateItem(
        std::move(heroes), [panelId, rewards = std::move(rewards), layer] { OpenRewardPanel(panelId, rewards, layer); },
        layer);
    return;
  }
  // openEmpty is true only for the WuJin window, which therefore opens even with nothing to list.
  if (openEmpty || !rewards.empty()) OpenRewardPanel(panelId, std::move(rewards), layer);
  if (title) GetRewardTips::ShowChengHaoPanel(*title, layer);
}

}  // namespace

void GetRewardTips::DropItem(int32_t type, int32_t layer) {
  VEYRUN_HOTFIX(&GetRewardTips::DropItem, this, type, layer);
  DataPool* pool = DataPool::instance;
  if (!pool || !pool->tipData) {
    Debug::LogError("GetRewardTips.DropItem: no success notice to announce");
    return;
  }
  std::vector<DropVo> list = DropVo::GetList(pool->tipData->param2);
  if (list.empty()) return;
  // Merging has to come before HeroPass, which reads the number of copies from itemNum of a single
  // entry. Two separate entries of one new hero with itemNum 1 would each pass as a new hero and
  // yield no fragments.
  list = DropVo::CombineDropVos(list);
  switch (type) {
    case 1: ShowTip(list); return;
    case 2: ShowGetRewardLightPanel(std::move(list), layer); return;
    case 3: ShowGetRewardPanel(std::move(list), layer); return;
    case 4: ShowWuJinRewardPanel(std::move(list), layer); return;
    default: return;
  }
}

void GetRewardTips::FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) {
  VEYRUN_HOTFIX(&GetRewardTips::FillRewardPanel, this, panel, dropVos, combine);
  GetRewardPanel* window = Find<GetRewardPanel>(panel);
  if (!window) {
    Debug::LogError("GetRewardTips: the opened window has no reward panel");
    return;
  }
  window->Create(dropVos, combine);
}

std::optional<std::string> GetRewardTips::TipText(const DropVo& vo) {
  VEYRUN_HOTFIX(&GetRewardTips::TipText, vo);
  // May be null before the tables are loaded; the table-backed kinds then give nullopt, while the
  // default case still produces its text.
  const StaticDataPool* t = LoadedTables();
  switch (vo.itemType) {
    case DropItem::kItemType: {
      const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(vo.itemId) : nullptr;
      if (!row) return std::nullopt;
      // A row named A with itemNum 3 gives 获得物品:Ax3. Of the table-backed kinds only this one shows
      // the amount.
      return "获得物品:" + row->name + "x" + std::to_string(vo.itemNum);
    }
    case DropItem::kHeroType: {
      const StaticHeroVo* row = HeroRow(vo.itemId);
      if (!row) return std::nullopt;
      return "获得伙伴[" + row->name + "]";
    }
    case DropItem::kGemType: {
      const StaticBaoShiVo* row = t && t->staticBaoShiPool ? t->staticBaoShiPool->GetStaticDataVo(vo.itemId) : nullptr;
      if (!row) return std::nullopt;
      return "获得[" + row->name + "]";
    }
    case DropItem::kTitleType: {
      const StaticChengHaoVo* row =
          t && t->staticChengHaoPool ? t->staticChengHaoPool->GetStaticDataVo(vo.itemId) : nullptr;
      if (!row) return std::nullopt;
      return "获得称号[" + row->name + "]";
    }
    case DropItem::kExhibitType: {
      const StaticChenLiePinVo* row =
          t && t->staticChenLiePinPool ? t->staticChenLiePinPool->GetStaticDataVo(vo.itemId) : nullptr;
      if (!row) return std::nullopt;
      return "获得陈列品[" + row->name + "]";
    }
    // Everything else is named by its type alone and itemId is ignored: a type named N with
    // itemNum 50 gives 获得N+50.
    default: return "获得" + ResourceType::GetResourceName(vo.itemType) + "+" + std::to_string(vo.itemNum);
  }
}

void GetRewardTips::ShowTip(const std::vector<DropVo>& drops) {
  VEYRUN_HOTFIX(&GetRewardTips::ShowTip, drops);
  // Played once per batch and before the panel manager is looked up, so it sounds however many
  // tips follow.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kTipSound, 1);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("GetRewardTips.ShowTip: no panel manager for the tips");
    return;
  }
  for (const DropVo& vo : drops) {
    // A missing row costs only that entry its tip; the loop goes on with the rest.
    if (std::optional<std::string> text = TipText(vo))
      ui->CreateTipsPanel(*text);
    else
      Debug::LogError("GetRewardTips.ShowTip: reward " + std::to_string(vo.itemType) + "|" + std::to_string(vo.itemId) +
                      " has no table row; no tip");
  }
}

std::vector<DropVo> GetRewardTips::HeroPass(std::vector<DropVo>& rewards, bool light) {
  VEYRUN_HOTFIX(&GetRewardTips::HeroPass, rewards, light);
  std::vector<DropVo> heroes;
  ModelSet* models = Models();
  HeroModel* heroModel = models ? models->heroModel.get() : nullptr;
  // No step in the loop header: each branch advances i by as much as it changed the list.
  for (size_t i = 0; i < rewards.size();) {
    // A reference into the vector. The erase and insert below invalidate it, so everything needed
    // from the entry is copied out before them.
    DropVo& entry = rewards[i];
    if (entry.itemType != DropItem::kHeroType) {
      ++i;
      continue;
    }
    const StaticHeroVo* row = HeroRow(entry.itemId);
    if (!row) {
      Debug::LogError("GetRewardTips: hero " + std::to_string(entry.itemId) +
                      " is not in the hero table; listed as it came, without a show");
      ++i;
      continue;
    }
    // Without a hero model every hero counts as owned and is turned into fragments.
    const bool isNew = heroModel && heroModel->GetNewHeroVo(entry.itemId);
    std::optional<DropVo> fragments;
    if (!isNew) {
      // Overwrites the reward entry itself, so the list and the hero show both get the fragments.
      // Two copies of an owned hero worth 10 fragments each become one item entry of 20.
      entry = DropVo(DropItem::kItemType, row->suipianId, Fragments(entry.itemNum, row->suipianNum));
    } else if (entry.itemNum > 1) {
      // Three copies of a new hero worth 10 fragments each become one hero and 20 fragments. The
      // count must be read before itemNum is set to 1.
      fragments = DropVo(DropItem::kItemType, row->suipianId, Fragments(entry.itemNum - 1, row->suipianNum));
      entry.itemNum = 1;
    }
    heroes.push_back(entry);
    if (fragments) heroes.push_back(*fragments);
    if (light) {
      // The next entry slides into position i, so i stays; advancing would skip it. The fragments
      // of a new hero are then in the show only.
      rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (fragments) {
      rewards.insert(rewards.begin() + static_cast<std::ptrdiff_t>(i) + 1, *fragments);
      // Steps over the hero and the fragment entry just inserted behind it.
      i += 2;
    } else {
      ++i;
    }
  }
  return heroes;
}

std::optional<DropVo> GetRewardTips::TitlePass(std::vector<DropVo>& rewards) {
  VEYRUN_HOTFIX(&GetRewardTips::TitlePass, rewards);
  std::optional<DropVo> title;
  // Walks from the end, so an erase shifts only entries already visited, and the last assignment
  // wins. With titles at 1 and 3, the one at 3 is taken first and then replaced by the one at 1.
  for (size_t i = rewards.size(); i-- > 0;) {
    if (rewards[i].itemType != DropItem::kTitleType) continue;
    title = rewards[i];
    rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return title;
}

void GetRewardTips::ShowGetRewardLightPanel(std::vector<DropVo> drops, int32_t layer) {
  VEYRUN_HOTFIX(&GetRewardTips::ShowGetRewardLightPanel, drops, layer);
  std::vector<DropVo> heroes = HeroPass(drops, true);
  std::optional<DropVo> title = TitlePass(drops);
  Announce(kGetRewardLightPanel, std::move(drops), std::move(heroes), title, false, layer);
}

void GetRewardTips::ShowGetRewardPanel(std::vector<DropVo> drops, int32_t layer) {
  VEYRUN_HOTFIX(&GetRewardTips::ShowGetRewardPanel, drops, layer);
  std::vector<DropVo> heroes = HeroPass(drops, false);
  std::optional<DropVo> title = TitlePass(drops);
  Announce(kGetRewardPanel, std::move(drops), std::move(heroes), title, false, layer);
}

void GetRewardTips::ShowWuJinRewardPanel(std::vector<DropVo> drops, int32_t layer) {
  VEYRUN_HOTFIX(&GetRewardTips::ShowWuJinRewardPanel, drops, layer);
  // Titles stay in the list and show as badges.
  std::vector<DropVo> heroes = HeroPass(drops, false);
  Announce(kWuJinGuaJiRewardPanel, std::move(drops), std::move(heroes), std::nullopt, true, layer);
}

void GetRewardTips::ShowChengHaoPanel(const DropVo& dropVo, int32_t layer) {
  VEYRUN_HOTFIX(&GetRewardTips::ShowChengHaoPanel, dropVo, layer);
  ModelSet* models = Models();
  ChengHaoModel* titles = models ? models->chengHaoModel.get() : nullptr;
  std::shared_ptr<ChengHaoVo> record = titles ? titles->GetChengHaoVo(dropVo.itemId) : nullptr;
  UIManager* ui = UIManager::Instance();
  // The panels need the player's own record of the title; when there is none, nothing opens.
  if (!record || !ui) return;
  // Level 1 is handled as a newly obtained title, any other level as a level-up. The flag is set
  // before the event so that its listeners already find the record marked as new.
  if (record->level == 1) {
    record->newChengHao = true;
    EventCenter::instance().CallEvent(GameEventTypeDefine::ChengHaoTip);
    ui->CreateAsync(
        kChengHaoRewardPanel,
        [id = record->id](Engine::GameObject* panel) {
          if (auto* target = Find<IChengHaoRewardTarget>(panel)) target->Create(id);
        },
        false, layer);
    return;
  }
  // The callback shares ownership of the record, which keeps it alive until the panel has loaded;
  // the panel sees the record as it is at that moment.
  ui->CreateAsync(
      kChengHaoLevelUpPanel,
      [record](Engine::GameObject* panel) {
        if (auto* target = Find<IChengHaoLevelUpTarget>(panel)) target->Create(record);
      },
      false, layer);
}

}  // namespace Veyrun
