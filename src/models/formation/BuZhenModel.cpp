/*
 * Merges the formations sent by the server into buzhenVos and lets the player edit one working
 * copy, nowTempBuZhenVo. InitTempBuZhen fills that copy from a saved or fresh formation; the cell,
 * skill and name methods and the one-key fill then work on the copy and report to the server,
 * leaving the saved records as they are. Single edits go out through SendPos, while the fill
 * builds one packet for the whole formation, and both switch to another packet type for formation
 * 320. The edit methods dereference the working copy directly, so it must never be set to null.
 */
#include "models/formation/BuZhenModel.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/packets/FormationPackets.h"
#include "models/KeyedMerge.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

// Battle types whose one-key fill leaves some heroes out.
constexpr int32_t kXueZhan = 11;
constexpr int32_t kShenYuan = 17;
constexpr int32_t kXianDingZhaoMu = 21;
constexpr int32_t kWeiMianZhanYuXuan = 26;
constexpr int32_t kJinJieShiLian = 30;

bool IsLocked(const std::vector<BuZhenModel::Cell>* locked, int32_t x, int32_t y) {
  if (!locked) return false;
  return std::find(locked->begin(), locked->end(), BuZhenModel::Cell{x, y}) != locked->end();
}

// Works for both packet types because they share these member names. Name and skills go along with
// every operation, so a plain hero move also carries the copy's current skills.
template <class Packet>
void FillPosPacket(Packet& pkt, int32_t operate, const BuZhenVo& vo, int32_t sysId, int32_t pos, int32_t heroIndex) {
  pkt.operate = operate;
  pkt.sysId = sysId;
  pkt.pos = pos;
  pkt.heroIndex = heroIndex;
  pkt.bzName = vo.name;
  pkt.skills = vo.skills;
}

// The offline flag reaches the packet unchanged: hero moves pass true, skill and name changes pass
// false. Without the entry object the request is dropped with a log line.
void SendPos(int32_t operate, const BuZhenVo& vo, int32_t sysId, int32_t pos, int32_t heroIndex, bool offline) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("BuZhenModel: no entry object; formation " + std::to_string(sysId) + " change not sent");
    return;
  }
  if (sysId == BuZhenModel::kXueZhanIndex) {
    XueZhanBuZhenPacket pkt;
    FillPosPacket(pkt, operate, vo, sysId, pos, heroIndex);
    pkt.offlineSave = offline;
    main->Send(pkt);
  } else {
    BuZhenPacket pkt;
    FillPosPacket(pkt, operate, vo, sysId, pos, heroIndex);
    pkt.offlineSave = offline;
    main->Send(pkt);
  }
}

}  // namespace

bool BuZhenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BuZhenModel::Update, this, json);
  constexpr const char* kWhere = "BuZhenModel.Update";
  if (!Models::IsMessage(json, kWhere, 1047)) return false;
  if (const Json* list = Models::FindArray(json, "a", kWhere, 1047)) {
    KeyedMerge::MergeEach(
        buzhenVos, *list, [](const BuZhenVo& vo) { return vo.index; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](BuZhenVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        {kWhere, 1047, "formation"});
  }
  // Recounted from the whole list instead of adding up the message's elements, so an update to a
  // formation already held does not count twice.
  totalNormalNum = static_cast<int32_t>(
      std::count_if(buzhenVos.begin(), buzhenVos.end(), [](const auto& vo) { return vo->index <= kLastNormalIndex; }));
  return true;
}

void BuZhenModel::UpdateZhenNum() {
  VEYRUN_HOTFIX(&BuZhenModel::UpdateZhenNum, this);
  DataPool* root = DataPool::instance;
  if (!root || !root->models || !root->models->roleVo) {
    Engine::Debug::LogError("BuZhenModel.UpdateZhenNum: no role record; the capacity stays " +
                            std::to_string(shangzhenNum));
    return;
  }
  int32_t level = root->models->roleVo->level;
  shangzhenNum = level <= 11 ? 5 : level <= 21 ? 6 : 7;
}

std::string BuZhenModel::DefaultIndexKey() {
  VEYRUN_HOTFIX(&BuZhenModel::DefaultIndexKey, this);
  return "BuZhenDefaultIndex_" + GameMain::AccountServerKey();
}

void BuZhenModel::SetDefaultMainIndex(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenModel::SetDefaultMainIndex, this, index);
  defaultMainIndex = index;
  Store::PlayerPrefs::SetInt(DefaultIndexKey(), index);
}

