#pragma once
// A bar that follows one boss's health in a corps battle, read from the
// boss's shared state record after each frame; a boss without maximum
// health is an empty bar.  The fight panel hands it its boss.  Holds no
// subscription.  Main thread.

#include <memory>
#include <span>

#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class SharedGameObjectInfo;

class NewCorpsBattleBossHpBar final : public WindowBase {
public:
    NewCorpsBattleBossHpBar()
        : WindowBase(WindowFamily::Hud)
    { }
    NewCorpsBattleBossHpBar(const NewCorpsBattleBossHpBar& other)
        : WindowBase(other)
        , ul(other.ul)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // The boss's shared state record (its health as the battle writes it).
    void SetCharacterInfo(std::shared_ptr<SharedGameObjectInfo> npc);
    const std::shared_ptr<SharedGameObjectInfo>& CharacterInfo() const { return m_npc; }

    Ui::WidgetRef<Ui::UIProgressBar> ul;

protected:
    void OnFrame() override;

private:
    std::shared_ptr<SharedGameObjectInfo> m_npc;
};
