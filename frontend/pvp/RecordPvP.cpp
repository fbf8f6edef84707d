/*
 * Lists the player's past challenges as clickable cells and hands a clicked one to the detail
 * window. A showing only sets a flag; the next frame either publishes the history query and waits
 * for its result event, or rebuilds straight from the record store. Both ways end in
 * RecordInfoHandler, which drops the old cells, sorts the records, makes a cell for each and asks
 * the grid for a new layout. A cell reports its click over the event channel and the window finds
 * the record by the cell's instance id, so the cell list and the id map must be filled and emptied
 * together.
 */
#include "frontend/pvp/RecordPvP.h"

#include <algorithm>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/pvp/ArenaRecordStore.h"
#include "frontend/pvp/UIRecordData.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

Engine::GameObject* Child(Engine::GameObject& root, std::string_view path)
{
    // The path may step down through several levels, as "Win/Num" does. A missing child gives
    // null, which the two setters below skip, so the rest of the cell is still painted.
    Engine::Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

void SetChildText(Engine::GameObject& root, std::string_view path, std::string text)
{
    if (Engine::GameObject* object = Child(root, path))
        if (auto* label = object->GetComponent<Ui::UILabel>())
            label->SetText(std::move(text));
}

void SetChildActive(Engine::GameObject& root, std::string_view path, bool active)
{
    if (Engine::GameObject* object = Child(root, path))
        object->SetActive(active);
}

}

// ---- RecordCell

void RecordCell::OnStart()
{
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { OnClickData(); });
}

int RecordCell::PlacesWon(int challengerRank, int targetRank)
{
    if (targetRank < 0)
        return 0;
    // A challenger at -1 is counted from 8000: against target 5 the result is 8000 - 5 = 7995.
    // Otherwise 12 against 5 gives 7, and 5 against 12 is raised from -7 to 0.
    if (targetRank >= 1 && challengerRank == -1)
        return 8000 - targetRank;
    return std::max(0, challengerRank - targetRank);
}

int RecordCell::PlacesLost(int challengerRank, int targetRank)
{
    if (targetRank == -1)
        return 0;
    if (challengerRank == -1)
        return targetRank + 1;
    // A target at 5 beaten by a challenger at 12 loses 12 - 5 = 7; a target already behind its
    // challenger loses nothing.
    return targetRank <= challengerRank ? challengerRank - targetRank : 0;
}

void RecordCell::InitItemInfo(const ChallengeInfo& info)
{
    std::optional<std::uint64_t> guid;
    // The guid is copied out inside the callback. If it stays empty there is no side to paint
    // from, and the cell keeps the template's texts.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { guid = role.m_Guid; });
    if (!guid)
        return;
    Engine::GameObject& cell = GetGameObject();
    const bool challenged = info.Challenger.Guid == *guid;
    const ChallengeEntityInfo& opponent = challenged ? info.Target : info.Challenger;
    // Won as the challenger, or held as the target.
    const bool won = challenged == info.IsChallengerSuccess;
    SetChildActive(cell, c_Win, won);
    SetChildActive(cell, c_Fail, !won);
    // Ranks count only when the challenger succeeded, so a failed attack and a held defence both
    // show 0. The number goes under whichever of the two branches was just switched on.
    if (challenged && won)
        SetChildText(cell, c_WinLabel, std::to_string(PlacesWon(info.Challenger.Rank, info.Target.Rank)));
    else if (challenged)
        SetChildText(cell, c_FailNum, "0");
    else if (!won)
        SetChildText(cell, c_FailNum, std::to_string(PlacesLost(info.Challenger.Rank, info.Target.Rank)));
    else
        SetChildText(cell, c_WinLabel, "0");
    // Escaped so that markup characters in a nickname show as text instead of styling the label.
    SetChildText(cell, c_PlayerName, Ui::Markup::Escape(opponent.NickName));
    SetChildText(cell, c_PlayerLevel, "Lv." + std::to_string(opponent.Level));
    SetChildText(cell, c_PlayerScore, std::to_string(opponent.FightScore));
    if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(opponent.HeroId))
        if (Engine::GameObject* head = Child(cell, c_HeroHead))
            if (auto* sprite = head->GetComponent<Ui::UISprite>())
                sprite->SetSpriteName(hero->m_PortraitForCell);
}

void RecordCell::OnClickData()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickRecordItem, &GetGameObject());
}

// ---- RecordPvP

