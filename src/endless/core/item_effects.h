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

struct Poison {
    Ref<HealthSystem> target;
    float perSecond = 0;
    float end = 0;
    float owed = 0;
};

/// All that a new run starts afresh.
struct State {
    std::map<std::string, int, std::less<>> seviyeler;
    std::vector<std::string> sira;
    std::set<Ref<HealthSystem>> gucluler;

    Boost deri{SonsuzStat::Kanal::HareketHizi, "deri"};
    Boost ruzgar{SonsuzStat::Kanal::HareketHizi, "ruzgar"};
    Boost berserk{SonsuzStat::Kanal::AtisHizi, "berserk"};
    Boost infaz{SonsuzStat::Kanal::Hasar, "infaz"};
    Boost hayaletAtis{SonsuzStat::Kanal::AtisHizi, "hayalet"};
    Boost hayaletHareket{SonsuzStat::Kanal::HareketHizi, "hayalet"};
    Cooldown sonNefes, ferman, yirtik, buz, barut, bonkFlas, kisaDevre;

    std::vector<Poison> poisons;
    float zehirSayac = 0;
    int ProcDerinlik = 0;     ///< Item strikes in progress, which set off no further on-hit item.
    float hayaletCarpan = 1;  ///< Waits for the next hit of the hand gun.
    float killPencereBas = 0;
    int killPencereSayi = 0;
    float kumarbazToplam = 0;
    int iblisKills = 0;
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
/// Strikes the nearest enemies, showing lightning or else small blasts.
void YildirimDusur(Vec3 merkez, int adet, int hasar, Source source, bool simsek);
void ZehirTik(float dt);

}  // namespace item_effects
