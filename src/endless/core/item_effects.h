/// What the inventory's source files share: the state of the items' effects, and their strikes.
#pragma once

#include "endless/core/sonsuz_stat.h"
#include "platform/scene/component.h"

class HealthSystem;

namespace item_effects {

/// A named stat factor that lasts for a time.
struct Boost {
    SonsuzStat::Kanal channel;
    std::string_view name;
    float end = 0;

    bool isRunning() const { return end > 0; }
    void start(float factor, float duration);
    void expireIfDue();
};

struct Cooldown {
    float readyAt = 0;

    bool isReady() const { return clocks::now() >= readyAt; }
    /// When it is ready, starts it again and returns true.
    bool use(float duration);
};

inline constexpr int ZEHIR_MAKS = 96;

/// All that a new run starts afresh.
struct State {
    std::map<std::string, int, std::less<>> seviyeler;
    std::vector<std::string> sira;
    std::set<Ref<HealthSystem>> gucluler;

    Boost deriBitis{SonsuzStat::Kanal::HareketHizi, "deri"};
    Boost ruzgarBitis{SonsuzStat::Kanal::HareketHizi, "ruzgar"};
    Boost berserkBitis{SonsuzStat::Kanal::AtisHizi, "berserk"};
    Boost infazBitis{SonsuzStat::Kanal::Hasar, "infaz"};
    float hayaletBitis = 0;  ///< Ends the cloak's factors on fire rate and move speed.
    Cooldown sonNefesHazir, fermanHazir, yirtikSonraki, buzHazir, barutHazir, bonkFlasHazir,
        kisaDevreHazir;

    /// The poison table: slots below `zSayi` are live.
    std::array<Ref<HealthSystem>, ZEHIR_MAKS> zHedef;
    std::array<float, ZEHIR_MAKS> zDps{}, zBitis{}, zBirikim{};
    int zSayi = 0;
    float zehirSayac = 0;
    int ProcDerinlik = 0;     ///< Item strikes in progress, which set off no further on-hit item.
    float hayaletCarpan = 1;  ///< Waits for the next hit of the hand gun.
    float killPencereBas = 0;
    int killPencereSayi = 0;
    float kumarbazToplam = 0;
    float iblisBirikim = 0;  ///< Half a point of health a kill, paid out whole.
    float iblisKazanilan = 0;
    float zamanBitis = 0, zamanHazir = 0;  ///< The time bend's, in real time.
    float cizmeMetre = 0;
    std::optional<Vec3> cizmeSonPoz;
};

inline State state;
inline constexpr float ZAMAN_OLCEK = 0.5f;

/// An item's level, for formulas.
float level(std::string_view id);
/// The run's player, if he is alive.
Ref<HealthSystem> livingPlayer();
/// Base damage, scaled as items' strikes are.
int itemDamage(float base);

struct Source {
    std::string_view id;
    std::string_view name;  ///< Untranslated.
};

void AlanHasari(Vec3 merkez, float yaricap, int hasar, Source source, float itme);
/// Strikes up to `adet` enemies round a point, in the order the query finds them, showing
/// lightning or else small blasts.
void YildirimDusur(Vec3 merkez, int adet, int hasar, Source source, bool simsek);
/// Poisons a target for `sure` seconds, or renews its poison, keeping the larger rate.
void ZehirUygula(Ref<HealthSystem> hs, float dps, float sure);
void ZehirTik(float dt);
/// Frees a poison slot, moving the last live one into it.
void ZehirSil(int i);

}  // namespace item_effects
