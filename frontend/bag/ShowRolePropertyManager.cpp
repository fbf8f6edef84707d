/*
 * Shows another player's name, levels, property lines and model in one window. InitUI copies what
 * it needs from the caller's records into members, then SetProperty writes the labels and SetModel
 * swaps the model, both reading just those members. Either can be called again later to repaint
 * from the copies; before the first filling m_Filled makes them do nothing. ShowRoleProperty is
 * the entry for callers that hold only the window's object.
 */
#include "frontend/bag/ShowRolePropertyManager.h"

#include <string>
#include <vector>

#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/ForgeManager.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> ShowRolePropertyManager::WidgetPaths() const
{
    using W = ShowRolePropertyManager;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::name>("Name", O, "name"),
        Widget<&W::level>("Level", O, "level"),
        Widget<&W::vip>("Vip", O, "vip"),
        Widget<&W::avatarPoint>("AvatarPoint", O, "avatarPoint"),
        Widget<&W::closeButton>("CloseButton", O),
    };
    return s_Widgets;
}

float ShowRolePropertyManager::FormatDecimal(float f) { return static_cast<float>(GamePokeyManager::FormatDecimal(f)); }

// Movement speed is formatted here as a plain decimal; the other keys get the forge panel's text.
std::string ShowRolePropertyManager::PropertyText(const CharacterProperty& info, std::string_view key)
{
    if (key == "yidong")
        return ForgeManager::Decimal(info.MoveSpeed());
    return ForgeManager::PropertyText(info, key);
}

// The null for classes outside 1 to 3 is a valid answer: SetModel then clears the copy's clip.
const char* ShowRolePropertyManager::StandClip(int heroClass)
{
    switch (heroClass) {
    case 1:
        return "zj_jianshi_001_xuanren_02";
    case 2:
        return "Cike_Stand_02";
    case 3:
        return "fashi_stand_01";
    default:
        return nullptr;
    }
}

void ShowRolePropertyManager::OnInit()
{
    if (Engine::Transform* close = closeButton.Resolve(*this))
        if (auto* button = close->GetGameObject().GetComponent<Ui::UIButton>())
            button->onClick.Add([this] {
                Guarded("CloseButton", [] { UIManager::Instance().HideWindowByName(c_WindowName); });
            });
}

// With either pointer null the previous player's data stays, both in the members and on screen.
void ShowRolePropertyManager::InitUI(const MechaInfo* user, const CharacterProperty* prop)
{
    if (!user || !prop)
        return;
    // Copies: the callers' records need not outlive the view.
    m_NickName = user->GetNickName();
    m_Level = user->GetLevel();
    m_Vip = user->GetVip();
    m_Class = user->GetLinkId();
    m_Model = user->Appearance().GetModel();
    // m_Lines runs parallel to c_PropertyKeys: SetProperty finds each label by the key at the same
    // index, so the two loops must keep the same order.
    for (std::size_t i = 0; i < c_PropertyKeys.size(); ++i)
        m_Lines[i] = PropertyText(*prop, c_PropertyKeys[i]);
    // Must be set before the two calls below, which return at once without it.
    m_Filled = true;
    SetProperty();
    SetModel();
}

void ShowRolePropertyManager::SetProperty()
{
    if (!m_Filled)
        return;
    // Another player's name: markup in it prints as text.
    if (Ui::UILabel* label = name.Resolve(*this))
        label->SetText(Ui::Markup::Escape(m_NickName));
    if (Ui::UILabel* label = level.Resolve(*this))
        label->SetText(std::to_string(m_Level));
    if (Ui::UILabel* label = vip.Resolve(*this))
        label->SetText(std::to_string(m_Vip));
    Engine::Transform& root = GetGameObject().GetTransform();
    for (std::size_t i = 0; i < c_PropertyKeys.size(); ++i) {
        // The key is part of the child path, for example "info/shanghai/value", so renaming a key
        // also means renaming its node in the template. A line whose node or label is absent is
        // skipped.
        Engine::Transform* node = root.Find(std::string("info/") + c_PropertyKeys[i] + "/value");
        if (auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr)
            label->SetText(m_Lines[i]);
    }
}

void ShowRolePropertyManager::SetModel()
{
    if (!m_Filled)
        return;
    // The previous player's model goes first, also when the new one has none.
    if (Engine::GameObject* shown = avatar.Get())
        Engine::DestroyNow(shown);
    // Cleared now because several returns follow; after any of them Avatar() gives null.
    avatar = nullptr;
    if (m_Model.empty())
        return;
    auto model = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(m_Model, true);
    Engine::Transform* point = avatarPoint.Resolve(*this);
    if (!model) {
        LogicSystem::LogicErrorLog("ShowRolePropertyManager.SetModel: no model template {0}", m_Model);
        return;
    }
    if (!point)
        return;
    // Instantiated directly under the model point, so the position, scale and rotation set further
    // down are relative to it.
    Engine::GameObject* copy = Engine::Instantiate(*model, point);
    if (!copy)
        return;
    // The stand of the viewed player's class, on the copy.
    if (auto* animation = copy->GetComponent<Engine::Animation>()) {
        // PrepareAnimation is skipped for a class without a stand, and a null state also ends in a
        // null clip, so the template's own default clip does not stay set.
        const char* stand = StandClip(m_Class);
        Engine::AnimationState* state = stand ? ResourceSystem::PrepareAnimation(copy, stand) : nullptr;
        animation->SetClip(state ? state->Clip() : nullptr);
    }
    const int uiLayer = Engine::LayerMask::NameToLayer("UI");
    // The children are gathered first because DestroyNow below changes the child list at once,
    // which would upset a loop running over it directly.
    std::vector<Engine::ObjectRef<Engine::GameObject>> children;
    for (Engine::Transform* child : copy->GetTransform().Children())
        children.emplace_back(&child->GetGameObject());
    for (const auto& ref : children) {
        Engine::GameObject* child = ref.Get();
        if (!child)
            continue;
        // NameToLayer gives -1 for an unknown name; the template's layers are then kept.
        if (uiLayer >= 0)
            child->SetLayer(uiLayer);
        const std::string& childName = child->Name();
        // These named direct children of the model are dropped from the copy; the template itself
        // is untouched.
        if (childName == "Quad" || childName == "Camera" || childName == "shadowSimple")
            Engine::DestroyNow(child);
    }
    if (uiLayer >= 0)
        copy->SetLayer(uiLayer);
    Engine::Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(Engine::Vector3());
    transform.SetLocalScale(Engine::Vector3(c_ModelScale, c_ModelScale, c_ModelScale));
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    // Remembered so that the next SetModel can destroy it before adding another.
    avatar = copy;
}

// Returns false when the object carries no such view. True means the view was filled, not that it
// is shown: showing the window is left to the caller.
bool ShowRoleProperty::InitUI(Engine::GameObject& propertyWindow, const MechaInfo& info,
                              const CharacterProperty& property)
{
    auto* view = propertyWindow.GetComponent<ShowRolePropertyManager>();
    if (!view)
        return false;
    view->InitUI(&info, &property);
    return true;
}
