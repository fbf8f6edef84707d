/*
 * Extends the toolkit fixture with what bag tests have in common. The base SetUp has to run first,
 * because the driver camera is set up on the camera object of its scene; TearDown goes the other
 * way and drops the role before the scene.
 */
#pragma once
// The toolkit fixture with the bag's component types registered, the sample
// item table and a few dictionary texts loaded, and a role when a test
// enters one.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "frontend/bag/BagComponents.h"
#include "TestPaths.h"

namespace FrontendTests {

class BagFixture : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterBagComponents();
        SetUpDriverCamera(*UICameraObject());
        std::ifstream items(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
        // A missing file is a fatal failure, which ends SetUp here and keeps the test body from
        // running without item data.
        ASSERT_TRUE(items.good());
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream texts("Id\tString\n375\tCommon\n376\tGood\n377\tRare\n378\tEpic\n379\tLegend\n"
                                 "380\tMyth\n602\tAttack\n603\tAttack %\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    static void EnterRole(int level = 10)
    {
        // The role is handed over to the lobby client, so the test keeps no pointer to it.
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = level;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }

    FreshDataTables m_Tables;
};

}
