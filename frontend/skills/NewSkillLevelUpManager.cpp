/*
 * Moves the two cards, the arrow and the quality effects of the level-up window through their
 * tweens. OnShow and UpLevelSuc both go through Reset, which hides the cards and the arrow,
 * rewinds tweens and refuses closing. UpLevelSuc then shows the first card and starts a delayed
 * routine that reveals the rest and allows closing. UpLevel has to run before the upgrade is
 * applied, because UpLevelSuc fills only the "after" card. m_Reveal holds the single pending
 * reveal, so a new one replaces it.
 */
#include "frontend/skills/NewSkillLevelUpManager.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/skills/SkillInfoManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A missing child and a child without the component both give null, so the caller can't tell the
// two apart.
template <class W>
W* ChildWidget(const Engine::Component& owner, std::string_view path)
{
    Engine::Transform* node = owner.GetGameObject().GetTransform().Find(path);
    return node ? node->GetGameObject().GetComponent<W>() : nullptr;
}

// withAlpha is false for the "before" card, whose alpha tween UpLevelSuc never plays; only the
// "after" card has its alpha rewound and played.
void ResetCard(SkillLevelUpInfoManager* card, bool withAlpha)
{
    if (!card)
        return;
    card->GetGameObject().GetTransform().SetPosition(Engine::Vector3());
    if (Ui::TweenPosition* pos = card->Pos())
        pos->ResetToBeginning();
    if (Ui::TweenAlpha* alpha = card->Alpha(); alpha && withAlpha)
        alpha->ResetToBeginning();
    card->GetGameObject().SetActive(false);
}

}

// ---- a card

void SkillLevelUpInfoManager::InitSkillInfo(const Skills::SkillRecord& skill)
{
    Skills::FillSkillCard(ChildWidget<Ui::UISprite>(*this, "skillIcon"),
                          ChildWidget<Ui::UISprite>(*this, "skillRageIcon"), ChildWidget<Ui::UILabel>(*this, "type"),
                          ChildWidget<Ui::UILabel>(*this, "level"), skill);
}

void SkillLevelUpInfoManager::ShowMe(const Skills::SkillRecord& skill)
{
    GetGameObject().SetActive(true);
    InitSkillInfo(skill);
}

void SkillLevelUpInfoManager::PlayMe()
{
    GetGameObject().SetActive(true);
    if (Ui::TweenPosition* pos = Pos()) {
        pos->ResetToBeginning();
        pos->PlayForward();
    }
    // A card played on its own hides its union panel; a card without that child is left as it is.
    if (Engine::Transform* union_ = GetGameObject().GetTransform().Find("SkillUnionPanel"))
        union_->GetGameObject().SetActive(false);
}

void SkillLevelUpInfoManager::Close() { GetGameObject().SetActive(false); }

void SkillLevelUpInfoManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("PlayMe", &SkillLevelUpInfoManager::PlayMe);
    methods.Add("Close", &SkillLevelUpInfoManager::Close);
}

// ---- the window

std::span<const WidgetPath> NewSkillLevelUpManager::WidgetPaths() const
{
    // Jiantou and JianTouPos name the same node, once for its alpha tween and once for its
    // position tween. The arrow and the effects are optional, so the reveal also runs in a layout
    // without them.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewSkillLevelUpManager::oldSkillInfo>("oldSkillInfo", WidgetNeed::Required),
        Widget<&NewSkillLevelUpManager::newSkillInfo>("newSkillInfo", WidgetNeed::Required),
        Widget<&NewSkillLevelUpManager::Jiantou>("Jiantou", WidgetNeed::Optional),
        Widget<&NewSkillLevelUpManager::JianTouPos>("Jiantou", WidgetNeed::Optional),
        Widget<&NewSkillLevelUpManager::qualitys>("Qualitys", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void NewSkillLevelUpManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("CloseMe", &NewSkillLevelUpManager::CloseMe);
    methods.Add("showSkillEffect", &NewSkillLevelUpManager::showSkillEffect);
}

void NewSkillLevelUpManager::OnShow() { Reset(); }

// The card is filled before the event goes out, so it shows the old level even if the caller's
// record changes with the result.
void NewSkillLevelUpManager::UpLevel(const Skills::SkillRecord& skill)
{
    if (SkillLevelUpInfoManager* before = oldSkillInfo.Resolve(*this))
        before->InitSkillInfo(skill);
    // The skill window always edits preset 0, and never pays in gold.
    LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradeSkill, 0, skill.SkillId, false);
}

