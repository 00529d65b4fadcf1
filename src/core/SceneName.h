/*
 * Gives each engine scene name one compile-time spelling, so that code naming a scene needs no
 * literal of its own.
 */
#pragma once
// The engine scene names.

#include <string_view>

namespace Veyrun {

struct SceneName {
  static constexpr std::string_view StartScene = "StartScene";
  static constexpr std::string_view RestartScene = "RestartScene";
  static constexpr std::string_view PreLoadScene = "PreLoadScene";
  static constexpr std::string_view MainScene = "MainScene";
  static constexpr std::string_view BattleScene = "BattleScene";
  // The one value here that differs from its constant's name: the text has no Scene suffix.
  static constexpr std::string_view CreateRoleScene = "CreateRole";
  static constexpr std::string_view BattleLoadScene = "BattleLoadScene";
  static constexpr std::string_view MovieScene = "MovieScene";
  static constexpr std::string_view Battle1V1Scene = "Battle1V1Scene";
};

}  // namespace Veyrun
