#include "game/core/class_extensions.h"
