/*
 * Gives the device a fresh set of timed notifications when the game leaves the foreground and
 * withdraws them when it returns. The pause and quit hooks both lead to NotifyAllMessage, which
 * walks the configuration table and hands its rows to NotifyMessage for scheduling. Instance finds
 * or creates the component on the root object and keeps a reference, so later calls skip the
 * search.
 */
#include "frontend/maincity/NotificationLogic.h"

#include <exception>
#include <string>

#include "Common/DataTable/Ui/NotificationConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Native/LocalNotifications.h"

namespace {

constexpr const char* c_RootName = "GfxGameRoot";

Engine::ObjectRef<NotificationLogic>& Cached()
{
    static Engine::ObjectRef<NotificationLogic> s_Instance;
    return s_Instance;
}

}

NotificationLogic* NotificationLogic::Instance()
{
    // An empty reference falls through to the search. A missing root is not remembered, so a later
    // call can still succeed.
    if (NotificationLogic* cached = Cached().Get())
        return cached;
    Engine::GameObject* root = Engine::GameObject::FindActive(c_RootName);
    if (!root)
        return nullptr;
    NotificationLogic* logic = root->GetComponent<NotificationLogic>();
    if (!logic)
        logic = root->AddComponent<NotificationLogic>();
    Cached() = Engine::ObjectRef<NotificationLogic>(logic);
    return logic;
}

void NotificationLogic::OnStart() { Engine::KeepAcrossSceneLoads(GetGameObject()); }

void NotificationLogic::OnApplicationPause(bool paused)
{
    try {
        if (paused)
            NotifyAllMessage();
        else
            Native::LocalNotifications::ClearAll();
    } catch (const std::exception& e) {
        LogSystem::Error("NotificationLogic: {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void NotificationLogic::OnApplicationQuit()
{
    try {
        NotifyAllMessage();
    } catch (const std::exception& e) {
        LogSystem::Error("NotificationLogic: {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void NotificationLogic::NotifyAllMessage()
{
    // The clear stands outside the per-row try: if it throws, the pass ends in the calling hook's
    // catch and no row is scheduled.
    Native::LocalNotifications::ClearAll();
    for (const auto& entry : NotificationConfigProvider::Instance().NotificationConfigMgr().GetData()) {
        const Data_NotificationConfig* row = entry.Value;
        if (!row)
            continue;
        try {
            NotifyMessage(row->m_Id, row->m_Title, row->m_Content, row->m_Date, row->m_Interval);
        } catch (const std::exception& e) {
            LogSystem::Error("NotificationLogic: row {0}: {1}", row->m_Id, ExceptionMessage(e));
        }
    }
}

void NotificationLogic::NotifyMessage(std::int32_t id, const std::string& title, const std::string& content,
                                      const TableDateTime& date, const std::string& interval)
{
    // All values travel as text, and of the date just the hour and minute are passed on. There is
    // no zero padding: 9:05 goes out as "9" and "5".
    Native::LocalNotifications::Schedule({
        {"Id", std::to_string(id)},
        {"Title", title},
        {"Content", content},
        {"DateHour", std::to_string(date.Hour)},
        {"DateMin", std::to_string(date.Minute)},
        {"Interval", interval},
    });
}
