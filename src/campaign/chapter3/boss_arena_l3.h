/// The samurai's arena: the temple courtyard behind the gate. The first time the player walks in
/// it seals the courtyard, keeps ordinary enemies away from the samurai for good, and plays the
/// intro: the player's camera leaves his head to watch his own figure pull a katana from the
/// ground and speak, the samurai's name card shows, and the camera comes home. Then the duel
/// begins; the arena drives the boss bar, offers the finishing blow when he kneels, and completes
/// the level after his fall.
#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class HealthSystem;
class Image;
class KilicDuellosu;
class Label;
class RoninBoss;
class TapinakKapisi;
class UiGroup;

class BossArenaL3 : public Component {
public:
    Ref<RoninBoss> boss;
    Ref<TapinakKapisi> girisKapisi;
    Ref<KilicDuellosu> duello;  ///< The first in the scene when left empty.
    Ref<Object> bossBarKok;
    Ref<Image> bossBarFill;
    Ref<Object> finisherButonu;
    Shared<AudioClip> bossMuzigi;
    float muzikSes = 0.55f;  ///< Before the music setting.
    Shared<AudioClip> replikSes;
    Shared<AudioClip> sinematikMuzik;
    /// Ordinary enemies closer than this to him are removed, at the seal and ever after.
    float temizlikYaricapi = 26;
    /// At the seal, ordinary enemies north of this world z are removed too: the courtyard's side.
    float muhurZ = 153;

    bool Basladi() const { return basladi; }

    /// The bar's fill after a frame of `dt` seconds, from `simdi` towards `hedef`.
    static float BarAdimi(float simdi, float hedef, float dt);
    /// Whether the seal removes an ordinary enemy at `poz`, with the samurai at `merkez`.
    static bool MuhurdeTemizlenir(Vec3 poz, Vec3 merkez, float yaricap, float esikZ);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onUpdate() override;

    void ArenaMuhurle();
    Sequence DusmanBekcisi();
    Sequence GirisAkis();
    Sequence BitisAkis();
    Sequence KameraYol(Ref<Object> kam, Vec3 p0, Vec3 p1, Quat r0, Quat r1, float sure);
    Sequence SesFade(Ref<AudioSource> a, float hedef, float sure);
    Sequence KatanaUcur(Ref<Object> katana, Ref<Object> el);
    void AltyaziGoster(const std::string& metin);
    void AltyaziGizle();
    void FinisherHazir();
    void FinisherBas();
    void BossOldu();
    void Kaldir(Object& dusman);
    bool BossunMu(const Object& nesne) const;
    Vec3 Merkez() const;
    void DuraklatmayaYerAc();

    bool basladi = false;
    bool bitti = false;
    Ref<HealthSystem> bossCan;
    Ref<AudioSource> muzik;
    Ref<AudioSource> sinematikSrc;
    Ref<Object> altyaziCanvas;
    Ref<Label> altyazi;
    /// The HUD that the intro hides, while it hides it.
    Ref<UiGroup> sinematikHud;
    bool duraklatildi = false;
};
