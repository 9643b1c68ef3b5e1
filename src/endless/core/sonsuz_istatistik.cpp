/*
 * Settles each hit that reaches Vur and keeps the tallies that come of it. Vur fixes the damage,
 * lets item effects change it, applies it, and credits the health really lost to the record of the
 * source. Kills by enemy type are a separate tally, filled by DusmanOldu. Both live in one State
 * together with the weapon system found for quests, until Sifirla replaces the whole. The sorted
 * lists are copies, while the plain getters return references into that State.
 */
#include "endless/core/sonsuz_istatistik.h"

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_tetik.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "feedback/effects/sonsuz_oldurme_hissi.h"
#include "platform/core/number_format.h"
#include "player/health_system.h"
#include "player/weapon_system.h"

namespace SonsuzIstatistik {

namespace {

constexpr float automaticCriticalShare = 0.5f;
// A multiplier has to pass 1 by more than float error before the hit counts as a critical.
constexpr float criticalAbove = 1.001f;
constexpr float steelCoreBonusPerLevel = 0.1f;
constexpr Vec3 chestOffset{0, 0.8f, 0};

struct State {
    std::vector<Kaynak> kaynaklar;
    std::vector<DusmanSayimi> dusmanOldurme;
    Ref<WeaponSystem> silahlar;
};

State& state()
{
    return immortal<State>();
}

struct Blow {
    int damage;
    bool critical;
};

/// The hand gun applies its own multipliers before it calls; automatic sources get theirs here.
Blow automaticBlow(int damage)
{
    // Automatic sources roll with half the player's chance: 0.4 becomes 0.2.
    const float chance = KritikKapali ? 0 : automaticCriticalShare * SonsuzStat::KritikSans();
    const float critical = SonsuzDenge::KritikCarpani(chance, SonsuzStat::KritikHasar());
    const float factor = SonsuzDavranis::OtoCarpani() * critical;
    // A factor of 1 or less leaves the damage as it came, so multipliers here can only raise it:
    // 10 at 1.5 becomes 15. The critical mark looks at the critical multiplier alone, so a high
    // OtoCarpani does not pass for a critical.
    return {factor > 1 ? roundToInt(factor * float(damage)) : damage, critical > criticalAbove};
}

int withSteelCore(int damage, const HealthSystem& target)
{
    const int level = SonsuzEnvanter::Seviye("celik_cekirdek");
    // The bonus needs a target strictly above half its health, measured before this hit lands. At
    // level 3 a hit of 50 becomes 65; a target at exactly half takes the plain 50.
    if (level <= 0 || target.currentHealth <= target.maxHealth / 2)
        return damage;
    return roundToInt((1 + steelCoreBonusPerLevel * float(level)) * float(damage));
}

/// Good only until the next hit, which may add a source.
Kaynak& recordOf(std::string_view id, std::string_view name)
{
    std::vector<Kaynak>& records = state().kaynaklar;
    const auto found = std::ranges::find(records, id, &Kaynak::id);
    if (found != records.end())
        return *found;
    return records.emplace_back(Kaynak{.id = std::string(id), .ad = std::string(name)});
}

/// The punch and the ground pound share the hand gun's source, but have no weapon quest.
bool isHandWeapon(std::string_view name)
{
    // Looked up on first need and kept, then searched for again once the reference is empty, as it
    // is after Sifirla. With no weapon system the answer is no.
    Ref<WeaponSystem>& system = state().silahlar;
    if (!system)
        system = findFirst<WeaponSystem>();
    return system && std::ranges::any_of(system->weapons, [&](const WeaponData& weapon) {
               return text::equalsIgnoreCase(weapon.weaponName, name);
           });
}

void announceKill(bool byHand, std::string_view sourceName, Vec3 where)
{
    if (byHand && isHandWeapon(sourceName))
        SonsuzSilahGorev::Oldurdu(sourceName);
    SonsuzDavranis::CesetPatlat(where);
    SonsuzOldurmeHissi::Oldu(byHand);
    // The head shot flag belongs to the gun, so a kill by an automatic source passes false
    // whatever the flag holds.
    SonsuzTetik::DusmanOldu(where, byHand && SonsuzTetik::SonVurusKafa);
}

std::string_view typeOf(const Object& enemy)
{
    // "Zombi(Clone)" gives "Zombi". A name without the suffix stays whole, because substr takes
    // npos as "to the end", and a name that begins with the suffix is kept so that the type is not
    // empty. The result is a view into the enemy's name and must not outlive it.
    const std::string_view name = enemy.name;
    const std::size_t suffix = name.find("(Clone)");
    return suffix == 0 ? name : name.substr(0, suffix);
}

// Takes the rows by value, so the recorded order stays as it is. The sort is stable: rows with
// equal figures keep the order in which they were first recorded.
template <class Row>
std::vector<Row> largestFirst(std::vector<Row> rows, auto Row::* field)
{
    std::ranges::stable_sort(rows, std::greater(), field);
    return rows;
}

}  // namespace

int Kaynak::Seviye() const
{
    return std::max(1, SonsuzOtoSilah::Seviye(id));
}

void Vur(std::string_view kaynakId, std::string_view kaynakAd, Ref<HealthSystem> hs, int hasar)
{
    if (!hs || hs->IsDead())
        return;
    const bool byHand = kaynakId == ElSilahi;
    // Read and cleared in one step, so one critical shot cannot mark the next hand hit as well.
    const bool gunCritical = std::exchange(SonsuzTetik::SonVurusKritik, false);
    Blow blow = byHand ? Blow{hasar, gunCritical} : automaticBlow(hasar);
    blow.damage = withSteelCore(blow.damage, *hs);
    const int damage = SonsuzEnvanter::VurusOncesi(kaynakId, hs, blow.damage);

    const int before = hs->currentHealth;
    hs->TakeDamage(damage);
    // The loss is measured, not taken from the damage asked for: from 120 down to 90 counts 30,
    // whatever the hit was worth. A target that ends with more health than before counts 0.
    const int dealt = std::max(0, before - hs->currentHealth);
    SonsuzDavranis::HasarSonrasi(hs, dealt, byHand);

    // Fetched only after the calls above and finished with before announceKill, because a further
    // hit set off by either may add a source and move the records.
    Kaynak& record = recordOf(kaynakId, kaynakAd);
    record.toplamHasar += dealt;
    if (hs->IsDead()) {
        ++record.oldurme;
        announceKill(byHand, kaynakAd, hs->position() + chestOffset);
    }
    // Effects after the hit need real damage. They get the figure from before VurusOncesi changed
    // it, not the health lost.
    if (dealt > 0)
        SonsuzEnvanter::VurusSonrasi(kaynakId, hs, blow.damage, blow.critical);
}

void DusmanOldu(Ref<Object> g)
{
    if (!g)
        return;
    std::vector<DusmanSayimi>& tallies = state().dusmanOldurme;
    const auto found = std::ranges::find(tallies, typeOf(*g), &DusmanSayimi::first);
    if (found != tallies.end())
        ++found->second;
    else
        tallies.emplace_back(typeOf(*g), 1);
}

void Sifirla()
{
    // Also drops the weapon system, so the next lookup finds the current one. References from the
    // getters stay valid and show empty lists, but references to single rows do not survive.
    state() = {};
}

float Sure()
{
    return SonsuzMod::Aktif() ? SonsuzMod::Instance->Sure : 0;
}

const std::vector<Kaynak>& Kaynaklar()
{
    return state().kaynaklar;
}

const std::vector<DusmanSayimi>& DusmanOldurmeleri()
{
    return state().dusmanOldurme;
}

std::vector<Kaynak> SiraliKaynaklar()
{
    return largestFirst(Kaynaklar(), &Kaynak::toplamHasar);
}

std::vector<DusmanSayimi> SiraliDusmanlar()
{
    return largestFirst(DusmanOldurmeleri(), &DusmanSayimi::second);
}

std::string Kisa(long long n)
{
    // The largest unit is tried first: 2345678 gives "2.35M", 1500 gives "1.5K", and 999 stays
    // "999".
    const auto value = static_cast<double>(n);
    if (value >= 1e9)
        return text::format("{0:F2}B", value / 1e9);
    if (value >= 1e6)
        return text::format("{0:F2}M", value / 1e6);
    if (value >= 1e3)
        return text::format("{0:F1}K", value / 1e3);
    return std::to_string(n);
}

std::string SureMetni(float saniye)
{
    // Rounds down, so a second shows only once it is complete: 59.9 still reads as 59 seconds.
    return text::clock(floorToInt(saniye));
}

}  // namespace SonsuzIstatistik
