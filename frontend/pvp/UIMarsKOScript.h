/*
 * Declares the KO banner window, which keeps just two numbers: how long to stay and how long it
 * has stayed.
 */
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIMarsKOScript final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "MarsKO";

    UIMarsKOScript()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIMarsKOScript(const UIMarsKOScript& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);

    void PlayKOAnimation();
    void UnSubscribe();

    /* In seconds. ReadWindowFields can replace the default; at zero the first frame already hides
       the banner. */
    float showTime = 1.5f;
    float ShownFor() const { return m_Shown; }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    /* Set back by OnShow and advanced in OnFrame. */
    float m_Shown = 0.0f;
};
