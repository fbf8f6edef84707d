#pragma once
// The Mars (ranked PvP) matching windows "Mars" (1v1), "Mars3v3" and
// "Mars5v5": the player's name, hero and portrait, ranked score, place in
// the top list and the prize of the current rank; the match button starts
// and stops matchmaking with a clock and animated dots; the back, ranking
// and skill buttons work only while no match runs.  Refusals come back as
// "ge_pvpmatch_result".  The three windows differ only in their own window
// name and the scene they match for; the scene is a template field
// ("sceneId"), checked against the scene table before a request goes out.
// Main thread.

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

enum class GowMatchResult : int;

class MarsManager final : public MarsMatchWindow {
public:
    MarsManager()
        : MarsMatchWindow("Mars", 3001)
    { }
    MarsManager(const MarsManager&) = default;
    static void DeclareMethods(Engine::MethodTable& methods);
};
