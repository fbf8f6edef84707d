/*
 * Runs the right-hand side of the arena window: the page of opponents and the page where owned
 * partners are put into the lineup. The lineup is kept in the setting slots themselves, where id
 * -1 means empty, and the fighting total is summed from them on demand. m_AllPartners holds the
 * storage slots, whose played marks must agree with the setting row, so a click on a partner
 * updates both. The change and confirm buttons switch the pages and m_CanChangePlayedPartner,
 * which decides what a slot click does.
 */
#include "frontend/pvp/UIPartnerPvpRightInfo.h"

#include <cmath>
#include <optional>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "frontend/pvp/UIArenaPlayer.h"
#include "frontend/pvp/UIRuleIntro.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

// Static, so the index is shared by all instances and outlives the window.
int UIPartnerPvpRightInfo::m_CurrentChallengeGroupIndex = 0;

UIPartnerPvpRightInfo::UIPartnerPvpRightInfo()
{
    goPartnerSlot.SetPath("PartnerSlot");
    goAllPartners.SetPath("AllPartners");
    goPartnerSlotContainer.SetPath("AllPartners/Table");
    goMatchPlayers.SetPath("MatchPlayers");
    goButtonChange.SetPath("BtnChange");
    goButtonConfirm.SetPath("BtnConfirm");
    btnRefresh.SetPath("BtnRefresh");
    btnRule.SetPath("BtnRule");
    btnRecord.SetPath("BtnRecord");
    lblTotleFighting.SetPath("TotalFighting");
    lblChangeBtn.SetPath("BtnRefresh/Label");
    goBuyCount.SetPath("BtnRefresh/BuyCount");
    goBuyDesc.SetPath("BuyDesc");
    goCd.SetPath("Cd");
    for (int i = 0; i < c_PartnersNumInPvp; ++i)
        partnersInPvp[static_cast<std::size_t>(i)].SetPath("Setting/Slot" + std::to_string(i));
    for (int i = 0; i < c_ArenaPlayerGroupNum; ++i)
        arenaPlayerArr[static_cast<std::size_t>(i)].SetPath("MatchPlayers/Player" + std::to_string(i));
}

void UIPartnerPvpRightInfo::OnStart()
{
    // The targets have different component types, so the button is looked up on the target's
    // object. A missing widget, or one without a button, gets no handler.
    const auto bind = [this](Engine::Component* target, void (UIPartnerPvpRightInfo::*click)()) {
        auto* button = target ? target->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (button)
            button->onClick.Add([this, click] { (this->*click)(); });
    };
    bind(goButtonChange.Resolve(*this), &UIPartnerPvpRightInfo::OnChangeButtonClick);
    bind(goButtonConfirm.Resolve(*this), &UIPartnerPvpRightInfo::OnConfirmButtonClick);
    bind(btnRefresh.Resolve(*this), &UIPartnerPvpRightInfo::OnRefreshPlayerClick);
    bind(btnRule.Resolve(*this), &UIPartnerPvpRightInfo::OnRuleButtonClick);
    bind(btnRecord.Resolve(*this), &UIPartnerPvpRightInfo::OnRecordButtonClick);
}

// Null for an index out of range or a slot that cannot be resolved, so callers check each result.
UIPartnerSlot* UIPartnerPvpRightInfo::SettingSlot(int index)
{
    if (index < 0 || index >= c_PartnersNumInPvp)
        return nullptr;
    return partnersInPvp[static_cast<std::size_t>(index)].Resolve(*this);
}

void UIPartnerPvpRightInfo::SetActive(Ui::WidgetRef<Engine::Transform>& group, bool active)
{
    if (Engine::Transform* object = group.Resolve(*this))
        object->GetGameObject().SetActive(active);
}

