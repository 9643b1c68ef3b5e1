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
    if (!run)
        return;
    if (run->Bitti) {
        // What the run did since the last poll, its final kills among them, is measured once
        // more at its end: the summary's goal and the quest book then agree with its own count.
        if (!sonOlcumAlindi)
            Yokla(*run);
        sonOlcumAlindi = true;
        return;
    }
    sonOlcumAlindi = false;
    HasarsizSureyiSay();
    yoklamaSayac -= clocks::delta();
    if (yoklamaSayac > 0)
        return;
    yoklamaSayac = YOKLAMA;
    Yokla(*run);
}

void SonsuzGorevTakip::Yokla(const SonsuzMod& run)
{
    using namespace SonsuzGorev;
    for (Gorev& quest : Tumu()) {
        if (quest.olcum && !Tamamlandi(quest.id))
            Ilerlet(&quest, quest.olcum());
    }
    Ilerlet(Bul("gr_kalkan"), run.Sure);
    Ilerlet(Bul("gr_aura"), hasarsizSure);
}

void SonsuzGorevTakip::HasarsizSureyiSay()
{
    if (!oyuncuCan)
        return;
    hasarsizSure = oyuncuCan->currentHealth >= sonCan ? hasarsizSure + clocks::delta() : 0;
    sonCan = oyuncuCan->currentHealth;
}
