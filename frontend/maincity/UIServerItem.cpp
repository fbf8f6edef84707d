/*
 * Fills and hides the server entries of a list row, and passes a clicked entry's server id up to
 * the server selection above it. The container finds its entries among its direct children on each
 * call, so it holds no list that could go stale.
 */
#include "frontend/maincity/UIServerItem.h"

#include <vector>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/maincity/UIServerSelect.h"

UIServerItem::UIServerItem()
{
    lblId.SetPath("lblId");
    lblName.SetPath("lblName");
    m_state.SetPath("state");
}

void UIServerItem::OnStart()
{
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { OnClick(); });
}

void UIServerItem::SetServerInfo(std::int32_t id, const std::string& serverName, const std::string& state)
{
    // Kept for the click, which reports this id and not the label's text.
    m_ServerId = id;
    if (Ui::UILabel* label = lblId.Resolve(*this))
        label->SetText(std::to_string(id) +
                       StrDictionaryProvider::Instance().GetDictString(UIServerSelect::c_ServerJoinText));
    if (Ui::UILabel* label = lblName.Resolve(*this))
        label->SetText(serverName);
    if (Ui::UISprite* sprite = m_state.Resolve(*this))
        sprite->SetSpriteName(state);
}

void UIServerItem::OnClick()
{
    if (UIServerSelect* select = GetGameObject().GetComponentInParent<UIServerSelect>())
        select->TweenUpwards(m_ServerId);
}

namespace {

// Collects entries in child order and skips children without the component, so an index counts
// entries, not children: with entry, spacer, entry, index 1 is the third child.
std::vector<UIServerItem*> Entries(const Engine::Component& row)
{
    std::vector<UIServerItem*> entries;
    const Engine::Transform& transform = row.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (auto* item = transform.GetChild(i)->GetGameObject().GetComponent<UIServerItem>())
            entries.push_back(item);
    return entries;
}

}

void UIServerItemContainer::SetServerItem(int index, std::int32_t serverId, const std::string& serverName,
                                          const std::string& state)
{
    std::vector<UIServerItem*> entries = Entries(*this);
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return;
    // Activated again here because HideServerItem may have switched the entry off earlier.
    entries[static_cast<std::size_t>(index)]->GetGameObject().SetActive(true);
    entries[static_cast<std::size_t>(index)]->SetServerInfo(serverId, serverName, state);
}

void UIServerItemContainer::HideServerItem(int showCount)
{
    std::vector<UIServerItem*> entries = Entries(*this);
    // With five entries and a count of 3, entries 3 and 4 are hidden; a negative count hides them
    // all, and a count of five or more hides none.
    for (int i = showCount < 0 ? 0 : showCount; i < static_cast<int>(entries.size()); ++i)
        entries[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
}
