/*
 * Dresses a window with tweens kept on a shared template object. ReadWindowFields picks the set,
 * SetPath turns it into a child path under the source window, and CopyTweens tries each tween
 * there against the four supported kinds. It runs once from OnInit, so loadType has to be read
 * before that and the source window has to be available by then.
 */
#include "frontend/toolkitui/LoadTweens.h"

#include <exception>
#include <type_traits>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/TweenScale.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Adds a tween of the source's kind to target, copied; false for another kind.
template <class T>
bool CopyAs(Ui::UITweener& source, Engine::GameObject& target)
{
    auto* typed = dynamic_cast<T*>(&source);
    if (!typed)
        return false;
    T* copy = target.AddComponent<T>();
    // True means the kind was recognised, not that a copy was made; it stops the caller from
    // trying the other kinds.
    if (!copy)
        return true;
    copy->SetFrom(typed->From());
    copy->SetTo(typed->To());
    copy->SetStyle(typed->Style());
    copy->SetCurve(typed->Curve());
    copy->SetDuration(typed->Duration());
    copy->SetDelay(typed->Delay());
    copy->SetTweenGroup(typed->TweenGroup());
    copy->SetIgnoreTimeScale(typed->IgnoreTimeScale());
    // Decided at compile time, because the other tween kinds need not have an update-table flag.
    if constexpr (std::is_same_v<T, Ui::TweenScale>)
        copy->SetUpdateTable(typed->UpdateTable());
    // Written last, once the range and timing are in place.
    copy->SetEnabled(typed->Enabled());
    return true;
}

}

std::string_view LoadTweens::SetPath(LoadType type)
{
    switch (type) {
    case LoadType::BlackBg:
        return "OpenCloseTweens/BlackBg";
    case LoadType::MainCityTop:
        return "OpenCloseTweens/MainCityTop";
    case LoadType::PanelSmall:
        return "OpenCloseTweens/PanelSmall";
    case LoadType::PanelBig:
        return "OpenCloseTweens/PanelBig";
    }
    // Reached by a number outside the enum, since ReadWindowFields casts the template's value
    // unchecked: a loadType of 7 ends here and CopyTweens then copies nothing.
    return {};
}

void LoadTweens::ReadWindowFields(Engine::FieldReader& fields)
{
    std::int32_t type = static_cast<std::int32_t>(loadType);
    if (fields.Read("loadType", type))
        loadType = static_cast<LoadType>(type);
}

void LoadTweens::OnInit()
{
    try {
        CopyTweens();
    } catch (const std::exception& e) {
        // A failure is logged and the window carries on, keeping the tweens copied so far.
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void LoadTweens::CopyTweens()
{
    Engine::GameObject* root = UIManager::Instance().GetWindowGoByName(c_SourceWindow);
    const std::string_view path = SetPath(loadType);
    if (!root || path.empty())
        return;
    Engine::Transform* set = root->GetTransform().Find(path);
    if (!set)
        return;
    Engine::GameObject& target = GetGameObject();
    for (Ui::UITweener* source : set->GetGameObject().GetComponents<Ui::UITweener>()) {
        // The chain stops at the first kind that fits, so a source is copied once. A set of two
        // alpha tweens, one scale tween and one of an unsupported kind counts 3.
        if (CopyAs<Ui::TweenAlpha>(*source, target) || CopyAs<Ui::TweenPosition>(*source, target) ||
            CopyAs<Ui::TweenRotation>(*source, target) || CopyAs<Ui::TweenScale>(*source, target))
            ++m_Copied;
    }
}
