#pragma once
// The animations of one character model per animation kind, with the sound
// of each, and the model's standard movement speeds.
//
// An action cell is an animation name, optionally followed by "@" and a
// sound id; a kind takes the cells of every column whose name begins with
// its prefix, in header order (so "FlyDown" also takes "FlyDownGround").

#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/Action/Animation_Type.h"
#include "Common/DataTable/IData.h"
#include "Common/Foundation/MyDictionary.h"

struct Data_ActionInfo {
    std::string m_AnimName;  // the model's prefix and the animation name
    std::string m_SoundId;   // "" when the cell names no sound
};

class Data_ActionConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ModelId; }

    // 0 when the kind has no list.
    int GetActionCountByType(Animation_Type type) const;
    // One of the kind's actions, drawn uniformly; none when it has none.
    const Data_ActionInfo* GetRandomActionByType(Animation_Type type) const;
    std::vector<Data_ActionInfo> ExtractAction(const DBC_Row* node, std::string_view prefix) const;
    void AddActionAnimName(Animation_Type type);

    int m_ModelId = 0;
    float m_CombatStdSpeed = 3.0f;
    float m_ForwardStdSpeed = 3.0f;
    float m_SlowStdSpeed = 3.0f;
    float m_FastStdSpeed = 3.0f;
    std::string m_ActionPrefix;
    MyDictionary<Animation_Type, std::vector<Data_ActionInfo>> m_ActionContainer;
    // The first animation name of each kind that has one.
    MyDictionary<Animation_Type, std::string> m_ActionAnimNameContainer;
};
