#pragma once
// The rankings, the window "Ranking", under two tabs: the Mars top list
// (one row per player from the lobby's list, in the list's order) and the
// arena ranking, whose two pinned copies of the player's own row slide in
// at the top or the bottom when the own row is scrolled out of sight.  The
// opener calls OpenType after showing it; at its first frame the window
// asks the lobby for the first ten entries of the Mars list.  Main thread.
//
// The current tab is one value for the program (it outlives the window):
// a new window holds what the last one left until OpenType sets it.

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class CharacterProperty;
class MechaInfo;

struct ArenaPartner;

// One row of the arena ranking (a copy of "UI/PartnerPvp/RankingCell");
// the window reads only the player's name.  The row's three partner
// portraits ("portrait0" to "portrait2", each in its frame "portraitFrame0"
// to "portraitFrame2") are painted by whoever fills the row.
class RankingCell final : public Engine::Component {
public:
    static constexpr int c_PartnerCount = 3;

    RankingCell();
    RankingCell(const RankingCell&) = default;
    // The printed text of the "playerName" child; empty without it.
    std::string PlayerName() const;

    // Hides the three partner portraits.
    void SetPartnerPortraitActive();
    // The frame takes the rank colour of the partner's addition level, the
    // icon the portrait of the partner's NPC row; each only when its sprite
    // and its row exist.
    static void SetPartnerIcon(Ui::UISprite* frame, Ui::UISprite* icon, const ArenaPartner* partner);
    // The current role's partner of that id, copied out; false without a
    // role or such a partner.
    static bool GetPartnerInfoById(int id, ArenaPartner& out);
    void ClickItem() { }

    Ui::UISprite* Portrait(int i);
    Ui::UISprite* PortraitFrame(int i);

    std::array<Ui::WidgetRef<Ui::UISprite>, c_PartnerCount> portrait;
    std::array<Ui::WidgetRef<Ui::UISprite>, c_PartnerCount> portraitFrame;
};

class Ranking : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Ranking";
    static constexpr const char* c_MarsCellTemplate = "UI/Mars/MarsCell";
    static constexpr const char* c_RankingCellTemplate = "UI/PartnerPvp/RankingCell";
    static constexpr const char* c_TabOn = "biao-qian-an-niu2";
    static constexpr const char* c_TabOff = "biao-qian-an-niu1";
    // Tabs as OpenType takes them.
    static constexpr int c_OpenMars = 0;
    static constexpr int c_OpenArena = 1;
    // The current tab's values.
    static constexpr int c_TableMars = 1;
    static constexpr int c_TableArena = 2;
    static constexpr int c_Switching = -1;
    static constexpr int c_FirstListCount = 10;
    static constexpr const char* c_PropertyWindow = "ShowRoleProperty";
    // The dictionary text of a player who is offline.
    static constexpr int c_OfflineText = 6000;
    // Seconds the details may take before the window stops waiting for them.
    static constexpr float c_DetailsTimeout = 10.0f;

    Ranking()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Ranking(const Ranking& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void OpenType(int type);
    void GodWar();
    void Masters();
    void ClosePanel();
    void ResetScrollView();
    void GridSort();
    void GridSortGod();
    void AddPointItem();
    void ClearItem();
    void InitPanel();
    int SeacherMyPosition() const;
    void RefrenshTabelIcon();
    void SyncMars(const std::vector<GowDataForMsg>& list);
    // A row of the current tab clicked: the lobby is asked for that player's
    // details, which the property window "ShowRoleProperty" shows when they
    // come.  A row the tab does not know (or the player's own) asks nothing.
    void ClickItemHandler(Engine::GameObject& row);
    // The answer to the details asked; an answer asked by another window is not
    // this window's to show.
    void HandleRequestUserInfo(std::int32_t result, const std::shared_ptr<const MechaInfo>& mecha,
                               const CharacterProperty& property);
    bool IsAskingDetails() const { return m_DetailsAskedAt >= 0.0f; }
    // The badge text of a 1-based rank: NODA to NODC, then "4ETH" on.
    static std::string RankBadge(int rank);

    static int CurrentTable() { return s_CurrTable; }
    // Start-up's value (tests).
    static void ResetCurrentTable() { s_CurrTable = c_TableMars; }
    int CurPosition() const { return curPosition; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& MarsRows() const { return golist; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& ArenaRows() const { return itemList; }

    Ui::WidgetRef<Ui::UIGrid> godGrid;
    Ui::WidgetRef<Ui::UIGrid> masterGrid;
    Ui::WidgetRef<Ui::UIScrollView> godView;
    Ui::WidgetRef<Ui::UIScrollView> masterView;
    Ui::WidgetRef<Engine::Transform> upItem;
    Ui::WidgetRef<Engine::Transform> downItem;
    Ui::WidgetRef<Ui::UISprite> btnGod;
    Ui::WidgetRef<Ui::UISprite> btnMaster;
    Ui::WidgetRef<Ui::UIButton> btnClose;

    Engine::Vector3 outPos{-1000.0f, -1000.0f, -1000.0f};
    Engine::Vector3 upPos{0.0f, 108.0f, 0.0f};
    Engine::Vector3 downPos{0.0f, -202.0f, 0.0f};
    float cellHeight = 101.0f;
    int showItemNum = 4;
    int viewHeight = 200;

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetMarsCellInfo(Engine::GameObject& row, const GowDataForMsg& data, int order);
    void Park(Ui::WidgetRef<Engine::Transform>& item, const Engine::Vector3& position);
    void SetViewActive(Ui::WidgetRef<Ui::UIScrollView>& view, bool active);
    void PinOwnRow();
    void WaitHint(bool shown);

    static int s_CurrTable;
    // The players of the rows, by row, for the row click; the arena's rows
    // carry no player yet, so masterDic stays empty.
    std::map<const Engine::GameObject*, GroupMemberInfo> godDic;
    std::map<const Engine::GameObject*, GroupMemberInfo> masterDic;
    float m_DetailsAskedAt = -1.0f;
    std::vector<Engine::ObjectRef<Engine::GameObject>> golist;
    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
    int curPosition = 0;
    bool m_Opened = false;
};
