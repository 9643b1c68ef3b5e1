/*
 * Gathers every goal still ahead into one list, each with its progress as a share of the whole,
 * and picks the one with the largest share. The three adders read the saved counters, the quests
 * and the present run, and leave out what is already reached. Nothing is kept between calls, so
 * each call builds the list anew.
 */
#include "endless/screens/sonsuz_hedef.h"

#include "endless/arenas/sonsuz_oto_ikon.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/loot/sonsuz_gorev.h"
#include "endless/loot/sonsuz_kilometre.h"
#include "endless/loot/sonsuz_meta.h"
#include "endless/loot/sonsuz_silah_gorev.h"
#include "platform/core/text.h"
#include "player/weapon_system.h"
#include "shell/dil.h"

namespace SonsuzHedef {

namespace {

constexpr int killsToUnlock = 200;

void addWeaponUnlocks(std::vector<Hedef>& goals)
{
    const Ref<Object> player = findByTag("Player");
    const Ref<WeaponSystem> guns = player ? player->get<WeaponSystem>() : nullptr;
    for (const std::string& name : SonsuzSilahGorev::TumSilahlar(guns)) {
        if (SonsuzSilahGorev::Acik(name))
            continue;
        // Held to 0 to 200, so that the share stays within 0 to 1 and compares fairly with the
        // other goals: 150 kills give "150 / 200" and 0.75.
        const int kills = clamp(SonsuzSilahGorev::Sayac(name), 0, killsToUnlock);
        goals.push_back({
            .baslik = Dil::T("SİLAHI AÇ: {0}", text::toUpper(name)),
            .aciklama = Dil::T("BU SİLAHLA ÖLDÜR - AÇILINCA KOŞUYA ONUNLA BAŞLARSIN"),
            .sayac = fmt::format("{} / {}", kills, killsToUnlock),
            .oran = static_cast<float>(kills) / killsToUnlock,
            .ikon = SonsuzSilahGorev::Ikon(name),
        });
    }
}

void addQuests(std::vector<Hedef>& goals)
{
    for (const auto& quest : SonsuzGorev::Tumu()) {
        // One whose reward already waits in the shop is reached, not a goal still ahead.
        if (SonsuzGorev::Tamamlandi(quest.id) || SonsuzGorev::Bekliyor(quest.id) ||
            quest.hedef <= 0)
            continue;
        // Both numbers are rounded down, so a quest at 7.9 of 8 reads "7 / 8" and doesn't look
        // finished early. The check above also keeps this division from a zero target.
        goals.push_back({
            .baslik = quest.ad(),
            .aciklama = quest.aciklama(),
            .sayac = fmt::format("{} / {}", floorToInt(quest.ilerleme), floorToInt(quest.hedef)),
            .oran = clamp01(quest.ilerleme / quest.hedef),
            .ikon = SonsuzOtoIkon::Al(quest.odulOtoId),
        });
    }
}

void addNextMilestone(std::vector<Hedef>& goals)
{
    // An index into both the minutes and the rewards; at their end no milestone is left.
    const int next = SonsuzKilometre::BuKosuda();
    if (next >= countOf(SonsuzKilometre::Dakikalar))
        return;
    const float minutes = SonsuzKilometre::Dakikalar[next];
    const float survived = SonsuzIstatistik::Sure();
    const float gold =
        static_cast<float>(SonsuzKilometre::Oduller[next]) * SonsuzMeta::AltinCarpan();
    // The milestone is in minutes and the time survived in seconds: 450 seconds towards 10 minutes
    // give 450 / 600, or 0.75.
    goals.push_back({
        .baslik = Dil::T("{0} DAKİKA DAYAN", roundToInt(minutes)),
        .aciklama = Dil::T("EŞİĞİ GEÇ VE +{0} ALTIN KAZAN", roundToInt(gold)),
        .sayac = SonsuzIstatistik::SureMetni(survived) + " / " +
                 SonsuzIstatistik::SureMetni(minutes * 60),
        .oran = clamp01(survived / (minutes * 60)),
    });
}

}  // namespace

std::optional<Hedef> Sirada()
{
    // The order of these calls settles ties: a weapon goes before a quest, and a quest before the
    // milestone.
    std::vector<Hedef> goals;
    addWeaponUnlocks(goals);
    addQuests(goals);
    addNextMilestone(goals);
    if (goals.empty())
        return std::nullopt;
    // Of equals, this gives the first.
    return *std::ranges::max_element(goals, {}, &Hedef::oran);
}

}  // namespace SonsuzHedef
