/*
 * Fills and drives the skill info card: its icon, its texts, its two button groups and the guide
 * triggered on showing. InitSkillInfo paints the card and keeps a copy of the skill, which a click
 * on the level-up button hands to the level-up window. MovePosition plays the position tween and
 * starts a delayed hide; OnShow rewinds the tween and OnHide stops the pending routine, so the
 * card can be shown again from the start.
 */
#include "frontend/skills/SkillInfoManager.h"

#include <string>

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/skills/NewSkillLevelUpManager.h"
#include "frontend/skills/SkillIcon.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace Skills {

namespace {

void Show(Ui::UISprite* holder, bool shown)
{
    if (holder)
        holder->GetGameObject().SetActive(shown);
}

}

void FillSkillCard(Ui::UISprite* skillIcon, Ui::UISprite* rageIcon, Ui::UILabel* type, Ui::UILabel* level,
                   const SkillRecord& skill)
{
    // The category text is appended further down, so without this a card reused for a second skill
    // would still carry the first one's text. A hidden skill ends with an empty type label and
    // unchanged icons, but its level is still written.
    if (type)
        type->SetText(std::string());
    if (!skill.IsHidden()) {
        const bool rage = skill.Category == SkillCategory::kEx;
        Show(rageIcon, rage);
        Show(skillIcon, !rage);
        Ui::UISprite* holder = rage ? rageIcon : skillIcon;
        Engine::GameObject* shown = holder ? &holder->GetGameObject() : nullptr;
        // SetSkillInfo receives the type label too, so the category text is added to whatever the
        // label then holds instead of replacing it. PaintSkillIcon comes after it, which makes the
        // id-based sprite name the last one set.
        QORItemIconUtils::Instance().SetSkillInfo(shown, type, skill, c_CardRenderQueueOffset);
        PaintSkillIcon(shown, skill);
        if (type)
            type->SetText(type->Text() + Dict::Get(rage ? c_RageTypeText : c_NormalTypeText));
    }
    if (level)
        level->SetText(std::to_string(skill.SkillLevel) + Dict::Get(c_LevelText));
}

}

std::span<const WidgetPath> SkillInfoManager::WidgetPaths() const
{
    // Static storage keeps the array alive after the call, as the returned span only points at it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&SkillInfoManager::skillIcon>("skillIcon", WidgetNeed::Optional),
        Widget<&SkillInfoManager::skillRageIcon>("skillRageIcon", WidgetNeed::Optional),
        Widget<&SkillInfoManager::name>("name", WidgetNeed::Optional),
        Widget<&SkillInfoManager::type>("type", WidgetNeed::Required),
        Widget<&SkillInfoManager::level>("level", WidgetNeed::Required),
        Widget<&SkillInfoManager::info>("info", WidgetNeed::Optional),
        Widget<&SkillInfoManager::effect>("effect", WidgetNeed::Optional),
        Widget<&SkillInfoManager::oneButton>("oneButton", WidgetNeed::Required),
        Widget<&SkillInfoManager::twoButton>("twoButton", WidgetNeed::Required),
        Widget<&SkillInfoManager::SkillUnionPanel>("SkillUnionPanel", WidgetNeed::Optional),
        Widget<&SkillInfoManager::UnionLabel>("SkillUnionPanel/UnionLabel", WidgetNeed::Optional),
        Widget<&SkillInfoManager::levelUpButton>("twoButton/LevelUp", WidgetNeed::Required),
    };
    return s_Widgets;
}

void SkillInfoManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("MovePosition", &SkillInfoManager::MovePosition);
    methods.Add("OnLevelUpButtonClick", &SkillInfoManager::OnLevelUpButtonClick);
}