void UIPartnerPvpRightInfo::RefreshAllPartners()
{
    // Stays empty when ReadRole does not run the callback, which differs from a role with no
    // partners: the first leaves the slots alone, the second hides them all. The data is copied
    // out, so no slot is touched inside the callback.
    std::optional<std::vector<ArenaPartner>> partners;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        partners.emplace();
        for (const auto& partner : role.m_PartnerStateInfo.GetAllPartners())
            if (partner)
                partners->push_back(
                    {partner->Id(), partner->LinkId(), partner->CurAdditionLevel(), partner->GetAppendAttrConfigId()});
    });
    if (!partners)
        return;
    for (std::size_t i = 0; i < partners->size(); ++i) {
        UIPartnerSlot* slot = TryGetPartnerItem(static_cast<int>(i));
        if (!slot)
            return;
        const ArenaPartner& partner = (*partners)[i];
        slot->GetGameObject().SetActive(true);
        slot->InitPartnerInfo(&partner);
        slot->SetStoragePartnerPlayed(IsInPlayedParnters(partner.Id));
    }
    // A partner the role no longer has leaves no slot behind that could
    // still be put into the lineup.
    for (std::size_t i = partners->size(); i < m_AllPartners.size(); ++i)
        if (UIPartnerSlot* slot = m_AllPartners[i].Get()) {
            slot->NotHasPartner();
            slot->SetStoragePartnerPlayed(false);
            slot->GetGameObject().SetActive(false);
        }
    Ui::UITable* table = goPartnerSlotContainer.Resolve(*this);
    if (!table)
        return;
    Engine::Transform* page = goAllPartners.Resolve(*this);
    // A hidden page is switched on just for the layout and hidden again afterwards, so a refresh
    // does not leave the storage page open over the opponents.
    const bool hidden = page && !page->GetGameObject().ActiveSelf();
    if (hidden)
        page->GetGameObject().SetActive(true);
    table->Reposition();
    if (hidden)
        page->GetGameObject().SetActive(false);
}

// Returns the storage slot at the index, or clones the template when there is none. A clone goes
// to the end, so indexes must be asked for in rising order: with three slots, index 3 adds the
// fourth, and index 5 would add the fourth as well. Null when the template or the container is
// missing.
UIPartnerSlot* UIPartnerPvpRightInfo::TryGetPartnerItem(int index)
{
    if (index < 0)
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at < m_AllPartners.size()) {
        if (UIPartnerSlot* slot = m_AllPartners[at].Get())
            return slot;
        m_AllPartners.erase(m_AllPartners.begin() + index);
    }
    Ui::UITable* container = goPartnerSlotContainer.Resolve(*this);
    UIPartnerSlot* original = goPartnerSlot.Resolve(*this);
    if (!container || !original)
        return nullptr;
    Engine::GameObject* made =
        Engine::Instantiate(original->GetGameObject(), &container->GetGameObject().GetTransform());
    UIPartnerSlot* slot = made ? made->GetComponent<UIPartnerSlot>() : nullptr;
    if (!slot)
        return nullptr;
    made->SetActive(true);
    // OnSlotClick tells the two rows apart by this type.
    slot->SetSlotType(UIParternSlotType::StorageSlot);
    m_AllPartners.emplace_back(slot);
    return slot;
}

void UIPartnerPvpRightInfo::RefreshSlotLocks()
{
    std::optional<int> level;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    if (!level)
        return;
    for (int i = 0; i < c_PartnersNumInPvp; ++i) {
        UIPartnerSlot* slot = SettingSlot(i);
        if (!slot)
            continue;
        const int unlockLevel = UnlockLevelArr[static_cast<std::size_t>(i)];
        // The bound is inclusive: for an unlock level of 20, level 20 opens the slot and level 19
        // locks it.
        if (*level >= unlockLevel)
            slot->UnlockSlot();
        else
            slot->LockSlot(unlockLevel);
    }
}

