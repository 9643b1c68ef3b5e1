/// The hospital's alarm: fitting the power fuse brings the lights back with a crackle and a
/// flicker, starts a rising siren and the red beacons, and plays a short letterboxed cinematic
/// that visits every quarantine ward while its door opens and its zombies step out. Afterwards
/// the enemies close to the player are pushed back, he is untouchable for a moment, and the wards
/// let their zombies loose. It happens once a scene. The beacons and the wards register with the
/// one alarm of the scene as they start.
#pragma once

#include "platform/scene/component.h"

#include <map>

class AlarmLambasi;
class AudioClip;
class AudioSource;
class Camera;
class Image;
class KilitliOda;
class Light;

class AlarmOlayi : public Component {
public:
    /// The lights that the power brings back; when empty, every point light on an active object.
    std::vector<Ref<Light>> acilacakIsiklar;
    /// The siren's loop; when empty, the one made in code.
    Shared<AudioClip> sirenKlip;
    float sirenSes = 0.7f;
    float muzikKisma = 0.12f;  ///< The music's share of its volume during the cinematic.

    /// Starts the alarm the first time; later calls do nothing.
    void Tetikle();
    /// For a scene started again past the alarm: it has sounded, without its cinematic. The
    /// lights are up, the siren plays on at half its level and the beacons turn. The wards are
    /// not its business here: they are started open by what lies behind the checkpoint.
    void CalmisBasla();
    void KayitLamba(Ref<AlarmLambasi> l);
    void KayitOda(Ref<KilitliOda> o);

    static Ref<AlarmOlayi> I() { return ins; }

    bool Tetiklendi() const { return tetiklendi; }
    /// From the trigger until the wards have been released.
    bool Suruyor() const { return suruyor; }
    const std::vector<Ref<KilitliOda>>& Odalar() const { return odalar; }
    const std::vector<Ref<AlarmLambasi>>& Lambalar() const { return lambalar; }
    Ref<AudioSource> SirenKaynagi() const { return sirenSrc; }
    /// The siren's own level, before the player's settings and the mix.
    float SirenSeviye() const { return sirenSeviye; }

    /// How far the cinematic's camera stands from a ward's door, given what a ray from it along the
    /// way out hit (nothing when empty), and how far aside it steps.
    struct KameraMesafesi {
        float uzaklik;
        float yan;
    };
    static KameraMesafesi KameraUzakligi(std::optional<float> engel);
    /// The cinematic's order of the wards: the ground floor's first, then the upper floor's, each
    /// floor nearest to `oyuncu` first.
    static std::vector<Ref<KilitliOda>> Sirala(std::vector<Ref<KilitliOda>> odalar, Vec3 oyuncu);
    /// Where an enemy at `dusman` is pushed to, away from a player at `oyuncu` facing `ileri`,
    /// before the navigation mesh has its say; empty when it is far enough already, or on
    /// another floor.
    static std::optional<Vec3> GeriItme(Vec3 oyuncu, Vec3 ileri, Vec3 dusman);

    static constexpr float KatSiniri = 3;      ///< World height between the two floors.
    static constexpr float NefesMesafesi = 7;  ///< Metres that enemies are pushed back to.
    static constexpr float NefesDokunulmazlik = 2.5f;

private:
    void onCreate() override;

    Sequence Sekans();
    std::vector<std::pair<Ref<Light>, float>> IsiklariAc();
    Sequence IsiklariYak();
    Sequence SireniSurdur();
    void LambalariKur();
    Sequence SireniBaslat();
    Sequence Sinematik();
    Sequence OdayiGoster(Ref<KilitliOda> oda, bool katDegisti, Ref<Camera> kamera);
    Sequence SirenYukselt(float hedef, float sure);
    void SirenSeviyesi(float seviye);
    Sequence MuzikKisik();
    static void DokunulmazlikPayi(float sure);
    void NefesPayiVer();
    void MuzikKis(bool kis);
    void SinematikKoruma(bool ac);
    Ref<Image> Bant(Ref<Object> p, bool ust);
    void BantAyar(float h);
    Ref<Camera> KameraKur();

    static inline Ref<AlarmOlayi> ins;

    std::vector<Ref<KilitliOda>> odalar;
    std::vector<Ref<AlarmLambasi>> lambalar;
    Ref<AudioSource> sirenSrc;
    Ref<AudioSource> elektrikSrc;
    bool tetiklendi = false;
    bool suruyor = false;
    bool korumaBizden = false;  ///< The cinematic set the player's invulnerability.
    float sirenSeviye = 0;      ///< The siren's level, which the mix carries to its source.
    std::map<Ref<AudioSource>, float> kisilanMuzik;
    std::vector<Ref<Component>> durdurulanAI;
    Ref<Image> bantUst;
    Ref<Image> bantAlt;
};
