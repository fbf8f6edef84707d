/*
 * Builds a task's one-line progress text from its table row and the role's record of it, and can
 * mark a sprite as done or doing. TransProgress copies the record's state and progress out of the
 * role read, then picks the wording by the row's Condition: stage, kill and talk tasks return
 * their own sentence, while the other conditions go on to a shared tail that appends the count. A
 * finished text is also kept in the single instance for LastProgress; the early returns leave the
 * previous one there.
 */
#include "frontend/stages/TaskProgress.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Ui/UISprite.h"

namespace {

void Mark(Ui::UISprite* sprite, const char* name)
{
    if (sprite)
        sprite->SetSpriteName(name);
}

// found tells a missing NPC row from a row with an empty name, as both give an empty string.
std::string NpcNameOf(int npcId, bool& found)
{
    const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(npcId);
    found = npc != nullptr;
    return npc ? npc->m_Name : std::string();
}

}

TaskProgress& TaskProgress::Instance()
{
    static TaskProgress s_Instance;
    return s_Instance;
}

// "3/10" gives "3" and "10"; "3" or "1/2/3" leaves both parts empty. The outputs are cleared
// before progress is read, so neither may be the same string as progress.
void TaskProgress::SplitProgress(const std::string& progress, std::string& done, std::string& total)
{
    done.clear();
    total.clear();
    const std::size_t slash = progress.find('/');
    if (slash == std::string::npos || progress.find('/', slash + 1) != std::string::npos)
        return;
    done = progress.substr(0, slash);
    total = progress.substr(slash + 1);
}

std::optional<std::string> TaskProgress::TransProgress(int key, bool isFormat, Ui::UISprite* TaskState)
{
    if (key < 0)
        return std::nullopt;
    const MissionConfig* row = LogicSystem::GetMissionDataById(key);
    if (!row)
        return std::nullopt;
    bool hasRole = false;
    bool held = false;
    MissionStateType state = MissionStateType::NONE;
    std::string progress;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const MissionStateInfo* missions = role.Progress().GetMissionStateInfo();
        if (!missions)
            return;
        hasRole = true;
        // A key present in both maps is read from the completed one. Whether the task counts as
        // completed still depends on MissionState, not on the map it came from.
        const MissionInfo* info = missions->CompletedMissions.Find(key);
        if (!info)
            info = missions->UnCompletedMissions.Find(key);
        if (!info)
            return;
        held = true;
        state = info->MissionState;
        progress = info->Progress;
    });
    // Also taken when the role has no mission record at all, which is different from holding the
    // record without this task.
    if (!hasRole)
        return std::nullopt;
    if (!held)
        return std::string();
    const bool completed = state == MissionStateType::COMPLETED;
    std::string done;
    std::string total;
    SplitProgress(progress, done, total);
    const bool split = !done.empty() || !total.empty();

    std::string base;
    switch (row->Condition) {
    case 1:
    case 19:
    case 29:
    case 31:
    case 16:
    case 17:
    case 18:
    case 27:
    case 26: {
        const std::string text = Dict::Get(row->StringDicId);
        if (text.empty())
            return std::string();
        // The number of arguments follows the condition: none for 26, two for 16, 17, 18 and 27,
        // and one for the rest.
        if (row->Condition == 26)
            base = text;
        else if (row->Condition == 16 || row->Condition == 17 || row->Condition == 18 || row->Condition == 27)
            base = StringFormat(text, row->Args0, row->Args1);
        else
            base = StringFormat(text, row->Args0);
        break;
    }
    case 2: {
        std::string p = progress;
        const char* format = SCENE_STRING;
        if (isFormat || completed) {
            format = SCENE_LINK;
            Mark(TaskState, c_Done);
        }
        // Comes after the link block so that its mark wins: with isFormat and "1/3" the link style
        // stays, the count reads "[ff0000]1[-]/3" and the sprite ends as c_Doing.
        if (split && done != total) {
            p = "[ff0000]" + done + "[-]/" + total;
            Mark(TaskState, c_Doing);
        }
        const Data_SceneConfig* scene = SceneConfigProvider::Instance().GetSceneConfigById(row->Args0);
        m_progress = StringFormat(format, scene ? scene->m_SceneName : std::string(), p);
        return m_progress;
    }
    case 9: {
        bool found = false;
        const std::string monster = NpcNameOf(row->TargetArgs1, found);
        if (!found)
            return std::string();
        std::string p = progress;
        const char* format = KILL_MONSTER_STRING;
        if (isFormat || completed) {
            format = KILL_MONSTER_LINK;
            Mark(TaskState, c_Done);
        }
        // Here the state decides, not the counts: "3/3" is still shown in red until the task is
        // COMPLETED.
        if (!completed && split) {
            p = "[ff0000]" + done + "[-]/" + total;
            Mark(TaskState, c_Doing);
        }
        m_progress = StringFormat(format, row->Args1, monster, p);
        return m_progress;
    }
    case 10: {
        int npcId = 0;
        // Before the task is taken the NPC is the one who gives it; afterwards it is the one who
        // completes it. Any other state has no one to name.
        if (state == MissionStateType::UNRECEIVE)
            npcId = row->ReceiveArgs1;
        else if (state == MissionStateType::RECEIVE || completed)
            npcId = row->CompleteArgs1;
        else
            return std::string();
        bool found = false;
        const std::string npc = NpcNameOf(npcId, found);
        if (!found)
            return std::string();
        Mark(TaskState, c_Doing);
        m_progress = StringFormat(isFormat ? NPC_TALK_LINK : NPC_TALK_STRING, npc);
        return m_progress;
    }
    default:
        // Any other condition: no base text, but the progress tail.
        break;
    }

    if (completed) {
        m_progress = "[17c700][u]" + base + "(" + (progress.empty() ? std::string("1/1") : progress) + ")[-]";
        Mark(TaskState, c_Done);
    } else {
        // With no progress recorded the tail is "([ff0000]0[-]/1)"; "3/10" gives
        // "([ff0000]3[-]/10)".
        m_progress = progress.empty() ? base + "([ff0000]0[-]/1)" : base + "([ff0000]" + done + "[-]/" + total + ")";
        Mark(TaskState, c_Doing);
    }
    return m_progress;
}
