/*
 * A pickup for one of two lift parts, spinning and bobbing until the player enters its trigger. Al
 * then sets the matching flag on the lift, wakes the linked zone if there is one, plays a sound
 * and shows a line on the canvas. The object is hidden at once and destroyed shortly after, while
 * the line runs on its own longer timer.
 */
#include "campaign/chapter1_2/asansor_anahtari.h"

#include "campaign/chapter1_2/elevator.h"
#include "campaign/story/bolge_uyandirici.h"
#include "feedback/sound/audio_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/ui/builder.h"
#include "player/player_rules.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

namespace {

constexpr float YokOlma = 0.3f;
constexpr float MesajSuresi = 2.5f;
constexpr Color MesajRengi{1, 0.85f, 0.3f, 1};

}  // namespace

void AsansorAnahtari::onStart()
{
    basPos = position();
    if (const Ref<Collider> carpisma = get<Collider>())
        carpisma->setTrigger(true);
}

void AsansorAnahtari::onUpdate()
{
    if (alindi)
        return;
    object()->rotateWorld(aroundAxis(donusHizi * clocks::delta(), axis::up));
    // Measured from basPos each frame, so the bob adds no drift over time.
    object()->setPosition(
        withY(basPos, basPos.y + salinimYuksekligi * std::sin(clocks::now() * salinimHizi)));
}

void AsansorAnahtari::onTriggerEnter(Collider& other)
{
    if (!alindi && player_rules::isPlayer(other))
        Al();
}

void AsansorAnahtari::Al()
{
    // Set first, so that neither a further contact nor onUpdate acts on the part in the time
    // before it is destroyed.
    alindi = true;
    // The conditional picks which of the lift's two flags is written: the fuse sets sigortaCepte,
    // any other kind anahtarCepte. Without a lift the rest of the pickup still runs.
    if (asansor)
        (tur == ParcaTuru::Sigorta ? asansor->sigortaCepte : asansor->anahtarCepte) = true;
    if (tuzakBolge)
        tuzakBolge->ZorlaUyandir();
    if (AudioManager::Instance())
        AudioManager::PlaySound(AudioManager::Instance()->pickupWeapon, 1);
    Mesaj();
    for (const Ref<Renderer>& gorunus : getAllInChildren<Renderer>())
        gorunus->setEnabled(false);
    for (const Ref<Light>& isik : getAllInChildren<Light>())
        isik->setEnabled(false);
    if (const Ref<Collider> carpisma = get<Collider>())
        carpisma->setEnabled(false);
    destroy(object(), YokOlma);
}

void AsansorAnahtari::Mesaj()
{
    // A text set by the scene wins; the default for the kind is filled in only when there is none.
    if (alindiMetni.empty()) {
        alindiMetni =
            Dil::T(tur == ParcaTuru::Sigorta ? "GÜÇ SİGORTASI ALINDI - ASANSÖRDEKİ KUTUYA TAK"
                                             : "KABİN ANAHTARI ALINDI - ASANSÖRDEKİ KİLİDE TAK");
    }
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    // Both parts may be taken within the line's time: the later one's line takes its place.
    destroyNow(canvas->findChild("AnahtarMesaj"));
    const Ref<Object> yazi = ui::label(canvas, "AnahtarMesaj", Dil::T(alindiMetni))
                                 .pin({0.5f, 0})
                                 .at(0, 220)
                                 .size(520, 60)
                                 .font(ZivoFont::Hud(ZivoFont::Baslik()), 28)
                                 .bold()
                                 .color(MesajRengi)
                                 .shadow();
    // The label hangs from the canvas and not from the part, so it outlasts the part's 0.3 s and
    // stays its full 2.5 s.
    destroy(yazi, MesajSuresi);
}
