/*
 * Drives the artifact window: showing it, or a successful level-up, refreshes the title bar and
 * the right-hand information. Level-up results arrive through a topic subscribed to in OnInit, and
 * a success can also play an effect at the window's anchor. The title bar rewrites its numbers
 * every frame, while slots and the introduction change when they are given an item. Role values
 * are copied out inside ReadRole first, and the widgets are written from the copies afterwards.
 */
#include "frontend/skills/UIArtifactPanel.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

void SetActive(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

}

// ---- the window

UIArtifactPanel::UIArtifactPanel(const UIArtifactPanel& other)
    : WindowBase(other)
    , upgradeEffects(other.upgradeEffects)
    , effectDuration(other.effectDuration)
    , upEffGO(other.upEffGO)
    , artifactTitle(other.artifactTitle)
    , artifactIntroduce(other.artifactIntroduce)
    , artifactRightInfo(other.artifactRightInfo)
    , artifactOperation(other.artifactOperation)
{ }

std::span<const WidgetPath> UIArtifactPanel::WidgetPaths() const
{
    // The span returned below points into this table, so it has to be static to outlive the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIArtifactPanel::artifactTitle>("Title", WidgetNeed::Required, "artifactTitle"),
        Widget<&UIArtifactPanel::artifactIntroduce>("Introduce", WidgetNeed::Required, "artifactIntroduce"),
        Widget<&UIArtifactPanel::upEffGO>("EffectAnchor", WidgetNeed::Optional, "upEffGO"),
        Widget<&UIArtifactPanel::artifactRightInfo>("RightInfo", WidgetNeed::Optional, "artifactRightInfo"),
        Widget<&UIArtifactPanel::artifactOperation>("Operation", WidgetNeed::Optional, "artifactOperation"),
    };
    return s_Widgets;
}

void UIArtifactPanel::ReadWindowFields(Engine::FieldReader& fields)
{
    // One name for each of the c_ArtifactNum entries. The names count from 1 and the array from 0,
    // so "upgradeEffect3" fills upgradeEffects[2].
    const char* names[] = {"upgradeEffect1", "upgradeEffect2", "upgradeEffect3", "upgradeEffect4"};
    for (int i = 0; i < c_ArtifactNum; ++i)
        fields.Read(names[i], upgradeEffects[static_cast<std::size_t>(i)]);
    fields.Read("effectDuration", effectDuration);
}

void UIArtifactPanel::OnInit()
{
    Subscribe(GfxTopics::GeUpgradeLegacy, [this](int index, int artifactId, GeneralOperationResult result) {
        HandleLeveUpResult(index, artifactId, result);
    });
    // The artifact button's click does nothing here.
    Subscribe(GfxTopics::ArtifactClickButton, [](int) { });
}

void UIArtifactPanel::OnShow() { Refresh(); }

void UIArtifactPanel::Refresh()
{
    // Each part is resolved and refreshed by itself, so a missing title does not keep the
    // right-hand information from being updated.
    if (UIArtifactTitle* title = artifactTitle.Resolve(*this))
        title->UpdateTitleInfo();
    if (ArtifactRightInfo* right = artifactRightInfo.Resolve(*this))
        right->SetInfo();
}

void UIArtifactPanel::SetArtifactId(int id)
{
    // The id is kept even when the window has no operation area, so CurrentArtifactId answers in
    // both cases.
    m_CurrentArtifactId = id;
    // The unlock search leads to the mission of the artifact in view.
    if (ArtifactOperation* operation = artifactOperation.Resolve(*this))
        operation->SetOperationInfo(id);
}

std::optional<ArtifactItemCopy> UIArtifactPanel::GetItemDataInfoById(int itemId)
{
    std::optional<ArtifactItemCopy> found;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& item : role.Bag().m_Items) {
            if (item && item->ItemId() == itemId) {
                // The copy is made while the role may be read. The return leaves just the
                // callback, and with it the search, at the first item with this id.
                found = ArtifactItemCopy{item->ItemId(), item->IsUnlock()};
                return;
            }
        }
    });
    return found;
}

void UIArtifactPanel::HandleLeveUpResult(int index, int, GeneralOperationResult result)
{
    // Every result other than LC_Succeed ends in the dialog, and the shown values stay as they
    // are.
    if (result != GeneralOperationResult::LC_Succeed) {
        BagDialogs::Show(Dict::Get(c_FailureText), Dict::Get(c_ButtonText));
        return;
    }
    Refresh();
    UISystemTip::CheckArtifact();
    // The effects work as a set: a single empty path turns them off for all positions. The index
    // counts from 1, so 1 plays upgradeEffects[0] and 4 plays upgradeEffects[3], while 0 and 5
    // play nothing. The refresh above has happened by then in any case.
    const bool allSet = std::all_of(upgradeEffects.begin(), upgradeEffects.end(),
                                    [](const std::string& path) { return !path.empty(); });
    if (!allSet || index < 1 || index > c_ArtifactNum)
        return;
    Engine::Transform* anchor = upEffGO.Resolve(*this);
    if (!anchor)
        return;
    // The new object is moved to the anchor after its creation, and no object means nothing to
    // move.
    if (Engine::GameObject* instance =
            ResourceSystem::NewObject(upgradeEffects[static_cast<std::size_t>(index - 1)], effectDuration))
        instance->GetTransform().SetPosition(anchor->Position());
}

