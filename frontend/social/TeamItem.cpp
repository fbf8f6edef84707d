/*
 * Turns clicks on a team row into events on the gfx channel. OnStart binds the handlers, and each
 * one publishes its own topic with a pointer to the row's game object, so subscribers can tell
 * which row was clicked; the row itself decides nothing and keeps no state.
 */
#include "frontend/social/TeamItem.h"

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/social/TeamWidgets.h"

void TeamItem::OnStart()
{
    Engine::GameObject& row = GetGameObject();
    TeamWidgets::OnChildClick(row, "No", [this] { OnClickReject(); });
    TeamWidgets::OnChildClick(row, "Yes", [this] { OnClickAgree(); });
    TeamWidgets::OnChildClick(row, "leave", [this] { OnClickLeave(); });
    // Optional: a row without its own button still answers through its child buttons.
    if (Ui::UIButton* button = row.GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { onClickItem(); });
}

void TeamItem::OnClickReject()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeClickRejectTeam, &GetGameObject());
}

void TeamItem::OnClickAgree()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeClickAgreeTeam, &GetGameObject());
}

void TeamItem::OnClickLeave()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeClickLeaveTeam, &GetGameObject());
}

void TeamItem::onClickItem()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeClickItemTeam, &GetGameObject());
}
