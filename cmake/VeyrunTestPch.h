// The precompiled header of the test programs (tests/CMakeLists.txt): the libraries' one and
// the test framework, which every test file includes.
#pragma once

#include "VeyrunPch.h"

#include <gtest/gtest.h>
