#pragma once
// The group entry lives beside the timeline behaviour that sends it; this path stays for the
// exploration code that names it here.
#include "framework/effects/MoveToNodeInfo.h"
