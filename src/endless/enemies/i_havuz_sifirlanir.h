/// Pool-resettable: a component with state that must be renewed when a pooled enemy is used again.
#pragma once

class IHavuzSifirlanir {
public:
    virtual ~IHavuzSifirlanir() = default;
    /// Called while the enemy is still inactive, just before it comes back.
    virtual void HavuzSifirla() = 0;
};
