/*
 * Carries the skill window's traffic in both directions. Clicks, drops and finished unlocks become
 * requests published to the logic; the results come back through the topics subscribed in OnInit,
 * and the handlers then bring the info page, the setting page and the storage strip into line.
 * SendMsg and AutoEquipSkill only publish, so a mount or swap shows on the pages once its result
 * arrives. The parts are resolved at each use and tested for null. The first frame and the first
 * skill list may come in either order, so InitSkills repeats the selection and the guide's
 * pointing when the list comes second.
 */
#include "frontend/skills/UISkillPanel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UITools.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/skills/UISkillGuide.h"
#include "frontend/skills/UISkillInfo.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/skills/UISkillSlot.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// A slot position by its enumerator's name; a value outside the enumeration by its number.
std::string SlotPositionName(int position)
{
    // The position is the index into this table, so the names must stay in the enumerators'
    // numeric order: 2 gives "SP_B", while 9 falls past the seven names and gives "9".
    static constexpr const char* c_Names[] = {"SP_None", "SP_A", "SP_B", "SP_C", "SP_D", "SP_E", "SP_EX"};
    if (position >= 0 && position < static_cast<int>(std::size(c_Names)))
        return c_Names[position];
    return std::to_string(position);
}

// True for the four places from SP_A to SP_D. It is a range test, so it relies on those
// enumerators being consecutive; HandleSwapSkill uses it to tell whether the source place can be
// exchanged on the setting page.
bool IsSetting(SlotPosition position) { return position >= SlotPosition::SP_A && position <= SlotPosition::SP_D; }

// The role's listed skills, copied.
std::vector<Skills::SkillRecord> ListedSkills()
{
    // Hidden records are erased from a copy, so the role's own list keeps them.
    std::vector<Skills::SkillRecord> skills = Skills::CopyRoleSkills();
    std::erase_if(skills, [](const Skills::SkillRecord& skill) { return skill.IsHidden(); });
    return skills;
}

}

// Copies the base and the widget references only. The selected skill, the cached block skill and
// the two flags start from their defaults, so a copy runs its own first frame and installs its own
// guide handlers. A new widget reference has to be added to this list too.
UISkillPanel::UISkillPanel(const UISkillPanel& other)
    : WindowBase(other)
    , uiSkillTitle(other.uiSkillTitle)
    , uiSkillInfo(other.uiSkillInfo)
    , uiSkillSetting(other.uiSkillSetting)
    , uiSkillStorage(other.uiSkillStorage)
    , goSkillInfo(other.goSkillInfo)
    , goSkillLevelUpInfo(other.goSkillLevelUpInfo)
    , goSkillLiftInfo(other.goSkillLiftInfo)
    , goSkillInfoButton(other.goSkillInfoButton)
    , goSkillLevelUpButton(other.goSkillLevelUpButton)
    , goSkillLiftUpButton(other.goSkillLiftUpButton)
{ }

UISkillPanel::~UISkillPanel()
{
    // The process-wide guide keeps no handler into a panel that is gone.
    UISkillGuide::Instance().ClearHandlers(this);
}

std::span<const WidgetPath> UISkillPanel::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UISkillPanel::uiSkillTitle>("Title", WidgetNeed::Optional, "uiSkillTitle"),
        Widget<&UISkillPanel::uiSkillInfo>("SkillInfo", WidgetNeed::Optional, "uiSkillInfo"),
        Widget<&UISkillPanel::uiSkillSetting>("Setting", WidgetNeed::Required, "uiSkillSetting"),
        Widget<&UISkillPanel::uiSkillStorage>("Storage", WidgetNeed::Required, "uiSkillStorage"),
        Widget<&UISkillPanel::goSkillInfo>("SkillInfo/01SkillInfo", WidgetNeed::Optional, "goSkillInfo"),
        Widget<&UISkillPanel::goSkillLevelUpInfo>("SkillInfo/02LevelUpInfo", WidgetNeed::Optional,
                                                  "goSkillLevelUpInfo"),
        Widget<&UISkillPanel::goSkillLiftInfo>("SkillInfo/03LiftInfo", WidgetNeed::Optional, "goSkillLiftInfo"),
        Widget<&UISkillPanel::goSkillInfoButton>("Tabs/Info/Marker", WidgetNeed::Optional, "goSkillInfoButton"),
        Widget<&UISkillPanel::goSkillLevelUpButton>("Tabs/LevelUp/Marker", WidgetNeed::Optional,
                                                    "goSkillLevelUpButton"),
        Widget<&UISkillPanel::goSkillLiftUpButton>("Tabs/Lift/Marker", WidgetNeed::Optional, "goSkillLiftUpButton"),
    };
    // The table is static, so the span returned here stays valid after the call.
    return s_Widgets;
}