// Returns nothing despite its name; it sets defaultMainIndex from the device. While the task is
// unfinished, or no task list is available, 1 is written to storage first, so the read that
// follows yields 1 and replaces any choice stored earlier.
void BuZhenModel::GetDefaultMainIndex() {
  VEYRUN_HOTFIX(&BuZhenModel::GetDefaultMainIndex, this);
  DataPool* root = DataPool::instance;
  const std::vector<int32_t>* finished =
      root && root->models && root->models->tanSuoModel ? &root->models->tanSuoModel->finishedTaskIds : nullptr;
  if (!finished || std::find(finished->begin(), finished->end(), kDefaultIndexTask) == finished->end()) {
    SetDefaultMainIndex(1);
  }
  defaultMainIndex = Store::PlayerPrefs::GetInt(DefaultIndexKey(), 1);
}

// The plain pointer does not keep the record alive, so it suits a look-up that is used at once.
// GetSavedBuZhenVo gives shared ownership to callers that hold on to the record.
BuZhenVo* BuZhenModel::FindSaved(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenModel::FindSaved, this, index);
  for (const auto& vo : buzhenVos) {
    if (vo->index == index) return vo.get();
  }
  return nullptr;
}

std::shared_ptr<BuZhenVo> BuZhenModel::GetSavedBuZhenVo(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenModel::GetSavedBuZhenVo, this, index);
  for (const auto& vo : buzhenVos) {
    if (vo->index == index) return vo;
  }
  return nullptr;
}

// A saved formation is returned as the shared record itself, so changing it changes the list's
// entry. For an unsaved index, two calls give two separate objects.
std::shared_ptr<BuZhenVo> BuZhenModel::GetBuZhenVo(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenModel::GetBuZhenVo, this, index);
  if (std::shared_ptr<BuZhenVo> saved = GetSavedBuZhenVo(index)) return saved;
  auto fresh = std::make_shared<BuZhenVo>();
  fresh->index = index;
  fresh->name = std::string(BuZhenVo::kDefaultName) + std::to_string(index);
  return fresh;
}

std::shared_ptr<BuZhenVo> BuZhenModel::GetFirstBZVo() {
  VEYRUN_HOTFIX(&BuZhenModel::GetFirstBZVo, this);
  return buzhenVos.empty() ? nullptr : buzhenVos.front();
}

bool BuZhenModel::GetIfEquipBuZhenByTowIndex(int32_t indexA, int32_t indexB) {
  VEYRUN_HOTFIX(&BuZhenModel::GetIfEquipBuZhenByTowIndex, this, indexA, indexB);
  const BuZhenVo* a = FindSaved(indexA);
  const BuZhenVo* b = FindSaved(indexB);
  if (!a || !b) return false;
  // This one-sided size check also keeps both loops inside B. If A holds two positions and B holds
  // the same two plus a third, the result is true; with the arguments exchanged it is false.
  // Positions are compared by their place in the list, so the same heroes in another order do not
  // match.
  if (b->poses.size() < a->poses.size() || b->skills.size() < a->skills.size()) return false;
  for (size_t i = 0; i < a->poses.size(); ++i) {
    if (!(a->poses[i] == b->poses[i])) return false;
  }
  for (size_t i = 0; i < a->skills.size(); ++i) {
    if (a->skills[i] != b->skills[i]) return false;
  }
  return true;
}

