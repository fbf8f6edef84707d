#include "frontend/corps/CorpsComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/corps/NewCorpsAltarManager.h"
#include "frontend/corps/NewCorpsApplyManager.h"
#include "frontend/corps/NewCorpsBaseManager.h"
#include "frontend/corps/NewCorpsChangeDialogManager.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsEventListner.h"
#include "frontend/corps/NewCorpsMagicManager.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/corps/NewCorpsMemberOptionManager.h"
#include "frontend/corps/NewCorpsMembersManager.h"
#include "frontend/corps/NewJoinCorpsManager.h"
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
    Engine::ComponentRegistry::Register<NewCorpsMapManager>("NewCorpsMapManager");
    Engine::ComponentRegistry::Register<NewCorpsBaseManager>("NewCorpsBaseManager");
    Engine::ComponentRegistry::Register<NewCorpsApplyManager>("NewCorpsApplyManager");
    Engine::ComponentRegistry::Register<NewCorpsApplyListManager>("NewCorpsApplyListManager");
    Engine::ComponentRegistry::Register<NewJoinCorpsManager>("NewJoinCorpsManager");
    Engine::ComponentRegistry::Register<NewCorpsInfoListManager>("NewCorpsInfoListManager");
    Engine::ComponentRegistry::Register<NewCorpsMagicManager>("NewCorpsMagicManager");
    Engine::ComponentRegistry::Register<NewCorpsMagicToggle>("NewCorpsMagicToggle");
    Engine::ComponentRegistry::Register<NewCorpsAltarManager>("NewCorpsAltarManager");
    Engine::ComponentRegistry::Register<NewCorpsAltarPropertyManager>("NewCorpsAltarPropertyManager");
}
