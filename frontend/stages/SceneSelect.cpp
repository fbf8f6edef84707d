/*
 * Wires three buttons to one shared check of the scene table. A click passes through Guarded to
 * its handler, which hands ChangeToScene a scene id and the button's index. There the id is either
 * published for the logic side or refused, with the index choosing the button's mark in m_Refused.
 */
#include "frontend/stages/SceneSelect.h"

#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"

std::span<const WidgetPath> SceneSelect::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&SceneSelect::btnPve>("PveBtn", WidgetNeed::Optional, "btnPve"),
        Widget<&SceneSelect::btnPvp>("PvpBtn", WidgetNeed::Optional, "btnPvp"),
        Widget<&SceneSelect::btnMpve>("MpveBtn", WidgetNeed::Optional, "btnMpve"),
    };
    return s_Widgets;
}

void SceneSelect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("pveSceneId", pveSceneId);
    fields.Read("pvpSceneId", pvpSceneId);
    fields.Read("mpveSceneId", mpveSceneId);
}

void SceneSelect::OnInit()
{
    using Action = void (SceneSelect::*)();
    const struct {
        Ui::WidgetRef<Ui::UIButton> SceneSelect::*Button;
        const char* Site;
        Action Click;
    } bindings[] = {
        {&SceneSelect::btnPve, "OnPveBtnClick", &SceneSelect::OnPveBtnClick},
        {&SceneSelect::btnPvp, "OnPvpBtnClick", &SceneSelect::OnPvpBtnClick},
        {&SceneSelect::btnMpve, "OnMpveBtnClick", &SceneSelect::OnMpveBtnClick},
    };
    // The lambda copies the site name and the method pointer out of the entry, because the table
    // is a local that is gone when OnInit returns.
    for (const auto& binding : bindings)
        if (Ui::UIButton* button = (this->*binding.Button).Resolve(*this))
            button->onClick.Add([this, site = binding.Site, click = binding.Click] {
                Guarded(site, [this, click] { (this->*click)(); });
            });
}

bool SceneSelect::ChangeToScene(int sceneId, int button)
{
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    // The main city is no stage to start: the lobby client would ask for a
    // match to it and wait for that match, ignoring every later start.
    if (!row || row->m_Type == 0) {
        // The index must be 0 to 2, or at() throws. The mark belongs to the button, not the id,
        // and is not set back, so a second bad id on the same button is refused silently.
        bool& refused = m_Refused.at(static_cast<std::size_t>(button));
        if (!refused)
            LogicSystem::LogicErrorLog("SceneSelect: scene {0} is no stage to start", sceneId);
        refused = true;
        return false;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectScene, sceneId);
    return true;
}
