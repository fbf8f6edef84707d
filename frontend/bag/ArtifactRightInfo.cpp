/*
 * Drives the two halves of an artifact panel: one shows the attribute text and a row of selectable
 * buttons, the other handles the cost item, the search for where an artifact is unlocked, and the
 * level-up button. Both read widget paths in ReadFields and resolve them to live nodes at the
 * point of use, so ReadFields has to run before OnStart, and a node that does not resolve is
 * skipped. OnStart hooks up the handlers, which hold an ObjectRef instead of a bare this and do
 * nothing once the component is gone. SetCostItem stores the id that a later click on the item
 * button passes to the source tips window.
 */
#include "frontend/bag/ArtifactRightInfo.h"

#include <exception>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/bag/SceneSelectTarget.h"
#include "frontend/bag/UIItemSourceTips.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Turns a list of path strings into widget refs without looking any of them up. If the field
// cannot be read, refs keeps what it held; a list that reads as empty clears it.
void ReadPaths(Engine::FieldReader& fields, const char* name, std::vector<Ui::WidgetRef<Engine::Transform>>& refs)
{
    std::vector<std::string> paths;
    if (!fields.Read(name, paths))
        return;
    refs.clear();
    for (std::string& path : paths) {
        refs.emplace_back();
        refs.back().SetPath(std::move(path));
    }
}

}

// ---- ArtifactRightInfo

void ArtifactRightInfo::ReadFields(Engine::FieldReader& fields)
{
    ReadPaths(fields, "buttons", buttons);
    ReadPaths(fields, "lines", lines);
    ReadPaths(fields, "tipsBtn", tipsBtn);
    lblLegacyAttr.Read(fields, "lblLegacyAttr");
}

void ArtifactRightInfo::OnStart()
{
    // Setup errors are logged instead of leaving OnStart. A throw part way keeps the handlers
    // already added but skips the rest, including the SetInfo call at the end.
    try {
        Engine::ObjectRef<ArtifactRightInfo> self(this);
        for (auto& ref : buttons) {
            Engine::Transform* node = ref.Resolve(*this);
            auto* button = node ? node->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
            if (!button)
                continue;
            Engine::GameObject* object = &node->GetGameObject();
            button->onClick.Add([self, object] {
                if (ArtifactRightInfo* live = self.Get())
                    live->OnButtonClick(object);
            });
        }
        for (auto& ref : tipsBtn) {
            if (Engine::Transform* node = ref.Resolve(*this)) {
                Ui::UIEventListener::Get(node->GetGameObject())->onPress.Add([self](Engine::GameObject* tip, bool pressed) {
                    if (ArtifactRightInfo* live = self.Get())
                        live->OnTipsPress(tip, pressed);
                });
            }
        }
        SetInfo();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", e.what(), "ArtifactRightInfo.Start");
    }
}

// Builds one line per text id, each the dictionary string followed by a literal 0. If 101 gave "A"
// and 102 gave "B", the text would begin "A0\nB0\n"; the last line ends in a newline too.
std::string ArtifactRightInfo::AttributeText()
{
    const StrDictionaryProvider& texts = StrDictionaryProvider::Instance();
    std::string text;
    for (int id : {101, 102, 103, 104}) {
        text += texts.GetDictString(id);
        text += "0\n";
    }
    return text;
}

// Puts the panel in its plain state: common button sprite, lines hidden, attribute text filled.
// Without a current role the buttons keep their sprites, but the lines and the label are still
// reset.
void ArtifactRightInfo::SetInfo()
{
    if (LobbyClient::Instance().HasCurrentRole()) {
        for (auto& ref : buttons) {
            Engine::Transform* node = ref.Resolve(*this);
            if (!node)
                continue;
            auto* sprite = node->GetGameObject().GetComponent<Ui::UISprite>();
            if (!sprite)
                continue;
            sprite->SetSpriteName(c_ButtonSprite);
            // The button keeps a normal sprite of its own, so it is given the same name as the
            // sprite beside it to keep the two in step.
            if (auto* button = node->GetGameObject().GetComponent<Ui::UIButton>())
                button->SetNormalSprite(sprite->SpriteName());
        }
    }
    for (auto& ref : lines)
        if (Engine::Transform* node = ref.Resolve(*this))
            node->GetGameObject().SetActive(false);
    if (Ui::UILabel* label = lblLegacyAttr.Resolve(*this))
        label->SetText(AttributeText());
}

