/*
 * Declares a room row that keeps its room index and, when toggled on, passes it to the window
 * around it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsRoomItem final : public WindowBase {
public:
    NewCorpsRoomItem()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsRoomItem(const NewCorpsRoomItem& other)
        : WindowBase(other)
        , m_RoomIndex(other.m_RoomIndex)
    { }

    void OnClick();

    /* Filled by ReadWindowFields, 0 until then. The copy constructor has to name it, or a copied
       row would report room 0. */
    std::int32_t m_RoomIndex = 0;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;
};
