/*
 * Pairs an attribute kind with a whole-number value. A newly made one is HpMax with value 0 until
 * both setters have been called.
 */
#pragma once
// One random attribute rolled on an item.

enum class ItemAttrType : int {
    // Numbering starts at 1, so a raw 0 matches no kind.
    HpMax = 1,
    EpMax = 2,
    Ad = 3,
    ADp = 4,
    MDp = 5,
    Cri = 6,
    Pow = 7,
    BackHitPow = 8,
    CrackPow = 9,
    HpRecover = 10,
    EpRecover = 11,
    Spd = 12,
    FireDam = 13,
    FireErd = 14,
    IceDam = 15,
    IceErd = 16,
    PoisonDam = 17,
    PoisonErd = 18,
};

class RandomAttr {
public:
    ItemAttrType Type() const { return m_Type; }
    void SetType(ItemAttrType type) { m_Type = type; }
    int Value() const { return m_Value; }
    void SetValue(int value) { m_Value = value; }

private:
    ItemAttrType m_Type = ItemAttrType::HpMax;
    int m_Value = 0;
};
