/*
 * Fills the tip panel from a scene's config row and answers its go button. UpdateView stores the
 * scene id and whether the role's level is enough, and OnClickGo decides from those two stored
 * values without reading the role again, so UpdateView has to run first. A scene id without a row
 * leaves the panel and both values as they were.
 */
#include "frontend/toolkitui/MapTip.h"

#include <optional>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/MainCityConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Math/Color.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

void SetLabel(Ui::UILabel* label, std::string text)
{
    // The widgets are optional, so a template without one of the labels passes null here and that
    // text is skipped.
    if (label)
        label->SetText(std::move(text));
}

void ShowMapTipScreenTip(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().GetDictString(textId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

}

std::span<const WidgetPath> MapTip::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&MapTip::lblName>("lblName", WidgetNeed::Optional),
        Widget<&MapTip::lblDes>("lblDes", WidgetNeed::Optional),
        Widget<&MapTip::lblOpen1>("lblOpen1", WidgetNeed::Optional),
        Widget<&MapTip::lblOpen2>("lblOpen2", WidgetNeed::Optional),
        Widget<&MapTip::lblLvLimit>("lblLvLimit", WidgetNeed::Optional),
        Widget<&MapTip::btnGo>("btnGo", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void MapTip::OnInit()
{
    if (Ui::UIButton* go = btnGo.Resolve(*this))
        go->onClick.Add([this] { Guarded("OnClickGo", [this] { OnClickGo(); }); });
}

void MapTip::UpdateView(std::int32_t sceneId)
{
    const MainCityConfig* row = MainCityConfigProvider::Instance().GetDataById(sceneId);
    if (!row)
        return;
    m_sceneId = sceneId;
    SetLabel(lblName.Resolve(*this), row->m_Name);
    SetLabel(lblDes.Resolve(*this), row->m_Discribe);
    SetLabel(lblOpen1.Resolve(*this), row->m_ChapterName1);
    SetLabel(lblOpen2.Resolve(*this), row->m_ChapterName2);
    Ui::UILabel* limit = lblLvLimit.Resolve(*this);
    SetLabel(limit, "Lv." + std::to_string(row->m_Level));
    if (!btnGo.Resolve(*this))
        return;
    std::optional<int> level;
    // The level is copied out, so nothing of the role is used after ReadRole returns. It stays
    // empty when the callback is not run.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    if (!level)
        return;
    // Reaching the limit is enough: with a limit of 30, a role of level 30 may go and one of level
    // 29 may not.
    m_hasOpen = *level >= row->m_Level;
    if (limit)
        limit->SetColor(m_hasOpen ? Engine::Color(0.0f, 251.0f / 255.0f, 75.0f / 255.0f, 1.0f)
                                  : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void MapTip::OnClickGo()
{
    // c_NoScene stands until UpdateView first finds a row, so a click before that gets the same
    // text as a level that is too low.
    if (m_sceneId == c_NoScene || !m_hasOpen) {
        ShowMapTipScreenTip(c_NotOpenText);
        return;
    }
    // The scene the main thread loaded: the world's own scene is the logic thread's.
    if (WorldSystem::Instance().Scenes().LoadedSceneId() == m_sceneId) {
        ShowMapTipScreenTip(c_AlreadyHereText);
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeChangeScene, m_sceneId);
}
