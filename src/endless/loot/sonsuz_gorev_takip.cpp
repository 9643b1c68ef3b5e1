#include "endless/loot/sonsuz_gorev_takip.h"

#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "endless/loot/sonsuz_gorev.h"
#include "player/health_system.h"

namespace {

constexpr float YOKLAMA = 0.2f;

}  // namespace

void SonsuzGorevTakip::onStart()
{
    SonsuzGorev::KosuSifirla();
    oyuncuCan = SonsuzYukseltmeler::OyuncuCan();
    if (oyuncuCan)
        sonCan = oyuncuCan->currentHealth;
}

void SonsuzGorevTakip::onUpdate()
{
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    if (!run || run->Bitti)
        return;
    HasarsizSureyiSay();
    yoklamaSayac -= clocks::delta();
    if (yoklamaSayac > 0)
        return;
    yoklamaSayac = YOKLAMA;

    using namespace SonsuzGorev;
    for (Gorev& quest : Tumu()) {
        if (quest.olcum && !Tamamlandi(quest.id))
            Ilerlet(&quest, quest.olcum());
    }
    Ilerlet(Bul("gr_kalkan"), run->Sure);
    Ilerlet(Bul("gr_aura"), hasarsizSure);
}

void SonsuzGorevTakip::HasarsizSureyiSay()
{
    if (!oyuncuCan)
        return;
    hasarsizSure = oyuncuCan->currentHealth >= sonCan ? hasarsizSure + clocks::delta() : 0;
    sonCan = oyuncuCan->currentHealth;
}