void UISkillPanel::DeclareMethods(Engine::MethodTable& methods)
{
    // These named methods reach ShowInfoPanel with pages 1, 2 and 3, the same numbers that OnInit
    // binds to the tab buttons.
    methods.Add("OnEquipPageButtonClick", &UISkillPanel::OnEquipPageButtonClick);
    methods.Add("OnLevelUpPageButtonClick", &UISkillPanel::OnLevelUpPageButtonClick);
    methods.Add("OnLiftUpPageButtonClick", &UISkillPanel::OnLiftUpPageButtonClick);
}

// ---- creation and frames

void UISkillPanel::OnInit()
{
    Subscribe(GfxTopics::GeInitSkills, [this](const std::vector<std::shared_ptr<SkillInfo>>&) { InitSkills(); });
    Subscribe(GfxTopics::GeMountSkill, [this](int preset, int skill, int slot, int subPos, GeneralOperationResult r) {
        HandleLoadSkill(preset, skill, slot, subPos, r);
    });
    Subscribe(GfxTopics::GeSwapSkill,
              [this](int preset, int source, int target, const MerrowgateMessage::SlotPosMsg& from,
                     const MerrowgateMessage::SlotPosMsg& to,
                     GeneralOperationResult r) { HandleSwapSkill(preset, source, target, from, to, r); });
    Subscribe(GfxTopics::GeUnmountSkill, [this](int preset, int slot, int subPos, GeneralOperationResult r) {
        HandleUnloadSkill(preset, slot, subPos, r);
    });
    Subscribe(GfxTopics::GeUpgradeSkill, [this](int preset, int skill, int level, GeneralOperationResult r) {
        HandleUpgradeSkill(preset, skill, level, r);
    });
    Subscribe(GfxTopics::GeUnlockSkill, [this](int preset, int skill, int level, GeneralOperationResult r) {
        HandleUnLockSkill(preset, skill, level, r);
    });
    Subscribe(GfxTopics::GeLiftSkillResult,
              [this](int source, int target, GeneralOperationResult r) { HandleLiftSkill(source, target, r); });
    // The request goes out after all subscriptions are in place; an answer delivered during the
    // publish would otherwise find no handler.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestSkills);
    // The three tab buttons of the info pages.
    const std::pair<const char*, int> tabs[] = {{"Tabs/Info", 1}, {"Tabs/LevelUp", 2}, {"Tabs/Lift", 3}};
    for (const auto& [path, page] : tabs) {
        Engine::Transform* tab = GetGameObject().GetTransform().Find(path);
        auto* button = tab ? tab->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        // A tab that is missing or has no button is passed over. The page number is copied into
        // the handler, because the array and the loop variable are gone by the time of a click.
        if (button)
            button->onClick.Add([this, page = page] { Guarded("ShowInfoPanel", [&] { ShowInfoPanel(page); }); });
    }
}

void UISkillPanel::OnFrame()
{
    if (!m_FirstFrameDone) {
        // Set before the call, so FirstFrame is not tried again on later frames even if it throws.
        m_FirstFrameDone = true;
        FirstFrame();
    }
    bool hasRole = false;
    int money = 0;
    int gold = 0;
    int level = 0;
    // The numbers are copied out inside the callback and shown after it, so no widget code runs
    // during the role access. hasRole stays false when the callback does not run, which keeps the
    // initial zeros from reaching the title.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = true;
        money = role.m_Money;
        gold = role.m_Gold;
        level = role.m_Level;
    });
    if (!hasRole)
        return;
    SetMoneyCoin(money);
    SetDiamond(gold);
    SetHeroLevel(level);
}

