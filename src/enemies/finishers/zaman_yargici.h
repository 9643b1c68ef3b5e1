/// The judge of time's side of his execution: a boss that carries this beside its `EnemyAI` is
/// executed by the finisher's own cinematic for him, which calls these hooks in a fixed order.
#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class Object;

class IZamanYargici {
public:
    virtual ~IZamanYargici() = default;
    /// He stops his attacks, summons and feet for good; his gears fall.
    virtual void InfazBasladi() = 0;
    /// Where the chain strikes and the camera looks: his chest bone, or his own object.
    virtual Ref<Object> InfazGogus() = 0;
    virtual void InfazCan(float ses) = 0;
    virtual void InfazCarpma(float ses) = 0;
    /// His clock runs backwards.
    virtual void InfazGeriSar() = 0;
    /// A shard of his time at that place, still: the execution moves it and takes it away.
    virtual Ref<Object> InfazKirintisi(Vec3 konum, float boyut, Color renk) = 0;
};
