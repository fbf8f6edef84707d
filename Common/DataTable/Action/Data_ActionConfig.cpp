/*
 * Turns one table row into lists of animations per kind and answers queries on them.
 * CollectDataFromDBC walks a fixed table of kinds and column prefixes; for each kind ExtractAction
 * parses the cells into a list, and AddActionAnimName then notes the first name of that list. The
 * query methods read only the stored lists, so they find nothing until a row has been collected.
 */
#include "Common/DataTable/Action/Data_ActionConfig.h"

#include <array>

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/Helper.h"

namespace {

// Ties a kind to the column prefix it is read from. The array's size is written out, so a new kind
// needs the count raised too.
struct ActionColumn {
    Animation_Type m_Type;
    // Numbers in the prefix need not match those in the enumerator: AT_GetUp1 reads "GetUp_0".
    std::string_view m_Prefix;
};

// The kinds in reading order.
constexpr std::array<ActionColumn, 48> s_ActionColumns{{
    {Animation_Type::AT_SLEEP, "Sleep"},
    {Animation_Type::AT_Stand, "Stand_0"},
    {Animation_Type::AT_IdelStand, "Idle_Stand"},
    {Animation_Type::AT_Idle0, "Idle_0"},
    {Animation_Type::AT_Idle1, "Idle_1"},
    {Animation_Type::AT_Idle2, "Idle_2"},
    {Animation_Type::AT_FlyUp, "FlyUp"},
    {Animation_Type::AT_FlyDown, "FlyDown"},
    {Animation_Type::AT_FlyHurt, "FlyHurt"},
    {Animation_Type::AT_FlyDownGround, "FlyDownGround"},
    {Animation_Type::AT_OnGround, "OnGround"},
    {Animation_Type::AT_Grab, "Grab"},
    {Animation_Type::AT_CombatStand, "CombatStand"},
    {Animation_Type::AT_CombatRun, "CombatRun"},
    {Animation_Type::AT_SlowMove, "SlowMove"},
    {Animation_Type::AT_FastMove, "FastMove"},
    {Animation_Type::AT_RunForward, "RunForward_0"},
    {Animation_Type::AT_Born, "Born"},
    {Animation_Type::AT_Hurt0, "Hurt_0"},
    {Animation_Type::AT_Hurt1, "Hurt_1"},
    {Animation_Type::AT_Hurt2, "Hurt_2"},
    {Animation_Type::AT_Dead, "Dead"},
    {Animation_Type::AT_Taunt, "Taunt"},
    {Animation_Type::AT_PostDead, "PostDead"},
    {Animation_Type::AT_GetUp1, "GetUp_0"},
    {Animation_Type::AT_GetUp2, "GetUp_1"},
    {Animation_Type::AT_Celebrate, "Celebrate_0"},
    {Animation_Type::AT_Depressed, "Depressed_0"},
    {Animation_Type::AT_SkillSection1, "SkillSection01"},
    {Animation_Type::AT_SkillSection2, "SkillSection02"},
    {Animation_Type::AT_SkillSection3, "SkillSection03"},
    {Animation_Type::AT_SkillSection4, "SkillSection04"},
    {Animation_Type::AT_SkillSection5, "SkillSection05"},
    {Animation_Type::AT_SkillSection6, "SkillSection06"},
    {Animation_Type::AT_SkillSection7, "SkillSection07"},
    {Animation_Type::AT_SkillSection8, "SkillSection08"},
    {Animation_Type::AT_SkillSection9, "SkillSection09"},
    {Animation_Type::AT_SkillSection10, "SkillSection10"},
    {Animation_Type::AT_SkillSection11, "SkillSection11"},
    {Animation_Type::AT_SkillSection12, "SkillSection12"},
    {Animation_Type::AT_SkillSection13, "SkillSection13"},
    {Animation_Type::AT_SkillSection14, "SkillSection14"},
    {Animation_Type::AT_SkillSection15, "SkillSection15"},
    {Animation_Type::AT_SkillSection16, "SkillSection16"},
    {Animation_Type::AT_SkillSection17, "SkillSection17"},
    {Animation_Type::AT_SkillSection18, "SkillSection18"},
    {Animation_Type::AT_SkillSection19, "SkillSection19"},
    {Animation_Type::AT_SkillSection20, "SkillSection20"},
}};

}  // namespace