void UISkillPanel::FirstFrame()
{
    SelectFirstStorageSlot();
    // Without a role the level stays 5, which is under c_GuideMaxLevel, so a missing role alone
    // does not hold the guide back.
    int level = 5;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    UISkillGuide& guide = UISkillGuide::Instance();
    // Level 25 at step 2 still gets the guide; level 26, or step 3 as set by GuideStepComplete,
    // does not.
    if (level > c_GuideMaxLevel || guide.GetSteps() > 2)
        return;
    // The handlers must be in place before ShowGuide asks the guide to point. They hold a bare
    // pointer to this panel, and the panel is also passed as their owner, which is what the
    // destructor uses to remove them.
    guide.InstallHandlers(
        this, [this](SlotType type, int skillId) { AddGuidePointing(type, skillId); },
        [this](int skillId) { GuidePointToUnlock(skillId); });
    // Tells InitSkills that it may repeat ShowGuide when a skill list arrives later.
    m_GuideInstalled = true;
    ShowGuide();
}

void UISkillPanel::SelectFirstStorageSlot()
{
    // With no strip or an empty one nothing is selected and the previous selection stays.
    if (UISkillStorage* storage = Storage()) {
        if (UISkillSlot* first = storage->FirstSlot())
            SetSkillInfo(first->SkillId(), false);
    }
}

void UISkillPanel::ShowGuide()
{
    // May run more than once: a step already at 2 or above is left alone. With no skill to equip,
    // a step of 0 stays 0, and the guide is still asked to point.
    UISkillGuide& guide = UISkillGuide::Instance();
    // The guide starts at its pointing step once there is a skill to point at.
    if (guide.GetSteps() < 2 && guide.FindCouldEquipSkill() != -1)
        guide.SetSteps(2);
    guide.ShowGuidePointing();
}

// ---- operations the parts call

void UISkillPanel::SetSkillInfo(int skillId, bool isUpgrade)
{
    // Recorded before the info page is looked up, so ShowSlotHighlight follows the click even when
    // that page is absent. The strip, however, is not told in that case.
    m_CurrentClickSkillId = skillId;
    UISkillInfo* info = Info();
    if (!info) {
        Engine::Console::LogError("!!Did not initialize uiSkillInfo");
        return;
    }
    // The info page stands for the selected skill: its level-up and lift
    // buttons send that skill.
    info->SetSkillInfo(skillId);
    if (UISkillStorage* storage = Storage())
        storage->OnUpgradeSkill(skillId, isUpgrade);
}

// The slot type is ignored: both pages highlight for the skill last selected. If either page is
// absent, neither is changed.
void UISkillPanel::ShowSlotHighlight(SlotType)
{
    UISkillSetting* setting = Setting();
    UISkillStorage* storage = Storage();
    if (!setting || !storage)
        return;
    setting->ShowSlotHighlight(m_CurrentClickSkillId);
    storage->ShowHighLight(m_CurrentClickSkillId);
}

void UISkillPanel::SetActionButtonState(bool isUnlock)
{
    if (UISkillInfo* info = Info())
        info->SetActionState(isUnlock);
}

void UISkillPanel::SetEquipFlag(bool canEquip)
{
    if (UISkillSetting* setting = Setting())
        setting->SetEquipFlag(canEquip);
}

