/// The stored text of the record table, and the rules that order it.
#include "endless/loot/sonsuz_skor.h"
#include "online/makul_kosu.h"
#include "platform/core/utility.h"
#include "platform/storage/json.h"

namespace SonsuzSkor {

Sarmal Oku(std::string_view saklanan)
{
    const Json stored = Json::parse(saklanan);
    Sarmal table;
    for (const Json& record : stored["liste"].items()) {
        if (!record.isObject())
            continue;
        Kayit kayit{.kosuId = record["kosuId"].asString(),
                    .oyuncu = record["oyuncu"].asString(),
                    .kill = record["kill"].asInt(),
                    .seviye = record["seviye"].asInt(),
                    .sure = record["sure"].asFloat(),
                    .tarih = record["tarih"].asString()};
        // The best kill count is offered to the world leaderboard, so an edited table must not
        // smuggle in a run that could not have been played.
        if (MakulKosu(kayit.kill, kayit.seviye, kayit.sure))
            table.liste.push_back(std::move(kayit));
    }
    EnIyileriTut(table.liste, TabloBoyu);
    return table;
}

std::string Yaz(const Sarmal& tablo)
{
    Json records = Json::array();
    for (const Kayit& k : tablo.liste) {
        records.push(Json::object({{"kosuId", k.kosuId},
                                   {"oyuncu", k.oyuncu},
                                   {"kill", k.kill},
                                   {"seviye", k.seviye},
                                   {"sure", k.sure},
                                   {"tarih", k.tarih}}));
    }
    return Json::object({{"liste", records}}).dump();
}

int Puan(int kill)
{
    return std::max(kill, 0);
}

void EnIyileriTut(std::vector<Kayit>& kayitlar, int n)
{
    std::ranges::stable_sort(kayitlar, std::greater(), [](const Kayit& k) { return Puan(k.kill); });
    kayitlar.resize(std::clamp(n, 0, countOf(kayitlar)));
}

}  // namespace SonsuzSkor
