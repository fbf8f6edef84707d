/*
 * Drives the skill window's info page and its title bar. The page shows vigor, counts it up
 * between updates, and turns the level-up button into an unlock or upgrade request for the skill
 * chosen through SetSkillInfo. The title bar shows the role's level, name and portrait, and closes
 * the window, waiting first if the storage strip is still turning. Both read the role through
 * LobbyClient and send changes as logic events instead of writing the role themselves.
 */
#include "frontend/skills/UISkillInfo.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/skills/UISkillPanel.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The search includes the starting node and climbs to the root, returning the nearest match. A
// null start or no match gives null.
template <class T>
T* ComponentAbove(const Engine::Transform* from)
{
    for (const Engine::Transform* node = from; node; node = node->Parent()) {
        if (T* found = node->GetGameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

void SetNumber(Ui::UILabel* label, int value)
{
    if (label)
        label->SetText(std::to_string(value));
}

}

// ---- the info page

void UISkillInfo::ReadFields(Engine::FieldReader& fields)
{
    vigorBar.Read(fields, "vigorBar");
    vigorLabel.Read(fields, "vigorLabel");
    levelUpButton.Read(fields, "levelUpButton");
    liftButton.Read(fields, "liftButton");
    levelUpSprite.Read(fields, "levelUpSprite");
    LevelUpActionText0.Read(fields, "LevelUpActionText0");
    LevelUpActionText1.Read(fields, "LevelUpActionText1");
    fields.Read("AshColor", AshColor);
    fields.Read("LightColor", LightColor);
}

void UISkillInfo::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnLevelUpButtonClick", &UISkillInfo::OnLevelUpButtonClick);
    methods.Add("OnLiftSkillButtonClick", &UISkillInfo::OnLiftSkillButtonClick);
}

void UISkillInfo::OnCreate()
{
    Boundary::Run(
        [this] {
            effect =
                std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_EffectPath, true));
        },
        "Exception {0}\n{1}");
}

void UISkillInfo::OnStart()
{
    if (Ui::UIButton* button = levelUpButton.Resolve(*this))
        button->onClick.Add([this] { OnLevelUpButtonClick(); });
    if (Ui::UIButton* button = liftButton.Resolve(*this))
        button->onClick.Add([this] { OnLiftSkillButtonClick(); });
}

void UISkillInfo::OnUpdate()
{
    Boundary::Run(
        [this] {
            // The time is tested before this frame's share is added, so the point comes on the
            // update after the threshold is reached, and counting restarts from 0.
            if (m_PlayerVigorPlus >= c_SecondPerVigorPlus) {
                m_PlayerVigorPlus = 0.0f;
                SetPlayerVigor(m_PlayerVigor + 1);
                if (onVigorChange)
                    onVigorChange(m_PlayerVigor);
                return;
            }
            m_PlayerVigorPlus += Engine::Time::DeltaTime();
        },
        "Exception {0}\n{1}");
}

// Caps and draws the vigor when the role, a nonzero maximum and the bar are all present; otherwise
// the value is stored as given. With a maximum of 120, an input of 130 becomes 120 and fills the
// bar, and 60 sets it to 0.5.
void UISkillInfo::SetPlayerVigor(int currentVigor)
{
    int vigorMax = 0;
    bool hasRole = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = true;
        vigorMax = role.m_VigorMax;
    });
    Ui::UIProgressBar* bar = vigorBar.Resolve(*this);
    if (hasRole && vigorMax != 0 && bar) {
        currentVigor = std::min(currentVigor, vigorMax);
        // Both sides are cast because integer division would give 0 for each value below the
        // maximum. The nonzero test above also keeps out a division by zero.
        bar->SetValue(static_cast<float>(currentVigor) / static_cast<float>(vigorMax));
        if (Ui::UILabel* label = vigorLabel.Resolve(*this))
            label->SetText(std::to_string(currentVigor) + "/" + std::to_string(vigorMax));
    }
    m_PlayerVigor = currentVigor;
}

// Both labels get the same text in either state; only the sprite's colour and the button's enabled
// flag follow isUnlock. Without the button, the sprite is left alone.
void UISkillInfo::SetActionState(bool isUnlock)
{
    Ui::UILabel* first = LevelUpActionText0.Resolve(*this);
    Ui::UILabel* second = LevelUpActionText1.Resolve(*this);
    if (first && second) {
        first->SetText(Dict::Get(c_ActionText));
        second->SetText(Dict::Get(c_ActionText));
    }
    Ui::UIButton* button = levelUpButton.Resolve(*this);
    if (!button)
        return;
    if (Ui::UISprite* sprite = levelUpSprite.Resolve(*this))
        sprite->SetColor(isUnlock ? LightColor : AshColor);
    button->SetIsEnabled(isUnlock);
}

