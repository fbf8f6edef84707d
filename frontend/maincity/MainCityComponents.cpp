#include "frontend/maincity/MainCityComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/maincity/NickName.h"

void RegisterMainCityComponents() { Engine::ComponentRegistry::Register<NickName>("NickName"); }