// ---- a slot

void UIArtifactSlot::ReadFields(Engine::FieldReader& fields)
{
    spImage.Read(fields, "spImage");
    spLock.Read(fields, "spLock");
    spLockBg.Read(fields, "spLockBg");
    lblUnlockHint.Read(fields, "lblUnlockHint");
}

// Lock, lock background and hint go on and off together, and are visible only while the artifact
// is locked. Each one may be missing without affecting the others.
void UIArtifactSlot::Unlock(bool isUnlock)
{
    if (Ui::UISprite* lock = spLock.Resolve(*this))
        lock->GetGameObject().SetActive(!isUnlock);
    if (Ui::UISprite* background = spLockBg.Resolve(*this))
        background->GetGameObject().SetActive(!isUnlock);
    if (Ui::UILabel* hint = lblUnlockHint.Resolve(*this))
        hint->GetGameObject().SetActive(!isUnlock);
}

// Fills the cell from a bag copy. The id is stored before the mission search because that search
// compares against m_ArtifactId.
void UIArtifactSlot::InitSlot(int index, const ArtifactItemCopy& itemInfo)
{
    m_Index = index;
    m_ArtifactId = itemInfo.ItemId;
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemInfo.ItemId);
    // An item without a table row leaves the picture that was there before.
    if (Ui::UISprite* image = spImage.Resolve(*this); image && row)
        image->SetSpriteName(row->m_ItemTrueName);
    Unlock(itemInfo.IsUnlock);
    Ui::UILabel* hint = lblUnlockHint.Resolve(*this);
    if (!hint)
        return;
    // The first mission in table order that names the artifact supplies the hint, unlike
    // UnlockTip, which lets the last one win. The text is written for unlocked artifacts too,
    // where Unlock has already hidden the label. With no such mission the label's text is left
    // alone.
    for (const auto& entry : MissionConfigProvider::Instance().GetData()) {
        const MissionConfig& mission = *entry.Value;
        if (mission.UnlockLegacyId == m_ArtifactId) {
            // Only the mission name is escaped, so that characters in it are not taken for label
            // markup; the dictionary text goes in as it is.
            hint->SetText(Dict::Get(c_UnlockHintText) + Ui::Markup::Escape(mission.Name));
            return;
        }
    }
}

// ---- the title bar

void UIArtifactTitle::ReadFields(Engine::FieldReader& fields)
{
    lblDiamond.Read(fields, "lblDiamond");
    lblMoney.Read(fields, "lblMoney");
    lblFightScore.Read(fields, "lblFightScore");
    lblLevel.Read(fields, "lblLevel");
    spPortrait.Read(fields, "spPortrait");
    closeButton.Read(fields, "closeButton");
    buyCoinButton.Read(fields, "buyCoinButton");
    buyDiamondButton.Read(fields, "buyDiamondButton");
}

void UIArtifactTitle::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnHideButtonClick", &UIArtifactTitle::OnHideButtonClick);
    methods.Add("OnBuyCoinClick", &UIArtifactTitle::OnBuyCoinClick);
    methods.Add("OnBuyDiamondClick", &UIArtifactTitle::OnBuyDiamondClick);
}

void UIArtifactTitle::OnStart()
{
    // The handlers are bound here and not in OnEnable, which is the step that refreshes the
    // values.
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { OnHideButtonClick(); });
    if (Ui::UIButton* button = buyCoinButton.Resolve(*this))
        button->onClick.Add([this] { OnBuyCoinClick(); });
    if (Ui::UIButton* button = buyDiamondButton.Resolve(*this))
        button->onClick.Add([this] { OnBuyDiamondClick(); });
}

// Serves both the per-frame update and UpdateTitleInfo, which uses the result as its test for a
// role.
bool UIArtifactTitle::WriteNumbers()
{
    // Tells a missing role from a role whose numbers really are 0. Without the flag the labels
    // would be overwritten with zeros when there is no role.
    bool hasRole = false;
    int gold = 0;
    int money = 0;
    float score = 0.0f;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = true;
        gold = role.m_Gold;
        money = role.m_Money;
        score = role.m_FightingScore;
    });
    if (!hasRole)
        return false;
    if (Ui::UILabel* label = lblDiamond.Resolve(*this))
        label->SetText(std::to_string(gold));
    if (Ui::UILabel* label = lblMoney.Resolve(*this))
        label->SetText(std::to_string(money));
    // The score is a float, and std::to_string would print it with six decimals, 1250.5 as
    // "1250.500000", so it goes through the formatter instead.
    if (Ui::UILabel* label = lblFightScore.Resolve(*this))
        label->SetText(StringFormat("{0}", MakeArgs(score)));
    return true;
}

void UIArtifactTitle::OnUpdate()
{
    // Gold, money and score follow the role without any change event. Level and portrait are left
    // out here and wait for the next UpdateTitleInfo.
    Boundary::Run([this] { WriteNumbers(); }, "Exception {0}\n{1}");
}

