#pragma once
// The battle layer's fighters of a replay side: the side's "g" array becomes BattleRoleVo
// records read from their replay form, and is written back from them.

#include <memory>
#include <string>
#include <utility>

#include "base/Json.h"
#include "models/services/IReplayFighters.h"

namespace Veyrun {

class BattleRoleVo;
class InstallScope;

// One fighter of a replay side.
class ReplayFighter final : public IReplayFighter {
 public:
  explicit ReplayFighter(std::shared_ptr<BattleRoleVo> vo) : roleVo(std::move(vo)) {}
  Json GetJsonData() const override;

  // The record behind a fighter of a replay side; null for one this layer did not make.
  static std::shared_ptr<BattleRoleVo> RecordOf(const std::shared_ptr<IReplayFighter>& fighter);

  std::shared_ptr<BattleRoleVo> roleVo;
};

class ReplayFighterFactory final : public IReplayFighters {
 public:
  // A fresh BattleRoleVo read from `obj`; null, with `reason` naming the key, when it is no fighter.
  std::shared_ptr<IReplayFighter> CreateByJsonData(const Json& obj, std::string* reason) override;
};

// Makes the replay model read and write its fighters through ReplayFighterFactory until `scope`
// ends; part of Battle::Install().
void InstallReplayFighters(InstallScope& scope);

}  // namespace Veyrun
