/*
 * Keeps the player's exhibits and their bonuses, derives suit progress and combat power from them,
 * and reveals new exhibits one at a time. Update merges 1204, queues new exhibits and lets
 * CheckFirstGet start the reveal. Suit records are created on first use, but their counts are only
 * as fresh as their last UpdateVo. The reveal runs from ShowNewChenLiePin through
 * PlayNewChenLiePin and OnFirstRewardPanel to OnFirstRewardClosed, which goes round again while
 * the queue has entries; playingFirstGet keeps CheckFirstGet from starting a second round
 * meanwhile.
 */
#include "models/collections/ChenLiePinModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/defines/AttributeDefine.h"
#include "models/KeyedMerge.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/services/IChenLiePinScreens.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/hero/HeroShuXingTool.h"

namespace Veyrun {

namespace {

// One bonus entry of 1204 as the server writes it: integers taken through single precision.
struct BonusEntry {
  int32_t code = 0;
  float added = 0;
  float value = 0;
};

const JsonLayout<BonusEntry>& BonusLayout() {
  static const JsonLayout<BonusEntry> layout = JsonLayout<BonusEntry>()
                                                   .Int32("a", &BonusEntry::code, JsonPresence::Id)
                                                   .WholeFloat("b", &BonusEntry::added)
                                                   .WholeFloat("c", &BonusEntry::value);
  return layout;
}

// Null while the static store or this table is absent, so callers have to test it.
const StaticChenLiePinPool* ExhibitPool() {
  StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticChenLiePinPool.get() : nullptr;
}

const StaticChenLiePinTaoZhuangPool* SuitPool() {
  StaticDataPool* store = StaticDataPool::instance;
  return store ? store->staticChenLiePinTaoZhuangPool.get() : nullptr;
}

// Members of a 3-member suit are worth more, so that a full small suit reaches the same degree.
constexpr float kSmallSuitBase = 7.34f;
constexpr float kSmallSuitStep = 0.08f;
constexpr float kSuitBase = 5.5f;
constexpr float kSuitStep = 0.06f;
// Full awakening is 6 levels per member.
constexpr int32_t kJueXingPerMember = 6;

}  // namespace

// ---- ChenLiePinTaoZhuangData ----

ChenLiePinTaoZhuangData::ChenLiePinTaoZhuangData(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> row,
                                                 ChenLiePinModel* model)
    : staticTaozhuangVo(std::move(row)), model_(model) {}

// Builds a suit from made-up exhibits that all stand at `star`, without touching the player's
// collection. Don't call UpdateVo on such a record: it would replace these members with what the
// player owns.
ChenLiePinTaoZhuangData::ChenLiePinTaoZhuangData(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> row, int32_t star)
    : staticTaozhuangVo(std::move(row)) {
  if (!staticTaozhuangVo) return;
  const StaticChenLiePinPool* pool = ExhibitPool();
  for (int32_t id : staticTaozhuangVo->ids) {
    auto vo = std::make_shared<ChenLiePinVo>();
    vo->id = id;
    vo->starLevel = star;
    staticVo.push_back(pool ? pool->Hold(pool->GetStaticDataVo(id)) : nullptr);
    vos.push_back(std::move(vo));
  }
  ownNum = 4;
  starNum = 4 * star;
  minStar = star;  // every member stands at `star`, so the star tiers read it
}

// Rebuilds every derived field from zero, so repeated calls don't add up. Both lists get one entry
// per id of the suit row, in the row's order, which keeps their indices aligned; an exhibit the
// player lacks is null in vos.
void ChenLiePinTaoZhuangData::UpdateVo() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangData::UpdateVo, this);
  vos.clear();
  staticVo.clear();
  manJueXing = false;
  tip = false;
  ownNum = 0;
  starNum = 0;
  juexingNum = 0;
  // A start value above real star levels, lowered by each owned member; a missing member forces 0.
  // Stars 5, 3 and 8 give 3, and with one member missing 0. Without a suit row the 999 stays, so
  // check staticTaozhuangVo before relying on it.
  minStar = 999;
  if (!staticTaozhuangVo) {
    Engine::Debug::LogError("ChenLiePinTaoZhuangData.UpdateVo: no suit row");
    return;
  }
  // A record made without a model, or whose model reference no longer resolves, falls back to the
  // global one. With neither, all members count as missing.
  ChenLiePinModel* model = model_.Get();
  if (!model && DataPool::instance && DataPool::instance->models)
    model = DataPool::instance->models->chenLiePinModel.get();
  const StaticChenLiePinPool* pool = ExhibitPool();
  for (int32_t id : staticTaozhuangVo->ids) {
    std::shared_ptr<ChenLiePinVo> owned = model ? model->GetChenLiePin(id) : nullptr;
    vos.push_back(owned);
    if (owned) {
      ownNum += 1;
      starNum += owned->starLevel;
      juexingNum += owned->juexingLevel;
      staticVo.push_back(owned->HoldStaticChenLiePinVo());
      minStar = std::min(minStar, owned->starLevel);
      tip = tip || owned->tip;
    } else {
      minStar = 0;
      // The table row is stored for a missing member too, so the suit can still be described in
      // full.
      const StaticChenLiePinVo* row = pool ? pool->GetStaticDataVo(id) : nullptr;
      if (!row) {
        Engine::Debug::LogError("ChenLiePinTaoZhuangData.UpdateVo: suit " +
                                std::to_string(staticTaozhuangVo->taozhuangId) + " names exhibit " +
                                std::to_string(id) + ", which has no row");
      }
      staticVo.push_back(pool ? pool->Hold(row) : nullptr);
    }
  }
  // Four members with rows need a sum of exactly 24. A missing member adds no levels, yet its row
  // still raises the target.
  manJueXing = RowCount() * kJueXingPerMember == juexingNum;
}

