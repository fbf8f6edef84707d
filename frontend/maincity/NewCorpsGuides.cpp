#include "frontend/maincity/NewCorpsGuides.h"

#include <array>

#include "frontend/maincity/UIBeginnerGuideManager.h"
