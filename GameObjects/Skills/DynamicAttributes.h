#pragma once
// The per-impact additions an impact logic sets while it holds; the
// attribute pipeline applies them.

class DynamicAttributes {
public:
    int ADefence = 0;
};