void SkillInfoManager::OnInit()
{
    if (Ui::UIButton* button = levelUpButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnLevelUpButtonClick", [this] { OnLevelUpButtonClick(); }); });
}

Ui::TweenPosition* SkillInfoManager::Pos() { return GetGameObject().GetComponent<Ui::TweenPosition>(); }

void SkillInfoManager::InitSkillInfo(const Skills::SkillRecord& skill)
{
    Skills::FillSkillCard(skillIcon.Resolve(*this), skillRageIcon.Resolve(*this), type.Resolve(*this),
                          level.Resolve(*this), skill);
    // The name is the skill row's; a skill without a row keeps the template's caption.
    const SkillLogicData* row = SkillConfigProvider::Instance().SkillLogicDataMgr().GetDataById(skill.SkillId);
    // The row's text is escaped so that characters with a meaning in label markup show as written.
    if (Ui::UILabel* label = name.Resolve(*this); label && row)
        label->SetText(Ui::Markup::Escape(row->SkillDescription));
    // This is the skill as it was when the card was filled. After its level changes, InitSkillInfo
    // must run again, or the next level-up click passes on the old record.
    m_Skillinfo = skill;
}

void SkillInfoManager::SetCanUpgrade(bool canUpgrade)
{
    // Exactly one of the two groups is meant to show. The level-up button sits under twoButton, so
    // it disappears with that group when canUpgrade is false.
    if (Engine::Transform* one = oneButton.Resolve(*this))
        one->GetGameObject().SetActive(!canUpgrade);
    if (Engine::Transform* two = twoButton.Resolve(*this))
        two->GetGameObject().SetActive(canUpgrade);
}

void SkillInfoManager::OnShow()
{
    // An earlier MovePosition leaves the card displaced, so both the position and the tween are
    // reset on showing.
    GetGameObject().GetTransform().SetPosition(Engine::Vector3());
    if (Ui::TweenPosition* tween = Pos())
        tween->ResetToBeginning();
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    // The trigger is skipped only when both guides are finished; with one still open it is sent
    // again on each showing.
    if (guides.IsGuideFinished(c_LevelUpClickGuide) && guides.IsGuideFinished(c_UnionHintGuide))
        return;
    guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_SkillLevelUpPanel, &GetGameObject());
}

void SkillInfoManager::OnHide()
{
    // A hide routine of the last showing must not hide the next one.
    StopRoutine(m_HideRoutine);
}

void SkillInfoManager::OnLevelUpButtonClick()
{
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(NewSkillLevelUpManager::c_WindowName);
    auto* levelUp = window ? window->GetComponent<NewSkillLevelUpManager>() : nullptr;
    // Without the level-up window, its component or a skill from InitSkillInfo, the click does
    // nothing.
    if (!levelUp || !m_Skillinfo)
        return;
    levelUp->UpLevel(*m_Skillinfo);
}

void SkillInfoManager::MovePosition()
{
    if (Ui::TweenPosition* tween = Pos())
        tween->PlayForward();
    // A repeated call replaces the pending hide, so the delay counts from the latest call.
    StopRoutine(m_HideRoutine);
    // The lambda takes self as a parameter and captures nothing on purpose. The lambda object is a
    // temporary that is gone once this statement ends, while the coroutine resumes after the wait;
    // a captured this would then be read from a dead object, whereas parameters live in the
    // coroutine's own frame.
    m_HideRoutine = StartRoutine([](SkillInfoManager& self) -> Engine::Routine {
        co_await Engine::Wait::Seconds{c_HideDelay};
        self.Guarded("HideMe", [] { UIManager::Instance().HideWindowByName(c_WindowName); });
    }(*this));
}

void SkillInfoButtonEvents::OnCloseButtonClick()
{
    // Closes at once, without the tween and delay of MovePosition.
    UIManager::Instance().HideWindowByName(SkillInfoManager::c_WindowName);
}

void SkillInfoButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    // A click on the button's object reaches it as "OnClick".
    methods.Add("OnClick", &SkillInfoButtonEvents::OnCloseButtonClick);
    methods.Add("OnCloseButtonClick", &SkillInfoButtonEvents::OnCloseButtonClick);
}