// Collection degree from 0 to 1, computed from vos as the last UpdateVo left it. In a four-member
// suit one exhibit at 3 stars adds 5.5 + 0.06 × (1 + 2 + 3) = 5.86, which alone gives 0.0586.
float ChenLiePinTaoZhuangData::GetShouJiDu() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangData::GetShouJiDu, this);
  // The size comes from the suit row when there is one, because vos is empty before the first
  // UpdateVo.
  size_t members = staticTaozhuangVo ? staticTaozhuangVo->ids.size() : vos.size();
  const bool small = members == 3;
  const float base = small ? kSmallSuitBase : kSuitBase;
  const float step = small ? kSmallSuitStep : kSuitStep;
  float total = 0;
  for (const std::shared_ptr<ChenLiePinVo>& vo : vos) {
    if (!vo) continue;
    total += base;
    // A star level past any real table still ends: the total is capped anyway.
    for (int32_t i = 1; i <= vo->starLevel && total < 100; ++i) total += step * static_cast<float>(i);
  }
  return std::min(total, 100.0f) / 100.0f;
}

// Counts members that have a table row, owned or not; ownNum is the count of owned ones.
int32_t ChenLiePinTaoZhuangData::RowCount() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangData::RowCount, this);
  return static_cast<int32_t>(
      std::count_if(staticVo.begin(), staticVo.end(), [](const auto& row) { return row != nullptr; }));
}

// ---- ChenLiePinModel ----

bool ChenLiePinModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinModel::Update, this, json);
  constexpr const char* kWhere = "ChenLiePinModel.Update";
  if (!Models::IsMessage(json, kWhere, 1204)) return false;
  // Without a usable "a" the exhibits stay as they are, and the bonuses and "c" are still read.
  if (const Json* items = Models::FindArray(json, "a", kWhere, 1204)) {
    KeyedMerge::MergeEach(
        chenliepin, *items, [](const ChenLiePinVo& vo) { return vo.id; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](ChenLiePinVo& vo, const Json& element, std::string* notes) { return vo.Update(element, notes); },
        {kWhere, 1204, "exhibit"},
        [this](std::shared_ptr<ChenLiePinVo>& vo) {
          // While init is set, the message only fills the collection: what the player already had
          // is neither marked new nor queued for a reveal.
          if (init) return;
          vo->newTip = true;
          newChenLiePinVos.push_back(vo);
        });
  }
  std::string notes;
  Models::ReadList(json, "b", attributeVos, JsonPresence::Required, &notes,
                   [](AttributeVo& att, const Json& element, std::string* why) {
                     BonusEntry entry;
                     if (!BonusLayout().Read(entry, element, why)) return false;
                     // The constructor takes the value before the added part, the reverse of the
                     // key order: "a" 101, "b" 2, "c" 15 becomes (101, 15, 2).
                     att = AttributeVo(entry.code, static_cast<double>(entry.value), static_cast<double>(entry.added));
                     return true;
                   });
  JsonFields::ReadKey(json, "c", lingquZuanShiNum, &notes);
  Models::LogKept(kWhere, 1204, notes);
  // Cleared only after the merge, otherwise the first collection would be queued as new.
  // CheckFirstGet comes last because it refreshes suits from the merged exhibits.
  init = false;
  CheckFirstGet();
  return true;
}

