// Every test of the front end meets the component types the client itself
// registers at its start: a template or scene that names one loads whichever
// test ran before it in the process, and a test run alone sees what a run of
// the whole program sees.
#include <gtest/gtest.h>

#include "frontend/GameLogic.h"

namespace {

class FrontendComponents final : public ::testing::Environment {
public:
    void SetUp() override { GameLogic::RegisterComponents(); }
};

const ::testing::Environment* const s_Components = ::testing::AddGlobalTestEnvironment(new FrontendComponents);

}
