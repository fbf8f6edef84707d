/*
 * Paints one arena slot and holds the state that the panel above reads back: partner id, fighting
 * value, lineup mark and lock. The constructor only sets widget paths; each method resolves the
 * widgets when it needs them and skips those that are missing. Clicks are passed up to the panel,
 * which decides what they mean. An m_PartnerId of -1 stands for a slot without a partner.
 */
#include "frontend/pvp/UIPartnerSlot.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/pvp/UIPartnerPvpRightInfo.h"

UIPartnerSlot::UIPartnerSlot()
{
    spRankColor.SetPath("Frame");
    spPortrait.SetPath("Portrait");
    spLock.SetPath("Lock/Sprite");
    spSelect.SetPath("Select");
    lblFighting.SetPath("Fighting/Value");
    lblUnlockLevel.SetPath("Lock/Level");
    goFighting.SetPath("Fighting");
    goLock.SetPath("Lock");
}

void UIPartnerSlot::ReadFields(Engine::FieldReader& fields)
{
    // The enum is read through an int that starts at the current type, and is written back only
    // when the read succeeds.
    int type = static_cast<int>(slotEnumType);
    if (fields.Read("slotEnumType", type))
        slotEnumType = static_cast<UIParternSlotType>(type);
}

void UIPartnerSlot::OnStart()
{
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { OnClick(); });
    // The portrait has a button of its own, so it gets the same handler; otherwise a press on the
    // portrait would not reach OnClick.
    if (Ui::UISprite* portrait = spPortrait.Resolve(*this))
        if (auto* button = portrait->GetGameObject().GetComponent<Ui::UIButton>())
            button->onClick.Add([this] { OnClick(); });
}

void UIPartnerSlot::OnClick()
{
    // A slot with no right-hand panel among its parents ignores clicks.
    if (auto* panel = GetGameObject().GetComponentInParent<UIPartnerPvpRightInfo>())
        panel->OnSlotClick(*this);
}

bool UIPartnerSlot::GetPartnerInfoById(int partnerId, ArenaPartner& out)
{
    bool found = false;
    // The values are copied inside the callback, so nothing points into the role's data after
    // ReadRole returns. When the partner is not found, out stays untouched and the result is
    // false.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (auto partner = role.m_PartnerStateInfo.GetPartnerInfoById(partnerId)) {
            out = {partner->Id(), partner->LinkId(), partner->CurAdditionLevel(), partner->GetAppendAttrConfigId()};
            found = true;
        }
    });
    return found;
}

int UIPartnerSlot::GetPartnerFighting(int partnerAttrId)
{
    (void)partnerAttrId;
    return 0;
}

void UIPartnerSlot::InitPartnerInfo(int partnerId)
{
    ArenaPartner partner;
    if (GetPartnerInfoById(partnerId, partner))
        InitPartnerInfo(&partner);
}

void UIPartnerSlot::InitPartnerInfo(const ArenaPartner* info)
{
    // Null leaves the slot exactly as it was; it does not clear it. NotHasPartner does that.
    if (!info)
        return;
    m_PartnerId = info->Id;
    SetActive(goFighting, true);
    if (Ui::UILabel* label = lblFighting.Resolve(*this)) {
        m_Fighting = GetPartnerFighting(info->AppendAttrConfigId);
        label->SetText(std::to_string(m_Fighting));
    }
    Ui::UISprite* portrait = spPortrait.Resolve(*this);
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(info->LinkId); npc && portrait) {
        portrait->SetSpriteName(npc->m_Portrait);
        // The button keeps its own normal sprite, so it is given the same portrait as the sprite
        // itself.
        if (auto* button = portrait->GetGameObject().GetComponent<Ui::UIButton>())
            button->SetNormalSprite(npc->m_Portrait);
    }
    // The frame colour comes from the level row, not from the partner; without a row the frame
    // keeps its present colour.
    const PartnerLevelUpConfig* level = PartnerLevelUpConfigProvider::Instance().GetDataById(info->CurAdditionLevel);
    if (level && spRankColor.Resolve(*this))
        ResetSlotColor(level->PartnerRankColor);
}

void UIPartnerSlot::SetStoragePartnerPlayed(bool state)
{
    if (Ui::UISprite* select = spSelect.Resolve(*this))
        select->GetGameObject().SetActive(state);
    // The state is kept even if the slot has no mark to show it.
    m_IsPartnerPlayed = state;
}

// Empties a slot but leaves its lock state and m_IsPartnerPlayed alone; NotHasPartner also resets
// the latter.
void UIPartnerSlot::CancelSettingPartnerPlayed()
{
    if (Ui::UISprite* portrait = spPortrait.Resolve(*this)) {
        portrait->SetSpriteName(std::string());
        ResetSlotColor(c_EmptyFrame);
    }
    m_PartnerId = -1;
    SetActive(goFighting, false);
}

void UIPartnerSlot::ResetSlotColor(const std::string& rankColor)
{
    // The frame sprite and the slot's own button both carry the rank colour and are changed
    // together.
    if (Ui::UISprite* frame = spRankColor.Resolve(*this))
        frame->SetSpriteName(rankColor);
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->SetNormalSprite(rankColor);
}

void UIPartnerSlot::NotHasPartner()
{
    m_PartnerId = -1;
    m_IsPartnerPlayed = false;
    if (Ui::UISprite* portrait = spPortrait.Resolve(*this))
        portrait->SetSpriteName(std::string());
    ResetSlotColor(c_EmptyFrame);
    SetActive(goFighting, false);
}

void UIPartnerSlot::LockSlot(int unLevel)
{
    if (Engine::Transform* lock = goLock.Resolve(*this)) {
        lock->GetGameObject().SetActive(true);
        if (Ui::UILabel* level = lblUnlockLevel.Resolve(*this))
            level->SetText(Dict::Get(c_UnlockLevelText) + std::to_string(unLevel));
    }
    // A locked slot takes no clicks on its own button and reports no partner, so any id it held is
    // given up here.
    EnableButton(false);
    SetActive(goFighting, false);
    m_PartnerId = -1;
    m_IsPartnerPlayed = false;
    m_IsUnlock = false;
}

// Opens the slot but puts no partner in it: after a lock the id is still -1 until InitPartnerInfo
// is called.
void UIPartnerSlot::UnlockSlot()
{
    m_IsUnlock = true;
    EnableButton(true);
    SetActive(goLock, false);
    SetActive(goFighting, true);
}

void UIPartnerSlot::EnableButton(bool enable)
{
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->SetIsEnabled(enable);
}

void UIPartnerSlot::SetActive(Ui::WidgetRef<Engine::Transform>& group, bool active)
{
    if (Engine::Transform* object = group.Resolve(*this))
        object->GetGameObject().SetActive(active);
}
