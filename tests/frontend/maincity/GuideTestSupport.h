#pragma once
// Rows of the newbie guide table for the guide tests, and a role with its
// guide flags.

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Ui/NewbieGuideProvider.h"

namespace FrontendTests {

inline constexpr const char* c_NewbieGuideHeader =
    "Id\tTriggerLevelMini\tTriggerLevelMax\tTriggerSceneId\tGroupId\tGroupIndex\tTriggerUiId\tResetToGuideId\t"
    "TargetChildIndex\tTargetChildPath\tNeedGuideDlg\tAlwaysNeedGuideDlg\tIsSpeakerAtLeft\tWords\tScreenPosition\t"
    "GuideUiPath\tRotate\tVisible\tType\tPreviousGuideId\tLocalPosition\tChildNumber\tChildName\tScale\tStyle\n";

// One row; the defaults are a window guide of trigger 6 for levels 1 to 100.
struct GuideRow {
    int Id = 0;
    std::string LevelMin = "1";
    std::string LevelMax = "100";
    int Scene = -1;
    int Group = -1;
    int GroupIndex = -1;
    int Trigger = 6;
    // "ResetToGuideId": empty unless set.
    std::optional<int> ResetTo{};
    int ChildIndex = -1;
    std::string Path = "";
    bool NeedDialog = false;
    bool AlwaysDialog = false;
    std::string Words = "Tap here";
    // Chain steps.
    std::string GuideUiPath = "";
    bool Visible = false;
    int Type = 0;
    int Previous = 0;
    int ChildNumber = 0;
    // A marker's placement: Euler angles, local position and local scale.
    std::string Rotate = "0,0,0";
    std::string LocalPosition = "0,0,0";
    std::string Scale = "1,1,1";

    std::string Line() const
    {
        auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
        std::ostringstream out;
        out << Id << '\t' << LevelMin << '\t' << LevelMax << '\t' << Scene << '\t' << Group << '\t' << GroupIndex
            << '\t' << Trigger << '\t' << (ResetTo ? std::to_string(*ResetTo) : std::string()) << '\t' << ChildIndex
            << '\t' << Path << '\t' << flag(NeedDialog) << '\t' << flag(AlwaysDialog) << "\ttrue\t" << Words
            << "\t0.5,0.5\t" << GuideUiPath << '\t' << Rotate << '\t' << flag(Visible) << '\t' << Type << '\t'
            << Previous << '\t' << LocalPosition << '\t' << ChildNumber << "\t\t" << Scale << "\t0\n";
        return out.str();
    }
};

inline void LoadGuideRows(NewbieGuideProvider& provider, const std::vector<GuideRow>& rows)
{
    std::string text = c_NewbieGuideHeader;
    for (const GuideRow& row : rows)
        text += row.Line();
    std::istringstream stream(text);
    provider.Load(&stream);
}

// A current role of the level, hero and scene grades, with 32 bytes of
// guide flags (the ids given set) and action flags.
inline RoleInfo& MakeGuideRole(int level, std::vector<int> doneIds = {}, std::vector<int> shownIds = {}, int hero = 1)
{
    auto role = std::make_unique<RoleInfo>();
    role->m_Level = level;
    role->m_HeroId = hero;
    auto bytes = [](const std::vector<int>& ids) {
        std::vector<std::uint8_t> flags(32, 0);
        for (int id : ids)
            flags[static_cast<std::size_t>(id / 8)] |= static_cast<std::uint8_t>(1 << (id % 8));
        return flags;
    };
    role->Progress().m_NewbieFlag = bytes(doneIds);
    role->Progress().m_NewbieActionFlag = bytes(shownIds);
    return LobbyClient::Instance().SetCurrentRole(std::move(role));
}

}