void UIArtifactTitle::OnEnable()
{
    Boundary::Run([this] { UpdateTitleInfo(); }, "[Error]:Exception:{0}\n{1}");
}

void UIArtifactTitle::UpdateTitleInfo()
{
    // Without a role the whole title keeps its last contents.
    if (!WriteNumbers())
        return;
    int level = 0;
    int heroId = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        level = role.m_Level;
        heroId = role.m_HeroId;
    });
    if (Ui::UILabel* label = lblLevel.Resolve(*this))
        label->SetText(std::to_string(level));
    // The level needs just the role and is written by now; the portrait also waits for the
    // player's own object to exist.
    if (!GfxSystem::Instance().Objects().PlayerSelfInfo())
        return;
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    if (Ui::UISprite* portrait = spPortrait.Resolve(*this); portrait && row)
        portrait->SetSpriteName(row->m_Portrait);
}

// The title bar is a part of the window, so it closes the window by name instead of hiding itself.
void UIArtifactTitle::OnHideButtonClick() { UIManager::Instance().HideWindowByName(UIArtifactPanel::c_WindowName); }

void UIArtifactTitle::OnBuyCoinClick() { UIManager::Instance().ShowWindowByName("GoldBuy"); }

// ---- the introduction

void UIArtifactIntroduce::ReadFields(Engine::FieldReader& fields)
{
    lockArea.Read(fields, "lockArea");
    unlockArea.Read(fields, "unlockArea");
    lblAddDamage.Read(fields, "lblAddDamage");
    lblAddHp.Read(fields, "lblAddHp");
    lblAddArmor.Read(fields, "lblAddArmor");
    lblAddMp.Read(fields, "lblAddMp");
    lblName.Read(fields, "lblName");
    lblDesc.Read(fields, "lblDesc");
    lblUnlockHint.Read(fields, "lblUnlockHint");
    spImage.Read(fields, "spImage");
    fields.Read("duration", duration);
}

void UIArtifactIntroduce::OnCreate()
{
    // The effect is loaded once and shared by all bonus lines. The cast gives null for a resource
    // of another type, and PlayEffect then does nothing.
    Boundary::Run(
        [this] {
            effect =
                std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_EffectPath, true));
        },
        "Exception {0}\n{1}");
}

// The loop does not stop at a hit: if two missions unlock the item, the later Description replaces
// the earlier. The result is empty when no mission names the item.
std::string UIArtifactIntroduce::UnlockTip(int itemId)
{
    std::string tip;
    for (const auto& entry : MissionConfigProvider::Instance().GetData()) {
        const MissionConfig& mission = *entry.Value;
        if (mission.UnlockLegacyId == itemId)
            tip = mission.Description;
    }
    return tip;
}

void UIArtifactIntroduce::SetIntroduce(int itemId, bool isUnLock, bool isUpgrade)
{
    // Both tests come before the first write, so a failed call leaves the previous artifact's
    // introduction complete instead of mixing two.
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemId);
    if (!row || !LobbyClient::Instance().HasCurrentRole())
        return;
    if (Ui::UILabel* name = lblName.Resolve(*this))
        name->SetText(row->m_ItemName);
    if (Ui::UISprite* image = spImage.Resolve(*this))
        image->SetSpriteName(row->m_ItemTrueName);
    // The unlocked area needs the flag and the player's own object. Without that object even an
    // unlocked artifact is shown with the locked area and its hint.
    if (GfxSystem::Instance().Objects().PlayerSelfInfo() && isUnLock) {
        SetActive(unlockArea.Resolve(*this), true);
        SetActive(lockArea.Resolve(*this), false);
        // Effects belong to the unlocked area, so isUpgrade has no influence on a locked artifact.
        if (isUpgrade) {
            for (Ui::WidgetRef<Ui::UILabel>* line : {&lblAddDamage, &lblAddHp, &lblAddArmor, &lblAddMp})
                PlayEffect(line->Resolve(*this));
        }
    } else {
        SetActive(unlockArea.Resolve(*this), false);
        SetActive(lockArea.Resolve(*this), true);
        if (Ui::UILabel* hint = lblUnlockHint.Resolve(*this))
            hint->SetText(Ui::Markup::Escape(UnlockTip(itemId)));
    }
    if (Ui::UILabel* name = lblName.Resolve(*this))
        name->SetText(row->m_ItemName);
    if (Ui::UILabel* desc = lblDesc.Resolve(*this))
        desc->SetText(row->m_Description);
}

void UIArtifactIntroduce::PlayEffect(Ui::UILabel* at)
{
    if (!at || !effect)
        return;
    Engine::GameObject* instance = ResourceSystem::NewObject(effect, duration);
    if (!instance)
        return;
    // Height and depth come from the bonus line, but x is fixed, so the effects line up in one
    // column. A line at (0.3, 0.5, 0) gets its effect at (0.9, 0.5, 0).
    const Engine::Vector3 position = at->GetGameObject().GetTransform().Position();
    instance->GetTransform().SetPosition(Engine::Vector3(c_EffectX, position.y, position.z));
}
