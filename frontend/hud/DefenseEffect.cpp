/*
 * Dresses a banner for one checkpoint type and aims its flight. InitType sets the sprites and
 * label for the type and ends with TweenRightLeft, which works out the end point of the position
 * tween from a node in another window. The widgets are resolved at each use and may be null, so
 * each step checks its own.
 */
#include "frontend/hud/DefenseEffect.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/toolkitui/UIManager.h"

void DefenseEffect::DeclareMethods(Engine::MethodTable& methods)
{
    // Registered under this text so that the template's animation can call it by name; the two
    // must match.
    methods.Add("DestroyEffect", &DefenseEffect::DestroyEffect);
}

std::span<const WidgetPath> DefenseEffect::WidgetPaths() const
{
    // Static, because the returned span only points at the table.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&DefenseEffect::character1>("Tween/character1", WidgetNeed::Optional, "character1"),
        Widget<&DefenseEffect::character2>("Tween/character2", WidgetNeed::Optional, "character2"),
        Widget<&DefenseEffect::fangyuLabel>("Tween/fangyu", WidgetNeed::Optional, "fangyuLabel"),
        Widget<&DefenseEffect::tuxiLabel>("Tween/tuxi", WidgetNeed::Optional, "tuxiLabel"),
        Widget<&DefenseEffect::tweenContainer>("Tween", WidgetNeed::Optional, "tweenContainer"),
    };
    return s_Widgets;
}

void DefenseEffect::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("pos", m_PosPath); }

void DefenseEffect::InitType(int type)
{
    Ui::UILabel* fangyu = fangyuLabel.Resolve(*this);
    Ui::UILabel* tuxi = tuxiLabel.Resolve(*this);
    // Both labels go off first, so a second call with another type leaves no old label showing.
    if (fangyu)
        fangyu->GetGameObject().SetActive(false);
    if (tuxi)
        tuxi->GetGameObject().SetActive(false);
    const char* first = nullptr;
    const char* second = nullptr;
    Ui::UILabel* shown = nullptr;
    switch (type) {
    case 0:
    case 2:
        first = "zd_fsan1";
        second = "zd_fsan2";
        break;
    case 1:
        first = "zd_fsan1";
        second = "zd_fsan2";
        shown = fangyu;
        break;
    case 3:
        first = "zd_txan1";
        second = "zd_txan2";
        shown = tuxi;
        break;
    default:
        break;
    }
    if (first) {
        if (Ui::UISprite* sprite = character1.Resolve(*this))
            sprite->SetSpriteName(first);
        if (Ui::UISprite* sprite = character2.Resolve(*this))
            sprite->SetSpriteName(second);
    }
    if (shown)
        shown->GetGameObject().SetActive(true);
    TweenRightLeft();
}

void DefenseEffect::TweenRightLeft()
{
    Engine::GameObject* fightUi = UIManager::Instance().GetWindowGoByName("FightUI");
    Engine::Transform* target = fightUi ? fightUi->GetTransform().Find(c_TargetPath) : nullptr;
    Engine::Transform* pos = GetTransform().Find(m_PosPath);
    Ui::TweenPosition* tween = tweenContainer.Resolve(*this);
    if (!target || !pos || !tween)
        return;
    // Setting the world position and reading back the local one converts the target into the space
    // of the node's parent; the tween gets that local value.
    pos->SetPosition(target->Position());
    tween->SetTo(pos->LocalPosition());
}

void DefenseEffect::DestroyEffect() { Engine::Destroy(&GetGameObject()); }
