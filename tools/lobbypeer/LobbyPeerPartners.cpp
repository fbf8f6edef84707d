// lobbypeer: partners: levels, the played partner, stages and compounds.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- partners: the entered role's partner levels, kept by the session from
// its role enter on, and the items "additem" gives each entered role.

void Session::SendEnterGifts()
{
    for (const auto& [itemId, count] : m_Server.EnterGifts()) {
        m_Bag[itemId] = SaturatingAdd(m_Bag[itemId], count).Value;
        JsonMessage answer(c_AddItemResult);
        JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
        auto body = std::make_unique<Msg_LC_AddItemResult>();
        body->set_m_Result(c_ResultSucceed);
        body->set_m_ItemId(itemId);
        body->set_m_ItemGuid(++m_NextItemGuid);
        body->set_m_ItemCount(count);
        body->set_m_RandomProperty(0);
        answer.m_ProtoData = std::move(body);
        Send(answer);
    }
}

// A level-up of a partner the role has: the level goes up by one and the
// items and coins of the level's cost are taken; short of either is
// LC_Failure_CostError, an unknown partner or a level past the table
// LC_Failure_Unknown.  A failure takes nothing; a queued 2 demotes.
void Session::OnUpgradePartnerLevel(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UpgradePartnerLevel>(
        msg, c_UpgradePartnerLevelResult, "no partner level-up body", [&](const auto& request) {
            auto partner = m_Partners.find(request.m_PartnerId());
            int own = c_ResultSucceed;
            const PartnerLevelCost* cost = nullptr;
            if (partner != m_Partners.end()) {
                auto row = c_PartnerLevelCosts.find(partner->second.m_Level);
                cost = row != c_PartnerLevelCosts.end() ? &row->second : nullptr;
            }
            if (!cost)
                own = c_ResultUnknown;
            else if (m_Bag[c_PartnerLevelUpItem] < cost->m_Items || m_Money < cost->m_Coins)
                own = c_ResultCost;
            const int result = ResultCode(msg.m_ID, own);
            int level = partner != m_Partners.end() ? partner->second.m_Level : 0;
            if (result == c_ResultSucceed && cost) {
                m_Bag[c_PartnerLevelUpItem] -= cost->m_Items;
                m_Money -= cost->m_Coins;
                level = ++partner->second.m_Level;
            } else if (result == c_ResultDemoted && partner != m_Partners.end() && partner->second.m_Level > 1) {
                level = --partner->second.m_Level;
            }
            auto body = std::make_unique<Msg_LC_UpgradePartnerLevelResult>();
            body->set_m_ResultCode(result);
            body->set_m_PartnerId(request.m_PartnerId());
            body->set_m_CurLevel(level);
            return body;
        });
}

// A partner the role has becomes the played one; another is LC_Failure_Unknown.
void Session::OnSelectPartner(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_SelectPartner>(
        msg, c_SelectPartnerResult, "no partner select body", [&](const auto& request) {
            const int own = m_Partners.count(request.m_PartnerId()) ? c_ResultSucceed : c_ResultUnknown;
            const int result = ResultCode(msg.m_ID, own);
            if (result == c_ResultSucceed && own == c_ResultSucceed)
                m_ActivePartner = request.m_PartnerId();
            auto body = std::make_unique<Msg_LC_SelectPartnerResult>();
            body->set_m_ResultCode(result);
            body->set_m_PartnerId(request.m_PartnerId());
            return body;
        });
}

// A stage-up of a partner the role has below the last stage takes the sample
// stage table's items of 40102 and coins; short of either is
// LC_Failure_CostError, another partner or the last stage LC_Failure_Unknown.
void Session::OnUpgradePartnerStage(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_UpgradePartnerStage>(
        msg, c_UpgradePartnerStageResult, "no partner stage-up body", [&](const auto& request) {
            auto partner = m_Partners.find(request.m_PartnerId());
            const PartnerLevelCost* cost = nullptr;
            if (partner != m_Partners.end() && partner->second.m_Stage < c_PartnerLastStage) {
                auto row = c_PartnerStageCosts.find(partner->second.m_Stage);
                cost = row != c_PartnerStageCosts.end() ? &row->second : nullptr;
            }
            int own = c_ResultSucceed;
            if (!cost)
                own = c_ResultUnknown;
            else if (m_Bag[c_PartnerStageUpItem] < cost->m_Items || m_Money < cost->m_Coins)
                own = c_ResultCost;
            const int result = ResultCode(msg.m_ID, own);
            int stage = partner != m_Partners.end() ? partner->second.m_Stage : 0;
            if (result == c_ResultSucceed && cost) {
                m_Bag[c_PartnerStageUpItem] -= cost->m_Items;
                m_Money -= cost->m_Coins;
                stage = ++partner->second.m_Stage;
            }
            auto body = std::make_unique<Msg_LC_UpgradeParnerStageResult>();
            body->set_m_ResultCode(result);
            body->set_m_PartnerId(request.m_PartnerId());
            body->set_m_CurStage(stage);
            return body;
        });
}

// A sample partner the role lacks joins at level 1 and stage 1 when the bag
// holds its fragments, which are taken; short of them is LC_Failure_CostError,
// a partner the role has or no sample partner LC_Failure_Unknown.
void Session::OnCompoundPartner(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_CompoundPartner>(msg, c_CompoundPartnerResult, "no partner compound body",
                                           [&](const auto& request) {
                                               const int id = request.m_PartnerId();
                                               auto fragments = c_PartnerFragments.find(id);
                                               int own = c_ResultSucceed;
                                               if (fragments == c_PartnerFragments.end() || m_Partners.count(id))
                                                   own = c_ResultUnknown;
                                               else if (m_Bag[fragments->second.first] < fragments->second.second)
                                                   own = c_ResultCost;
                                               const int result = ResultCode(msg.m_ID, own);
                                               if (result == c_ResultSucceed && own == c_ResultSucceed) {
                                                   m_Bag[fragments->second.first] -= fragments->second.second;
                                                   m_Partners[id] = PartnerState{};
                                               }
                                               auto body = std::make_unique<Msg_LC_CompoundPartnerResult>();
                                               body->set_m_ResultCode(result);
                                               body->set_m_PartnerId(id);
                                               return body;
                                           });
}

}  // namespace LobbyPeer