// Shows the "bg" child of one button and hides the others. With three buttons, index 1 gives off,
// on, off; an index outside the list, such as -1, turns all of them off.
void ArtifactRightInfo::SetButtonBg(int index)
{
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        Engine::Transform* node = buttons[static_cast<std::size_t>(i)].Resolve(*this);
        Engine::Transform* bg = node ? node->Find("bg") : nullptr;
        if (bg)
            bg->GetGameObject().SetActive(i == index);
    }
}

void ArtifactRightInfo::OnTipsPress(Engine::GameObject*, bool)
{
    if (Ui::UILabel* label = lblLegacyAttr.Resolve(*this))
        label->SetText(AttributeText());
}

// ---- ArtifactOperation

void ArtifactOperation::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnItemBtnClick", &ArtifactOperation::OnItemBtnClick);
    methods.Add("OnUnlockSearchClick", &ArtifactOperation::OnUnlockSearchClick);
    methods.Add("OnLevelUpButtonClick", &ArtifactOperation::OnLevelUpButtonClick);
}

void ArtifactOperation::ReadFields(Engine::FieldReader& fields)
{
    lblCostItemName.Read(fields, "lblCostItemName");
    itemButton.Read(fields, "itemButton");
    unlockSearchButton.Read(fields, "unlockSearchButton");
    levelUpButton.Read(fields, "levelUpButton");
}

void ArtifactOperation::OnStart()
{
    Engine::ObjectRef<ArtifactOperation> self(this);
    auto bind = [&](Ui::WidgetRef<Ui::UIButton>& ref, void (ArtifactOperation::*handler)(), const char* site) {
        Ui::UIButton* button = ref.Resolve(*this);
        if (!button)
            return;
        // Captures by value because bind's parameters are gone by the time a click comes. An
        // exception from the handler is caught here and logged under site, so it does not reach
        // the code that raised the click.
        button->onClick.Add([self, handler, site] {
            ArtifactOperation* live = self.Get();
            if (!live)
                return;
            try {
                (live->*handler)();
            } catch (const std::exception& e) {
                LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", e.what(), site);
            }
        });
    };
    bind(itemButton, &ArtifactOperation::OnItemBtnClick, "ArtifactOperation.OnItemBtnClick");
    bind(unlockSearchButton, &ArtifactOperation::OnUnlockSearchClick, "ArtifactOperation.OnUnlockSearchClick");
    bind(levelUpButton, &ArtifactOperation::OnLevelUpButtonClick, "ArtifactOperation.OnLevelUpButtonClick");
}

// The id is stored before the lookup, so it changes even when the item has no row; the label then
// keeps its previous text. The name is escaped so that markup characters in it show as plain text.
void ArtifactOperation::SetCostItem(int itemId)
{
    m_CostItemId = itemId;
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemId);
    Ui::UILabel* name = lblCostItemName.Resolve(*this);
    if (row && name)
        name->SetText(Ui::Markup::Escape(row->m_ItemName));
}

// Returns a copy of the first bag entry with this id, so the result does not depend on the role
// data after ReadRole returns. It is empty when nothing matches or the callback is not run.
std::optional<ItemDataInfo> ArtifactOperation::GetItemDataInfoById(int itemId)
{
    std::optional<ItemDataInfo> found;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& item : role.Bag().m_Items) {
            if (item && item->ItemId() == itemId) {
                found = *item;
                return;
            }
        }
    });
    return found;
}

void ArtifactOperation::OnItemBtnClick()
{
    Engine::GameObject* tips = UIManager::Instance().GetWindowGoByName(UIItemSourceTips::c_WindowName);
    // An already active tips window is left as it is, so a second click does not initialise it
    // again.
    if (!tips || tips->ActiveSelf())
        return;
    if (auto* window = tips->GetComponent<UIItemSourceTips>())
        window->InitSourceTips(m_CostItemId);
}

void ArtifactOperation::OnUnlockSearchClick()
{
    UIManager& windows = UIManager::Instance();
    // The panel is hidden before the scene window is looked up, so it closes even when that window
    // is not found.
    windows.HideWindowByName(c_PanelName);
    Engine::GameObject* select = windows.GetWindowGoByName(c_SceneSelectName);
    if (!select)
        return;
    LogicSystem::SendStoryMessage("cityplayermove", MakeArgs(std::int32_t{0}));
    auto* target = select->GetComponent<SceneSelectTarget>();
    if (!target)
        return;
    // The loop runs through every mission, so if several unlock the current artifact, the last one
    // visited decides the start chapter. With no match the target is left untouched.
    for (const auto& [id, mission] : MissionConfigProvider::Instance().GetData())
        if (mission && mission->UnlockLegacyId == m_CurrentArtifactId)
            target->SetStartChapterId(mission->SceneId);
}