std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& ChenLiePinModel::taozhuangList() {
  VEYRUN_HOTFIX(&ChenLiePinModel::taozhuangList, this);
  if (taozhuangBuilt_) return _taozhuangList;
  const StaticChenLiePinTaoZhuangPool* pool = SuitPool();
  // Before the tables have loaded the list stays empty and is built on a later read.
  if (!pool) return _taozhuangList;
  // A flag rather than a test for an empty list, so a table without suits isn't walked again on
  // each read. The new records hold no members until UpdateVo runs on them.
  taozhuangBuilt_ = true;
  for (const StaticChenLiePinTaoZhuangVo* row : pool->GetTotalList())
    _taozhuangList.push_back(std::make_shared<ChenLiePinTaoZhuangData>(pool->Hold(row), this));
  return _taozhuangList;
}

std::shared_ptr<ChenLiePinVo> ChenLiePinModel::GetChenLiePin(int32_t id) const {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetChenLiePin, this, id);
  for (const std::shared_ptr<ChenLiePinVo>& vo : chenliepin)
    if (vo->id == id) return vo;
  return nullptr;
}

// The suit is known only through the exhibit's table row, so an owned exhibit without a row is
// left out.
std::vector<std::shared_ptr<ChenLiePinVo>> ChenLiePinModel::GetChenLiePinByTaoZhuangId(int32_t taozhuangId) {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetChenLiePinByTaoZhuangId, this, taozhuangId);
  std::vector<std::shared_ptr<ChenLiePinVo>> list;
  for (const std::shared_ptr<ChenLiePinVo>& vo : chenliepin) {
    const StaticChenLiePinVo* row = vo->staticChenLiePinVo();
    if (row && row->taozhuangId == taozhuangId) list.push_back(vo);
  }
  return list;
}

std::shared_ptr<ChenLiePinTaoZhuangData> ChenLiePinModel::GetChenLiePinTaoZhuangData(int32_t taozhuangId) {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetChenLiePinTaoZhuangData, this, taozhuangId);
  for (const std::shared_ptr<ChenLiePinTaoZhuangData>& suit : taozhuangList())
    if (suit->staticTaozhuangVo && suit->staticTaozhuangVo->taozhuangId == taozhuangId) return suit;
  return nullptr;
}

bool ChenLiePinModel::GetIfHaveChenLiePinTaoZhuang(int32_t taozhuangId) {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetIfHaveChenLiePinTaoZhuang, this, taozhuangId);
  std::shared_ptr<ChenLiePinTaoZhuangData> suit = GetChenLiePinTaoZhuangData(taozhuangId);
  return suit && suit->RowCount() == 4;
}

int32_t ChenLiePinModel::GetItemStarNumChenLiePinTaoZhuang(int32_t taozhuangId) {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetItemStarNumChenLiePinTaoZhuang, this, taozhuangId);
  int32_t num = 0;
  for (const std::shared_ptr<ChenLiePinTaoZhuangData>& suit : taozhuangList()) {
    if (!suit->staticTaozhuangVo || suit->staticTaozhuangVo->taozhuangId != taozhuangId) continue;
    // Fills only a suit that has no members yet; for a newly gained exhibit, CheckFirstGet does
    // the refresh.
    if (suit->vos.empty()) suit->UpdateVo();
    // The division is per member and drops the rest: 4 stars give 0, 7 give 1, 25 give 5. Two
    // members at 4 stars therefore give 0, not 8 / 5 = 1.
    for (const std::shared_ptr<ChenLiePinVo>& vo : suit->vos)
      if (vo) num += vo->starLevel / 5;
  }
  return num;
}

bool ChenLiePinModel::GetThisChenLiePinIfManXing(int32_t clpId) const {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetThisChenLiePinIfManXing, this, clpId);
  std::shared_ptr<ChenLiePinVo> vo = GetChenLiePin(clpId);
  // Either limit is enough on its own; an exhibit the player doesn't own is never full.
  return vo && (vo->starLevel >= 25 || vo->hadGetNum >= 1680);
}

