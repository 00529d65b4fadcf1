// The precompiled header of our libraries (CMakeLists.txt): standard headers that most of
// their files include, so a change to our own code never rebuilds it. Files still include what
// they use; a build with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON shows that they do.
//
// The full JSON header stays out: its string literals instantiate its parser in every file that
// sees it (half a second each), and only a fifth of the files use it.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>
