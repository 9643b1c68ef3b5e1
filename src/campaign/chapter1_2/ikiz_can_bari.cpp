#include "campaign/chapter1_2/ikiz_can_bari.h"

#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

void IkizCanBari::Kur(Ref<HealthSystem> hedefHp)
{
    hp = hedefHp;
    // A dead body stops its components, this one too: the bar goes in the moment of the death.
    if (hp)
        hp->OnDeath.subscribe(this, [this] { destroy(barKok); });
    Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        canvas = ui::overlay("IkizCanvas", 0);
    // Below the HUD's message line, which the kneel's call to finish the mutant fills, and below
    // the band of the level's spoken hints; the mutant's own bar stays above them.
    barKok = ui::node(canvas, "IkizBossBar").pin({0.5f, 1}).at(0, -262).size(420, 22);
    ui::label(barKok, "Etiket", Dil::T("M U T A N T   İ K İ Z"))
        .font(ZivoFont::Baslik(), 15)
        .color({0.8f, 0.5f, 1, 1})
        .noMarkup()
        .anchor(0.5f, 1)
        .pivot({0.5f, 0})
        .at(0, 2)
        .size(420, 20)
        .touchable();
    ui::image(barKok, "Bg", {0.1f, 0.05f, 0.12f, 0.85f}).stretch().touchable();
    dolgu = ui::image(barKok, "Fill", {0.7f, 0.4f, 1, 1}).pivot({0, 0.5f}).stretch(3).untouchable();
}

void IkizCanBari::onUpdate()
{
    if (!hp || !dolgu || hp->IsDead()) {
        destroy(barKok);
        destroy(Ref<Entity>(this));
        return;
    }
    const float oran = clamp(float(hp->currentHealth) / float(std::max(hp->maxHealth, 1)), 0, 1);
    dolgu->setLocalScale({oran, 1, 1});
}

void IkizCanBari::onDestroy()
{
    destroy(barKok);
}
