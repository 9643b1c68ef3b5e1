/// The ways in which common code treats a campaign boss differently from other enemies. Unless said
/// otherwise, a component beside the boss's `HealthSystem` implements those that apply.
#pragma once

#include "platform/core/ref.h"

class Object;

/// Marks a boss, however little health it has. Nails do not pin it.
class ICampaignBoss {
public:
    virtual ~ICampaignBoss() = default;
};

/// A boss that stages its own death.
class IDeathSequence {
public:
    virtual ~IDeathSequence() = default;
    /// Takes over once the death is announced and its gold paid. There is then no corpse, drop,
    /// kill count, `OnDeath` or removal. The sequence lasts until the boss's object is destroyed or
    /// switched off: the player's gun is down meanwhile, and the common code raises it again then.
    virtual void OlumSekansi() = 0;
};

/// A boss that has a say in how it flinches when hit.
class IFlinchControl {
public:
    virtual ~IFlinchControl() = default;
    /// While false, a flinch neither starts nor runs.
    virtual bool DarbeTepkisiUygun() const = 0;
    /// The visual model that a flinch tilts; may be empty.
    virtual Ref<Object> FlinchModel() const = 0;
};

/// A boss brain that an execution silences: it is switched off when the execution takes hold of
/// the boss, and nobody switches it on again, since the execution ends in the boss's death.
class IExecutionSilenced {
public:
    virtual ~IExecutionSilenced() = default;
    virtual void InfazdaSustur() = 0;
};

/// A sword duel with a boss, run by a component on the player.
class ISwordDuel {
public:
    virtual ~ISwordDuel() = default;
    /// While true the guns are put away, and their controls stay hidden.
    virtual bool Aktif() const = 0;
};

/// A king's own brain, which his execution holds still while it runs and lets go just before the
/// killing blow, so that his death plays as his own.
class IKingBrain {
public:
    virtual ~IKingBrain() = default;
    virtual void InfazdaTut(bool tutulu) = 0;
};
