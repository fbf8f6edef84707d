#pragma once
// The fill-in picture: for 0.2 s the sprite on its own object keeps the
// fill its template gives it, then it fills from empty to full over 1.5 s
// of unscaled time and stays full.  Main thread.

#include "frontend/windows/WindowBase.h"

class TitleFillIn : public WindowBase {
public:
    static constexpr float c_FillTime = 1.5f;

    TitleFillIn()
        : WindowBase(WindowFamily::Hud)
    { }
    TitleFillIn(const TitleFillIn& other) = default;

    float LiveTime() const { return livetime; }

protected:
    void OnInit() override { livetime = -0.2f; }
    void OnFrame() override;

private:
    float livetime = -0.2f;
};