// Sends the info page's skill to a place; the first argument is not used. A skill with no place is
// mounted, one placed elsewhere is swapped, and one already there sends nothing. For target SP_C,
// an unplaced skill gives a mount request and a skill in SP_A gives a swap from SP_A to SP_C.
void UISkillPanel::SendMsg(int, SlotPosition targetPos)
{
    UISkillInfo* info = Info();
    if (!info)
        return;
    const int skill = info->SkillId();
    if (skill == -1)
        return;
    UISkillStorage* storage = Storage();
    UISkillSlot* slot = storage ? storage->GetSlot(skill) : nullptr;
    if (!slot)
        return;
    // The place is looked up for the preset now shown, since the same preset index goes into the
    // request.
    const std::optional<SlotPosition> from = slot->RecordPosition(UISkillSetting::presetIndex);
    // A slot without a record is taken as not equipped.
    if (!from || *from == SlotPosition::SP_None) {
        LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, UISkillSetting::presetIndex, skill, targetPos,
                                       c_SkillPanelSubPos);
        return;
    }
    if (*from == targetPos)
        return;
    UISkillSetting* setting = Setting();
    // A negative id, or a missing setting page, is sent as 0. HandleSwapSkill takes a target id
    // that is not above 0 as unknown and uses the one it reads from the setting page.
    const int targetSkill = setting ? std::max(setting->GetSkillId(static_cast<int>(targetPos)), 0) : 0;
    LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, UISkillSetting::presetIndex, skill, targetSkill, *from,
                                   targetPos, c_SkillPanelSubPos, c_SkillPanelSubPos);
}

// Updates the strip only; HandleUnloadSkill tells the strip and the setting page itself.
void UISkillPanel::OnUnloadedSkill(int skillId)
{
    if (UISkillStorage* storage = Storage())
        storage->OnUnloadedSkill(UISkillSetting::presetIndex, skillId);
}

bool UISkillPanel::IsSkillStorageTranslating()
{
    UISkillStorage* storage = Storage();
    return storage && storage->IsTranslate();
}

void UISkillPanel::SetHeroLevel(int level)
{
    if (UISkillTitle* title = Title())
        title->SetLevel(level);
}

void UISkillPanel::SetMoneyCoin(int amount)
{
    if (UISkillTitle* title = Title())
        title->SetMoneyCoin(amount);
}

void UISkillPanel::SetDiamond(int amount)
{
    if (UISkillTitle* title = Title())
        title->SetDiamond(amount);
}

// Only money and gold are used. nearbyint follows the current rounding mode, by default to the
// nearest whole number with ties to even: 2.5 gives 2 and 3.5 gives 4. While a role is present,
// OnFrame writes the role's own amounts over these on its next run.
void UISkillPanel::UpdateProperty(float money, float gold, int, int, int)
{
    Guarded("UpdateProperty", [&] {
        SetMoneyCoin(static_cast<int>(std::nearbyint(money)));
        SetDiamond(static_cast<int>(std::nearbyint(gold)));
    });
}

void UISkillPanel::ShowInfoPanel(int index)
{
    Engine::Transform* pages[] = {goSkillInfo.Resolve(*this), goSkillLevelUpInfo.Resolve(*this),
                                  goSkillLiftInfo.Resolve(*this)};
    Engine::Transform* markers[] = {goSkillInfoButton.Resolve(*this), goSkillLevelUpButton.Resolve(*this),
                                    goSkillLiftUpButton.Resolve(*this)};
    // All three pages must exist, or the switch is dropped and the current page stays; a missing
    // marker is merely skipped below. The index counts from 1.
    if (!pages[0] || !pages[1] || !pages[2] || index < 1 || index > 3)
        return;
    for (int i = 0; i < 3; ++i) {
        // For index 2, i == 1 is shown and the pages at 0 and 2 are hidden, so exactly one page is
        // active afterwards.
        const bool shown = i == index - 1;
        pages[i]->GetGameObject().SetActive(shown);
        if (markers[i])
            markers[i]->GetGameObject().SetActive(shown);
    }
}

// ---- results

void UISkillPanel::ScreenTip(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(textId),
                                              UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
}

void UISkillPanel::Dialog(const std::string& text) { BagDialogs::Show(text, C_ConFirm); }

