/*
 * Keeps the record table in memory and stores it after each accepted update. Yukle hands out the
 * one shared table, which KosuGuncelle changes in place and the queries read.
 */
#include "endless/loot/sonsuz_skor.h"

#include "online/dunya_skor.h"
#include "online/makul_kosu.h"
#include "online/sonsuz_skor_online.h"
#include "platform/core/utility.h"
#include "platform/host/device.h"
#include "platform/storage/prefs.h"

namespace SonsuzSkor {
namespace {

constexpr const char* tableKey = "ZIVO_SonsuzSkor";

// The reference points into the list, so it must not be used after the list is sorted, cut or
// added to.
Kayit& recordOf(std::string_view runId)
{
    std::vector<Kayit>& records = Yukle().liste;
    if (const auto found = std::ranges::find(records, runId, &Kayit::kosuId);
        found != records.end())
        return *found;
    const auto today = device::localDate();
    records.push_back(
        {.kosuId = std::string(runId),
         .tarih = fmt::format("{:02}.{:02}.{:04}", today.day, today.month, today.year)});
    return records.back();
}

}  // namespace

Sarmal& Yukle()
{
    static std::optional<Sarmal> table;
    if (!table) {
        // Replaced preferences drop the table, so the next call reads it afresh; references taken
        // earlier are then dead.
        prefs::replaced.subscribe(+[] { table.reset(); });
        table = Oku(prefs::getString(tableKey));
    }
    return *table;
}

void Kaydet()
{
    prefs::setString(tableKey, Yaz(Yukle()));
    prefs::save();
}

void KosuGuncelle(std::string_view kosuId, int kill, int seviye, float sure)
{
    if (!MakulMu(kill, seviye, sure))
        return;
    Kayit& record = recordOf(kosuId);
    record.oyuncu = SonsuzSkorOnline::OyuncuAdi();
    // A run may report many times; a lower number never reduces its record.
    record.kill = std::max(record.kill, kill);
    record.seviye = std::max(record.seviye, seviye);
    record.sure = std::max(record.sure, sure);
    // A run that falls outside the ten best is cut at once, and its next report starts a new
    // record.
    EnIyileriTut(Yukle().liste, TabloBoyu);
    Kaydet();
}

bool MakulMu(int kill, int seviye, float sure)
{
    return MakulKosu(kill, seviye, sure);
}

std::vector<Kayit> IlkN(int n)
{
    // A copy, because the cut to `n` would otherwise shorten the real table.
    std::vector<Kayit> records = Yukle().liste;
    EnIyileriTut(records, n);
    return records;
}

int EnIyiKill()
{
    int best = 0;
    for (const Kayit& record : Yukle().liste)
        best = std::max(best, record.kill);
    return best;
}

void DunyayaTasi()
{
    DunyaSkor::YereliTasi(EnIyiKill());
}

}  // namespace SonsuzSkor
