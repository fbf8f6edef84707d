/*
 * Decides which notice marks of the main city are lit. The member checks write 1 or 0 into the
 * tips map, which InitTips and the registry read, while the static checks send their result out
 * through PublishTip and store nothing. OnInit seeds the map and subscribes to the events that
 * repeat the checks, OnStart makes the first pass, and OnFrame advances the counters kept in
 * UIDataCache. Role data is read inside ReadRole callbacks into locals that start at "no notice",
 * so a callback that does not run lights nothing.
 */
#include "frontend/maincity/UISystemTip.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/Interfaces/IForgeChecks.h"
#include "frontend/Interfaces/ISkillSetting.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// An empty list counts as read.
bool HasUnread(const std::vector<MailInfo>& mails)
{
    return std::any_of(mails.begin(), mails.end(), [](const MailInfo& mail) { return !mail.m_AlreadyRead; });
}

// The role's count of an item, over every bag entry that holds it: the
// first entry alone would hide an upgrade that a split stack pays for.
int ItemCount(const RoleInfo& role, int itemId) { return role.Bag().GetItemNumByItemId(itemId); }

// A missing table row gives 0, so a role of level 0 or higher passes the check and the feature
// counts as open.
int LockLevel(int id)
{
    const LevelLock* row = LevelLockProvider::Instance().GetDataById(id);
    return row ? row->m_Level : 0;
}

}

void UISystemTip::OnInit()
{
    s_Instance = this;
    // SetTipsState changes entries that already exist and adds none, so every type has to be
    // seeded here before the first check runs.
    for (int i = 0; i < c_TipTypeCount; ++i)
        tips[static_cast<TipType>(i)] = 0;
    Subscribe(GfxTopics::GeUserLevelup, [this](std::int32_t) { CheckGodEquip(); });
    // The list is kept in the cache for CheckMail, which falls back on it when its caller passes
    // no lists. CheckMailNew does not use this copy; it reads the mail held in the role.
    Subscribe(GfxTopics::GeSyncMailList, [this](const std::vector<MailInfo>& mails) {
        UIDataCache::Instance().maillist = mails;
        CheckMailNew();
    });
    // When the mail window object exists the mark is lit directly. Otherwise the list is
    // requested, and the handler above settles the mark when a list arrives.
    Subscribe(GfxTopics::GeNotifyNewMail, [this] {
        if (UIManager::Instance().GetWindowGoByName("Mail"))
            SetTipsState(TipType::Mail, true);
        else
            LogicSystem::PublishLogicEvent(LogicTopics::GeGetMailList);
    });
    // The synced value overwrites the one that OnFrame has been counting up.
    Subscribe(GfxTopics::GeSyncPlayerVigor, [](std::int32_t vigor) { UIDataCache::Instance().vigor = vigor; });
    // The item lists are ignored because CheckForge works out its answer afresh from all
    // positions.
    Subscribe(GfxTopics::GeAddItem, [this](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&,
                                           const std::vector<std::int32_t>&) {
        CheckForge();
        CheckGodEquip();
    });
    Subscribe(GfxTopics::GeDeleteItem, [this](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&,
                                              const std::vector<std::int32_t>&, GeneralOperationResult) {
        CheckForge();
        CheckGodEquip();
    });
    Subscribe(GfxTopics::GeUpdateAchievementState, [this](std::int32_t id) { CheckAchievement(id); });
}

void UISystemTip::OnStart()
{
    Guarded("Start", [this] {
        // Both requests go out even without a current role; the checks further down need one and
        // are skipped.
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetMailList);
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestVigor);
        if (!LobbyClient::Instance().HasCurrentRole())
            return;
        CheckFriends();
        CheckForge();
        CheckAchievement(0);
        CheckPartner();
        CheckGodEquip();
        CheckMailNew();
    });
}