// The old skill is dropped first, so with -1 the page holds none and OnLevelUpButtonClick sends
// nothing.
void UISkillInfo::SetSkillInfo(int skillId)
{
    m_SkillId = skillId;
    m_SkillInfo.reset();
    if (skillId == -1)
        return;
    m_SkillInfo = Skills::CopyRoleSkill(skillId);
}

void UISkillInfo::OnLevelUpButtonClick()
{
    if (!m_SkillInfo)
        return;
    // One button serves two requests: level 0 asks for an unlock, level 1 or more for an upgrade.
    // The level tested is the one held since SetSkillInfo, and nothing is changed here while the
    // answer is pending.
    if (m_SkillInfo->SkillLevel < 1)
        LogicSystem::PublishLogicEvent(LogicTopics::GeUnlockSkill, UISkillSetting::presetIndex, m_SkillId);
    else
        LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradeSkill, UISkillSetting::presetIndex, m_SkillId, false);
}

void UISkillInfo::OnLiftSkillButtonClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeLiftSkill, m_SkillId); }

// ---- the title bar

void UISkillTitle::ReadFields(Engine::FieldReader& fields)
{
    lblLevel.Read(fields, "lblLevel");
    lblMoney.Read(fields, "lblMoney");
    lblDiamond.Read(fields, "lblDiamond");
    lblName.Read(fields, "lblName");
    spPortrait.Read(fields, "spPortrait");
    closeButton.Read(fields, "closeButton");
    buyCoinButton.Read(fields, "buyCoinButton");
}

void UISkillTitle::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnHideButtonClick", &UISkillTitle::OnHideButtonClick);
    methods.Add("OnBuyCoinClick", &UISkillTitle::OnBuyCoinClick);
}

void UISkillTitle::OnStart()
{
    // The buttons are hooked before the guarded block, so its early returns for a missing player
    // or role still leave the close button working.
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { OnHideButtonClick(); });
    if (Ui::UIButton* button = buyCoinButton.Resolve(*this))
        button->onClick.Add([this] { OnBuyCoinClick(); });
    Boundary::Run(
        [this] {
            if (!GfxSystem::Instance().Objects().PlayerSelfInfo())
                return;
            bool hasRole = false;
            int level = 0;
            int heroId = 0;
            std::string nickname;
            // The values are copied out, and the widgets and the config table are used only after
            // the role read has ended.
            LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
                hasRole = true;
                level = role.m_Level;
                heroId = role.m_HeroId;
                nickname = role.m_Nickname;
            });
            if (!hasRole)
                return;
            SetNumber(lblLevel.Resolve(*this), level);
            // The nickname is escaped so that markup characters in it show as plain text.
            if (Ui::UILabel* name = lblName.Resolve(*this))
                name->SetText(Ui::Markup::Escape(nickname));
            const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
            if (Ui::UISprite* portrait = spPortrait.Resolve(*this); portrait && row)
                portrait->SetSpriteName(row->m_Portrait);
        },
        "Exception {0}\n{1}");
}

void UISkillTitle::SetLevel(int level) { SetNumber(lblLevel.Resolve(*this), level); }
void UISkillTitle::SetMoneyCoin(int amount) { SetNumber(lblMoney.Resolve(*this), amount); }
void UISkillTitle::SetDiamond(int amount) { SetNumber(lblDiamond.Resolve(*this), amount); }

void UISkillTitle::OnHideButtonClick()
{
    // Starts at the parent because the panel sits above the title bar. If no panel or storage is
    // found, the window closes at once.
    UISkillPanel* panel = ComponentAbove<UISkillPanel>(GetGameObject().GetTransform().Parent());
    UISkillStorage* storage = panel ? panel->Storage() : nullptr;
    if (panel && storage && panel->IsSkillStorageTranslating()) {
        // Saved and closed when the turn of the strip ends.
        storage->OnTranslateFinishedHandler = [this] { HideSelf(); };
        // Called after the handler is set, so that a finish handler is in place by the time the
        // storage starts waiting.
        storage->SetIsWaitingForClose();
        return;
    }
    HideSelf();
}

// Both the immediate and the delayed close end here, so the current preset is published in either
// case, before the window is hidden.
void UISkillTitle::HideSelf()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetPreset, UISkillSetting::presetIndex);
    UIManager::Instance().HideWindowByName(UISkillPanel::c_WindowName);
}

void UISkillTitle::OnBuyCoinClick() { UIManager::Instance().ShowWindowByName("GoldBuy"); }
