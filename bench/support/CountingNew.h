#pragma once
// A benchmark program that links CountingNew.cpp counts every heap allocation made through
// operator new; read the count before and after the code measured.

#include <cstdint>

namespace Veyrun::Bench {

uint64_t AllocationCount();

}  // namespace Veyrun::Bench
