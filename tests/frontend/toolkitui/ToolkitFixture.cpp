/*
 * Puts the state that the toolkit tests share into a known condition. The window manager, the
 * dialog queue and the input mode outlive a single test, so both SetUp and TearDown reset them.
 * UseRows may come later in a test, and it hands the manager a table that the fixture owns.
 */
#include "ToolkitFixture.h"

#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hallui/OpenAndCloseUi.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace FrontendTests {

void ToolkitFixture::SetUp()
{
    WindowFixture::SetUp();
    RegisterToolkitUiComponents();
    RegisterOpenAndCloseUi();
    RegisterHudComponents();
    UIManager::Instance().Reset();
    Dialog::ClearQueue();
    QORUiRoot::SetInputMode(InputType::Touch);
    Environment::Instance().InputSwitches.Wire(&m_Switches);
    UIManager::Instance().Init(UIRoot());
}

void ToolkitFixture::TearDown()
{
    GameObjectManager::Instance().ClearAllObjectList();
    UIManager::Instance().Reset();
    Dialog::ClearQueue();
    QORUiRoot::SetInputMode(InputType::Touch);
    WindowFixture::TearDown();
    // Released last, because UseTable gave the manager a reference to this object.
    m_Table.reset();
}

void ToolkitFixture::UseRows(const std::string& rows)
{
    m_Table = std::make_unique<UiConfigProvider>();
    std::istringstream stream(std::string(c_UiConfigHeader) + rows);
    m_Table->Load(&stream);
    UIManager::Instance().UseTable(*m_Table);
}

}
