// lobbypeer: skills: upgrades, places in the presets and the skill-slot level.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- skills: the entered role's skills, places and slot level, kept by the
// session from its role enter on.  Each answer carries the code a "results"
// control queued for the request id, or else the peer's own; a failure
// changes nothing.  A "reply" set for the request answers instead.

int Session::ResultCode(int requestId, int ownCode)
{
    const std::optional<int> queued = m_Server.TakeResultCode(requestId);
    return queued && *queued != c_ResultSucceed ? *queued : ownCode;
}

int Session::SkillAt(int preset, int slot, int subPos) const
{
    for (const auto& [skillId, skill] : m_Skills)
        if (skill.m_Places[static_cast<std::size_t>(preset)] == std::pair{slot, subPos})
            return skillId;
    return 0;
}

bool ValidPreset(int preset) { return preset >= 0 && preset < c_SkillPresets; }
bool ValidPlace(const SlotPosMsg& place)
{
    return place.m_SkillPos() >= c_SkillPlaceFirst && place.m_SkillPos() <= c_SkillPlaceLast && place.m_SubPos() >= 1;
}
// An upgrade of a skill the role has: the level goes up by one and the coins
// down by the level's price; coins short of it are LC_Failure_CostError.
void Session::OnUpgradeSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UpgradeSkill>(msg, c_UpgradeSkillResult, "no upgrade body", [&](const auto& request) {
        auto skill = m_Skills.find(request.m_SkillID());
        int own = c_ResultSucceed;
        if (!ValidPreset(request.m_PresetIndex()) || skill == m_Skills.end())
            own = c_ResultUnknown;
        else if (m_Money < skill->second.m_Level * c_SkillUpgradeCoins)
            own = c_ResultCost;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            m_Money -= skill->second.m_Level * c_SkillUpgradeCoins;
            ++skill->second.m_Level;
        }
        auto body = std::make_unique<Msg_LC_UpgradeSkillResult>();
        body->set_m_PresetIndex(request.m_PresetIndex());
        body->set_m_SkillID(request.m_SkillID());
        body->set_m_AllowCostGold(request.m_AllowCostGold());
        body->set_m_Money(m_Money);
        body->set_m_Gold(m_Gold);
        body->set_m_Vigor(m_Vigor);
        body->set_m_Result(result);
        return body;
    });
}

// A mount of a skill the role has on a place of a preset: whatever held the
// place leaves it, the skill leaves its old place; an unknown skill or preset
// is LC_Failure_Unknown, a place outside SP_A to SP_EX LC_Failure_Position.
void Session::OnMountSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_MountSkill>(msg, c_MountSkillResult, "no mount body", [&](const auto& request) {
        const int preset = request.m_PresetIndex();
        const SlotPosMsg place = request.m_SlotPos().value_or(SlotPosMsg());
        auto skill = m_Skills.find(request.m_SkillID());
        int own = c_ResultSucceed;
        if (!ValidPreset(preset) || skill == m_Skills.end())
            own = c_ResultUnknown;
        else if (!ValidPlace(place))
            own = c_ResultPosition;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            const auto index = static_cast<std::size_t>(preset);
            if (const int held = SkillAt(preset, place.m_SkillPos(), place.m_SubPos()))
                m_Skills[held].m_Places[index] = {};
            skill->second.m_Places[index] = {place.m_SkillPos(), place.m_SubPos()};
        }
        auto body = std::make_unique<Msg_LC_MountSkillResult>();
        body->set_m_PresetIndex(preset);
        body->set_m_SkillID(request.m_SkillID());
        body->set_m_SlotPos(place);
        body->set_m_Result(result);
        return body;
    });
}

// An unmount of a place of a preset: the skill there leaves it; an empty or
// invalid place is LC_Failure_Position.
void Session::OnUnmountSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UnmountSkill>(msg, c_UnmountSkillResult, "no unmount body", [&](const auto& request) {
        const int preset = request.m_PresetIndex();
        const SlotPosMsg place = request.m_SlotPos().value_or(SlotPosMsg());
        int held = 0;
        int own = c_ResultSucceed;
        if (!ValidPreset(preset))
            own = c_ResultUnknown;
        else if (!ValidPlace(place) || (held = SkillAt(preset, place.m_SkillPos(), place.m_SubPos())) == 0)
            own = c_ResultPosition;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed && held != 0)
            m_Skills[held].m_Places[static_cast<std::size_t>(preset)] = {};
        auto body = std::make_unique<Msg_LC_UnmountSkillResult>();
        body->set_m_PresetIndex(preset);
        body->set_m_SlotPos(place);
        body->set_m_Result(result);
        return body;
    });
}

// A swap of the source skill at its place with the target skill at its (0:
// an empty target place, the source moves there).  Skills that are not where
// the request says are LC_Failure_Position.
void Session::OnSwapSkill(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_SwapSkill>(msg, c_SwapSkillResult, "no swap body", [&](const auto& request) {
        const int preset = request.m_PresetIndex();
        const SlotPosMsg source = request.m_SourcePos().value_or(SlotPosMsg());
        const SlotPosMsg target = request.m_TargetPos().value_or(SlotPosMsg());
        const int sourceId = request.m_SourceSkillID();
        const int targetId = request.m_TargetSkillID();
        int own = c_ResultSucceed;
        if (!ValidPreset(preset) || !m_Skills.count(sourceId) || (targetId != 0 && !m_Skills.count(targetId)))
            own = c_ResultUnknown;
        else if (!ValidPlace(source) || !ValidPlace(target) ||
                 SkillAt(preset, source.m_SkillPos(), source.m_SubPos()) != sourceId ||
                 SkillAt(preset, target.m_SkillPos(), target.m_SubPos()) != targetId)
            own = c_ResultPosition;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            const auto index = static_cast<std::size_t>(preset);
            m_Skills[sourceId].m_Places[index] = {target.m_SkillPos(), target.m_SubPos()};
            if (targetId != 0)
                m_Skills[targetId].m_Places[index] = {source.m_SkillPos(), source.m_SubPos()};
        }
        auto body = std::make_unique<Msg_LC_SwapSkillResult>();
        body->set_m_PresetIndex(preset);
        body->set_m_SourceSkillID(sourceId);
        body->set_m_TargetSkillID(targetId);
        body->set_m_SourcePos(source);
        body->set_m_TargetPos(target);
        body->set_m_Result(result);
        return body;
    });
}

// The unlock of the skill slots' next state: the request names the state the
// client has; the next key follows it.  A stale state is LC_Failure_Unknown
// and the answer names the peer's.
void Session::OnUnlockSkillSlot(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UnlockSkillSlot>(
        msg, c_UnlockSkillSlotResult, "no slot-unlock body", [&](const auto& request) {
            const int own = request.m_CurrentSkillSlot() == m_SkillSlotLevel ? c_ResultSucceed : c_ResultUnknown;
            const int result = ResultCode(msg.m_ID, own);
            if (result == c_ResultSucceed)
                ++m_SkillSlotLevel;
            auto body = std::make_unique<Msg_LC_UnlockSkillSlotResult>();
            body->set_m_Result(result);
            body->set_m_SkillSlot(m_SkillSlotLevel);
            return body;
        });
}

}  // namespace LobbyPeer
