#pragma once
// The partner window's list and its cells.
//   UIPartnerList  one cell per owned partner and per partner whose
//                  fragments the player holds, in table order; sorted
//                  (fragment cells first, ties in table order), named for
//                  the grid ("99" down, the played partner "0"), and the
//                  partner the window selects after each rebuild.  A
//                  rebuild reuses its cells by position and destroys those
//                  it no longer needs.
//   UIPartnerItem  one cell: an owned partner (name, portrait, rank, score,
//                  played mark, selection flag, red dot) or a fragment
//                  partner (the count against the need, a bar, a summon
//                  button).  A click selects the partner, asks the lobby to
//                  compound it, or opens the fragment's item sources.
// The partners and counts are copies of one read (Partners::RoleView); the
// partner window drives the list.  Main thread.

#include <array>
#include <map>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "frontend/skills/PartnerRecord.h"

class PartnerConfig;

enum class UIPartnerItemStyle : int { PartnerPlayed = 0, PartnerFrag = 1 };

class UIPartnerItem : public Engine::Component {
public:
    static const std::vector<const char*>& ChildPaths();

    void InitPartnerItem(const Partners::PartnerRecord& info, int activeId);
    void InitNotHavenPartner(const PartnerConfig& cfg, int held);
    // Score and rank of an owned cell.
    void UpdatePartnerInfo(const Partners::PartnerRecord& info);
    void SetPlayed(bool played);
    void SetSelectedFlagVisible(bool visible);
    void SetTipActive(bool active);
    void OnClick();

    int PartnerId() const { return m_PartnerId; }
    int GetPartnerFighting() const { return m_PartnerFighting; }
    bool CanCompound() const { return m_CanCompoundPartner; }
    bool IsPartnerFrag() const { return m_IsPartnerFrag; }
    bool IsPlayed() const { return m_Isplayed; }

    void OnStart() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    std::array<Engine::Color, Partners::c_RankCount> RankColor = Partners::c_RankColors;

private:
    void SetStyle(UIPartnerItemStyle style);
    void SetRank(int level);
    template <class T>
    T* Find(const char* path) const;

    int m_PartnerId = -1;
    int m_PartnerFragId = -1;
    int m_PartnerFighting = 0;
    bool m_Isplayed = false;
    bool m_IsPartnerFrag = false;
    bool m_CanCompoundPartner = false;
};

class UIPartnerList : public Engine::Component {
public:
    static constexpr int c_PartnerNumMax = 99;
    static constexpr const char* c_ItemPath = "UI/Partner/PartnerItem";
    static const std::vector<const char*>& ChildPaths();

    // Rebuilds the cells from the role and selects a partner in the window.
    void InitPartnerList();
    // Sorts the cells there are with the role's played partner and selects
    // the partner that gives in the window; no rebuild, the scroll view stays
    // where it is.  The argument is not used.  Without a role, nothing.
    void InitPartnerList(int unused);
    // The same from a read already made (the window's and the benchmark's).
    int Rebuild(const Partners::RoleView& view);
    int PartnerReposition(int playedPartnerId);
    void SetPartnerPlayed(int prePlayedId, int curPlayedId);
    void SetPartnerSelected(int partnerId, bool visible);
    void UpdatePartnerInfo(const Partners::PartnerRecord& info, int playedPartnerId);
    void SetItemTipActive(int partnerId, bool active);

    // The cells in list order (the tests').
    std::vector<UIPartnerItem*> Cells() const;
    UIPartnerItem* GetPartnerItemById(int partnerId) const;

    void OnEnable() override;

private:
    UIPartnerItem* TryGetPartnerItem(std::size_t position);
    Engine::GameObject* Container() const;

    std::vector<Engine::ObjectRef<UIPartnerItem>> m_PartnerItemList;
    std::map<int, bool> canUpgradeDic;
};
