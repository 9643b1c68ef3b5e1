/// Enemy pool: keeps dead enemies, by template, to be used again.
#pragma once

#include "platform/scene/component.h"

#include <deque>
#include <unordered_map>

class HavuzluDusman;

class SonsuzDusmanHavuzu : public Component {
public:
    /// The most enemies kept of one template.
    static constexpr int TUR_TAVAN = 64;

    /// While off, every dead enemy is destroyed and every new one cloned.
    static inline bool Acik = true;
    /// Seconds that an enemy rests before reuse, so that what still aims at it can let go.
    static inline float KARANTINA_SN = 3;

    /// How many enemies were made new, used again and returned.
    int Olusturulan = 0;
    int Tekrar = 0;
    int Iadeler = 0;

    /// The live pool, which is added beside `sahip` if there is none.
    static Ref<SonsuzDusmanHavuzu> Hazirla(const Component& sahip);
    /// Queues an enemy for return. False when it is not the pool's, and the caller must destroy it.
    static bool Iade(Ref<Object> go);
    /// A rested enemy of this template, still inactive; empty when there is none.
    Ref<HavuzluDusman> Ver(Ref<Object> sablon);
    /// Completes the queued returns.
    void Bosalt();
    int HavuzdakiSayi() const;

private:
    void onEnable() override;
    void onLateUpdate() override { Bosalt(); }
    void onDisable() override;

    static inline Ref<SonsuzDusmanHavuzu> ins;

    std::unordered_map<Ref<Object>, std::deque<Ref<HavuzluDusman>>> kovalar;
    std::vector<Ref<HavuzluDusman>> bekleyen;
};