void UISkillPanel::InitSkills()
{
    // Without the strip the setting page is not filled either.
    UISkillStorage* storage = Storage();
    if (!storage)
        return;
    // The strip holds every skill the hero has learnt or may learn (the
    // list the logic sends names the mounted ones only); the setting page
    // shows where they are placed.
    const std::vector<Skills::SkillRecord> skills = ListedSkills();
    storage->InitSkillStorage(skills);
    if (UISkillSetting* setting = Setting())
        setting->InitSkillSetting(skills);
    // The skills usually arrive after the first frame: what it did with the
    // strip is done again now that the strip has slots.
    if (m_FirstFrameDone) {
        // Any list that arrives after the first frame therefore also moves the selection back to
        // the strip's first slot.
        SelectFirstStorageSlot();
        if (m_GuideInstalled)
            ShowGuide();
    }
}

void UISkillPanel::HandleLoadSkill(int presetIndex, int skillId, int slot, int subPos, GeneralOperationResult result)
{
    // Tested before the result, so a failed mount in another sub-position raises no tip here.
    if (subPos != c_SkillPanelSubPos)
        return;
    if (result != GeneralOperationResult::LC_Succeed) {
        ScreenTip(363);
        return;
    }
    Engine::Console::Log("LoadSkill:" + std::to_string(presetIndex) + "," + std::to_string(skillId) + "," +
                         std::to_string(slot));
    if (UISkillSetting* setting = Setting())
        setting->OnLoadedSkill(presetIndex, skillId, slot);
    if (UISkillStorage* storage = Storage())
        storage->OnLoadedSkill(presetIndex, skillId, slot);
    // Any successful mount in this sub-position completes the guide, whether the player placed the
    // skill or AutoEquipSkill did. Step 3 then makes FirstFrame leave the guide out the next time.
    if (UISkillGuide::Instance().GetSteps() <= 2)
        GuideStepComplete(3, skillId);
}

void UISkillPanel::HandleSwapSkill(int, int sourceSkillId, int targetSkillId,
                                   const MerrowgateMessage::SlotPosMsg& source,
                                   const MerrowgateMessage::SlotPosMsg& target, GeneralOperationResult result)
{
    // Both ends must lie in this window's sub-position; a swap with one end elsewhere is ignored,
    // failed or not.
    if (source.m_SubPos() != c_SkillPanelSubPos || target.m_SubPos() != c_SkillPanelSubPos)
        return;
    if (result != GeneralOperationResult::LC_Succeed) {
        ScreenTip(364);
        return;
    }
    const auto sourcePos = static_cast<SlotPosition>(source.m_SkillPos());
    const auto targetPos = static_cast<SlotPosition>(target.m_SkillPos());
    Engine::Console::Log("OnSwapSkill:" + SlotPositionName(source.m_SkillPos()) + "," +
                         SlotPositionName(target.m_SkillPos()));
    UISkillSetting* setting = Setting();
    // The skill in the target place is read before the two places exchange.
    const int inTarget = setting ? setting->GetSkillId(static_cast<int>(targetPos)) : -1;
    if (setting) {
        // A source place from SP_A to SP_D has a slot on the setting page, so the two slots
        // exchange. From any other place, such as SP_E, there is nothing to exchange, and the
        // skill is just loaded into the target place.
        if (IsSetting(sourcePos))
            setting->ExchangeSlot(sourcePos, targetPos);
        else
            setting->OnLoadedSkill(UISkillSetting::presetIndex, sourceSkillId, static_cast<int>(targetPos));
    }
    // The id in the result wins when it is above 0. For a request sent with 0, the skill read
    // before the exchange is passed instead, which is -1 when there is no setting page.
    if (UISkillStorage* storage = Storage())
        storage->OnExchangeSkill(sourceSkillId, targetSkillId > 0 ? targetSkillId : inTarget, sourcePos, targetPos);
}

