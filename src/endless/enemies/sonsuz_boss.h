/// Timed bosses: summons a giant elite at fixed minutes of the run, shows its health at the top of
/// the screen, enrages it as it weakens, and drops its loot.
#pragma once

#include "platform/scene/component.h"

class BossSaldiriTaban;
class Canvas;
class HealthSystem;
class Image;
class SonsuzSpawner;
class UiRect;

class SonsuzBoss : public Component {
public:
    float ilkDakika = 8;
    float aralikDakika = 8;
    /// Factors on an ordinary enemy, which each map adjusts.
    float hpCarpani = 55;
    float hasarCarpani = 2;
    float boyCarpani = 2.4f;
    float hizCarpani = 0.75f;

    /// The translated name of the latest boss.
    std::string AktifAd() const;
    /// Adds the attack of the chosen map's boss number `sira`, from 0 to 3.
    static Ref<BossSaldiriTaban> SaldiriTak(Ref<Object> boss, int sira);
    /// Shows a turn of the fight on the HUD's message line, if there is a HUD, for the message's
    /// whole time: the pickups, elites and lava of the same moments wait until it has been read.
    static void Duyur(std::string_view metin);

private:
    /// A part of the HUD that makes room for the bar, and where it was.
    struct Kaydirilan {
        Ref<UiRect> rt;
        Vec2 eski;
    };

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { BarKapat(); }

    Sequence BossCagir();
    Ref<Object> BossUret() const;
    void SavasiBaslat(Ref<Object> boss, int sira);
    Sequence BossOldu(Ref<Object> boss);
    void FazKontrol(float canOrani);

    void BarKur();
    void BarGuncelle();
    void BarKapat();
    /// Fits the bar to the canvas, whose width follows the window's.
    void BarSigdir();
    void Kaydir(Ref<Object> oge, float miktar);

    Ref<SonsuzSpawner> spawner;
    float sonrakiDakika = 0;
    int bossSayisi = 0;
    SequenceHandle cagri;  ///< While it runs, the coming boss counts as alive.

    Ref<Object> aktif;
    Ref<HealthSystem> aktifCan;
    Ref<BossSaldiriTaban> saldiri;
    std::string_view aktifIsim;  ///< The Turkish key.
    int sonFaz = 0;

    Ref<Object> barKok;
    Ref<Image> barDolgu;
    Ref<Canvas> barKanvas;
    std::vector<Kaydirilan> kaydirilanlar;
};
