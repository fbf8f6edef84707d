#include "frontend/hallui/HallComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/CountDownAnimation.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/OpenBoxActivityWindow.h"
#include "frontend/hallui/PlayerCenterWindow.h"
#include "frontend/hallui/ReportWindow.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/hallui/UiDialogObject.h"

void RegisterHallComponents()
{
    Engine::ComponentRegistry::Register<UIController>("UIController");
    Engine::ComponentRegistry::Register<ConfirmWindow>("ConfirmWindow");
    Engine::ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
    Engine::ComponentRegistry::Register<FloatTipsWindow>("FloatTipsWindow");
    Engine::ComponentRegistry::Register<EquipLevelUpWindow>("EquipLevelUpWindow");
    Engine::ComponentRegistry::Register<PlayerCenterWindow>("PlayerCenterWindow");
    Engine::ComponentRegistry::Register<OpenBoxActivityWindow>("OpenBoxActivityWindow");
    Engine::ComponentRegistry::Register<ReportWindow>("ReportWindow");
    Engine::ComponentRegistry::Register<CountDownAnimation>("CountDownAnimation");
    Engine::ComponentRegistry::Register<UIGetNewItems>("UIGetNewItems");
    Engine::ComponentRegistry::Register<UiDialogObject>("UiDialogObject");
}