void UISkillPanel::HandleUnloadSkill(int presetIndex, int slotPos, int subPos, GeneralOperationResult result)
{
    if (subPos != c_SkillPanelSubPos)
        return;
    if (result != GeneralOperationResult::LC_Succeed) {
        Dialog(BagDialogs::ResultName(result));
        return;
    }
    UISkillSetting* setting = Setting();
    // The result names only the place, so the skill has to be read from the setting page before
    // that page is told to give the place up below. Swapping the two steps could leave the strip
    // without the right skill.
    const int skill = setting ? setting->GetSkillId(slotPos) : -1;
    if (UISkillStorage* storage = Storage())
        storage->OnUnloadedSkill(presetIndex, skill);
    if (setting)
        setting->OnUnloadedSkill(slotPos);
}

void UISkillPanel::HandleUpgradeSkill(int, int curSkillId, int, GeneralOperationResult result)
{
    if (result == GeneralOperationResult::LC_Succeed) {
        // Passing true marks this as an upgrade for the strip, unlike a plain selection.
        SetSkillInfo(curSkillId, true);
        bool hasRole = false;
        int vigor = 0;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            hasRole = true;
            vigor = role.m_Vigor;
        });
        UISkillInfo* info = Info();
        if (hasRole && info) {
            // The role's vigor goes to the info page and to UIDataCache together, so both hold the
            // same number. Without a role neither is touched, rather than being set to 0.
            info->SetPlayerVigor(vigor);
            UIDataCache::Instance().vigor = vigor;
        }
        return;
    }
    // A refused upgrade changes no page. Cost, level and vigor failures have texts of their own,
    // and every other result gets the general one.
    switch (result) {
    case GeneralOperationResult::LC_Failure_CostError:
        ScreenTip(369);
        break;
    case GeneralOperationResult::LC_Failure_LevelError:
        ScreenTip(370);
        break;
    case GeneralOperationResult::LC_Failure_VigorError:
        ScreenTip(371);
        break;
    default:
        ScreenTip(365);
        break;
    }
}

void UISkillPanel::HandleUnLockSkill(int, int skillId, int, GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed) {
        ScreenTip(366);
        return;
    }
    // The strip learns of the unlock first, then the skill is selected and the buttons are set.
    // The automatic mount comes last, so that even a result delivered during its publish finds the
    // pages already updated.
    if (UISkillStorage* storage = Storage())
        storage->OnUnlockSkill(skillId);
    SetSkillInfo(skillId, false);
    SetActionButtonState(true);
    SetEquipFlag(true);
    AutoEquipSkill(skillId);
}

void UISkillPanel::HandleLiftSkill(int sourceId, int targetId, GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed) {
        Dialog(Dict::Get(367));
        return;
    }
    // The selection moves to the skill the lift produced, and both pages are then told which id
    // replaces which. A failed lift returns above and changes nothing.
    SetSkillInfo(targetId, false);
    if (UISkillStorage* storage = Storage())
        storage->OnLiftSkill(sourceId, targetId);
    if (UISkillSetting* setting = Setting())
        setting->OnLiftSkill(sourceId, targetId);
}

// Asks for a mount of a newly unlocked skill and changes no page itself; HandleLoadSkill does that
// when the result comes. An id of 0 or below, or a missing role, ends it quietly.
void UISkillPanel::AutoEquipSkill(int skill_id)
{
    if (skill_id <= 0)
        return;
    int heroId = 0;
    bool hasRole = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = true;
        heroId = role.m_HeroId;
    });
    if (!hasRole)
        return;
    // INT_MIN means the hero's block skill has not been looked up yet. If the hero has no config
    // row the mark stays and the next call tries again; it cannot match below, because skill_id is
    // above 0 here.
    if (m_BlockSkillId == INT_MIN) {
        if (const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId))
            m_BlockSkillId = row->m_BlockSkill;
    }
    // The block skill has a fixed place, SP_E, so the search for a free setting slot is skipped
    // for it.
    if (skill_id == m_BlockSkillId) {
        LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, UISkillSetting::presetIndex, skill_id,
                                       SlotPosition::SP_E, c_SkillPanelSubPos);
        return;
    }
    // The free slot is sought in the window registered under c_WindowName, not directly in this
    // object. If no such window is found, nothing is mounted.
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(c_WindowName);
    UISkillPanel* panel = window ? window->GetComponent<UISkillPanel>() : nullptr;
    UISkillSetting* setting = panel ? panel->Setting() : nullptr;
    if (!setting)
        return;
    const SlotPosition idle = setting->GetIdleSkillSlot();
    // No free slot: the skill stays unlocked but unmounted, and no other skill is pushed out.
    if (idle == SlotPosition::SP_None)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, UISkillSetting::presetIndex, skill_id, idle,
                                   c_SkillPanelSubPos);
}

