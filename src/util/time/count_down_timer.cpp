#include "util/time/count_down_timer.h"
