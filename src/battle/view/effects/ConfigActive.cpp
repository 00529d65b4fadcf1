#include "battle/view/effects/ConfigActive.h"