std::span<const WidgetPath> RecordPvP::WidgetPaths() const
{
    using W = RecordPvP;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::grid>("Scroll/Grid", R, "grid"),
        Widget<&W::btnClose>("Close", O),
    };
    return s_Widgets;
}

void RecordPvP::DeclareMethods(Engine::MethodTable& methods) { methods.Add("ClosePanel", &RecordPvP::ClosePanel); }

void RecordPvP::OnInit()
{
    Subscribe(GfxTopics::QueryHistoryResult, [this] { RecordInfoHandler(); });
    Subscribe(GfxTopics::ClickRecordItem, [this](Engine::GameObject* cell) { ClickItemHandler(cell); });
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("ClosePanel", [this] { ClosePanel(); }); });
}

void RecordPvP::OnShow() { m_ShowPending = true; }

// The showing's steps run at its first frame: a window made hidden with the
// scene is enabled for a moment while it is made, which is no showing.
void RecordPvP::OnFrame()
{
    if (!m_ShowPending)
        return;
    // Cleared before the branch, so the query path, which returns early, does not ask again on the
    // next frame.
    m_ShowPending = false;
    UIDataCache& cache = UIDataCache::Instance();
    if (cache.masterRecord) {
        LogicSystem::PublishLogicEvent(LogicTopics::QueryHistory);
        cache.masterRecord = false;
        return;
    }
    RecordInfoHandler();
}

void RecordPvP::RecordInfoHandler()
{
    ClearItem();
    std::vector<const ChallengeInfo*> records;
    for (const ChallengeInfo& info : ArenaRecordStore::Instance().Records())
        records.push_back(&info);
    // Only pointers are sorted, which leaves the store's own order alone; they must stay valid
    // until the cells are made. Records with equal end times keep the store's order.
    std::stable_sort(records.begin(), records.end(),
                     [](const ChallengeInfo* a, const ChallengeInfo* b) { return ChallengeSort(*a, *b) < 0; });
    for (const ChallengeInfo* info : records)
        AddItem(info);
    GridSort();
}

int RecordPvP::ChallengeSort(const ChallengeInfo& info1, const ChallengeInfo& info2)
{
    if (info1.ChallengeEndTime < info2.ChallengeEndTime)
        return 1;
    if (info1.ChallengeEndTime > info2.ChallengeEndTime)
        return -1;
    return 0;
}

void RecordPvP::ClearItem()
{
    // A cell may already be gone, hence the null check. Destroying at once keeps old cells out of
    // the grid before new ones are added, and the map goes too because its ids belong to those
    // cells.
    for (auto& cell : m_Cells)
        if (Engine::GameObject* object = cell.Get())
            Engine::DestroyNow(object);
    m_Cells.clear();
    recordDic.clear();
}

void RecordPvP::GridSort()
{
    if (Ui::UIGrid* layout = grid.Resolve(*this))
        layout->SetRepositionNow(true);
}

void RecordPvP::AddItem(const ChallengeInfo* info)
{
    Ui::UIGrid* layout = grid.Resolve(*this);
    if (!info || !layout)
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellTemplate, true);
    if (!original) {
        LogSystem::Warn("RecordPvP: no cell template {0}; the record is not listed", c_CellTemplate);
        return;
    }
    Engine::GameObject* cell = Engine::Instantiate(*original, &layout->GetGameObject().GetTransform());
    if (!cell)
        return;
    if (auto* painter = cell->GetComponent<RecordCell>())
        painter->InitItemInfo(*info);
    m_Cells.emplace_back(cell);
    // The record is copied, so a later click shows the challenge this cell was painted from even
    // if the store has changed since.
    recordDic[cell->InstanceId()] = *info;
}

void RecordPvP::ClickItemHandler(Engine::GameObject* cell)
{
    // The window is shown before it is looked up and filled; a cell without a record opens it but
    // passes nothing on.
    UIManager::Instance().ShowWindowByName(c_DetailWindow);
    Engine::GameObject* detail = UIManager::Instance().GetWindowGoByName(c_DetailWindow);
    auto* data = detail ? detail->GetComponent<UIRecordData>() : nullptr;
    if (!data || !cell)
        return;
    auto found = recordDic.find(cell->InstanceId());
    if (found != recordDic.end())
        data->ShowRecord(found->second);
}

void RecordPvP::ClosePanel()
{
    ClearItem();
    UIManager::Instance().HideWindowByName(c_WindowName);
}
