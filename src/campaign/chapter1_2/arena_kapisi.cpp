/*
 * Moves a gate between two local heights and keeps its navigation obstacle, its sealed line and
 * its sound in step. KilidiAc, Kapat and Ac only set the flags and the target height; onUpdate
 * does the sliding and times the message. A record at file level outlives the scene's components:
 * gates write to it when a checkpoint is saved, and read it in onStart to decide whether to begin
 * unsealed. The grinding sound is synthesised once and shared.
 */
#include "campaign/chapter1_2/arena_kapisi.h"

#include "campaign/chapter1_2/arena_anahtari.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "shell/zivo_font.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int GrindOrnekleme = 22'050;
constexpr int GrindOrnekSayisi = 24'255;
constexpr std::uint32_t GrindTohumu = 555;
constexpr float GrindSesi = 0.7f;
constexpr float AcikMesajSuresi = 2.5f;
constexpr float VarisPayi = 0.01f;
constexpr Color MesajRengi{1, 0.5f, 0.2f, 1};

/// The gates that stood unsealed at the checkpoint, by scene, where it lies and where each stood.
struct NoktadakiKapilar {
    std::string sahne;
    Vec3 nokta{0};
    std::vector<Vec3> muhursuz;
};
// Kept outside the component because a restarted scene builds new gates, which have to learn what
// the old ones knew.
std::optional<NoktadakiKapilar> noktadakiler;

/// Two gates of a level stand further apart than this.
constexpr float AyniKapi = 0.5f;

/// Whether the gate that first stood at `yer` was unsealed when the checkpoint that this scene
/// starts at was taken.
bool NoktadaMuhursuzdu(Vec3 yer)
{
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    // The record counts only for the very checkpoint it was written at. Another scene, another
    // point or no record at all leaves the gate as the scene set it.
    if (!nokta || !noktadakiler || noktadakiler->sahne != scenes::currentName() ||
        noktadakiler->nokta != *nokta)
        return false;
    return std::ranges::any_of(noktadakiler->muhursuz,
                               [&](Vec3 kapi) { return distance(kapi, yer) <= AyniKapi; });
}

}  // namespace

