/*
 * Checks the flags of the GlobalVariables singleton through a table of getter and setter member
 * pointers, then the mapping from camp numbers to unit ids. The flag test reads the start values
 * of the shared instance, so no earlier test in the process may leave a flag changed.
 */
#include <gtest/gtest.h>

#include "Common/Foundation/GlobalVariables.h"

namespace {

struct FlagAccess {
    const char* name;
    bool (GlobalVariables::*get)() const;
    void (GlobalVariables::*set)(bool);
    bool initial;
};

const FlagAccess c_Flags[] = {
    {"IsClient", &GlobalVariables::IsClient, &GlobalVariables::SetIsClient, false},
    {"IsDebug", &GlobalVariables::IsDebug, &GlobalVariables::SetIsDebug, false},
    {"IsDevice", &GlobalVariables::IsDevice, &GlobalVariables::SetIsDevice, false},
    {"IsPublish", &GlobalVariables::IsPublish, &GlobalVariables::SetIsPublish, false},
    {"IsHD", &GlobalVariables::IsHD, &GlobalVariables::SetIsHD, true},
};

TEST(GlobalVariables, FlagsStartFalseExceptHDAndEachSetterChangesOnlyItsFlag)
{
    GlobalVariables& globals = GlobalVariables::Instance();
    EXPECT_EQ(&globals, &GlobalVariables::Instance());
    for (const FlagAccess& flag : c_Flags) {
        SCOPED_TRACE(flag.name);
        EXPECT_EQ((globals.*flag.get)(), flag.initial);
    }
    // Flips one flag, reads them all, then puts it back so that the next pass starts clean.
    // Comparing row addresses finds the flipped one, which works because both loops bind by
    // reference.
    for (const FlagAccess& changed : c_Flags) {
        SCOPED_TRACE(changed.name);
        (globals.*changed.set)(!changed.initial);
        for (const FlagAccess& flag : c_Flags)
            EXPECT_EQ((globals.*flag.get)(), &flag == &changed ? !flag.initial : flag.initial) << flag.name;
        (globals.*changed.set)(changed.initial);
    }
}

TEST(GlobalVariables, BlueCampHasItsOwnUnitAndEveryOtherCampSharesTheRedOne)
{
    EXPECT_EQ(GlobalVariables::GetUnitIdByCampId(static_cast<int>(CampIdEnum::Blue)), 20001);
    // Numbers such as -1 and 99 fall back to the shared unit instead of failing.
    for (int camp : {0, 1, 2, 4, 5, -1, 99}) {
        SCOPED_TRACE(camp);
        EXPECT_EQ(GlobalVariables::GetUnitIdByCampId(camp), 20002);
    }
    EXPECT_EQ(GlobalVariables::Instance().GetUnitIdByCampId(3), 20001);
}

}
