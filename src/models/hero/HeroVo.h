#pragma once
// The client's record of one hero (an owned hero, or another player's hero inside a replay, a
// ranking or an opponent's line-up), with its skills and the gems set into its equipment.
//
// Hero records carry their attribute entries as {"a": code, "b": increment, "c": value}, the
// other way round from every other attribute entry; gem entries use the general order.
// Readers take what a record holds: a key that cannot be read keeps its field's value and is
// noted in `reason`, an element of a list that cannot be read is left out; a record is refused
// (false, unchanged) only when it is no object or its id cannot be read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun {

struct StaticHeroVo;
struct StaticBaoShiVo;
class StaticHeroPool;
class StaticBaoShiPool;

class SkillLevelVo {
 public:
  int32_t templateId = 0;  // skill id
  int32_t level = 0;
  bool open = false;
  int32_t skiType = 0;  // no message fills it

  // {"a": id, "b": level, "c": open}; false (record unchanged) without a readable "a".
  bool Update(const Json& data, std::string* reason = nullptr);
  Json GetJsonData() const;
};

class BaoShiVo {
 public:
  int32_t index = 0;  // unique gem index
  int32_t templateId = 0;
  bool suo = false;  // locked by the player
  std::vector<AttributeVo> atts;
  int32_t attId = 0;

  // {"a": index, "b": template, "c": locked, "d": attribute entries, "e": attribute id}; false
  // (record unchanged) without a readable "a".
  bool Update(const Json& data, std::string* reason = nullptr);
  // The gem table row of templateId, looked up again when the id or the table changes; null
  // when there is none.
  const StaticBaoShiVo* staticBaoShiVo() const;

 private:
  mutable std::shared_ptr<const StaticBaoShiVo> staticBaoShiVo_;
  mutable std::weak_ptr<const StaticBaoShiPool> resolvedPool_;
  mutable int32_t resolvedId_ = 0;
  mutable bool resolved_ = false;
};

class HeroVo : public Engine::Trackable {
 public:
  bool ifSimple = false;
  int32_t templateId = 0;
  int32_t index = 0;
  int32_t level = 1;  // rank
  int32_t xing = 0;
  bool shouhuxingOpen = false;  // computed by Update: full stars open the guardian star
  int32_t shouhuxing = 0;
  int32_t shenqi = 0;
  int32_t wuqiLevel = 0;
  int32_t yifuLevel = 0;
  int32_t shipinLevel = 0;
  std::vector<AttributeVo> atts;
  std::vector<SkillLevelVo> skills;
  int32_t zhanli = 0;
  int32_t pifuId = 0;
  int32_t shenhua = 0;
  int32_t yinglingNum = 0;
  bool weiJieTip = false;
  bool starTip = false;
  bool shenqiTip = false;
  bool shenhuaTip = false;
  bool equipTip = false;
  bool shouhuxingTip = false;
  bool qingyiTip = false;
  bool baoshiTip = false;
  int32_t camp = 0;  // 1: an assist lent by another player
  int32_t getsuipianNum = 0;
  std::vector<BaoShiVo> baoshis;

  // The full record. "o" and "baoshis" may be absent (the fields keep their values). False
  // (record unchanged, `reason` set) without a readable index "b".
  bool Update(const Json& data, std::string* reason = nullptr);
  // The short form of the abyss data: seven integers; lists and other fields are untouched.
  bool UpdateSimple(const Json& data, std::string* reason = nullptr);
  // The full record without "baoshis".
  Json GetJsonData() const;
  void InitStaticData(int32_t templateId, int32_t index, int32_t weijie, int32_t xing, int32_t shenqi, int32_t shenhua,
                      int32_t shouhuxing, int32_t equipLevel1, int32_t equipLevel2, int32_t equipLevel3);
  // Appends the template's active, two passive and artifact skills, open, at these levels.
  void InitStaticSkill(int32_t zhudongLevel, int32_t beiDongLevel1, int32_t beiDongLevel2, int32_t shenQiLevel);
  double GetAttributeByAtbType(int32_t atbType) const;
  void UpdateTip();
  void UpdateQingYiTip();

  // The hero table row of templateId, looked up again when the id or the table changes; null
  // when there is none. The row lives as long as this record or the next lookup.
  const StaticHeroVo* staticHeroVo() const;
  // The same row as a handle that keeps it alive across frames.
  std::shared_ptr<const StaticHeroVo> HoldStaticHeroVo() const;

 private:
  mutable std::shared_ptr<const StaticHeroVo> staticHeroVo_;
  mutable std::weak_ptr<const StaticHeroPool> resolvedPool_;
  mutable int32_t resolvedId_ = 0;
  mutable bool resolved_ = false;
};

}  // namespace Veyrun