Shared<AudioClip> ArenaKapisi::SentezGrind()
{
    std::uint32_t x = GrindTohumu;
    float l = 0;
    std::vector<float> ornekler(GrindOrnekSayisi);
    for (int i = 0; i < GrindOrnekSayisi; ++i) {
        // A xorshift generator: the state must never be 0, for it would then stay 0 and the noise
        // would fall to a constant. The fixed seed makes the clip the same on each run.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Maps the 32-bit state to -1..1: 0x80000000 gives 0.
        const float w = static_cast<float>(2.0 * x / 4'294'967'296.0 - 1);
        // A one-pole low-pass: 70 % of the last value and 30 % of the new one leave the rumble and
        // take off the hiss.
        l = 0.7f * l + 0.3f * w;
        const float t = static_cast<float>(i) / GrindOrnekleme;
        // Rises to full in 1/8 s, while the second factor falls steadily from 1 to 0.4 at 1.1 s.
        const float e = std::min(1.0f, 8 * t) * (1 - 0.6f * t / 1.1f);
        // Lets the raw noise through 22 times a second, for the third of each cycle in which the
        // sine is above 0.5, which gives the scrape its stutter.
        const float c = std::sin(tau * 22 * t) > 0.5f ? 0.25f : 0;
        ornekler[i] =
            std::clamp(e * (c * w + 0.3f * std::sin(tau * 55 * t) + 0.6f * l), -1.0f, 1.0f);
    }
    return AudioClip::create("ArenaGrind", std::move(ornekler), GrindOrnekleme);
}

void ArenaKapisi::onStart()
{
    // Taken before the gate is moved to its target height below, so that the same gate yields the
    // same position after a restart.
    ilkYer = position();
    KontrolNoktasi::kaydedildi.subscribe(this, &ArenaKapisi::NoktadaKaydet);
    // Has to come before the target height and the obstacle are set, since both follow
    // girisKilitli, which MuhursuzBasla clears.
    if (girisKilitli && NoktadaMuhursuzdu(ilkYer))
        MuhursuzBasla();
    hedefY = girisKilitli ? kapaliY : acikY;
    object()->setLocalPosition(withY(object()->localPosition(), hedefY));
    player = findByTag("Player");
    ses = object()->add<AudioSource>([](AudioSource& kaynak) {
        kaynak.makeSpatial(5, 40, 0.8f);
        kaynak.playOnEnable = false;
        kaynak.volume = GrindSesi;
    });
    if (!grindKlip)
        grindKlip = SentezGrind();
    engel = object()->getOrAdd<NavObstacle>();
    engel->center = Vec3(0);
    engel->size = EngelBoyu;
    engel->setEnabled(girisKilitli);
}

void ArenaKapisi::NoktadaKaydet()
{
    const std::optional<Vec3> nokta = KontrolNoktasi::Al(scenes::currentName());
    if (!nokta)
        return;
    // The first gate to hear of a new checkpoint starts a fresh record; the others find it
    // matching and add themselves to it.
    if (!noktadakiler || noktadakiler->sahne != scenes::currentName() ||
        noktadakiler->nokta != *nokta)
        noktadakiler =
            NoktadakiKapilar{.sahne = std::string(scenes::currentName()), .nokta = *nokta};
    // Removing the gate's old entry first keeps it from being listed twice when the same
    // checkpoint is saved again, and drops it if it is sealed now.
    std::erase_if(noktadakiler->muhursuz,
                  [&](Vec3 kapi) { return distance(kapi, ilkYer) <= AyniKapi; });
    if (!girisKilitli)
        noktadakiler->muhursuz.push_back(ilkYer);
}

void ArenaKapisi::MuhursuzBasla()
{
    girisKilitli = false;
    // Inactive seals are searched too, and only those that point at this gate go; the seals of
    // other gates stay.
    for (const Ref<ArenaAnahtari>& muhur : findAll<ArenaAnahtari>(Search::IncludeInactive)) {
        if (muhur->arenaKapisi == this)
            destroyNow(muhur->object());
    }
}

void ArenaKapisi::Grind()
{
    if (ses)
        ses->playOneShot(grindKlip, GrindSesi);
}

void ArenaKapisi::KilidiAc()
{
    // Makes a repeated call harmless: no second grind and no second message once the seal is
    // broken.
    if (!girisKilitli)
        return;
    girisKilitli = false;
    hedefY = acikY;
    if (engel)
        engel->setEnabled(false);
    Grind();
    Mesaj(acildiMetni, AcikMesajSuresi);
}

void ArenaKapisi::Kapat()
{
    dovusModu = true;
    // The sealed line is the player's only while he may still go for the seal: a boss woken
    // with the gate sealed would otherwise leave it up through the whole fight.
    if (mesajGizle == 0)
        MesajGizle();
    hedefY = kapaliY;
    if (engel)
        engel->setEnabled(true);
    Grind();
}

void ArenaKapisi::Ac()
{
    if (mesajGizle == 0)
        MesajGizle();
    // With girisKilitli cleared as well, the sealed line cannot return and a later KilidiAc does
    // nothing.
    dovusModu = false;
    girisKilitli = false;
    hedefY = acikY;
    if (engel)
        engel->setEnabled(false);
    Grind();
}

void ArenaKapisi::onUpdate()
{
    if (girisKilitli && !dovusModu && player) {
        const float d = distance(player->position(), position());
        // The sealed line appears only when no message is up, so it does not cut short a timed
        // one, and walking away hides only the untimed line.
        if (d < uyariMesafesi && mesajGizle < 0)
            Mesaj(kilitliMetni, 0);
        else if (d >= uyariMesafesi && mesajGizle == 0)
            MesajGizle();
    }
    if (mesajGizle > 0 && clocks::now() >= mesajGizle)
        MesajGizle();
    const Vec3 yer = object()->localPosition();
    // Within 1 cm the gate counts as arrived and is left alone. With the default heights and speed
    // the way from 6.2 to 9.6 takes 3.4 / 4 = 0.85 s.
    if (std::abs(yer.y - hedefY) > VarisPayi)
        object()->setLocalPosition(withY(yer, moveTowards(yer.y, hedefY, hiz * clocks::delta())));
}

void ArenaKapisi::Mesaj(std::string_view metin, float sure)
{
    const std::string yazi = Dil::T(metin);
    const Ref<Object> canvas = findObject("Canvas");
    // Without a canvas mesajGizle keeps its value, so the sealed line is tried again on the next
    // frame.
    if (!canvas)
        return;
    if (!mesajYazi) {
        mesajYazi = ui::label(canvas, "ArenaKapiMesaj")
                        .pin({0.5f, 0})
                        .at(0, 180)
                        .size(560, 50)
                        .font(ZivoFont::Hud(ZivoFont::Baslik()), 24)
                        .bold()
                        .color(MesajRengi)
                        .shadow();
    }
    mesajYazi->text = yazi;
    mesajYazi->object()->setActive(true);
    mesajGizle = sure > 0 ? clocks::now() + sure : 0;
}

void ArenaKapisi::MesajGizle()
{
    if (mesajYazi)
        mesajYazi->object()->setActive(false);
    mesajGizle = -1;
}