int32_t BuZhenModel::GetZhanLi(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenModel::GetZhanLi, this, index);
  DataPool* root = DataPool::instance;
  HeroModel* heroes = root && root->models ? root->models->heroModel.get() : nullptr;
  if (!heroes) return 0;
  // Summed in 64 bits and clamped at the end, so a very large total stops at the int32 limit
  // instead of overflowing. A position whose hero is not found adds nothing.
  int64_t total = 0;
  std::shared_ptr<BuZhenVo> vo = GetBuZhenVo(index);
  for (const BuZhenPosVo& pos : vo->poses) {
    if (const HeroVo* hero = heroes->GetHeroVoByIndex(pos.heroIndex)) total += hero->zhanli;
  }
  return static_cast<int32_t>(
      std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Builds a new object so that edits cannot reach the saved record. Skills are copied up to the
// shorter of the two lists: the copy keeps its own number of slots, and slots the source lacks
// keep their initial values. Code still holding the previous working copy keeps the old object,
// not this one.
void BuZhenModel::InitTempBuZhen(int32_t index) {
  VEYRUN_HOTFIX(&BuZhenModel::InitTempBuZhen, this, index);
  std::shared_ptr<BuZhenVo> source = GetBuZhenVo(index);
  auto copy = std::make_shared<BuZhenVo>();
  copy->index = source->index;
  copy->name = source->name;
  copy->poses = source->poses;
  for (size_t i = 0; i < copy->skills.size() && i < source->skills.size(); ++i) copy->skills[i] = source->skills[i];
  nowTempBuZhenVo = std::move(copy);
}

void BuZhenModel::AddCell(int32_t x, int32_t y, int32_t heroIndex) {
  VEYRUN_HOTFIX(&BuZhenModel::AddCell, this, x, y, heroIndex);
  // An occupied cell stays as it is and nothing is sent. The check is by cell alone; whether the
  // hero already stands elsewhere, or the capacity is reached, is for the caller to decide.
  if (nowTempBuZhenVo->GetPos(x, y)) return;
  nowTempBuZhenVo->poses.emplace_back(heroIndex, x, y);
  SendChangePosPacket(BuZhenPacket::ShangZhen, x, y, heroIndex);
}

void BuZhenModel::RemoveCell(int32_t x, int32_t y) {
  VEYRUN_HOTFIX(&BuZhenModel::RemoveCell, this, x, y);
  auto& poses = nowTempBuZhenVo->poses;
  auto it = std::find_if(poses.begin(), poses.end(), [&](const BuZhenPosVo& p) { return p.x == x && p.y == y; });
  if (it == poses.end()) return;
  // Read before the erase, which invalidates the iterator; the request still has to name the hero.
  int32_t heroIndex = it->heroIndex;
  poses.erase(it);
  SendChangePosPacket(BuZhenPacket::XiaZhen, x, y, heroIndex);
}

void BuZhenModel::ChangePos(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  VEYRUN_HOTFIX(&BuZhenModel::ChangePos, this, x1, y1, x2, y2);
  // Both look-ups must come before any move, or the second could find the hero just moved. The
  // pointers into the list stay valid because only coordinates change below. Two empty cells match
  // no branch, so nothing is changed or sent.
  BuZhenPosVo* a = nowTempBuZhenVo->GetPos(x1, y1);
  BuZhenPosVo* b = nowTempBuZhenVo->GetPos(x2, y2);
  if (!a && b) {
    b->x = x1;
    b->y = y1;
    SendChangePosPacket(BuZhenPacket::ShangZhen, x1, y1, b->heroIndex);
  } else if (a && !b) {
    a->x = x2;
    a->y = y2;
    SendChangePosPacket(BuZhenPacket::ShangZhen, x2, y2, a->heroIndex);
  } else if (a && b) {
    // The server swaps the two itself when one of them is moved onto the other.
    a->x = x2;
    a->y = y2;
    b->x = x1;
    b->y = y1;
    SendChangePosPacket(BuZhenPacket::ShangZhen, x2, y2, a->heroIndex);
  }
}

bool BuZhenModel::Loaded() {
  VEYRUN_HOTFIX(&BuZhenModel::Loaded, this);
  // False while a server-resolved battle has been asked for and its record has not arrived.
  DataPool* root = DataPool::instance;
  // Missing models count as loaded, so edits are held back only when a video model exists and
  // reports that it is still waiting.
  return !root || !root->models || !root->models->battleVideoModel || root->models->battleVideoModel->loaded;
}

void BuZhenModel::SendChangePosPacket(int32_t opearate, int32_t x, int32_t y, int32_t heroIndex) {
  VEYRUN_HOTFIX(&BuZhenModel::SendChangePosPacket, this, opearate, x, y, heroIndex);
  if (!Loaded()) return;
  const BuZhenVo& vo = *nowTempBuZhenVo;
  // Returning here skips the event as well as the request, so moves in a copy with index -2 or
  // lower do not raise OnBuZhenPosChange. Index -1 still passes.
  if (vo.index < -1) return;
  EventCenter::instance().CallEvent(OnBuZhenPosChange);
  // Turns the coordinates into a cell number row by row: with a width of 5, cell (2, 1) becomes 2
  // + 1 * 5 = 7.
  SendPos(opearate, vo, vo.index, x + y * vo.width, heroIndex, true);
}

void BuZhenModel::SendChangeSkillPacket() {
  VEYRUN_HOTFIX(&BuZhenModel::SendChangeSkillPacket, this);
  if (!Loaded()) return;
  const BuZhenVo& vo = *nowTempBuZhenVo;
  if (vo.index < -1) return;
  // Skill and name changes share one operation because the packet carries both values anyway.
  // Position and hero are 0, as no hero moves.
  SendPos(BuZhenPacket::Skill_Name, vo, vo.index, 0, 0, false);
}

void BuZhenModel::SendChangeNamePacket(int32_t index, const std::string& newName) {
  VEYRUN_HOTFIX(&BuZhenModel::SendChangeNamePacket, this, index, newName);
  if (!Loaded()) return;
  BuZhenVo& vo = *nowTempBuZhenVo;
  if (vo.index < -1) return;
  vo.name = newName;
  SendPos(BuZhenPacket::Skill_Name, vo, index, 0, 0, false);
}

bool BuZhenModel::StandsInOther(int32_t heroIndex, const std::vector<int32_t>& indexes) {
  VEYRUN_HOTFIX(&BuZhenModel::StandsInOther, this, heroIndex, indexes);
  for (int32_t index : indexes) {
    // The formation being edited is skipped because its saved version may still hold the hero;
    // otherwise a hero could be barred by its own earlier place.
    if (index == nowTempBuZhenVo->index) continue;
    const BuZhenVo* vo = FindSaved(index);
    if (vo && vo->GetPosByHero(heroIndex)) return true;
  }
  return false;
}

// Empties the working copy, then seats heroes from the strongest down, passing over those the
// filters reject, until the capacity is reached. Clearing first matters, since GetQuickPos looks
// for free cells in this same copy. Skills already chosen are kept and only empty slots are
// filled. The closing event is raised even when no packet goes out, so listeners also learn of a
// purely local fill.
void BuZhenModel::YiJianUp(std::vector<std::shared_ptr<HeroVo>>* heroList, int32_t battleType, int32_t limitZhongZu,
                           const std::vector<Cell>* lockedPoses, const std::vector<SkillMainLevelVo>* limitSkills) {
  VEYRUN_HOTFIX(&BuZhenModel::YiJianUp, this, heroList, battleType, limitZhongZu, lockedPoses, limitSkills);
  if (!Loaded()) return;
  BuZhenVo& vo = *nowTempBuZhenVo;
  vo.poses.clear();
  BuZhenYiJianPacket fill;

  DataPool* root = DataPool::instance;
  if (!heroList) heroList = root && root->models && root->models->heroModel ? &root->models->heroModel->heros : nullptr;
  std::vector<std::shared_ptr<HeroVo>> none;
  std::vector<std::shared_ptr<HeroVo>>& heroes = heroList ? *heroList : none;
  // Null entries rank with the lowest possible power, so they are not dereferenced and sink
  // towards the end. The stable sort keeps heroes of equal power in their previous order.
  std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
    return (a ? a->zhanli : std::numeric_limits<int32_t>::min()) >
           (b ? b->zhanli : std::numeric_limits<int32_t>::min());
  });

  // Each locked cell uses up one place: a capacity of 7 with 2 locked cells leaves 5 heroes to
  // seat. At zero or below the loop ends before seating anyone.
  int32_t capacity = shangzhenNum - (lockedPoses ? static_cast<int32_t>(lockedPoses->size()) : 0);
  const ShenYuanData* abyss =
      root && root->models && root->models->shenYuanModel ? &root->models->shenYuanModel->shenYuanData : nullptr;
  const std::vector<int32_t>* assists =
      root && root->models && root->models->xueZhanModel ? &root->models->xueZhanModel->zhuzhans : nullptr;
  int32_t placed = 0;
  for (const auto& hero : heroes) {
    if (placed >= capacity) break;
    if (!hero) continue;
    if (battleType == kShenYuan && abyss) {
      const HeroBattleDataVo* data = abyss->GetHeroData(hero->templateId);
      // A hero without a record here may be seated; only recorded hit points below 1 rule it out.
      if (data && data->hp < 1) continue;
    }
    if (battleType == kXueZhan && assists &&
        std::find(assists->begin(), assists->end(), hero->index) != assists->end()) {
      continue;
    }
    // -1 means no limit. Under a limit, a hero without a table row is left out, since its value
    // cannot be compared.
    if (limitZhongZu != -1) {
      const StaticHeroVo* row = hero->staticHeroVo();
      if (!row || row->zhongzu != limitZhongZu) continue;
    }
    // Filling 620 passes over heroes saved in 621 or 622, so the fill does not take a hero already
    // used in the group. Formations 700 and 701 are treated the same way below.
    if (battleType == kWeiMianZhanYuXuan && StandsInOther(hero->index, {620, 621, 622})) continue;
    if (battleType == kJinJieShiLian && StandsInOther(hero->index, {700, 701})) continue;

    Cell cell = GetQuickPos(*hero, lockedPoses);
    if (cell.first < 0 || cell.second < 0) {
      Engine::Debug::LogError("BuZhenModel.YiJianUp: hero " + std::to_string(hero->index) +
                              " has no free cell for its role; left out of formation " + std::to_string(vo.index));
      // Skipping without raising the count lets the next hero in order have the place.
      continue;
    }
    vo.poses.emplace_back(hero->index, cell.first, cell.second);
    // The cell number is the array index: a hero at (3, 2) goes to entry 3 + 5 * 2 = 13. The line
    // lists hold x from 0 to 4 and y from 0 to 3, so the index runs from 0 to 19.
    fill.heros[cell.first + 5 * cell.second] = hero->index;
    ++placed;
  }

  std::vector<SkillMainLevelVo> candidates = limitSkills ? *limitSkills : std::vector<SkillMainLevelVo>();
  // Sorts a copy, so the caller's list keeps its order. SortSkill is negative when its first
  // argument has the higher level, which puts the highest level first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const SkillMainLevelVo& a, const SkillMainLevelVo& b) { return SortSkill(a, b) < 0; });
  for (size_t i = 0; i < vo.skills.size(); ++i) {
    // The search covers all slots, both those filled earlier in this loop and those still to come,
    // so a skill is not entered twice. Slots 5, 0, 0 with candidates 5, 8, 9 in sorted order
    // become 5, 8, 9. When no unused candidate remains, the slot stays 0.
    if (vo.skills[i] == 0) {
      for (const SkillMainLevelVo& skill : candidates) {
        if (std::find(vo.skills.begin(), vo.skills.end(), skill.templateId) == vo.skills.end()) {
          vo.skills[i] = skill.templateId;
          break;
        }
      }
    }
    if (i < fill.skills.size()) {
      fill.skills[i] = vo.skills[i];
    } else {
      fill.skills.push_back(vo.skills[i]);
    }
  }

  fill.sysId = vo.index;
  fill.bzName = vo.name;
  // A fill for battle type 21 changes the working copy but is not sent.
  if (battleType != kXianDingZhaoMu && !allyVo) {
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Engine::Debug::LogError("BuZhenModel.YiJianUp: no entry object; formation " + std::to_string(vo.index) +
                              " fill not sent");
    } else if (vo.index == kXueZhanIndex) {
      // Copies the ordinary packet field by field, so a field added to the fill must be added here
      // too, or formation 320 goes out without it.
      XueZhanBuZhenYiJianPacket pkt;
      pkt.heros = fill.heros;
      pkt.skills = fill.skills;
      pkt.sysId = fill.sysId;
      pkt.bzName = fill.bzName;
      main->Send(pkt);
    } else {
      main->Send(fill);
    }
  }
  EventCenter::instance().CallEvent(BuZhenYiJianUpdate);
}

