/*
 * Copies the role's partners and bag counts out of LobbyClient in one pass, then answers questions
 * from that copy. ReadRoleView fills the records and leaves Held sorted by item id with one entry
 * an id, which HeldOf's binary search depends on. The level questions of a record go to its table
 * row, looked up by Id on each call, and fall back to 0 or false without a row. The helpers at the
 * end turn counts and fractions into label texts and bar values.
 */
#include "frontend/skills/PartnerRecord.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Partner/PartnerConfig.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/Foundation/SaturatingCount.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GameObjects/Partners/PartnerInfo.h"

namespace Partners {

const PartnerConfig* PartnerRecord::Row() const { return PartnerConfigProvider::Instance().GetDataById(Id); }

int PartnerRecord::AppendAttrId(int level) const
{
    const PartnerConfig* row = Row();
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0 would pass the
    // size test and then wrap in the subtraction, hence the lower bound.
    if (!row || level < 1 || static_cast<std::size_t>(level) > row->AttrAppendList.size())
        return 0;
    return row->AttrAppendList[static_cast<std::size_t>(level - 1)];
}

float PartnerRecord::InheritAttack(int level) const
{
    const PartnerConfig* row = Row();
    return row ? row->GetInheritAttackAttrPercent(level) : 0.0f;
}

float PartnerRecord::InheritDefence(int level) const
{
    const PartnerConfig* row = Row();
    return row ? row->GetInheritDefenceAttrPercent(level) : 0.0f;
}

bool PartnerRecord::HasNextLevel() const
{
    const PartnerConfig* row = Row();
    // At Level 2 the list needs three entries. A Level of -1 would wrap to 0 after the cast and
    // the addition, and even an empty list would pass, so negatives are stopped first.
    return row && Level >= 0 && row->AttrAppendList.size() >= static_cast<std::size_t>(Level) + 1;
}

// The pointer goes into Owned, so it is good only while this view lives and Owned is not changed.
const PartnerRecord* RoleView::Find(int partnerId) const
{
    auto it = std::find_if(Owned.begin(), Owned.end(), [&](const PartnerRecord& p) { return p.Id == partnerId; });
    return it == Owned.end() ? nullptr : &*it;
}

int RoleView::HeldOf(int itemId) const
{
    // The smallest int as count sorts before any real entry of the id, so the search lands on that
    // entry whatever its count. With (5,2) and (9,4) held, asking for 7 lands on 9, and the id
    // test turns that into 0.
    auto it = std::lower_bound(Held.begin(), Held.end(), std::pair{itemId, std::numeric_limits<int>::min()});
    return it != Held.end() && it->first == itemId ? it->second : 0;
}

RoleView ReadRoleView()
{
    RoleView view;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        view.HasRole = true;
        view.ActiveId = role.m_PartnerStateInfo.GetActivePartnerId();
        for (const auto& partner : role.m_PartnerStateInfo.GetAllPartners()) {
            if (!partner)
                continue;
            PartnerRecord record;
            record.Id = partner->Id();
            record.LinkId = partner->LinkId();
            record.Level = partner->CurAdditionLevel();
            record.Stage = partner->CurSkillStage();
            record.LevelUpItemId = partner->LevelUpItemId();
            record.StageUpItemId = partner->StageUpItemId();
            view.Owned.push_back(record);
        }
        view.Held.reserve(role.Bag().m_Items.size());
        for (const auto& item : role.Bag().m_Items)
            if (item)
                view.Held.emplace_back(item->ItemId(), item->ItemNum());
    });
    // One entry an item, its counts summed.
    std::sort(view.Held.begin(), view.Held.end());
    // Sorting has put equal ids side by side, so they merge in place: (5,2), (5,3), (9,1) becomes
    // (5,5), (9,1) with kept at 2. kept never passes i, so no unread entry is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < view.Held.size(); ++i) {
        if (kept > 0 && view.Held[kept - 1].first == view.Held[i].first)
            view.Held[kept - 1].second = SaturatingAdd(view.Held[kept - 1].second, view.Held[i].second).Value;
        else
            view.Held[kept++] = view.Held[i];
    }
    view.Held.resize(kept);
    return view;
}

std::string GeneralNumber(float value)
{
    char text[32];
    // Seven digits hide float noise: 0.15f times 100 is slightly over 15 and still prints as "15".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string Percent(float fraction) { return GeneralNumber(fraction * 100.0f) + "%"; }

std::string CountOf(int held, int needed) { return std::to_string(held) + "/" + std::to_string(needed); }

bool BarValue(int held, int needed, float& value)
{
    // A need of 0 leaves value untouched, so the caller must look at the result first. Otherwise 3
    // of 4 gives 0.75 and 6 of 4 is clamped to 1.
    if (needed == 0)
        return false;
    value = std::clamp(static_cast<float>(held) / static_cast<float>(needed), 0.0f, 1.0f);
    return true;
}

}
