/*
 * Gives the shared match window its 3v3 identity: the constructor hands the window name and scene
 * 3004 to MarsMatchWindow, which holds the state and the behaviour.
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

class MarsManager3v3 final : public MarsMatchWindow {
public:
    MarsManager3v3()
        : MarsMatchWindow("Mars3v3", 3004)
    { }
    MarsManager3v3(const MarsManager3v3&) = default;
    static void DeclareMethods(Engine::MethodTable& methods);
};