BuZhenModel::Cell BuZhenModel::GetQuickPos(const HeroVo& heroVo, const std::vector<Cell>* lockedPoses) {
  VEYRUN_HOTFIX(&BuZhenModel::GetQuickPos, this, heroVo, lockedPoses);
  const StaticHeroVo* row = heroVo.staticHeroVo();
  // A hero without a table row gets duty 0, which selects no rows and so ends in (-1, -1).
  int32_t duty = row ? row->duty : 0;
  std::vector<const std::vector<Cell>*> rows;
  switch (duty) {
    // Duties 1 and 2 start at y = 3 and work down to 0, duty 3 goes the opposite way, and duties 4
    // to 7 start at y = 2 and try y = 3 last. Within a row the order is x = 2, 1, 3, 0, 4, from
    // the middle outwards. With (2, 0) taken and nothing locked, a duty 3 hero gets (1, 0).
    case 1:
    case 2: rows = {&line3, &line2, &line1, &line0}; break;
    case 4:
    case 5:
    case 6:
    case 7: rows = {&line2, &line1, &line0, &line3}; break;
    case 3: rows = {&line0, &line1, &line2, &line3}; break;
    default: break;
  }
  for (const std::vector<Cell>* line : rows) {
    for (const Cell& cell : *line) {
      if (nowTempBuZhenVo->GetPos(cell.first, cell.second)) continue;
      if (IsLocked(lockedPoses, cell.first, cell.second)) continue;
      return cell;
    }
  }
  return {-1, -1};
}

int32_t BuZhenModel::SortSkill(const SkillMainLevelVo& a, const SkillMainLevelVo& b) {
  VEYRUN_HOTFIX(&BuZhenModel::SortSkill, a, b);
  if (a.level > b.level) return -1;
  if (a.level < b.level) return 1;
  return 0;
}

const std::vector<ResponseTable::Row> BuZhenModel::responseRows{
    {1047, {MSG(buZhenModel, BuZhenModel, Update)}},  // RESPONSE_BUZHEN
};

}  // namespace Veyrun
