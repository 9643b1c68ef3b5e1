/// The torii corridor on the way to the temple: walking in, the level holds its breath. Every enemy
/// freezes where it stands, the player slows to a solemn walk, the level's music falls silent and
/// the corridor's own music, wind and blown leaves rise. The samurai's arena ends the mood again.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class AudioClip;
class AudioSource;
class EnemyAI;
class ParticleEmitter;
class PlayerController;

class ToriiKoridoru : public Component {
public:
    Shared<AudioClip> koridorMuzik;
    float muzikSes = 0.55f;  ///< Before the music setting.
    float gecisSure = 2;     ///< Seconds of the music's rise; the wind rises in 0.7 of it.
    Ref<ParticleEmitter> ruzgar;
    Shared<AudioClip> ruzgarSes;
    float ruzgarSiddet = 0.35f;  ///< Before the music setting.
    bool dusmanlariDondur = true;
    float oyuncuYavaslama = 0.62f;  ///< The player's speed in the corridor, as a share.
    float yavaslamaSuresi = 1.8f;   ///< Seconds of easing into and out of it.

    /// Lets the corridor's sounds die away over `sure` and gives the player his speed back. The
    /// frozen enemies stay frozen.
    void Sustur(float sure);
    /// Eases the player's speed to `carpan` times the speed he had at the first call.
    void OyuncuHiziAyarla(float carpan);
    void DusmanlariDondur();
    /// Lets go of the enemies that it froze.
    void DusmanlariCoz();

    bool Tetiklendi() const { return tetiklendi; }
    const std::vector<Ref<EnemyAI>>& Donanlar() const { return donanlar; }
    /// Wind particles a second, `t` seconds into a rise of `sure`.
    static float RuzgarOrani(float t, float sure);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    Sequence GirisAkis();
    Sequence SesGecis(Ref<AudioSource> src, float hedef, float sure);
    Sequence HizGecis(float hedef, float sure);
    void SesSeviyesi(const Ref<AudioSource>& src, float seviye);

    Ref<AudioSource> muzikSrc;
    Ref<AudioSource> ruzgarSrc;
    bool tetiklendi = false;
    std::vector<Ref<EnemyAI>> donanlar;
    Ref<PlayerController> oyuncu;
    float oyuncuTabanHiz = -1;
    SequenceHandle hizAkisi;
};