void UISystemTip::OnFrame()
{
    UIDataCache& cache = UIDataCache::Instance();
    m_PlayerVigorPlus += Engine::Time::DeltaTime();
    if (m_PlayerVigorPlus >= c_SecondPerVigorPlus) {
        // Restarts from zero, so a frame adds at most one point and any excess is dropped: a
        // counter that reaches 6.4 goes on from 0, not from 0.4.
        m_PlayerVigorPlus = 0.0f;
        // Stays empty when no role is read, and the vigor then counts up without a cap. With a cap
        // of 120, 119 becomes 120 and stops there; a synced 130 is left alone.
        std::optional<int> cap;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { cap = role.m_VigorMax; });
        // The displayed vigor never passes the role's cap (vigor the role
        // cannot have); the next sync sets the true value.
        if (!cap || cache.vigor < *cap)
            ++cache.vigor;
    }
    // The matching timers use unscaled time, so they keep real seconds when game time is slowed,
    // unlike the vigor counter above. The limit is tested before adding, so the last step may end
    // slightly past 3600.
    const float real = Engine::Time::UnscaledDeltaTime();
    if (cache.isJinbiMatch && cache.curJinbiTime < c_MatchTimeLimit)
        cache.curJinbiTime += real;
    if (cache.isShiLianMatch && cache.curShiLianTime < c_MatchTimeLimit)
        cache.curShiLianTime += real;
}

void UISystemTip::SetTipsState(TipType type, bool show)
{
    // A lookup with find, since operator[] would add a missing type to the map. SetTips can
    // replace the whole map, so a type may be absent.
    auto it = tips.find(type);
    if (it != tips.end())
        it->second = show ? 1 : 0;
}

// Copies the stored values to the mark objects, with the type's number as the index into gos.
// Types beyond the end of gos and empty references are skipped. The checks do not touch the marks,
// so these follow on the next call.
void UISystemTip::InitTips()
{
    for (const auto& [type, value] : tips) {
        const auto index = static_cast<std::size_t>(type);
        if (index < gos.size())
            if (Engine::GameObject* mark = gos[index].Get())
                mark->SetActive(value != 0);
    }
}

void UISystemTip::CheckGodEquip() { SetTipsState(TipType::GodEquip, false); }

// The id is ignored: every achievement is scanned, and one in state 2 is enough. That is why
// OnStart can pass 0.
void UISystemTip::CheckAchievement(int)
{
    bool ready = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& [id, achievement] : role.Progress().m_AchievementInfo)
            ready = ready || achievement.state == 2;
    });
    SetTipsState(TipType::Achievement, ready);
}

void UISystemTip::CheckMailNew()
{
    bool unread = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { unread = HasUnread(role.Social().m_MailInfos); });
    SetTipsState(TipType::Mail, unread);
}

// Entries of any other friend type do not count; one open request lights the mark.
void UISystemTip::CheckFriends()
{
    int requests = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& [guid, entry] : role.Social().m_Friends)
            if (entry.FriendType == FriendType::REQUEST)
                ++requests;
    });
    SetTipsState(TipType::Friends, requests > 0);
}

void UISystemTip::CheckForge()
{
    IForgeChecks& forge = Environment::Instance().ForgeChecks.Get();
    bool any = false;
    // Stops at the first position, from 0 to 8, that allows any of the three upgrades, so the
    // later ones are not queried.
    for (int position = 0; position < c_EquipPositions && !any; ++position)
        any = forge.CanUpLevel(position) || forge.CanEvolution(position) || forge.CanUpStar(position);
    SetTipsState(TipType::Forge, any);
}

bool UISystemTip::CheckRunneSlotByType(int kind) const
{
    bool found = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& item : role.Bag().m_Items) {
            // Empty bag entries are passed over before their id is read. The first decimal digit
            // of the id must be 4: 4012 goes on to the category test, 1402 does not.
            if (!item || std::to_string(item->ItemId()).front() != '4')
                continue;
            const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(item->ItemId());
            if (row && static_cast<int>(row->m_SubItemCategory) == kind) {
                found = true;
                // Leaves the callback, not the method, and so ends the scan at the first match.
                return;
            }
        }
    });
    return found;
}

// The preset index and user level that come with the event are not used; the preset is the skill
// setting's current one. Nothing is mounted after a nonzero result or while the skill panel is
// visible.
void UISystemTip::HandleUnLockSkill(std::int32_t, std::int32_t skillId, std::int32_t, std::int32_t result)
{
    Guarded("HandleUnLockSkill", [&] {
        UIManager& windows = UIManager::Instance();
        if (result != 0 || windows.IsWindowVisible("SkillPanel"))
            return;
        if (skillId <= 0 || !LobbyClient::Instance().HasCurrentRole())
            return;
        windows.TryGetWindowGameObject("SkillPanel");
        ISkillSetting& setting = Environment::Instance().SkillSetting.Get();
        const std::optional<std::int32_t> preset = setting.CurrentPresetIndex();
        const std::int32_t slot = setting.GetIdleSkillSlot();
        // Slots count from 1, so a lower number means there is no free one. Without a slot or a
        // current preset no request is sent.
        if (!preset || slot < 1)
            return;
        // The lobby's handler takes the sub-position too: a new skill goes to the slot's first.
        LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, *preset, skillId, static_cast<SlotPosition>(slot),
                                       std::int32_t{1});
    });
}

