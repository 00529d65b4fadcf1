#pragma once
// A fighter's buffs and shields: the only way buffs reach or leave a fighter. Until the buff
// rules are built it holds no buffs, so every question about one answers "none".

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

  BaseActive* ownActive = nullptr;
  BattleControl* battleControl = nullptr;
  std::vector<std::shared_ptr<BuffVo>> buffList;
  int64_t nowPurpleShield = 0;
  int64_t maxPurpleShield = 0;
};

}  // namespace Veyrun
