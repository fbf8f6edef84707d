/*
 * Gives the shared match window its 5v5 identity: the constructor hands the window name and scene
 * 3005 to MarsMatchWindow, which holds the state and the behaviour.
 */
#pragma once

#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/pvp/MarsMatchWindow.h"
#include "frontend/windows/WindowBase.h"

class MarsManager5v5 final : public MarsMatchWindow {
public:
    MarsManager5v5()
        : MarsMatchWindow("Mars5v5", 3005)
    { }
    MarsManager5v5(const MarsManager5v5&) = default;
    static void DeclareMethods(Engine::MethodTable& methods);
};
