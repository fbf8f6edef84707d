#pragma once
// One mission (task).  The kind, condition, receive, target and completion
// codes belong to the mission logic of the lobby client and the server; the
// table keeps them as they stand.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class MissionConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    // Read from the column "Type".
    int MissionType = 0;
    std::string Name;
    std::string Description;
    // Read from the column "FollowId".
    std::vector<int> FollowMissions;
    int LevelLimit = 0;
    int SceneId = 0;
    int Condition = 0;
    int Args0 = 0;
    int Args1 = 0;
    // The string-dictionary text of the mission.
    int StringDicId = 0;
    // The scene drop-out row of the reward.
    int DropId = 0;
    // Read from the column "TriggerGuide".
    std::vector<int> TriggerGuides;
    int UnlockLegacyId = 0;
    // Read from the column "IsBornMission": accepted when the role is created.
    bool IsBornAccept = false;
    int ReceiveMode = 0;
    int ReceiveArgs0 = 0;
    int ReceiveArgs1 = 0;
    int ReceiveArgs2 = 0;
    int TargetType = 0;
    int TargetArgs0 = 0;
    int TargetArgs1 = 0;
    int TargetArgs2 = 0;
    int CompleteType = 0;
    int CompleteArgs0 = 0;
    int CompleteArgs1 = 0;
    int CompleteArgs2 = 0;
};