// Adds the power of each exhibit's row for its current star level and, for each complete suit,
// that of one suit tier. It also refreshes the suit records as it goes. A missing star table drops
// only the first part, a missing suit table only the second.
int64_t ChenLiePinModel::GetZhanLi() {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetZhanLi, this);
  StaticDataPool* store = StaticDataPool::instance;
  if (!store) return 0;
  int64_t zhanli = 0;
  if (const StaticChenLiePinStarPool* stars = store->staticChenLiePinStarPool.get()) {
    for (const std::shared_ptr<ChenLiePinVo>& vo : chenliepin)
      if (const StaticChenLiePinStarVo* row = stars->GetStaticDataVo(vo->id, vo->starLevel))
        zhanli += HeroShuXingTool::GetZhanLi(row->atts);
  }
  const StaticChenLiePinTaoZhuangPool* suits = store->staticChenLiePinTaoZhuangPool.get();
  if (!suits) return zhanli;
  for (const std::shared_ptr<ChenLiePinTaoZhuangData>& suit : taozhuangList()) {
    if (!suit->staticTaozhuangVo) continue;
    // Must precede the tests below, since ownNum and minStar may date from an earlier collection.
    suit->UpdateVo();
    // A missing member reads as 0 stars, which the set-complete tier (0 stars) would accept;
    // that tier and every star tier need every member owned.
    if (suit->ownNum < static_cast<int32_t>(suit->vos.size())) continue;
    // Tiers replace each other instead of adding up: with tiers at 0, 5 and 10 and a lowest member
    // at 7, only tier 5 counts. The last match wins, so the list has to run in rising xingLevel.
    const StaticChenLiePinTaoZhuangVo* reached = nullptr;
    for (const StaticChenLiePinTaoZhuangVo* tier :
         suits->GetAttrAddTypeTaoZhuangList(suit->staticTaozhuangVo->taozhuangId))
      if (tier->xingLevel <= suit->minStar) reached = tier;
    if (reached) zhanli += HeroShuXingTool::GetZhanLi(reached->atts);
  }
  return zhanli;
}

double ChenLiePinModel::GetChenLiePinShuXing(int32_t atbType) const {
  VEYRUN_HOTFIX(&ChenLiePinModel::GetChenLiePinShuXing, this, atbType);
  for (const AttributeVo& att : attributeVos)
    if (att.attLogic == atbType) return att.attValue;
  return 0;
}

