/*
 * Shows the guide to the controls once, early in a run. Kur arranges for a watcher to be added
 * when the run's scene loads, unless the guide is already stored as seen. The watcher waits for a
 * short stretch of unbroken play and for the dash button, then opens the guide and destroys
 * itself.
 */
#include "endless/screens/sonsuz_tus_rehberi.h"

#include "endless/core/sonsuz_mod.h"
#include "endless/screens/run_screen_kit.h"
#include "endless/screens/sonsuz_ipucu.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "hud/tus_rehberi.h"
#include "online/analitik.h"
#include "platform/storage/prefs.h"
#include "player/player_rules.h"
#include "player/ultra_hareket.h"
#include "shell/dil.h"

namespace {

constexpr std::string_view ANAHTAR = "ZIVO_Rehber_SonsuzTuslar";
constexpr float earliest = 0.5f;
constexpr float latest = 6;  ///< By then it shows even without the dash button.
constexpr float checkInterval = 0.25f;

// The stored mark keeps the watcher out of later runs, and the search keeps a second one out of
// the same scene.
void install()
{
    if (prefs::getInt(ANAHTAR) != 1 && !findFirst<SonsuzTusRehberi>())
        Object::create("SonsuzTusRehberi")->add<SonsuzTusRehberi>();
}

// The curse screen, a pause, the end of the run and its first 0.3 seconds all count as not
// playing.
bool isPlaying()
{
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    return run && !run->Bitti && run->Sure >= 0.3f && !SonsuzLanetUI::AcikMi() &&
           !player_rules::isPaused();
}

// "AtilButonu" is also the name that onUpdate waits for, so the two have to change together.
std::vector<TusRehberi::Isaret> marks()
{
    return {
        {"Joystickbg", Dil::M("YÜRÜ", "MOVE", "MOVERTE"),
         Dil::M("Sol başparmağınla sürükle", "Drag with your left thumb",
                "Arrastra con el pulgar izquierdo")},
        {"@sag", Dil::M("BAK", "LOOK", "MIRAR"),
         Dil::M("Ekranın sağ yarısında sürükle", "Drag on the right half of the screen",
                "Arrastra en la mitad derecha de la pantalla")},
        // A hard space keeps the unit on the number's line.
        {"AtilButonu", Dil::M("ATIL", "DASH", "IMPULSO"),
         Dil::M("Anında kaç · 45\u00a0sn'de bir dolar, iyi sakla",
                "Instant escape · recharges every 45\u00a0s, save it",
                "Esquiva al instante · se recarga cada 45\u00a0s, guárdala")},
        {"ZiplaButton", Dil::M("ZIPLA", "JUMP", "SALTAR"),
         Dil::M("Çakıldıktan hemen sonra bas: yüksek sekme", "Right after a slam: high bounce",
                "Justo tras un pisotón: rebote alto")},
        {"CakilButonu", Dil::M("ÇAKIL", "SLAM", "PISOTÓN"),
         Dil::M("Havadayken bas: yere çakıl, çevrene hasar ver",
                "In the air: crash down and hit everything around",
                "En el aire: cae en picado y daña a tu alrededor")},
        {"YumrukButonu", Dil::M("YUMRUK", "PUNCH", "PUÑETAZO"),
         Dil::M("Yaklaşan mermiyi geri savuştur", "Parry incoming bullets back",
                "Devuelve las balas que se acercan")},
        {"ReloadButton", Dil::M("DOLDUR", "RELOAD", "RECARGAR"),
         Dil::M("Şarjörü yenile", "Refill your magazine", "Rellena el cargador")},
    };
}

}  // namespace

void SonsuzTusRehberi::Kur()
{
    run_screen::whenLoaded<install>();
}

void SonsuzTusRehberi::Goster()
{
    // Stored before the guide opens, so it counts as seen even if the game is closed while it is
    // up.
    prefs::setInt(ANAHTAR, 1);
    // The first tip says the same.
    SonsuzIpucu::MarkSeen("baslangic");
    prefs::save();
    Analitik::Olay("rehber_goruldu", "id", "sonsuz_tuslar");

    TusRehberi::Ac(marks(), Dil::M("KONTROLLER", "CONTROLS", "CONTROLES"),
                   Dil::M("Silahın, nişangâha giren düşmana kendiliğinden ateş eder",
                          "Your gun fires on its own at enemies in your crosshair",
                          "Tu arma dispara sola a los enemigos que entran en la mira"),
                   /*modal=*/true, {});
}

void SonsuzTusRehberi::onUpdate()
{
    // Counts real seconds of play without a break: a pause after 0.4 seconds starts the count
    // again from 0.
    sayac = isPlaying() ? sayac + clocks::realDelta() : 0;
    if (sayac < earliest)
        return;
    // Spaces out the search for the button by name, which would otherwise run every frame.
    tara -= clocks::realDelta();
    if (tara > 0)
        return;
    tara = checkInterval;
    // At 3 seconds without the dash button it goes on waiting; from 6 seconds it opens regardless.
    if (sayac < latest && !(UltraHareket::Ornek && findObject("AtilButonu")))
        return;
    Goster();
    destroy(object());
}
