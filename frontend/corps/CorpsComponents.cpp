#include "frontend/corps/CorpsComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/corps/NewCorpsChangeDialogManager.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsEventListner.h"
#include "frontend/corps/NewCorpsMemberOptionManager.h"
#include "frontend/corps/NewCorpsMembersManager.h"
#include "frontend/corps/UIVerification.h"

void RegisterCorpsComponents()
{
    Engine::ComponentRegistry::Register<UIVerification>("UIVerification");
    Engine::ComponentRegistry::Register<NewCorpsDialogManager>("NewCorpsDialogManager");
    Engine::ComponentRegistry::Register<NewCorpsChangeDialogManager>("NewCorpsChangeDialogManager");
    Engine::ComponentRegistry::Register<NewCorpsMemberOptionManager>("NewCorpsMemberOptionManager");
    Engine::ComponentRegistry::Register<NewCorpsMembersManager>("NewCorpsMembersManager");
    Engine::ComponentRegistry::Register<NewCorpsEventListner>("NewCorpsEventListner");
    Engine::ComponentRegistry::Register<NewCorpsMemberListManager>("NewCorpsMemberListManager");
}
