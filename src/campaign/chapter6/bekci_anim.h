/// Keeper of time's rig: on top of its clips, the hands of its clock face spin while it speaks,
/// its halo turns, its body's light panel and its face light pulse while it talks and flash when
/// it is hit, its arms take a throwing pose on request, it pops into view with an overshoot, it
/// can be hidden, and its lights go out when it dies.
///
/// It sits on the keeper's model, below the object that carries the brain and the health. Its
/// parts are the model's children by name: "Akrep" and "Yelkovan" (the hour and minute hands),
/// "Hale" (the halo), "Kafa" (the head), "KolSag" and "KolSol" (the arms). The body is the first
/// skinned mesh, and its light is the first of its materials named "Bekci_Isik…". Any part may
/// be missing, and is then not animated.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;
class HealthSystem;
class Light;
class SkinnedRenderer;

class BekciAnim : public Component {
public:
    Color isikRengi{0.35f, 0.95f, 1, 1};  ///< The body light's and the face light's colour.
    float isikGuc = 3;                    ///< Strength of the body light's emission.
    /// While set nothing animates. A script sets it, then calls `Goster(false)`, to hide a keeper
    /// before its entrance.
    bool gizli = false;

    static constexpr float konusmaHizi = 4;  ///< Talk level a second.
    static constexpr float flasSuresi = 0.28f;
    static constexpr float akrepHizi = -220;  ///< Degrees a second at full talk.
    static constexpr float yelkovanHizi = -900;
    static constexpr float haleHizi = 60;

    /// The throwing arm: of the two, the one further toward the keeper's +x.
    Ref<Object> AtanKol() const { return atanKol; }
    Ref<Object> DigerKol() const { return digerKol; }
    Ref<Light> YuzIsigi() const { return yuzIsigi; }
    float KonusmaSeviyesi() const { return konusma; }
    bool Oldu() const { return olu; }

    void Konus(bool acik) { konusmaHedef = acik ? 1.0f : 0.0f; }
    void FirlatPozu(float k) { firlatAgirlik = clamp01(k); }
    /// Clears the hidden flag, shows it and grows it from nothing over `sure` seconds (at least
    /// 0.05).
    void Belir(float sure);
    /// Shows or hides every renderer of the model, inactive ones included, and the face light.
    void Goster(bool acik);
    void Gizle();
    void IsikYaz(Color renk);

    /// The scale factor of an appearance at share `b` of its time: 0 at the start, overshooting
    /// to about 1.05, settling at 1.
    static float BelirmeOlcegi(float b);
    /// The light level: 1 at rest, pulsing while it talks, and up to 3 more at a hit's flash.
    static float IsikSeviyesi(float konusma, float flas, float zaman);

private:
    struct Donen {
        Ref<Object> parca;
        float aci = 0;   ///< The offset accumulated so far, in degrees.
        Quat taban{};    ///< Its pose without the offset.
        Quat yazilan{};  ///< What was written last, to tell whether a clip wrote it since.
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onLateUpdate() override;

    void Vuruldu();
    void OluyorHandler();
    /// An arm's own pose, kept to lay the throw pose over it afresh in every frame.
    struct Kol {
        Ref<Object> kol;
        Quat taban{};
        Quat yazilan{};
        bool yazildi = false;
    };

    void Dondur(Donen& donen, float artis);
    static void KolHazirla(Kol& kol);
    static void KolYaz(Kol& kol, Quat hedef, float agirlik);
    void FirlatmaUygula();
    void IsiklariYaz();

    Donen akrep, yelkovan, hale;
    Ref<Object> kafa, atanKol, digerKol;
    Kol atan, diger;
    Ref<SkinnedRenderer> govde;
    int isikSlotu = -1;
    Ref<Light> yuzIsigi;
    Ref<EnemyAI> ai;
    Ref<HealthSystem> can;
    Vec3 ilkOlcek{1};
    float konusma = 0;
    float konusmaHedef = 0;
    float firlatAgirlik = 0;
    float sonVurus = -9;
    float belirmeBasi = -1;
    float belirmeSuresi = 1;
    float faz = 0;
    bool olu = false;
};
