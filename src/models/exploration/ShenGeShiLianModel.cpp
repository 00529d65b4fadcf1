/*
 * Merges the trial message into records keyed by type, rebuilds the totals from that same message
 * and keeps a daily notice mark in PlayerPrefs. Update resets the totals first, and the merge
 * callback adds to them after each element is read, so records and totals are filled in one pass.
 * GetTargetTime works from the open trial among those records. InitClickTip and SetClickTip share
 * one key and compare or store the text built by TodayMark.
 */
#include "models/exploration/ShenGeShiLianModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "models/AccountMarks.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/exploration/TrialDays.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun {

namespace {

int32_t TypeOf(const ShenGeShiLianVo& vo) { return vo.type; }

}  // namespace

bool ShenGeShiLianVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ShenGeShiLianVo::Update, this, json, reason);
  using V = ShenGeShiLianVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::type, JsonPresence::Id)
                                          .Int32("b", &V::progress)
                                          .Int32("c", &V::time)
                                          .Bool("d", &V::open)
                                          .Int32("e", &V::buff)
                                          .Int32List("f", &V::nowOpenBoxIds)
                                          .Bool("g", &V::dailyBox, JsonPresence::Optional);
  return layout.Read(*this, json, reason);
}

bool ShenGeShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::Update, this, json);
  constexpr const char* kWhere = "ShenGeShiLianModel.Update";
  if (!Models::IsMessage(json, kWhere, 1214)) return false;
  // The sums count the types of this response; a type it leaves out keeps its record.
  totalChallengeLevel = 0;
  // Without these resets the callback would add to the previous message's totals, and the same
  // message sent twice would double them.
  todayChallengeTime = 0;
  dailyBox = false;
  if (const Json* trials = Models::FindArray(json, "a", kWhere, 1214)) {
    KeyedMerge::MergeEach(vos, *trials, TypeOf, KeyedMerge::IdKey<int32_t>{"a"},
                          [this](ShenGeShiLianVo& vo, const Json& element, std::string* notes) {
                            // The element must be read first, since the sums take their values
                            // from the record. Trials with progress 12 and 30 give a
                            // totalChallengeLevel of 42; a failed element adds nothing.
                            if (!vo.Update(element, notes)) return false;
                            // Sums of outside counts saturate rather than overflow.
                            totalChallengeLevel = IntMath::SaturatingAdd(totalChallengeLevel, vo.progress);
                            todayChallengeTime = IntMath::SaturatingAdd(todayChallengeTime, vo.time);
                            // One trial with its flag set is enough, and later trials without it
                            // do not clear the result.
                            if (vo.dailyBox) dailyBox = true;
                            return true;
                          },
                          {kWhere, 1214, "trial"});
  }
  std::string notes;
  // Read outside the array branch, so boxId is still updated when no trial list is found. A
  // problem with this key is logged and Update still returns true.
  JsonFields::ReadKey(json, "b", boxId, &notes);
  Models::LogKept(kWhere, 1214, notes);
  return true;
}

ShenGeShiLianModel::Vo ShenGeShiLianModel::GetShenGeShiLianVo(int32_t type) const {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::GetShenGeShiLianVo, this, type);
  if (Vo held = KeyedMerge::Find(vos, TypeOf, type)) return held;
  // The new record is not added to vos, so the caller gets a non-null result but changes made to
  // it do not reach the model.
  auto fresh = std::make_shared<ShenGeShiLianVo>();
  fresh->type = type;
  return fresh;
}

int32_t ShenGeShiLianModel::GetTargetTime(int32_t type) const {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::GetTargetTime, this, type);
  // The first open trial in list order decides the result; with none open the answer is 0.
  for (const Vo& vo : vos)
    if (vo->open) return TrialDays::TargetTime(vo->type, type);
  return 0;
}

std::string ShenGeShiLianModel::TodayMark() {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::TodayMark);
  DataPool* pool = DataPool::instance;
  if (!pool) return {};
  const std::shared_ptr<MyDateTime> now = pool->GetNowDate();
  // 5 March 2031 gives "2031_3_5". The underscores keep 11 January ("1_11") apart from 1 November
  // ("11_1").
  return std::to_string(now->Year()) + "_" + std::to_string(now->Month()) + "_" + std::to_string(now->Day());
}

void ShenGeShiLianModel::InitClickTip() {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::InitClickTip, this);
  // True means today's mark is already stored; a mark from another day differs in its text and
  // gives false.
  clickTip = AccountMarks::ReadText(AccountMarks::Key(kTipSuffix)) == TodayMark();
}

void ShenGeShiLianModel::SetClickTip() {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::SetClickTip, this);
  // Overwrites the previous day's text under the same key, so one entry is enough. clickTip itself
  // is not changed here; InitClickTip reads the mark back.
  Store::PlayerPrefs::SetString(AccountMarks::Key(kTipSuffix), TodayMark());
}

const std::vector<ResponseTable::Row> ShenGeShiLianModel::responseRows{
    {1214, {MSG(shenGeShiLianModel, ShenGeShiLianModel, Update)}},  // RESPONSE_ShenGeShiLian
};

}  // namespace Veyrun
