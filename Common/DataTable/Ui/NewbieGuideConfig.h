#pragma once
// One step of the newbie guide: when it triggers, what it points at, what
// the guide says and where its widgets stand.

#include <array>
#include <string>

#include "Common/DataTable/IData.h"

class NewbieGuideConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    int m_TriggerLevelMini = 100000;
    int m_TriggerLevelMax = 100000;
    int m_TriggerSceneId = -1;
    int m_GroupId = -1;
    int m_GroupIndex = -1;
    int m_TriggerUiId = -1;
    int m_ResetToGuideId = -1;
    int m_TargetChildIndex = -1;
    std::string m_TargetChildPath;
    bool m_NeedGuideDlg = true;
    bool m_AlwaysNeedGuideDlg = false;
    bool m_IsSpeakerAtLeft = true;
    std::string m_Words;
    // Read from "ScreenPosition": taken only from a list of two or more.
    std::array<float, 2> m_RelativeScreenPos{0.0f, 0.0f};
    std::string m_GuideUiPath;
    // Read from "Rotate".  This and the other three-element arrays take the
    // first entries of their list cell, keeping their initial values where
    // the list is shorter.
    std::array<float, 3> m_RotateThree{0.0f, 0.0f, 0.0f};
    // Only "true" and "false" (any case) read; "1" and "0" do not.
    bool m_Visible = false;
    int m_Type = 0;
    int m_PreviousGuideId = 0;
    std::array<float, 3> m_LocalPosition{0.0f, 0.0f, 0.0f};
    int m_ChildNumber = 0;
    std::string m_ChildName;
    std::array<float, 3> m_Scale{1.0f, 1.0f, 1.0f};
    int m_Style = 0;
};
