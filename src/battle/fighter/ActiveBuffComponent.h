#pragma once
// A fighter's buffs and shields: the only way buffs reach or leave a fighter. Until the buff
// rules are built it holds no buffs, so every question about one answers "none" and shields
// let every hit through.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

class BaseActive;
class BattleControl;
class BuffVo;

class ActiveBuffComponent {
 public:
  virtual ~ActiveBuffComponent() = default;

  // Binds the holder and the battle and empties the buff list.
  void Create(BaseActive* active, BattleControl* batControl);
  virtual void UpdateBuffsLogic(int64_t nowFrame);
  virtual void ClearAllBuff();
  // The first working buff of that type, or null.
  virtual std::shared_ptr<BuffVo> GetOnlyBuffVoByType(int32_t type) const;
  virtual bool GetIfHaveByBuffType(int32_t type) const;
  // Whether a working buff with that id placed by the fighter whose index is onlyIndex exists.
  virtual bool GetIfHaveOneBuffIDFromOneHero(int32_t buffId, int32_t onlyIndex) const;
  // The working buffs of that type in list order, in the shared scratch list.
  virtual const std::vector<std::shared_ptr<BuffVo>>& GetBuffVoByType(int32_t type);
  // The summed strength of the working buffs of that type.
  virtual double GetBuffEftParmByType(int32_t type) const;
  virtual bool GetIfHaveOneBuffID(int32_t buffId) const;
  virtual int32_t GetBuffNumByBuffId(int32_t buffId) const;
  // How many working buffs of that kind (1 beneficial) the fighter carries.
  virtual int32_t GetNumAboutActorBuff(int32_t kind) const;
  // Lets the shields take a hit of kind wlMoFa; the damage that reaches the hit points, never
  // negative.
  virtual int64_t WhenWhileBeDamage(int64_t dmg, int32_t wlMoFa);

  BaseActive* ownActive = nullptr;
  BattleControl* battleControl = nullptr;
  std::vector<std::shared_ptr<BuffVo>> buffList;
  int64_t nowPurpleShield = 0;
  int64_t maxPurpleShield = 0;
  std::vector<std::shared_ptr<BuffVo>> tmpPutBuffs;
};

}  // namespace Veyrun
