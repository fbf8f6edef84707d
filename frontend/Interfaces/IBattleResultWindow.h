#pragma once
// What the hall's global event routing calls of the mecha battle result
// window (BattleResultWindow).  Main thread; the null implementation does
// nothing.

class IBattleResultWindow {
public:
    virtual ~IBattleResultWindow() = default;
    virtual void Show(bool win) = 0;

    static IBattleResultWindow& Null();
};

class NullBattleResultWindow : public IBattleResultWindow {
public:
    void Show(bool) override { }
};

inline IBattleResultWindow& IBattleResultWindow::Null()
{
    static NullBattleResultWindow s_Null;
    return s_Null;
}
