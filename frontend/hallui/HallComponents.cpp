/*
 * Ties each hall component type to the name string that stands for it in the component registry.
 * The work is one function with a flat run of Register calls, in which the template argument picks
 * the type and the string gives the name; no call uses the result of another. The text components
 * have their own function, RegisterHallTextComponents, and are not in this run.
 */
#include "frontend/hallui/HallComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hallui/CloseTargetOnClick.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/hallui/CountDownAnimation.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/MatchStateChange.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/NameBar.h"
#include "frontend/hallui/OpenBoxActivityWindow.h"
#include "frontend/hallui/PageTurning.h"
#include "frontend/hallui/PlayerCenterWindow.h"
#include "frontend/hallui/RobotBgModel.h"
#include "frontend/hallui/UICircleExpBar.h"
#include "frontend/hallui/UICloseButton.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIDragDropItemForQOR.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/hallui/UIScrollButton.h"
#include "frontend/hallui/UISwitchButtonClick.h"
#include "frontend/hallui/UiDialogObject.h"

// The compiler does not compare a string with its type: after a class is renamed, the old string
// still compiles and stays the registered name. A new component needs its header above as well as
// a line here, since Register takes the type as a template argument.
void RegisterHallComponents()
{
    Engine::ComponentRegistry::Register<UIController>("UIController");
    Engine::ComponentRegistry::Register<ConfirmWindow>("ConfirmWindow");
    // Spelled with one l in both the class and the string; a template has to spell it the same
    // way.
    Engine::ComponentRegistry::Register<ControlerWindow>("ControlerWindow");
    Engine::ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
    Engine::ComponentRegistry::Register<FloatTipsWindow>("FloatTipsWindow");
    // This type, ModelToggle, ModelToggleGroup and ModelSliding have no header of their own name
    // above; ModelControls.h brings them in.
    Engine::ComponentRegistry::Register<ModelClick>("ModelClick");
    Engine::ComponentRegistry::Register<ModelToggle>("ModelToggle");
    Engine::ComponentRegistry::Register<ModelToggleGroup>("ModelToggleGroup");
    Engine::ComponentRegistry::Register<ModelSliding>("ModelSliding");
    Engine::ComponentRegistry::Register<RobotBgModel>("RobotBgModel");
    Engine::ComponentRegistry::Register<NameBar>("NameBar");
    Engine::ComponentRegistry::Register<EquipLevelUpWindow>("EquipLevelUpWindow");
    Engine::ComponentRegistry::Register<PlayerCenterWindow>("PlayerCenterWindow");
    Engine::ComponentRegistry::Register<OpenBoxActivityWindow>("OpenBoxActivityWindow");
    Engine::ComponentRegistry::Register<CountDownAnimation>("CountDownAnimation");
    Engine::ComponentRegistry::Register<UIGetNewItems>("UIGetNewItems");
    Engine::ComponentRegistry::Register<UiDialogObject>("UiDialogObject");
    Engine::ComponentRegistry::Register<CloseTargetOnClick>("CloseTargetOnClick");
    Engine::ComponentRegistry::Register<UICloseButton>("UICloseButton");
    Engine::ComponentRegistry::Register<UISwitchButtonClick>("UISwitchButtonClick");
    Engine::ComponentRegistry::Register<PageTurning>("PageTurning");
    Engine::ComponentRegistry::Register<UICircleExpBar>("UICircleExpBar");
    Engine::ComponentRegistry::Register<UIScrollButton>("UIScrollButton");
    Engine::ComponentRegistry::Register<UIDragDropItemForQOR>("UIDragDropItemForQOR");
    Engine::ComponentRegistry::Register<MatchStateChange>("MatchStateChange");
}
