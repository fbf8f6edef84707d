/*
 * Shows how many of an item the player holds, with rows that lead to the stages it comes from. A
 * GeItemComeFrom message carries the item id to InitSourceTips, which fills the window and then
 * shows it. A row keeps the scene id given to SetSourceInfo, and its click either reports that the
 * stage was not entered yet or opens the stage selection on it. Role data is read inside ReadRole
 * callbacks, and the results are copied out.
 */
#include "frontend/bag/UIItemSourceTips.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/bag/SceneSelectTarget.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

void ScreenTipCenter(int dictId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().GetDictString(dictId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

}

// ---- a source row

template <class T>
T* UIItemSourceItem::Child(const char* name) const
{
    // A missing node and a node without the component both give null, so callers need a single
    // test.
    Engine::Transform* node = GetTransform().Find(name);
    return node ? node->GetGameObject().GetComponent<T>() : nullptr;
}

void UIItemSourceItem::SetSourceInfo(int sceneId)
{
    // Stored before the lookup, so OnClick works with the new id even if the scene has no config;
    // the labels then keep their former text.
    m_SceneId = sceneId;
    const auto* scene = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    if (!scene)
        return;
    if (auto* type = Child<Ui::UILabel>(c_SceneType)) {
        type->SetText(StrDictionaryProvider::Instance().GetDictString(159));
        // The icon is set only when the type label exists.
        if (auto* icon = Child<Ui::UISprite>(c_SceneTypeIcon))
            icon->SetSpriteName(CommonIcon);
    }
    if (auto* name = Child<Ui::UILabel>(c_SceneName))
        name->SetText(scene->m_SceneName);
}

// A stage counts as entered when the role's progress has an entry for its id, whatever the entry
// holds. If the role cannot be read, the click ends without a tip.
void UIItemSourceItem::OnClick()
{
    bool entered = false;
    if (!LobbyClient::Instance().ReadRole(
            [&](const RoleInfo& role) { entered = role.Progress().m_SceneInfo.count(m_SceneId) != 0; }))
        return;
    if (!entered) {
        ScreenTipCenter(40);
        return;
    }
    UIManager& windows = UIManager::Instance();
    // The tips and the artifact panel are closed before the stage selection opens in their place.
    windows.HideWindowByName(UIItemSourceTips::c_WindowName);
    windows.HideWindowByName("ArtifactPanel");
    Engine::GameObject* select = windows.GetWindowGoByName("SceneSelect");
    if (!select)
        return;
    // Must come before ShowWindowByName, because the chapter set here takes effect at the window's
    // next showing.
    if (auto* target = select->GetComponent<SceneSelectTarget>())
        target->SetStartChapterId(m_SceneId);
    windows.ShowWindowByName("SceneSelect");
}

// ---- the window

std::span<const WidgetPath> UIItemSourceTips::WidgetPaths() const
{
    using W = UIItemSourceTips;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::lblItemNum>("Item/lblNum", O),
        Widget<&W::lblItemSourceDesc>("lblSourceDesc", O),
        Widget<&W::source0>("Sources/Source0", O),
        Widget<&W::source1>("Sources/Source1", O),
        Widget<&W::source2>("Sources/Source2", O),
        Widget<&W::closeButton>("CloseButton", O),
        Widget<&W::backgroundButton>("Background", O),
    };
    return s_Widgets;
}

void UIItemSourceTips::OnInit()
{
    // Subscribed at init and not on showing, since this message is itself what brings the window
    // up.
    Subscribe(GfxTopics::GeItemComeFrom, [this](std::int32_t itemId) { InitSourceTips(itemId); });
    // The widget is resolved once, while wiring; the click handler keeps just the site name and
    // the method to call, and a button absent from the template is passed over.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (UIItemSourceTips::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(closeButton, "OnCloseButtonClick", &UIItemSourceTips::OnCloseButtonClick);
    wire(backgroundButton, "OnBackgroundButtonClick", &UIItemSourceTips::OnBackgroundButtonClick);
    for (UIItemSourceItem* row : SourceItems()) {
        Ui::UIButton* button = row ? row->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (!button)
            continue;
        // The handler holds a reference, not the raw row pointer, so a click after the row is
        // destroyed does nothing.
        Engine::ObjectRef<UIItemSourceItem> target(row);
        button->onClick.Add([this, target]() mutable {
            Guarded("UIItemSourceItem.OnClick", [&target] {
                if (UIItemSourceItem* live = target.Get())
                    live->OnClick();
            });
        });
    }
}

std::array<UIItemSourceItem*, UIItemSourceTips::c_SourceCount> UIItemSourceTips::SourceItems()
{
    return {source0.Resolve(*this), source1.Resolve(*this), source2.Resolve(*this)};
}

// Diamonds and gold are not bag items: their counts are balances on the role, and the names cross
// over, since diamonds are read from m_Gold and gold from m_Money. The result stays 0 when no role
// can be read.
int UIItemSourceTips::GetItemNum(int itemId)
{
    int count = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (itemId == ItemConfigProvider::GetDiamondId()) {
            count = role.m_Gold;
            return;
        }
        if (itemId == ItemConfigProvider::GetGoldId()) {
            count = role.m_Money;
            return;
        }
        // Every stack counts: an item held as 5 and 3 is 8.
        count = role.Bag().GetItemNumByItemId(itemId);
    });
    return count;
}

// An unknown item id returns before anything is touched, so a window already open keeps its
// content.
void UIItemSourceTips::InitSourceTips(int itemId)
{
    if (!ItemConfigProvider::Instance().GetDataById(itemId))
        return;
    if (Ui::UILabel* label = lblItemNum.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(165, {std::any(GetItemNum(itemId))}));
    // The window's own object serves as the cell to paint, so the item's widgets are looked up
    // from its root.
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Item_Source, &GetGameObject(), itemId, -1);
    // Clears away rows left active by the item shown before.
    for (UIItemSourceItem* row : SourceItems())
        if (row)
            row->GetGameObject().SetActive(false);
    // Shown last, once the count, icon and rows are in their new state.
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void UIItemSourceTips::OnCloseButtonClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

void UIItemSourceTips::OnBackgroundButtonClick() { UIManager::Instance().HideWindowByName(c_WindowName); }