void UIPartnerPvpRightInfo::OnSlotClick(UIPartnerSlot& slot)
{
    // Outside change mode a click on a slot just opens the storage page; the lineup can change
    // from the next click on.
    if (!m_CanChangePlayedPartner) {
        OnChangeButtonClick();
        return;
    }
    const int id = slot.GetPartnerId();
    if (slot.SlotType() == UIParternSlotType::SettingSlot) {
        // The type passed names the row to update, which is the other one: a click in the lineup
        // clears the storage mark, a click in storage empties the setting slot.
        CancelPartnerPlayed(id, UIParternSlotType::StorageSlot);
        slot.CancelSettingPartnerPlayed();
        // Shown again, because CancelPartnerPlayed worked out its total while this slot still held
        // the partner.
        ShowTotal();
        return;
    }
    if (slot.IsPartnerPlayed()) {
        CancelPartnerPlayed(id, UIParternSlotType::SettingSlot);
        slot.SetStoragePartnerPlayed(false);
        return;
    }
    if (PartnerPlayed(id))
        slot.SetStoragePartnerPlayed(true);
}

// Takes the first slot that is both empty and unlocked. False when there is none, and the caller
// then leaves the storage mark off.
bool UIPartnerPvpRightInfo::PartnerPlayed(int partnerId)
{
    for (int i = 0; i < c_PartnersNumInPvp; ++i) {
        UIPartnerSlot* slot = SettingSlot(i);
        if (slot && slot->GetPartnerId() == -1 && slot->IsUnlock()) {
            slot->InitPartnerInfo(partnerId);
            ShowTotal();
            return true;
        }
    }
    return false;
}

void UIPartnerPvpRightInfo::CancelPartnerPlayed(int partnerId, UIParternSlotType slotType)
{
    // An empty slot also has id -1, so a search for it would find an empty slot instead of a
    // partner. The total is refreshed either way.
    if (partnerId != -1) {
        if (slotType == UIParternSlotType::SettingSlot) {
            if (UIPartnerSlot* slot = GetPartnerSlotFromSetting(partnerId))
                slot->CancelSettingPartnerPlayed();
        } else if (UIPartnerSlot* slot = GetPartnerSlotFromStorage(partnerId)) {
            slot->SetStoragePartnerPlayed(false);
        }
    }
    ShowTotal();
}

bool UIPartnerPvpRightInfo::IsInPlayedParnters(int partnerId)
{
    return GetPartnerSlotFromSetting(partnerId) != nullptr;
}

UIPartnerSlot* UIPartnerPvpRightInfo::GetPartnerSlotFromSetting(int partnerId)
{
    for (int i = 0; i < c_PartnersNumInPvp; ++i)
        if (UIPartnerSlot* slot = SettingSlot(i); slot && slot->GetPartnerId() == partnerId)
            return slot;
    return nullptr;
}

UIPartnerSlot* UIPartnerPvpRightInfo::GetPartnerSlotFromStorage(int partnerId)
{
    for (auto& entry : m_AllPartners)
        if (UIPartnerSlot* slot = entry.Get(); slot && slot->GetPartnerId() == partnerId)
            return slot;
    return nullptr;
}

int UIPartnerPvpRightInfo::CalculateTotleFighting()
{
    std::optional<float> score;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { score = role.m_FightingScore; });
    if (!score)
        return 0;
    float total = 0.0f;
    for (int i = 0; i < c_PartnersNumInPvp; ++i) {
        if (UIPartnerSlot* slot = SettingSlot(i); slot && slot->GetPartnerId() != -1)
            total += static_cast<float>(slot->GetFighting());
    }
    return static_cast<int>(std::floor(total + *score));
}

std::vector<int> UIPartnerPvpRightInfo::GetPlayedParnters()
{
    std::vector<int> ids;
    // Empty slots leave no gap: slots holding 7, -1 and 9 give {7, 9}, so a position in the result
    // is not a slot number.
    for (int i = 0; i < c_PartnersNumInPvp; ++i)
        if (UIPartnerSlot* slot = SettingSlot(i); slot && slot->GetPartnerId() != -1)
            ids.push_back(slot->GetPartnerId());
    return ids;
}