// ---- the guide's hand

std::shared_ptr<Engine::ObjectTemplate> UISkillPanel::LoadGuideHand()
{
    // Gives null when the name has no path, or when the resource is missing or is not an
    // ObjectTemplate. It is logged, with an empty path in the first case, and the callers then
    // place no hand.
    const std::optional<std::string> path = UIManager::Instance().GetPathByName("GuideHand");
    auto hand = path ? std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(*path, true))
                     : nullptr;
    if (!hand)
        Engine::Console::Log("!!!Load " + path.value_or("") + " failed.");
    return hand;
}

// Moves the pointing hand between the strip and the setting page, clearing the other place as it
// goes. The hand is loaded first, so a failed load leaves the hands already shown where they are.
void UISkillPanel::AddGuidePointing(SlotType slotType, int skillId)
{
    const auto hand = LoadGuideHand();
    if (!hand)
        return;
    UISkillSetting* setting = Setting();
    UISkillStorage* storage = Storage();
    if (slotType == SlotType::SkillStorage) {
        DelGuidePointOnUnlock();
        if (setting)
            setting->DelGuidePointing(-1);
        if (storage)
            storage->AddGuidePointing(hand.get(), skillId);
        return;
    }
    if (!setting)
        return;
    // This branch does not clear a hand on the unlock button; GuideStepComplete removes that one
    // before it comes here.
    setting->AddGuidePointing(hand.get(), -1);
    if (storage)
        storage->DelGuidePointing(skillId);
}

void UISkillPanel::GuidePointToUnlock(int skillId)
{
    // Done before the load, so the strip's hand goes even when no new one can be shown.
    if (UISkillStorage* storage = Storage())
        storage->DelGuidePointing(skillId);
    const auto hand = LoadGuideHand();
    if (!hand)
        return;
    // Clears an earlier hand from the button before adding one, so repeated calls do not pile them
    // up.
    DelGuidePointOnUnlock();
    if (Engine::Transform* button = GetGameObject().GetTransform().Find(c_LevelUpButtonPath))
        Ui::UITools::AddChild(button->GetGameObject(), *hand);
}

void UISkillPanel::DelGuidePointOnUnlock()
{
    // The hand is found by its path and name under the level-up button; an object there with
    // another name is not removed. Finding none is normal and does nothing.
    const std::string path = std::string(c_LevelUpButtonPath) + "/" + c_GuideHandName;
    if (Engine::Transform* hand = GetGameObject().GetTransform().Find(path))
        Engine::DestroyNow(&hand->GetGameObject());
}

// Step 3 ends the guide and takes the hands off both pages. Step 2 moves the hand from the unlock
// button to the setting page. Other step numbers do nothing.
void UISkillPanel::GuideStepComplete(int stepIndex, int skillId)
{
    UISkillGuide& guide = UISkillGuide::Instance();
    if (stepIndex == 3) {
        guide.SetSteps(3);
        if (UISkillSetting* setting = Setting())
            setting->DelGuidePointing(skillId);
        // The strip's hand is removed by the skill the guide had chosen, which need not be the one
        // just mounted.
        if (UISkillStorage* storage = Storage())
            storage->DelGuidePointing(guide.m_CouldEquipSkillId);
        return;
    }
    if (stepIndex == 2) {
        // The step is stored whether or not the hand can then be loaded and shown.
        guide.SetSteps(2);
        DelGuidePointOnUnlock();
        AddGuidePointing(SlotType::SkillSetting, -1);
    }
}