void NewSkillLevelUpManager::UpLevelSuc(const Skills::SkillRecord& skill)
{
    // The window is shown before anything is set up: the Reset in OnShow would hide the cards
    // again and stop the reveal.
    UIManager::Instance().ShowWindowByName(c_WindowName);
    Reset();
    if (SkillLevelUpInfoManager* after = newSkillInfo.Resolve(*this))
        after->InitSkillInfo(skill);
    if (SkillLevelUpInfoManager* before = oldSkillInfo.Resolve(*this)) {
        before->GetGameObject().SetActive(true);
        if (Ui::TweenPosition* pos = before->Pos())
            pos->PlayForward();
    }
    if (Ui::TweenAlpha* arrow = Jiantou.Resolve(*this))
        arrow->GetGameObject().SetActive(true);
    StopRoutine(m_Reveal);
    // The window is passed as a parameter because parameters are kept in the coroutine's frame. A
    // capture would belong to the temporary lambda, which is gone by the time the wait ends.
    m_Reveal = StartRoutine([](NewSkillLevelUpManager& self) -> Engine::Routine {
        co_await Engine::Wait::Seconds{c_RevealDelay};
        self.Guarded("ShowNewSkillInfo", [&self] {
            if (Ui::TweenAlpha* arrow = self.Jiantou.Resolve(self))
                arrow->PlayForward();
            if (Ui::TweenPosition* arrowPos = self.JianTouPos.Resolve(self))
                arrowPos->PlayForward();
            SkillLevelUpInfoManager* after = self.newSkillInfo.Resolve(self);
            if (after)
                after->GetGameObject().SetActive(true);
            // Switches the quality effects off before the card's tweens start; showSkillEffect
            // brings one back later.
            self.EffectsContro();
            if (after) {
                if (Ui::TweenPosition* pos = after->Pos())
                    pos->PlayForward();
                if (Ui::TweenAlpha* alpha = after->Alpha())
                    alpha->PlayForward();
            }
            // Reached even when the arrow or the card is missing, since each is tested separately.
            // Without it CloseMe would go on refusing.
            self.m_CanClose = true;
        });
    }(*this));
}

void NewSkillLevelUpManager::Reset()
{
    // A reveal still waiting would otherwise show the "after" card and allow closing on a window
    // that was just reset.
    StopRoutine(m_Reveal);
    ResetCard(oldSkillInfo.Resolve(*this), false);
    ResetCard(newSkillInfo.Resolve(*this), true);
    if (Ui::TweenPosition* arrowPos = JianTouPos.Resolve(*this))
        arrowPos->ResetToBeginning();
    if (Ui::TweenAlpha* arrow = Jiantou.Resolve(*this)) {
        arrow->ResetToBeginning();
        arrow->GetGameObject().SetActive(false);
    }
    m_CanClose = false;
}

// Call this after the window is shown, because Reset would hide the card and clear m_CanClose. No
// reveal follows here, so closing is allowed at once.
void NewSkillLevelUpManager::JustShow(const Skills::SkillRecord& skill)
{
    m_CanClose = true;
    if (SkillLevelUpInfoManager* before = oldSkillInfo.Resolve(*this))
        before->ShowMe(skill);
}

void NewSkillLevelUpManager::CloseMe()
{
    if (m_CanClose)
        UIManager::Instance().HideWindowByName(c_WindowName);
}

// With children 0 to 3 of which 1 and 3 are active, both are switched off and m_Quality ends as
// child 3. With none active m_Quality keeps its earlier value.
void NewSkillLevelUpManager::EffectsContro()
{
    Engine::Transform* effects = qualitys.Resolve(*this);
    if (!effects)
        return;
    for (int i = 0; i < effects->ChildCount(); ++i) {
        Engine::GameObject& effect = effects->GetChild(i)->GetGameObject();
        if (!effect.ActiveSelf())
            continue;
        m_Quality = &effect;
        effect.SetActive(false);
    }
}

void NewSkillLevelUpManager::showSkillEffect()
{
    // Does nothing while no effect has been remembered by EffectsContro.
    if (Engine::GameObject* quality = m_Quality.Get())
        quality->SetActive(true);
}
