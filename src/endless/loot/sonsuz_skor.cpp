#include "endless/loot/sonsuz_skor.h"

#include "online/dunya_skor.h"
#include "online/makul_kosu.h"
#include "online/sonsuz_skor_online.h"
#include "platform/core/utility.h"
#include "platform/host/device.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"

namespace SonsuzSkor {
namespace {

constexpr const char* tableKey = "ZIVO_SonsuzSkor";
constexpr int tableLength = 10;

Sarmal readTable()
{
    const Json stored = Json::parse(prefs::getString(tableKey));
    Sarmal table;
    for (const Json& record : stored["liste"].items()) {
        if (!record.isObject())
            continue;
        table.liste.push_back({.kosuId = record["kosuId"].asString(),
                               .oyuncu = record["oyuncu"].asString(),
                               .kill = record["kill"].asInt(),
                               .seviye = record["seviye"].asInt(),
                               .sure = record["sure"].asFloat(),
                               .tarih = record["tarih"].asString()});
    }
    return table;
}

void keepBest(std::vector<Kayit>& records, int count)
{
    std::ranges::stable_sort(records, std::greater(), [](const Kayit& k) { return Puan(k.kill); });
    records.resize(std::clamp(count, 0, countOf(records)));
}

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
    static Sarmal table = readTable();
    return table;
}

void Kaydet()
{
    Json records = Json::array();
    for (const Kayit& k : Yukle().liste) {
        records.push(Json::object({{"kosuId", k.kosuId},
                                   {"oyuncu", k.oyuncu},
                                   {"kill", k.kill},
                                   {"seviye", k.seviye},
                                   {"sure", k.sure},
                                   {"tarih", k.tarih}}));
    }
    prefs::setString(tableKey, Json::object({{"liste", records}}).dump());
    prefs::save();
}

void KosuGuncelle(std::string_view kosuId, int kill, int seviye, float sure)
{
    if (!MakulMu(kill, seviye, sure))
        return;
    Kayit& record = recordOf(kosuId);
    record.oyuncu = SonsuzSkorOnline::OyuncuAdi();
    record.kill = std::max(record.kill, kill);
    record.seviye = std::max(record.seviye, seviye);
    record.sure = std::max(record.sure, sure);
    keepBest(Yukle().liste, tableLength);
    Kaydet();
}

bool MakulMu(int kill, int seviye, float sure)
{
    return MakulKosu(kill, seviye, sure);
}

std::vector<Kayit> IlkN(int n)
{
    std::vector<Kayit> records = Yukle().liste;
    keepBest(records, n);
    return records;
}

int Puan(int kill)
{
    return std::max(kill, 0);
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