int32_t ChenLiePinModel::DailyDiamonds(bool logRepeats) const {
  VEYRUN_HOTFIX(&ChenLiePinModel::DailyDiamonds, this, logRepeats);
  // Starting as already logged silences the warning. Otherwise the loop runs on past the first
  // entry to look for repeats, but warns at most once per call.
  bool loggedRepeat = !logRepeats;
  const AttributeVo* first = nullptr;
  for (const AttributeVo& att : attributeVos) {
    if (att.attLogic != AttributeDefine::LoginReward) continue;
    if (!first) {
      first = &att;
    } else if (!loggedRepeat) {
      loggedRepeat = true;
      Engine::Debug::LogWarning("ChenLiePinModel: attribute 100 appears more than once in the exhibit bonuses; the first (" +
                                std::to_string(first->attValue) + ") is the daily total, the others are ignored");
    }
  }
  // The server's value may be anything: out of range it stops at the limits, NaN counts none.
  if (!first || std::isnan(first->attValue)) return 0;
  // Both int32 limits are exact as doubles, so a clamped value always fits the cast, which then
  // drops any fraction.
  constexpr double kLower = static_cast<double>(std::numeric_limits<int32_t>::min());
  constexpr double kUpper = static_cast<double>(std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(std::clamp(first->attValue, kLower, kUpper));
}

// A daily total of 120 with 50 already counted in lingquZuanShiNum leaves 70. The result isn't
// held at 0: a total of 50 against 80 gives -30, so callers should expect negative values.
int32_t ChenLiePinModel::DailyDiamondsWaiting(bool logRepeats) const {
  VEYRUN_HOTFIX(&ChenLiePinModel::DailyDiamondsWaiting, this, logRepeats);
  return IntMath::SaturatingSub(DailyDiamonds(logRepeats), lingquZuanShiNum);
}

// Prunes the queue and refreshes the suit of each exhibit that stays, so that suit counts include
// it before it is shown.
void ChenLiePinModel::CheckFirstGet() {
  VEYRUN_HOTFIX(&ChenLiePinModel::CheckFirstGet, this);
  // An exhibit without a table row cannot name its suit and could not be shown; it leaves the
  // queue so that the others still are.
  std::vector<std::shared_ptr<ChenLiePinVo>> showable;
  for (const std::shared_ptr<ChenLiePinVo>& vo : newChenLiePinVos) {
    const StaticChenLiePinVo* row = vo->staticChenLiePinVo();
    if (!row) {
      Engine::Debug::LogError("ChenLiePinModel.CheckFirstGet: new exhibit " + std::to_string(vo->id) +
                              " has no row; it is not shown");
      continue;
    }
    if (std::shared_ptr<ChenLiePinTaoZhuangData> suit = GetChenLiePinTaoZhuangData(row->taozhuangId)) suit->UpdateVo();
    showable.push_back(vo);
  }
  newChenLiePinVos = std::move(showable);
  // While a reveal is running, new exhibits just wait in the queue and OnFirstRewardClosed picks
  // them up. The flag is set before the call because ShowNewChenLiePin may have to clear it again.
  if (!newChenLiePinVos.empty() && !playingFirstGet) {
    playingFirstGet = true;
    ShowNewChenLiePin();
  }
}

// Decides by the open screens whether the queue is dropped, left waiting or played. Each branch
// that doesn't play must clear playingFirstGet, or CheckFirstGet would never start another reveal.
void ChenLiePinModel::ShowNewChenLiePin() {
  VEYRUN_HOTFIX(&ChenLiePinModel::ShowNewChenLiePin, this);
  if (newChenLiePinVos.empty()) return;
  IChenLiePinScreens& screens = ModelServices::ChenLiePinScreensSeam::Get();
  if (screens.IsPanelOpen(kDaZaoGuanPanel) || screens.IsPanelOpen(kDaZaoGuanPanel2)) {
    // The forging hall shows its own reveal.
    newChenLiePinVos.clear();
    playingFirstGet = false;
  } else if (screens.IsPanelOpen(kBattleWinPanel)) {
    // The result screen plays the queue once its reward animation ends.
    playingFirstGet = false;
  } else if (screens.IsPanelOpen(kXianShiDaZaoPanel)) {
    // The queue is dropped here as well, so these exhibits won't be revealed later; they stay in
    // the collection.
    newChenLiePinVos.clear();
    playingFirstGet = false;
  } else {
    PlayNewChenLiePin();
  }
}

// True means that the panel was requested, not that it opened; OnFirstRewardPanel learns the
// outcome.
bool ChenLiePinModel::PlayNewChenLiePin() {
  VEYRUN_HOTFIX(&ChenLiePinModel::PlayNewChenLiePin, this);
  if (newChenLiePinVos.empty()) return false;
  // The callback holds a checked reference instead of `this`, so it does nothing if the model is
  // gone by the time the panel answers.
  Engine::Ref<ChenLiePinModel> self(this);
  ModelServices::ChenLiePinScreensSeam::Get().OpenFirstRewardPanel([self](IDaZaoGuanFirstRewardPanel* panel) {
    if (ChenLiePinModel* model = self.Get()) model->OnFirstRewardPanel(panel);
  });
  return true;
}

void ChenLiePinModel::OnFirstRewardPanel(IDaZaoGuanFirstRewardPanel* panel) {
  VEYRUN_HOTFIX(&ChenLiePinModel::OnFirstRewardPanel, this, panel);
  if (!panel) {
    // The queue stays for a later PlayNewChenLiePin.
    Engine::Debug::LogError("ChenLiePinModel.PlayNewChenLiePin: panel 2016 did not open");
    playingFirstGet = false;
    return;
  }
  // The queue can have been emptied between the request and this call, for instance by
  // ShowNewChenLiePin.
  if (newChenLiePinVos.empty()) {
    playingFirstGet = false;
    return;
  }
  std::shared_ptr<ChenLiePinVo> vo = newChenLiePinVos.front();
  // Removed before Create, so that the close callback finds only the exhibits still to come and
  // none is shown twice.
  newChenLiePinVos.erase(newChenLiePinVos.begin());
  Engine::Ref<ChenLiePinModel> self(this);
  panel->Create(std::move(vo), [self] {
    if (ChenLiePinModel* model = self.Get()) model->OnFirstRewardClosed();
  });
}

// Goes back through ShowNewChenLiePin rather than straight to the next panel, so the open screens
// are checked again for each exhibit. With two queued, the first close shows the second, and the
// second close finds the queue empty and ends the round.
void ChenLiePinModel::OnFirstRewardClosed() {
  VEYRUN_HOTFIX(&ChenLiePinModel::OnFirstRewardClosed, this);
  if (!newChenLiePinVos.empty())
    ShowNewChenLiePin();
  else
    playingFirstGet = false;
}

const std::vector<ResponseTable::Row> ChenLiePinModel::responseRows{
    {1204, {MSG(chenLiePinModel, ChenLiePinModel, Update)}},  // RESPONSE_CHENLIEPIN
};

}  // namespace Veyrun