bool Data_ActionConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ModelId = DBCUtil::ExtractNumeric<int>(node, "ModelId", 0, true);
    m_CombatStdSpeed = DBCUtil::ExtractNumeric<float>(node, "CombatStdSpeed", 3.0f);
    m_ForwardStdSpeed = DBCUtil::ExtractNumeric<float>(node, "ForwardStdSpeed", 3.0f);
    m_SlowStdSpeed = DBCUtil::ExtractNumeric<float>(node, "SlowStdSpeed", 3.0f);
    m_FastStdSpeed = DBCUtil::ExtractNumeric<float>(node, "FastStdSpeed", 3.0f);
    // Must be read before the loop below, because ExtractAction puts it in front of every
    // animation name.
    m_ActionPrefix = DBCUtil::ExtractString(node, "ActionPrefix", "");

    m_ActionContainer.Clear();
    // AddActionAnimName writes nothing for a kind without actions, so without this a second read
    // could leave an old name behind.
    m_ActionAnimNameContainer.Clear();
    for (const ActionColumn& column : s_ActionColumns) {
        m_ActionContainer.Set(column.m_Type, ExtractAction(node, column.m_Prefix));
        // Needs the list stored on the line before, since it looks the kind up again.
        AddActionAnimName(column.m_Type);
    }
    return true;
}

int Data_ActionConfig::GetActionCountByType(Animation_Type type) const
{
    const std::vector<Data_ActionInfo>* actions = m_ActionContainer.Find(type);
    return actions ? int(actions->size()) : 0;
}

// The pointer leads into the stored list, so it must not be kept past the next CollectDataFromDBC
// or the life of this object.
const Data_ActionInfo* Data_ActionConfig::GetRandomActionByType(Animation_Type type) const
{
    const std::vector<Data_ActionInfo>* actions = m_ActionContainer.Find(type);
    // A kind can have a list that is empty, as one is stored even when no cell matched; an index
    // can only be drawn from at least one action.
    if (!actions || actions->empty())
        return nullptr;
    const int index = Helper::Random::Next(int(actions->size()));
    return &(*actions)[std::size_t(index)];
}

// Splits each cell at "@". With the prefix "Hero_", the cell "Run@12" gives "Hero_Run" and sound
// "12". Empty cells are skipped, so positions in the result need not match columns.
std::vector<Data_ActionInfo> Data_ActionConfig::ExtractAction(const DBC_Row* node, std::string_view prefix) const
{
    std::vector<Data_ActionInfo> actions;
    const std::optional<std::vector<std::string>> cells = DBCUtil::ExtractNodeByPrefix(node, prefix);
    if (!cells)
        return actions;
    for (const std::string& cell : *cells) {
        if (cell.empty())
            continue;
        const std::size_t at = cell.find('@');
        Data_ActionInfo action;
        // Without an "@", at is npos and substr takes the whole cell.
        action.m_AnimName = m_ActionPrefix + cell.substr(0, at);
        if (at != std::string::npos) {
            // A second "@" ends the sound id: in "Run@12@x" the marks are at 3 and 6, so 6 - 3 - 1
            // = 2 characters are taken, "12".
            const std::size_t soundEnd = cell.find('@', at + 1);
            action.m_SoundId =
                cell.substr(at + 1, soundEnd == std::string::npos ? std::string::npos : soundEnd - at - 1);
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

void Data_ActionConfig::AddActionAnimName(Animation_Type type)
{
    const std::vector<Data_ActionInfo>* actions = m_ActionContainer.Find(type);
    if (actions && !actions->empty())
        m_ActionAnimNameContainer.Set(type, actions->front().m_AnimName);
}