// Leaves the tips map alone, so what is published here does not show in InitTips or the registry.
void UISystemTip::PublishTip(SystemNewTipType type, bool show)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSystemNewTipStateChange, type, show);
}

// The partner's current stage is both the limit test and the key of the cost row. At stage 2 with
// a row cost of 20, 19 items give false and 20 give true. A stage above 3 or a missing row gives
// false.
bool UISystemTip::CheckPartnerCanUpgrade(int partnerId)
{
    bool can = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const auto partner = role.m_PartnerStateInfo.GetPartnerInfoById(partnerId);
        if (!partner || partner->CurSkillStage() > 3)
            return;
        const int held = ItemCount(role, partner->StageUpItemId());
        // Holding none ends the check here, so even a row with a cost of 0 needs at least one
        // item.
        if (held <= 0)
            return;
        const PartnerStageUpConfig* row =
            PartnerStageUpConfigProvider::Instance().GetDataById(partner->CurSkillStage());
        can = row && held >= row->ItemCost;
    });
    return can;
}

void UISystemTip::CheckPartner()
{
    // The ids are gathered first because CheckPartnerCanUpgrade makes its own ReadRole call;
    // calling it inside this callback would nest one read in another.
    std::vector<int> ids;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& partner : role.m_PartnerStateInfo.GetAllPartners())
            if (partner)
                ids.push_back(partner->Id());
    });
    const bool show = std::any_of(ids.begin(), ids.end(), [](int id) { return CheckPartnerCanUpgrade(id); });
    PublishTip(SystemNewTipType::Partner, show);
}

void UISystemTip::CheckMail(const std::vector<MailInfo>* mails, const std::map<std::uint64_t, bool>* read)
{
    bool show = false;
    // Both lists are needed; with just one of them the cached list decides. The read flags take
    // precedence over the flag in the mail itself, and a mail without an entry in them does not
    // count as unread.
    if (mails && read) {
        show = std::any_of(mails->begin(), mails->end(), [&](const MailInfo& mail) {
            auto it = read->find(mail.m_MailGuid);
            return it != read->end() && !it->second;
        });
    } else if (const auto& cached = UIDataCache::Instance().maillist) {
        show = HasUnread(*cached);
    }
    PublishTip(SystemNewTipType::Mail, show);
}

void UISystemTip::CheckArtifact() { PublishTip(SystemNewTipType::GodEquip, false); }

void UISystemTip::CheckPvPEntrance()
{
    bool show = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // Each half pairs a lock row with an action: row 17 with action 2, row 18 with action 1.
        // If row 17 asks for level 20, a level 25 role that has not done action 2 lights the dot,
        // whatever the other half says.
        show = (role.m_Level >= LockLevel(17) && !role.Progress().IsDoneAction(2)) ||
               (role.m_Level >= LockLevel(18) && !role.Progress().IsDoneAction(1));
    });
    PublishTip(SystemNewTipType::pvp, show);
}

void UISystemTip::CheckActivity()
{
    bool show = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // Three pairs of the same kind: action 5 with lock row 15, 4 with 14 and 3 with 13. One
        // that is open and not yet done is enough.
        show = (!role.Progress().IsDoneAction(5) && role.m_Level >= LockLevel(15)) ||
               (!role.Progress().IsDoneAction(4) && role.m_Level >= LockLevel(14)) ||
               (!role.Progress().IsDoneAction(3) && role.m_Level >= LockLevel(13));
    });
    PublishTip(SystemNewTipType::Activity, show);
}

UISystemTipRegistry& UISystemTipRegistry::Instance()
{
    static UISystemTipRegistry s_Registry;
    return s_Registry;
}

// Hands out a copy of the map, which later checks do not change. An empty optional means there is
// no keeper, which differs from a map with every entry at 0.
std::optional<std::map<TipType, int>> UISystemTipRegistry::Tips() const
{
    if (const UISystemTip* keeper = UISystemTip::Instance())
        return keeper->Tips();
    return std::nullopt;
}
