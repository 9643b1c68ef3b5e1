/// A chain target: an enemy that the chain hook may catch while its brain is switched off.
#pragma once

/// A component beside the enemy's `EnemyAI` implements it and answers true for as long as that
/// holds, such as the whole of a rewind. The hook asks when it searches and in every frame of its
/// flight: while the brain is off and the answer is false, the enemy is no target and a hook in
/// flight drops it. With the brain on, the answer changes nothing.
class IZincirHedefi {
public:
    virtual ~IZincirHedefi() = default;
    virtual bool ZincireAcik() const = 0;
};
