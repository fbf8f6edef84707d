/*
 * Finds a widget by its path at each call and keeps no pointer between calls, so rows may be
 * destroyed and rebuilt freely.
 */
#pragma once
// The widgets of a corps row or tab reached by their path below it: a child,
// shown or hidden, its label's text, the member's portrait, a button's click
// and a training tab's cover.  A missing widget is passed over.

#include <functional>
#include <string>
#include <utility>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"

// Gives null when nothing lies at the path; callers must check before use.
inline Engine::Transform* Child(Engine::GameObject& root, const std::string& path)
{
    return root.GetTransform().Find(path);
}

inline void SetActive(Engine::GameObject& root, const std::string& path, bool active)
{
    if (Engine::Transform* node = Child(root, path))
        node->GetGameObject().SetActive(active);
}

inline void SetText(Engine::GameObject& root, const std::string& path, const std::string& text)
{
    if (Engine::Transform* node = Child(root, path))
        if (auto* label = node->GetGameObject().GetComponent<Ui::UILabel>())
            label->SetText(text);
}

// An unknown hero id, or a row without the "head" sprite, leaves the portrait as the template has
// it.
inline void SetPortrait(Engine::GameObject& row, int heroId)
{
    const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    Engine::Transform* head = Child(row, "head");
    auto* sprite = head ? head->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
    if (hero && sprite)
        sprite->SetSpriteName(hero->m_PortraitForCell);
}

inline void BindButton(Engine::GameObject& root, const std::string& path, std::function<void()> action)
{
    Engine::Transform* node = Child(root, path);
    auto* button = node ? node->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
    // The action is added to those already there, so binding the same button twice runs it twice
    // per click. Bind once, as the OnInit methods do.
    if (button)
        button->onClick.Add(std::move(action));
}

inline void SetCovered(Engine::Transform& tab, bool covered)
{
    if (Engine::Transform* cover = tab.Find("cover"))
        cover->GetGameObject().SetActive(covered);
}

// The label lies below the cover, so its text is seen just while SetCovered has the cover shown;
// it may be set before that.
inline void SetCoverText(Engine::Transform& tab, const std::string& text)
{
    if (Engine::Transform* node = tab.Find("cover/label"))
        if (auto* label = node->GetGameObject().GetComponent<Ui::UILabel>())
            label->SetText(text);
}
