/*
 * Fills a one-shot pop-up and guarantees it an end. InitPanel picks the filler for the type, shows
 * the matching part and starts a timer; the centring tween hooked up in OnInit is the other way
 * out. Both lead to Finish, where m_Finished lets just the first one through. functionName is set
 * by NewFunction alone: it decides whether the guide event is sent and travels with the closing
 * event.
 */
#include "frontend/toolkitui/GetNewThings.h"

#include <array>
#include <utility>

#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITweener.h"

namespace {

template <class T>
void ShowWidget(T* widget, bool active)
{
    // Takes a null widget, so ShowParts can pass on whatever Resolve returns.
    if (widget)
        widget->GetGameObject().SetActive(active);
}

}

std::span<const WidgetPath> GetNewThings::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&GetNewThings::skillIcon>("tweencontain/skillIcon", WidgetNeed::Required),
        Widget<&GetNewThings::partnerIcon>("tweencontain/partnerIcon", WidgetNeed::Required),
        Widget<&GetNewThings::fuctionPanel>("tweencontain/fuctionPanel", WidgetNeed::Required),
        Widget<&GetNewThings::fuctionIcon>("tweencontain/fuctionPanel/fuctionIcon", WidgetNeed::Required),
        Widget<&GetNewThings::fuctionLabel>("tweencontain/fuctionPanel/fuctionLabel", WidgetNeed::Required),
        Widget<&GetNewThings::label>("tweencontain/label", WidgetNeed::Required),
        Widget<&GetNewThings::tweencontain>("tweencontain", WidgetNeed::Required),
        Widget<&GetNewThings::tweenEffect>("tweenEffect", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void GetNewThings::DeclareMethods(Engine::MethodTable& methods)
{
    // The name must stay equal to the string InitPanel gives InvokeLater, or the timer has no
    // method to reach.
    methods.Add("OnTweenIcon", &GetNewThings::OnTweenIcon);
}

void GetNewThings::OnInit()
{
    // The centring tween's end hands on to the guide.
    Engine::Transform* contain = tweencontain.Resolve(*this);
    // Without the container or a tween on it, the timer from InitPanel is what closes the pop-up.
    if (!contain)
        return;
    if (auto* tween = contain->GetGameObject().GetComponent<Ui::UITweener>())
        tween->OnFinished().Add([this] { Guarded("OnTweenCenterFinished", [this] { OnTweenCenterFinished(); }); },
                                true);
}

std::string_view GetNewThings::EntranceSprite(std::string_view entrance)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> s_Entrances = {{
        {"Entrance-Pve", "fb"},
        {"Entrance-Mail", "youjian"},
        {"Entrance-Trial", "huodong"},
        {"Entrance-Match", "tz"},
        {"Entrance-Friend", "friends"},
        {"Entrance-Equipment", "zhuangbei"},
        {"Entrance-Skill", "jneng"},
        {"Entrance-Partner", "chuzhan"},
        {"Entrance-XHun", "Xhun"},
        {"Entrance-GodEquip", "shenqi"},
    }};
    // An exact, case-sensitive search: "Entrance-Mail" gives "youjian", "entrance-mail" gives an
    // empty view. The views point at string literals, so they stay valid after the return.
    for (const auto& [name, sprite] : s_Entrances)
        if (name == entrance)
            return sprite;
    return {};
}

std::string GetNewThings::StrTools(int id, const std::string& insert_name)
{
    std::string text = StrDictionaryProvider::Instance().GetDictString(id);
    // With nothing to insert the text is returned unformatted, so a {0} in it would stay visible.
    // Otherwise "Got {0}" with "Bow" becomes "Got Bow".
    if (insert_name.empty())
        return text;
    return StringFormat(text, MakeArgs(insert_name));
}

void GetNewThings::ShowParts(bool skill, bool partner, bool function)
{
    // All three parts are set on each call, so none keeps the state the template gave it.
    ShowWidget(skillIcon.Resolve(*this), skill);
    ShowWidget(partnerIcon.Resolve(*this), partner);
    ShowWidget(fuctionPanel.Resolve(*this), function);
}

void GetNewThings::InitPanel(const std::string& newThings_name, int newThings_id, int newThings_num,
                             Engine::Transform* newThings_tf, GetNewThingsType newThings_type)
{
    (void)newThings_num;
    (void)newThings_tf;
    Guarded("InitPanel", [&] {
        switch (newThings_type) {
        case GetNewThingsType::T_Partner:
            // The filler may return early when its row is missing; the part is shown all the same,
            // with the content the template gave it.
            NewPartner(newThings_id);
            ShowParts(false, true, false);
            break;
        case GetNewThingsType::T_Function:
            NewFunction(newThings_name, newThings_id);
            ShowParts(false, false, true);
            break;
        case GetNewThingsType::T_Skill:
            NewSkill();
            ShowParts(true, false, false);
            break;
        case GetNewThingsType::T_Achievement:
            // Nothing is filled or switched here, but the timer below still ends the pop-up.
            break;
        }
    });
    // Started outside the switch, so each type gets its end after c_ShowTime, even when no row was
    // found.
    InvokeLater("OnTweenIcon", c_ShowTime);
}

void GetNewThings::NewPartner(int linkId)
{
    // Published ahead of the row lookup, so the partner refresh goes out even for an id without a
    // row.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRefreshPartner);
    const Data_NpcConfig* row = NpcConfigProvider::Instance().GetNpcConfigById(linkId);
    if (!row)
        return;
    SetIcon(row->m_Portrait, partnerIcon.Resolve(*this));
    if (Ui::UILabel* text = label.Resolve(*this))
        text->SetText(StrTools(c_NewPartnerText, row->m_Name));
}

void GetNewThings::NewFunction(const std::string& btn, int id)
{
    const LevelLock* row = LevelLockProvider::Instance().GetDataById(id);
    if (!row)
        return;
    // Stored once the row is known. With an unknown id the name stays as it was, empty on a fresh
    // pop-up, and then no guide event is sent and Finish publishes "".
    functionName = btn;
    if (Ui::UILabel* text = label.Resolve(*this))
        text->SetText(StrTools(c_NewFunctionText, row->m_Note));
    SetIcon(std::string(EntranceSprite(btn)), fuctionIcon.Resolve(*this));
    if (Ui::UILabel* text = fuctionLabel.Resolve(*this))
        text->SetText(row->m_Note);
}

void GetNewThings::SetIcon(const std::string& name, Ui::UISprite* icon)
{
    if (!icon) {
        Engine::Console::LogError("!! Icon did not init.");
        return;
    }
    icon->SetSpriteName(name);
}

void GetNewThings::OnTweenIcon()
{
    Guarded("OnTweenIcon", [this] { Finish(); });
}

void GetNewThings::OnTweenCenterFinished()
{
    // The guide event belongs to this path; the timer goes straight to Finish. It is sent first,
    // so its listeners run before those of the closing event.
    if (!functionName.empty())
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeTriggerNewbieGuide);
    Finish();
}

void GetNewThings::Finish()
{
    // Whichever end comes first removes the pop-up and hands on, once: the
    // chain of effects never waits for a pop-up that is gone.
    if (m_Finished)
        return;
    // Set before the publish, so a listener that leads back here returns at once instead of
    // publishing again.
    m_Finished = true;
    // The member functionName is still read after this call, so the order relies on Destroy not
    // freeing the object on the spot.
    Engine::Destroy(&GetGameObject());
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GetNewFunctionEffect, functionName);
}
