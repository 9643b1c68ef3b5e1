/// The stored record table of endless runs: any text reads as at most ten plausible records, the
/// best first, which are written and read back unchanged.
#include "endless/loot/sonsuz_skor.h"
#include "fuzz/check.h"
#include "online/makul_kosu.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SonsuzSkor::Sarmal table = SonsuzSkor::Oku({reinterpret_cast<const char*>(data), size});
    check(table.liste.size() <= 10, "the table holds at most ten records");
    int previous = INT32_MAX;
    for (const SonsuzSkor::Kayit& record : table.liste) {
        check(std::isfinite(record.sure) && record.sure >= 0, "a record lasted a real time");
        check(MakulKosu(record.kill, record.seviye, record.sure),
              "a record is of a run that could have been played");
        check(SonsuzSkor::Puan(record.kill) <= previous, "the best record comes first");
        previous = SonsuzSkor::Puan(record.kill);
    }
    check(SonsuzSkor::Oku(SonsuzSkor::Yaz(table)).liste == table.liste,
          "a written table reads back as it was");
    return 0;
}
