/*
 * Sends the player towards an item's source and serves two small cell components. FindItem swaps
 * the windows, reads the city scene id from the role and then, by source type, queues movement
 * calls for the logic thread, so they have not run when it returns. KnapsackItemToggle cells share
 * one static list of markers: enabling a cell adds its marker, disabling removes it, and selecting
 * hides the whole list before showing its own. RankEquipItem looks its widgets up once, on start
 * or on first use.
 */
#include "frontend/bag/ItemGetWay.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The mission id and state a source's path finding runs under.
constexpr int c_SourceMission = 1;
constexpr int c_MissionStateNone = -1;

// The world's calls, queued onto the logic thread with their arguments: only
// the world's address is taken here.
void QueueFindPath(int scene, int monsterLink, int logicMove)
{
    using FindPath = MyAction<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool,
                              std::int32_t>;
    // The argument order must match StartMissionFindPath. Scene 7 with monster link 12 and no
    // logic move is queued as 1, 7, 0, 12, 0, -1, false, 0.
    LogicSystem::QueueLogicActionWithDelegation(
        FindPath::Bind(&WorldSystem::Instance().Missions(), &WorldMissions::StartMissionFindPath,
                       "StartMissionFindPath"),
        MakeArgs(c_SourceMission, scene, 0, monsterLink, 0, c_MissionStateNone, false, logicMove));
}

void QueueCityMove()
{
    LogicSystem::QueueLogicActionWithDelegation(
        MyAction<const ScriptRuntime::Vector3&>::Bind(&WorldSystem::Instance().Missions(),
                                                      &WorldMissions::PlayerSelfMove, "PlayerSelfMove"),
        MakeArgs(ScriptRuntime::Vector3(ItemGetWayItem::c_CityX, ItemGetWayItem::c_CityY, ItemGetWayItem::c_CityZ)));
}

void SendCityPlayerMove(int type) { LogicSystem::SendStoryMessage("cityplayermove", MakeArgs(type)); }

}

// ---- a source entry

void ItemGetWayItem::DeclareMethods(Engine::MethodTable& methods)
{
    // Both message names lead to the same action.
    methods.Add("OnClick", &ItemGetWayItem::FindItem);
    methods.Add("FindItem", &ItemGetWayItem::FindItem);
}

void ItemGetWayItem::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("nameLabel", nameLabel);
    fields.Read("descriptionLabel", descriptionLabel);
}

// Gives null both when the child is missing and when it carries no label, so callers need one
// test.
Ui::UILabel* ItemGetWayItem::Label(const std::string& path) const
{
    Engine::Transform* node = GetTransform().Find(path);
    return node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

void ItemGetWayItem::SetItemInfo(int id, int scene, int type, const std::string& targetid,
                                 const std::string& description)
{
    m_ID = id;
    m_itemSourceScene = scene;
    m_itemSourceType = type;
    int target = 0;
    const char* end = targetid.data() + targetid.size();
    auto [at, error] = std::from_chars(targetid.data(), end, target);
    // The number counts only if parsing used the whole text: "12" gives 12, while "12a", " 12", an
    // empty string or a value too large for int gives 0.
    m_itemSourceTargetID = (error == std::errc() && at == end) ? target : 0;
    m_itemDescription = description;
    if (Ui::UILabel* label = Label(descriptionLabel))
        label->SetText(description);
    const char* kinds[] = {"任务", "PVP", "副本", "打野区"};
    // Types start at 1 and the array at 0, so type 3 reads kinds[2]. The range test keeps other
    // types from indexing outside the four names.
    if (Ui::UILabel* label = Label(nameLabel); label && type >= 1 && type <= 4)
        label->SetText(kinds[type - 1]);
}

// The windows are switched before the checks, so an entry with id 0 or an unreadable role still
// leads back to the entrance panel, but queues no movement.
void ItemGetWayItem::FindItem()
{
    UIManager& windows = UIManager::Instance();
    for (const char* window : {"KnapsackItemProperty", "ItemGetWayUI", "ItemProperty", "GamePokey"})
        windows.HideWindowByName(window);
    windows.ShowWindowByName("EntrancePanel");
    int citySceneId = 0;
    // Only the one value needed is copied out of the role; id 0 skips the read altogether.
    if (m_ID == 0 || !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { citySceneId = role.m_CitySceneId; }))
        return;
    switch (m_itemSourceType) {
    case 4:
        SendCityPlayerMove(4);
        // The city move is queued ahead of the path finding, so the order of these two calls
        // matters.
        if (m_itemSourceScene == citySceneId)
            QueueCityMove();
        // Type 4 is the one kind that passes its target id on, as the monster link.
        QueueFindPath(m_itemSourceScene, m_itemSourceTargetID, 0);
        break;
    case 1:
    case 2:
    case 3:
        // In the scene the player is already in, the story message goes out and logicMove is 0.
        // For another scene the type travels as logicMove instead: type 2 for scene 5, seen from
        // scene 1, queues a path to scene 5 with logicMove 2.
        if (m_itemSourceScene == QORUiRoot::NowSceneID) {
            SendCityPlayerMove(m_itemSourceType);
            QueueFindPath(m_itemSourceScene, 0, 0);
        } else {
            if (m_itemSourceScene == citySceneId)
                QueueCityMove();
            QueueFindPath(m_itemSourceScene, 0, m_itemSourceType);
        }
        break;
    default:
        QueueFindPath(m_itemSourceScene, 0, 0);
        break;
    }
}

