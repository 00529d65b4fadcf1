#pragma once
// A fighter's buffs and shields: the only way buffs reach or leave a fighter. It decides whether
// a requested buff lands (holder state, one chance draw, boss and immunity checks, stun
// reflection, stacking), gives points buffs and shields their strength, lets shields take hits,
// ends buffs whose time is over and hands the rest to their periodic handlers.
//
// Walks over the buff list go by index against its current size: an end reaction or a nested
// settlement may add or remove records while a walk is under way.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

class BaseActive;
class BattleControl;
class BuffVo;
class SupBuffVo;
struct StaticBuffVo;

class ActiveBuffComponent {
 public:
  using BuffList = std::vector<std::shared_ptr<BuffVo>>;

  virtual ~ActiveBuffComponent() = default;

  // Binds the holder and the battle and empties the buff list.
  void Create(BaseActive* active, BattleControl* batControl);
  // One layer of row `staticbuffVo` as `subDta` asks; true when a record was added. A points
  // buff's strength is written back into subDta.parm.
  virtual bool AddBuffUnitToActor(const StaticBuffVo& staticbuffVo, SupBuffVo& subDta);
  virtual void UpdateBuffsLogic(int64_t nowFrame);
  // One record's periodic effect on frame nowFrame.
  virtual void UpdateTheOneBuffVo(const std::shared_ptr<BuffVo>& buffVo, int64_t nowFrame);
  // Lets the shields (or anger, for a type-109 buff) take a hit of kind wlMoFa; the damage that
  // reaches the hit points.
  virtual int64_t WhenWhileBeDamage(int64_t dmg, int32_t wlMoFa);
  // Removes one record now, with its end reactions; no change refresh.
  void MakeOneBuffVoLoseFromeBuffList(const std::shared_ptr<BuffVo>& buffVo);
  void UpdateALlShieldWhenBuffNumChange();

  virtual void ClearAllBuff();
  void ClearAllZengYiBuff(bool ifOk);
  // Dispels up to num (at least one) of that kind; the number dispelled.
  int32_t ClearShuGeBuff(bool ifOk, int32_t num);
  void ClearSpeNextSkiBuff();

  const BuffList& GetBuffList() const { return buffList; }
  const BuffList& GetShieldBuffVoList() const { return shieldBuffVoList; }
  // The first working buff of that type, or null.
  virtual std::shared_ptr<BuffVo> GetOnlyBuffVoByType(int32_t type) const;
  virtual bool GetIfHaveByBuffType(int32_t type) const;
  // Whether a working buff with that id placed by the fighter whose index is onlyIndex exists.
  virtual bool GetIfHaveOneBuffIDFromOneHero(int32_t buffId, int32_t onlyIndex) const;
  // The working buffs of that type in list order, in the one scratch list every call refills.
  virtual const BuffList& GetBuffVoByType(int32_t type);
  // The summed strength of the working buffs of that type.
  virtual double GetBuffEftParmByType(int32_t type) const;
  virtual bool GetIfHaveOneBuffID(int32_t buffId) const;
  virtual int32_t GetBuffNumByBuffId(int32_t buffId) const;
  // How many buffs, working or not, are beneficial (kind 1) or not (kind 0).
  virtual int32_t GetNumAboutActorBuff(int32_t kind) const;
  // The enhanced normal attack to use; may spend a use or switch one off.
  std::shared_ptr<BuffVo> GetOnlyPuGongQiangHuaBuffVo();
  std::shared_ptr<BuffVo> GetEqualBuffInActorByHeroTemplateId(int32_t buff_Id, int32_t fromHeroTemplateId) const;
  std::shared_ptr<BuffVo> GetEqualBuffInActorByHeroIndex(int32_t buff_Id, int32_t heroIndex) const;
  std::shared_ptr<BuffVo> GetOneBuffIfMaxReturnFirstBuff(int32_t buff_Id, int32_t heroTemplateId, int32_t maxNum) const;

  BaseActive* ownActive = nullptr;
  BattleControl* battleControl = nullptr;
  BuffList buffList;
  BuffList shieldBuffVoList;
  int64_t nowPurpleShield = 0;
  int64_t maxPurpleShield = 0;
  int64_t nowShield = 0;
  int64_t maxShieldUpLimit = 0;
  BuffList tmpPutBuffs;
  // Records that left the list, reused by later adds once nothing else holds them, so that a
  // stacking add allocates nothing.
  BuffList spareBuffs;
  static constexpr size_t kMaxSpareBuffs = 16;

 protected:
  void WhenBeforeAddSpeciaExcHuDunBuff(const StaticBuffVo& row, SupBuffVo& request);
  void WhenAfterAddSpecialBuffExcHuDun(const std::shared_ptr<BuffVo>& buffVo);
  void WhenAfterAddHuDunBuffVo(const std::shared_ptr<BuffVo>& buffVo);
  // Shield refresh, shown values, the cast's re-check, the bar.
  void ChangeRefresh();
  int64_t NowFrame() const;
  // A record for row and request: a spare one rewritten, or a new one.
  std::shared_ptr<BuffVo> NewBuffVo(const StaticBuffVo& row, const SupBuffVo& request);
};

}  // namespace Veyrun
