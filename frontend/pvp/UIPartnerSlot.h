#pragma once
// One partner slot of the arena: a setting slot (one of the lineup's three
// places) or a storage slot (one per partner the player owns).  It paints a
// partner from its figure's NPC portrait and its level's rank colour, shows
// the lock of a setting slot that the role's level has not opened, and
// marks a storage slot whose partner is in the lineup.  A click goes to the
// arena's right panel above it.  Main thread.
//
// Children: "Frame" (the rank-coloured frame), "Portrait" (the portrait,
// with its own button), "Lock" (the lock group) with "Lock/Sprite" and
// "Lock/Level", "Select" (the lineup mark), "Fighting" (the fighting group)
// with "Fighting/Value".  The slot's own object carries a button.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"

enum class UIParternSlotType : int { None = 0, StorageSlot = 1, SettingSlot = 2 };

// The values of an owned partner that a slot paints, copied out of the role.
struct ArenaPartner {
    int Id = 0;
    int LinkId = 0;
    int CurAdditionLevel = 0;
    int AppendAttrConfigId = 0;
};

class UIPartnerSlot final : public Engine::Component {
public:
    static constexpr const char* c_EmptyFrame = "SEquipFrame1";
    static constexpr int c_UnlockLevelText = 1107;
    static constexpr const char* c_Paths[] = {"Frame",      "Portrait", "Lock",     "Lock/Sprite",
                                              "Lock/Level", "Select",   "Fighting", "Fighting/Value"};

    UIPartnerSlot();
    UIPartnerSlot(const UIPartnerSlot&) = default;

    void InitPartnerInfo(const ArenaPartner* info);
    // The role's partner of that id; nothing when the role has none.
    void InitPartnerInfo(int partnerId);
    void SetStoragePartnerPlayed(bool state);
    void CancelSettingPartnerPlayed();
    void LockSlot(int unLevel);
    void UnlockSlot();
    void NotHasPartner();

    int GetPartnerId() const { return m_PartnerId; }
    bool IsUnlock() const { return m_IsUnlock; }
    int GetFighting() const { return m_Fighting; }
    bool IsPartnerPlayed() const { return m_IsPartnerPlayed; }
    UIParternSlotType SlotType() const { return slotEnumType; }
    void SetSlotType(UIParternSlotType type) { slotEnumType = type; }

    // A partner's own fighting value, by its attribute-append row; no source
    // gives one yet.
    static int GetPartnerFighting(int partnerAttrId);
    static bool GetPartnerInfoById(int partnerId, ArenaPartner& out);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnStart() override;

private:
    void OnClick();
    void EnableButton(bool enable);
    void ResetSlotColor(const std::string& rankColor);
    void SetActive(Ui::WidgetRef<Engine::Transform>& group, bool active);

    UIParternSlotType slotEnumType = UIParternSlotType::None;
    Ui::WidgetRef<Ui::UISprite> spRankColor;
    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UISprite> spLock;
    Ui::WidgetRef<Ui::UISprite> spSelect;
    Ui::WidgetRef<Ui::UILabel> lblFighting;
    Ui::WidgetRef<Ui::UILabel> lblUnlockLevel;
    Ui::WidgetRef<Engine::Transform> goFighting;
    Ui::WidgetRef<Engine::Transform> goLock;

    int m_PartnerId = -1;
    bool m_IsPartnerPlayed = false;
    bool m_IsUnlock = false;
    int m_Fighting = 0;
};