void UIPartnerPvpRightInfo::ShowTotal()
{
    if (Ui::UILabel* total = lblTotleFighting.Resolve(*this))
        total->SetText(std::to_string(CalculateTotleFighting()));
}

void UIPartnerPvpRightInfo::ResetPageStyle() { OnConfirmButtonClick(); }

void UIPartnerPvpRightInfo::OnChangeButtonClick()
{
    SetActive(goMatchPlayers, false);
    SetActive(goAllPartners, true);
    SetActive(goButtonChange, false);
    SetActive(goButtonConfirm, true);
    m_CanChangePlayedPartner = true;
}

// Switches the pages and ends change mode, nothing more: the lineup stays in the slots and is not
// sent from here.
void UIPartnerPvpRightInfo::OnConfirmButtonClick()
{
    SetActive(goMatchPlayers, true);
    SetActive(goAllPartners, false);
    SetActive(goButtonChange, true);
    SetActive(goButtonConfirm, false);
    m_CanChangePlayedPartner = false;
}

void UIPartnerPvpRightInfo::ShowConnectHint()
{
    // Remembers that an answer is due, which the window asks about in OnHide before it takes the
    // hint down.
    m_AwaitingAnswer = true;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, true);
}

void UIPartnerPvpRightInfo::OnRefreshPlayerClick()
{
    // In the Change state the button works on the match group; otherwise it buys a fight or, when
    // no purchase is allowed, shows the refused tip.
    if (m_Button0Type == Button0Type::Change) {
        RefreshMatchPlayerInfo(true, false);
        return;
    }
    if (m_IsCanBuyFightCount) {
        ShowConnectHint();
        LogicSystem::PublishLogicEvent(LogicTopics::BuyFightCount);
        return;
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(c_BuyRefusedText),
                                              UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
}

void UIPartnerPvpRightInfo::ChangeButton0State(Button0Type btn_type)
{
    const bool buy = btn_type == Button0Type::Buy;
    SetActive(goBuyCount, buy);
    SetActive(goBuyDesc, buy);
    SetActive(goCd, !buy);
    m_Button0Type = btn_type;
    if (Ui::UILabel* label = lblChangeBtn.Resolve(*this))
        label->SetText(Dict::Get(buy ? c_BuyText : c_ChangeText));
}

// Adjusts the shared index and asks for a new match group only if it then equals c_Refresh.
// Without isRefresh, an index from 1 to c_Refresh first steps back by one, so c_Refresh becomes
// c_Refresh - 1 and no query follows. resetIndex comes after the step and overrides it.
void UIPartnerPvpRightInfo::RefreshMatchPlayerInfo(bool isRefresh, bool resetIndex)
{
    int& index = m_CurrentChallengeGroupIndex;
    if (!isRefresh && index >= 1 && index <= c_Refresh)
        --index;
    if (resetIndex)
        index = 0;
    if (index != c_Refresh)
        return;
    // Shown before the event goes out, so an answer handled during the publish finds the hint
    // already up and can hide it.
    ShowConnectHint();
    index = 0;
    LogicSystem::PublishLogicEvent(LogicTopics::QueryMatchGroup);
}

void UIPartnerPvpRightInfo::OnRuleButtonClick()
{
    UIManager::Instance().ShowWindowByName(c_RuleWindow);
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(c_RuleWindow);
    if (auto* intro = window ? window->GetComponent<UIRuleIntro>() : nullptr)
        intro->ShowIntro();
}

void UIPartnerPvpRightInfo::OnRecordButtonClick() { UIManager::Instance().ShowWindowByName(c_RecordWindow); }

void UIPartnerPvpRightInfo::EnableChallengeButton(bool enable)
{
    // The cards are told only when the state changes, so a card that could not be resolved then is
    // not reached by repeating the same value.
    if (enable == m_IsChallengeButtonEnable)
        return;
    m_IsChallengeButtonEnable = enable;
    for (auto& card : arenaPlayerArr)
        if (UIArenaPlayer* player = card.Resolve(*this))
            player->EnableChallengeButton(enable);
}
