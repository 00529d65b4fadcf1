#pragma once
// Which bad-input lines this run has already logged: a screen that redraws a broken row on every
// answer reports it once. Tests forget them between cases, so each case sees its own line.

#include <string>

namespace Veyrun::LogOnce {

// True the first time `key` is asked in this run (or since the last Forget).
bool First(const std::string& key);
void Forget();

}  // namespace Veyrun::LogOnce
