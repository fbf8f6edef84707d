/*
 * Switches one banner object between two layouts and fills in the texts of the chosen one.
 * OpenEffectType picks the layout, each Show method turns the other group off before its own on,
 * and DestroyDefenseEffect ends the banner.
 */
#include "frontend/hud/ChangJingEffect.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"

void ChangJingEffect::DeclareMethods(Engine::MethodTable& methods)
{
    // The name is the link to callers that look the method up by text, so renaming the method must
    // leave this string matching what they use.
    methods.Add("DestroyDefenseEffect", &ChangJingEffect::DestroyDefenseEffect);
}

std::span<const WidgetPath> ChangJingEffect::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&ChangJingEffect::m_BossName>("Boss/bossName/Label", WidgetNeed::Optional),
        Widget<&ChangJingEffect::m_SceneName>("name/name/Label", WidgetNeed::Optional),
        Widget<&ChangJingEffect::m_Number>("name/number/number", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// Paths are relative to the banner's own object.
void ChangJingEffect::ShowGroup(const char* path, bool shown)
{
    if (Engine::Transform* group = GetTransform().Find(path))
        group->GetGameObject().SetActive(shown);
}

void ChangJingEffect::OpenEffectType(OpenSceneType type, const std::string& name, int chapter, int section)
{
    switch (type) {
    case OpenSceneType::T_Checkpoint:
        ShowSceneBeginEffect(name, chapter, section);
        break;
    case OpenSceneType::T_Boss:
        ShowBossEffect(name);
        break;
    }
}

void ChangJingEffect::ShowBossEffect(const std::string& name)
{
    // Either group may be active at this point, so both are set explicitly; otherwise the two
    // layouts could overlap.
    ShowGroup("name", false);
    ShowGroup("Boss", true);
    if (Ui::UILabel* label = m_BossName.Resolve(*this))
        label->SetText(Ui::Markup::Escape(name));
}

void ChangJingEffect::ShowSceneBeginEffect(const std::string& name, int chapter, int section)
{
    (void)chapter;
    ShowGroup("Boss", false);
    ShowGroup("name", true);
    if (Ui::UILabel* label = m_SceneName.Resolve(*this))
        label->SetText(Ui::Markup::Escape(name));
    if (Ui::UISprite* number = m_Number.Resolve(*this))
        number->SetSpriteName(SectionPicture(section));
}

void ChangJingEffect::DestroyDefenseEffect()
{
    // The groups vanish at once, whenever the destruction takes effect.
    ShowGroup("Boss", false);
    ShowGroup("name", false);
    Engine::Destroy(&GetGameObject());
}