// ---- the window

// ---- the shared selection marker

std::vector<Engine::ObjectRef<Engine::GameObject>>& KnapsackItemToggle::Shared()
{
    static std::vector<Engine::ObjectRef<Engine::GameObject>> s_Markers;
    return s_Markers;
}

// Dead entries are removed first, so they do not count.
std::size_t KnapsackItemToggle::SharedCount()
{
    auto& markers = Shared();
    std::erase_if(markers, [](const auto& marker) { return marker.Get() == nullptr; });
    return markers.size();
}

void KnapsackItemToggle::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &KnapsackItemToggle::OnClick);
    methods.Add("SetSelected", &KnapsackItemToggle::SetSelected);
}

void KnapsackItemToggle::ReadFields(Engine::FieldReader& fields) { fields.Read("select", selectPath); }

Engine::GameObject* KnapsackItemToggle::Marker() const
{
    Engine::Transform* node = GetTransform().Find(selectPath);
    return node ? &node->GetGameObject() : nullptr;
}

void KnapsackItemToggle::OnEnable()
{
    Engine::GameObject* marker = Marker();
    if (!marker)
        return;
    // A cell that is enabled again starts unselected, even if its marker was left on.
    marker->SetActive(false);
    auto& markers = Shared();
    // Repeated enabling must not list the same marker twice, or SharedCount would be too high.
    if (std::none_of(markers.begin(), markers.end(), [&](const auto& m) { return m.Get() == marker; }))
        markers.emplace_back(marker);
}

void KnapsackItemToggle::Leave()
{
    Engine::GameObject* marker = Marker();
    if (!marker)
        return;
    marker->SetActive(false);
    std::erase_if(Shared(), [&](const auto& m) { return m.Get() == marker || m.Get() == nullptr; });
}

void KnapsackItemToggle::OnDisable() { Leave(); }

KnapsackItemToggle::~KnapsackItemToggle()
{
    // Touches only the shared list and does not look the marker up through the transform during
    // destruction.
    std::erase_if(Shared(), [](const auto& m) { return m.Get() == nullptr; });
}

// The own marker is normally in the list too, so it has to be shown after the loop that hides them
// all. It is shown even when it is not listed.
void KnapsackItemToggle::SetSelected()
{
    for (auto& marker : Shared())
        if (Engine::GameObject* object = marker.Get())
            object->SetActive(false);
    if (Engine::GameObject* own = Marker())
        own->SetActive(true);
}

// ---- the ranking equipment cell

void RankEquipItem::OnStart() { Find(); }

void RankEquipItem::Find()
{
    if (m_Found)
        return;
    // Set before the lookups, so widgets that are missing are not searched for again and stay
    // empty.
    m_Found = true;
    auto labelAt = [this](const char* path) -> Ui::UILabel* {
        Engine::Transform* node = GetTransform().Find(path);
        return node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
    };
    if (Engine::Transform* starRoot = GetTransform().Find("Intensify/Stars")) {
        for (Ui::UISprite* star : starRoot->GetGameObject().GetComponentsInChildren<Ui::UISprite>(true))
            stars.emplace_back(star);
    }
    level = Engine::ObjectRef<Ui::UILabel>(labelAt("Intensify/Level"));
    Stage = Engine::ObjectRef<Ui::UILabel>(labelAt("Intensify/Stage"));
}

void RankEquipItem::SetPropertys()
{
    // Shows the picture of the fixed item c_PictureItem; without its row or the texture, the icon
    // stays unchanged.
    Find();
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(c_PictureItem);
    Engine::Transform* node = GetTransform().Find("icon");
    auto* texture = node ? node->GetGameObject().GetComponent<Ui::UITexture>() : nullptr;
    if (row && texture)
        texture->SetMainTexture(GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName));
}

void RankEquipItem::UpdateStars(int shown)
{
    Find();
    // With five stars and shown 3, indexes 0 to 2 are on and 3 and 4 off. The index is cast to int
    // so that a negative count compares as signed and hides all stars; a count above the number of
    // stars shows them all.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (Ui::UISprite* star = stars[i].Get())
            star->GetGameObject().SetActive(static_cast<int>(i) < shown);
}
