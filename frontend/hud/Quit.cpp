#include "frontend/hud/Quit.h"

#include <any>
#include <string>

#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/hud/BattleHudServices.h"

void Quit::OnInit()
{
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { Guarded("OnClickQuit", [this] { OnClickQuit(); }); });
    // Arena PvP as the world counts it: the hall's sub-type test would also
    // take every stage of the common chapter line for an arena.
    const IHudScene& scene = BattleHudServices::Scene();
    if (scene.IsPvpScene() || scene.IsPvapScene())
        GetGameObject().SetActive(false);
}

void Quit::OnClickQuit()
{
    if (m_Callback.IsEmpty()) {
        // The dialog runs the callback on the main thread, after this window
        // may be gone: it holds no pointer to it.
        m_Callback = MyAction<std::int32_t>([](std::int32_t index) {
            if (index != 1)
                return;
            LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, BattleHudServices::Scene().IsMultiPveScene());
        });
    }
    const bool multiPve = BattleHudServices::Scene().IsMultiPveScene();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(multiPve ? 878 : 8), std::string(),
                                              std::any(Dict::Get(4)), std::any(Dict::Get(9)), m_Callback, false);
}
