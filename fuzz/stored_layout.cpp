/// The stored HUD layout: whatever the preference holds, reading it gives a repaired layout that
/// saves and reads back unchanged.
#include "fuzz/check.h"
#include "hud/hud_yerlesimi.h"
#include "platform/storage/prefs.h"

#include <cmath>
#include <cstdint>
#include <set>

namespace {

using namespace HudYerlesimi;

// Both ends are in range; NaN and infinity are not.
bool within(float value, float low, float high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

void checkRepaired(const Profil& profil)
{
    std::set<std::string> seen;
    for (const Oge& oge : profil.ogeler) {
        check(TanimBul(oge.id), "only controls of the table are kept");
        // insert reports false for an id already in the set, which is how a duplicate shows.
        check(seen.insert(oge.id).second, "a control is kept once");
        check(within(oge.x, 0, 1) && within(oge.y, 0, 1), "a control stays on the screen");
        check(within(oge.boyut, EnKucukBoyut, EnBuyukBoyut), "a size stays in its range");
        check(within(oge.saydamlik, EnAzSaydamlik, 1), "an opacity stays in its range");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The length is passed along, so zero bytes inside the input don't cut it short.
    prefs::setString(Anahtar(Hikaye), {reinterpret_cast<const char*>(data), size});
    const Profil read = Oku(Hikaye);
    checkRepaired(read);

    // Overwrites the raw input under the same key, so the second read sees only what Yaz wrote.
    // The comparison is with the first result, not the input, because reading may have repaired
    // it.
    prefs::setString(Anahtar(Hikaye), Yaz(read));
    const Profil again = Oku(Hikaye);
    check(again.ogeler == read.ogeler, "a saved layout reads back as it was");
    return 0;
}
