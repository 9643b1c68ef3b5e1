/*
 * Runs the warm-up as one chain of awaited lessons. Basla finds the player, subscribes to the
 * events and awaits Akis, which plays the lessons in order. A lesson notes a starting value,
 * mostly in `d`, and hands Adim a condition that is polled frame by frame under a time limit, so a
 * player who cannot do it still moves on. Finishing, skipping and a missing player all lead to
 * Ayril, which stores the result once, fades to black and loads the next scene.
 */
#include "campaign/story/tutorial_yonetici.h"

#include "enemies/finishers/finisher_system.h"
#include "feedback/sound/audio_manager.h"
#include "platform/core/text.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/savusturma.h"
#include "player/stil_sayaci.h"
#include "player/ultra_hareket.h"
#include "player/weapon_system.h"
#include "shell/dil.h"
#include "shell/pause_menu.h"

namespace {

/// A jump this soon after a ground pound's landing is a bounce.
constexpr float sekmePenceresi = 0.3f;
/// Two dash starts or landings closer than this are one.
constexpr float ayniAn = 0.01f;
// The most that one frame adds to Bekle's clock: a hitch of 2 s counts as 0.05 s, so a card shown
// over it is not cut short.
constexpr float enUzunKare = 0.05f;
// Both the time in which a second tap confirms a skip and the time after which the question on the
// button is withdrawn.
constexpr float atlaOnaySuresi = 2.5f;
constexpr float karartmaSuresi = 0.5f;
constexpr std::string_view anaMenu = "MainMenu";

/// Whether `an`, when a dash started or a landing came, is a new one since `onceki`, which then
/// moves on to it.
bool YeniAn(float an, float& onceki)
{
    // With `onceki` at 10, a time of 10.005 is the same event and 10.02 a new one. A refused time
    // leaves `onceki` alone, so the gap is measured from the last accepted event.
    if (an > onceki + ayniAn) {
        onceki = an;
        return true;
    }
    return false;
}

}  // namespace

std::string TutorialYonetici::PrologSonrasi(std::string_view varsayilan)
{
    // Clears the mark of a start from the menu, so that AyrilAkis goes on to SONRAKI and not back
    // to the menu. Without the tutorial scene the caller's own choice is returned.
    MenudenAcildi = false;
    return std::string(scenes::exists(SAHNE) ? SAHNE : varsayilan);
}

float TutorialYonetici::Yaw(const Object& o)
{
    const Vec3 ileri = o.forward();
    // In degrees, with x before z: facing +z gives 0 and facing +x gives 90. The value jumps
    // between 180 and -180 behind, which is why turns are measured with YawFarki.
    return std::atan2(ileri.x, ileri.z) / degToRad;
}

// The shorter signed turn between two yaws, above -180 and up to 180. From 170 to -170 the raw
// difference is -340, which becomes 20; the way back gives 340, which becomes -20.
float TutorialYonetici::YawFarki(float onceki, float simdi)
{
    float fark = std::fmod(simdi - onceki, 360.0f);
    if (fark < 0)
        fark += 360;
    return fark > 180 ? fark - 360 : fark;
}

void TutorialYonetici::onStart()
{
    start(Basla());
}

void TutorialYonetici::onUpdate()
{
    // The pause screen lies under this layer: while it is open the layer steps aside, so that the
    // skip button can neither be seen over the menu nor tapped through it. The black cover of a
    // departure already under way stays.
    if (!kok)
        return;
    const bool gorunsun = ayriliyor || !PauseMenu::Acik();
    if (kok->object()->isActiveSelf() != gorunsun)
        kok->object()->setActive(gorunsun);
}

void TutorialYonetici::onDestroy()
{
    aktif = false;
    if (pc)
        pc->Ziplandi.unsubscribe(this);
    // These two events belong to the Savusturma class and not to the player, so they are released
    // even when `pc` is gone; an entry left behind would refer to a destroyed component.
    Savusturma::Savusturuldu.unsubscribe(this);
    Savusturma::Yumruklandi.unsubscribe(this);
}

Sequence TutorialYonetici::Basla()
{
    aktif = true;
    Instance = this;
    UIKur();
    co_await nextFrame();

    AtlaYerlestir();
    pc = findFirst<PlayerController>();
    // No lesson can be judged without a player, so the tutorial leaves at once, as not completed.
    if (!pc) {
        Ayril(false);
        co_return;
    }
    oyuncu = pc->object();
    can = pc->get<HealthSystem>();
    ws = pc->get<WeaponSystem>();
    fs = pc->get<FinisherSystem>();
    if (can)
        can->invulnerable = true;
    // Subscribed before the lessons start, so their counters are live from the first one. The
    // lessons compare against a noted count, so earlier events do not pass them.
    pc->Ziplandi.subscribe(this, &TutorialYonetici::Ziplandi);
    Savusturma::Savusturuldu.subscribe(this, &TutorialYonetici::Savusturdu);
    Savusturma::Yumruklandi.subscribe(this, &TutorialYonetici::Yumrukladi);
    co_await Akis();
}

void TutorialYonetici::Ziplandi()
{
    ++ziplama;
    const Ref<UltraHareket> u = UltraHareket::Ornek;
    // Both times are game time. After a slam that landed at 12.0, a jump at 12.2 is a bounce as
    // well as a jump, while one at 12.4 is only a jump.
    if (u && clocks::now() - u->SonCakilmaInisi() < sekmePenceresi)
        ++sekme;
}

Sequence TutorialYonetici::Akis()
{
    // Clears what the lessons share. Their order matters: Yuru fills `d.u`, which Atil and Cakil
    // read, and both pass at once while it is null.
    d = {};
    co_await Acilis();
    co_await Yuru();
    co_await EtrafaBak();
    co_await Zipla();
    co_await Atil();
    co_await Cakil();
    co_await AtesEt();
    co_await Doldur();
    co_await SilahDegistir();
    co_await YumrukAt();
    co_await Savustur();
    co_await Parcala();
    co_await Kombo();
    co_await Cikis();
    // Done or out of time, the exit lesson ends the tutorial as finished.
    Ayril(true);
}

Sequence TutorialYonetici::Acilis()
{
    // The heading and text are left empty because the card below carries the words; only the two
    // marks show, until KapatAktif.
    TusRehberi::Ac(
        {{"DuraklatButonu", Dil::M("DURAKLAT", "PAUSE", "PAUSA"),
          Dil::M("Ayarlar ve HUD düzeni", "Settings and HUD layout", "Ajustes y diseño del HUD")},
         {"TutorialAtla", Dil::M("ATLA", "SKIP", "OMITIR"),
          Dil::M("İki kez dokun: Level 1", "Tap twice: Level 1", "Toca dos veces: Nivel 1")}},
        "", "", false, {});
    co_await Kart(Dil::M("ISINMA TURU", "WARM-UP", "CALENTAMIENTO"),
                  Dil::M("Her tuşu bir kez dene. Ne yapacağın hep üstte yazar.",
                         "Try every button once. Your task is always shown at the top.",
                         "Prueba cada botón una vez. Tu tarea siempre aparece arriba."),
                  3.2f);
    TusRehberi::KapatAktif();
    co_await Bekle(0.35f);
}

Sequence TutorialYonetici::Yuru()
{
    d.u = UltraHareket::Ornek;
    d.son = oyuncu->position();
    d.yol = 0;
    co_await Adim(
        1, Dil::M("YÜRÜ", "MOVE", "MUÉVETE"),
        Dil::M("Sol başparmağınla joystick'i sürükle.", "Drag the joystick with your left thumb.",
               "Arrastra el joystick con el pulgar izquierdo."),
        {{JoystickHedefi(), Dil::M("YÜRÜ", "MOVE", "MOVER"),
          Dil::M("Sol başparmak", "Left thumb", "Pulgar izquierdo")}},
        [this] {
            // Adds up the path frame by frame instead of the distance from the start: 2.5 units
            // out and 2.5 back make 5 and pass. If the player is gone, the last place stands in
            // and nothing is added.
            const Vec3 p = oyuncu ? oyuncu->position() : d.son;
            d.yol += flatDistance(p, d.son);
            d.son = p;
            return d.yol > 4;
        },
        40);
}

Sequence TutorialYonetici::EtrafaBak()
{
    d.sonYaw = Yaw(*oyuncu);
    d.donus = 0;
    co_await Adim(
        2, Dil::M("ETRAFA BAK", "LOOK AROUND", "MIRA ALREDEDOR"),
        Dil::M("Ekranın sağ yarısında parmağını kaydır.", "Swipe on the right half of the screen.",
               "Desliza en la mitad derecha de la pantalla."),
        {{TusRehberi::SAG_ALAN, Dil::M("BAK", "LOOK", "MIRAR"),
          Dil::M("Sağ yarı: kaydır", "Right half: swipe", "Mitad derecha: desliza")}},
        [this] {
            if (!oyuncu)
                return false;
            const float yaw = Yaw(*oyuncu);
            // Turns to either side add up: 60 degrees left and 50 right make 110 and pass.
            // YawFarki keeps the jump at 180 from counting as almost a full turn.
            d.donus += std::abs(YawFarki(d.sonYaw, yaw));
            d.sonYaw = yaw;
            return d.donus > 100;
        },
        40);
}

Sequence TutorialYonetici::Zipla()
{
    d.z0 = ziplama;
    co_await Adim(
        3, Dil::M("ZIPLA", "JUMP", "SALTA"),
        Dil::M("ZIPLA tuşuna bas.", "Press JUMP.", "Pulsa SALTAR."),
        {{"ZiplaButton", Dil::M("ZIPLA", "JUMP", "SALTAR"),
          Dil::M("Yere inmeden basarsan da sayılır", "Works even just before landing",
                 "Funciona justo antes de aterrizar")}},
        [this] { return ziplama > d.z0; }, 40);
}

Sequence TutorialYonetici::Atil()
{
    // The last dash before the lesson is the starting point, so it does not count. From 5, a dash
    // at 20 makes one and moves `d.a0` to 20; another at 21 makes two and passes.
    d.a0 = d.u ? d.u->SonAtilma() : 0;
    d.atilma = 0;
    co_await Adim(
        4, Dil::M("ATIL", "DASH", "IMPULSO"),
        Dil::M("İki kez ATIL. 3 hakkın var, kendiliğinden dolar.",
               "DASH twice. You have 3 charges; they refill on their own.",
               "Usa el IMPULSO dos veces. Tienes 3 cargas que se recargan solas."),
        {{"AtilButonu", Dil::M("ATIL", "DASH", "IMPULSO"),
          Dil::M("Atılırken hasar almazsın", "No damage while dashing",
                 "Sin daño durante el impulso")}},
        [this] {
            // Without the movement component no dash could be seen, so the lesson passes at once
            // instead of running out its 40 s.
            if (!d.u)
                return true;
            if (YeniAn(d.u->SonAtilma(), d.a0))
                ++d.atilma;
            return d.atilma > 1;
        },
        40);
}

Sequence TutorialYonetici::Cakil()
{
    d.i0 = d.u ? d.u->SonCakilmaInisi() : 0;
    d.inis = 0;
    d.s0 = sekme;
    co_await Adim(
        5, Dil::M("ÇAKIL", "SLAM", "PISOTÓN"),
        Dil::M("Önce ZIPLA, sonra havadayken ÇAKIL! (İpucu: yere değince hemen zıplarsan yüksek "
               "sekersin.)",
               "JUMP first, then SLAM mid-air! (Tip: jump right as you land for a big bounce.)",
               "¡Primero SALTA y luego usa el PISOTÓN en el aire! (Consejo: salta justo al caer "
               "para un gran rebote.)"),
        {{"ZiplaButton", Dil::M("ZIPLA", "JUMP", "SALTAR"),
          Dil::M("1) Önce zıpla", "1) Jump first", "1) Salta primero")},
         {"CakilButonu", Dil::M("ÇAKIL", "SLAM", "PISOTÓN"),
          Dil::M("2) Havadayken bas", "2) Press mid-air", "2) Pulsa en el aire")}},
        [this] {
            if (!d.u)
                return true;
            if (YeniAn(d.u->SonCakilmaInisi(), d.i0))
                ++d.inis;
            // Either one new slam landing or one new bounce is enough. The bounce is a tip in the
            // text and not a demand.
            return sekme > d.s0 || d.inis > 0;
        },
        50);
}

Sequence TutorialYonetici::AtesEt()
{
    CephaneVer();
    const auto [yon, uzak] = DogumYonu(12);
    // The two side targets stand 2.5 nearer than the middle one, but not closer than 3: 12 gives
    // 9.5, while 4 gives 3 and not 1.5.
    const float yakin = std::max(3.0f, uzak - 2.5f);
    // Swapping x and z and negating one gives a direction at right angles to `yon`. For `yon` (0,
    // 0, 1) and `uzak` 12 the targets stand at (-3.5, 0, 9.5), (0, 0, 12) and (3.5, 0, 9.5).
    const Vec3 yan = Vec3(yon.z, 0, -yon.x) * 3.5f;
    d.hedefler.clear();
    // A target that could not be spawned is left out of the list, so HepsiOldu is asked only about
    // those that exist.
    for (const Vec3 ofset : {yon * yakin - yan, yon * uzak, yon * yakin + yan})
        if (const Ref<EnemyAI> hedef = Dogur(orumcekPrefab, ofset, true))
            d.hedefler.push_back(hedef);
    GorusDisiUyar(yon);
    co_await Adim(
        6, Dil::M("ATEŞ ET", "SHOOT", "DISPARA"),
        Dil::M("Hedefleri vur: ATEŞ tuşunu basılı tut. Nişan yardımı seni toparlar.",
               "Shoot the targets: hold FIRE. Aim assist helps you.",
               "Dispara a los objetivos: mantén DISPARAR. La ayuda de apuntado te "
               "asiste."),
        {{"FireButton", Dil::M("ATEŞ", "FIRE", "DISPARAR"),
          Dil::M("Basılı tut", "Hold it", "Mantén pulsado")}},
        [this] { return HepsiOldu(d.hedefler); }, 90);
}

Sequence TutorialYonetici::Doldur()
{
    const WeaponData* silah = ws ? ws->CurrentWeapon() : nullptr;
    // With no weapon in hand, or one whose magazine holds less than one round, there is nothing to
    // reload and the lesson is left out.
    if (!silah || silah->sarjorKapasite < 1)
        co_return;
    CephaneVer();
    // A reload that is already under way would pass the lesson untouched.
    const float bas = clocks::now();
    // Waits at most 3 s of game time, so a reload that does not end cannot hold up the tutorial.
    while (ws && ws->DolduruyorMu() && clocks::now() - bas < 3)
        co_await nextFrame();
    co_await Adim(
        7, Dil::M("DOLDUR", "RELOAD", "RECARGA"),
        Dil::M("Şarjör boşalınca kendiliğinden dolar. Birkaç el ateş et ve beklemeden "
               "DOLDUR.",
               "Empty mags refill by themselves. Fire a few shots, then RELOAD early.",
               "Los cargadores vacíos se recargan solos. Dispara un poco y RECARGA "
               "antes."),
        {{"ReloadButton", Dil::M("DOLDUR", "RELOAD", "RECARGAR"), ""}},
        [this] { return ws && ws->DolduruyorMu(); }, 45);
}

Sequence TutorialYonetici::SilahDegistir()
{
    const int yeni = SilahBul("Grave Bore");
    // A negative index leaves the lesson out. The lines below use `ws` unchecked, so SilahBul must
    // also answer with a negative index when there is no weapon system.
    if (yeni < 0)
        co_return;
    ws->UnlockWeapon(yeni);
    ws->AddAmmo(ws->weapons[yeni].ammoType, 24);
    Ipucu(Dil::M("YENİ SİLAH: ", "NEW WEAPON: ", "ARMA NUEVA: ") +
              text::toUpper(Dil::Silah(ws->weapons[yeni].weaponName)),
          2.6f);
    // Read after the unlock, so that if unlocking changes the weapon in hand, that change is not
    // taken for the player's own.
    d.idx0 = ws->CurrentIndex();
    co_await Adim(
        8, Dil::M("SİLAH DEĞİŞTİR", "SWITCH WEAPONS", "CAMBIA DE ARMA"),
        Dil::M("ÇARK tuşunu basılı tut, parmağını diğer silaha kaydır, bırak.",
               "Hold the WHEEL button, slide to the other weapon, release.",
               "Mantén la RUEDA, desliza hasta la otra arma y suelta."),
        {{"CarkButonu", Dil::M("SİLAH ÇARKI", "WEAPON WHEEL", "RUEDA DE ARMAS"),
          Dil::M("Basılı tut > kaydır > bırak", "Hold > slide > release",
                 "Mantén > desliza > suelta")}},
        [this] { return ws && ws->CurrentIndex() != d.idx0; }, 45);
}

Sequence TutorialYonetici::YumrukAt()
{
    const auto [yon, uzak] = DogumYonu(2.8f);
    Dogur(orumcekPrefab, yon * uzak, true);
    GorusDisiUyar(yon);
    // The punch counter alone decides: shooting the enemy does not pass the lesson.
    d.y0 = yumruk;
    co_await Adim(
        9, Dil::M("YUMRUK", "PUNCH", "PUÑETAZO"),
        Dil::M("Önündeki düşmana yaklaş ve YUMRUK at.", "Get close to the enemy and PUNCH it.",
               "Acércate al enemigo y dale un PUÑETAZO."),
        {{"YumrukButonu", Dil::M("YUMRUK", "PUNCH", "PUÑETAZO"),
          Dil::M("Kalkanları da kırar", "Also breaks shields", "También rompe escudos")}},
        [this] { return yumruk > d.y0; }, 45);
}

Sequence TutorialYonetici::Savustur()
{
    const auto [yon, uzak] = DogumYonu(11);
    d.kule = Dogur(nisanciPrefab, yon * uzak, true);
    GorusDisiUyar(yon);
    // The firing runs beside the lesson and is given a function instead of the enemy, because
    // `d.kule` is replaced when the shooter dies; a copy taken here would go on naming the dead
    // one.
    const SequenceHandle ates = start(KuleAtesi([this] { return d.kule; }));
    d.sv0 = savusturma;
    co_await Adim(
        10, Dil::M("SAVUŞTUR", "PARRY", "DESVÍA"),
        Dil::M("Mermi dibine gelince YUMRUK at: geri yollarsın ve can kazanırsın!",
               "PUNCH a shot right before it hits you: send it back and heal!",
               "¡Dale un PUÑETAZO al proyectil justo antes de que te dé: lo devuelves "
               "y te curas!"),
        {{"YumrukButonu", Dil::M("SAVUŞTUR", "PARRY", "DESVIAR"),
          Dil::M("Mermi yakındayken bas", "Press when it's close", "Pulsa cuando esté cerca")}},
        [this] {
            // A dead shooter would leave nothing to parry, so another takes its place, with the
            // direction and distance worked out anew.
            if (OlduMu(d.kule)) {
                const auto [yeniYon, yeniUzak] = DogumYonu(11);
                d.kule = Dogur(nisanciPrefab, yeniYon * yeniUzak, true);
            }
            return savusturma > d.sv0;
        },
        70);
    // Adim's end does not end the firing sequence, so it is stopped here, before Temizle. On a
    // skip, stopAllSequences ends it.
    ates.stop();
    Temizle();
    co_await Bekle(0.4f);
}

Sequence TutorialYonetici::Parcala()
{
    CephaneVer();
    d.kurban = KurbanDogur();
    d.infazGoruldu = false;
    co_await Adim(
        11, Dil::M("PARÇALA", "TEAR IT APART", "DESPEDAZAR"),
        Dil::M("Düşmanı vur. MAVİ yanıp sönerse sendeledi: ateşi kes, PARÇALA'ya bas! Can ve "
               "zırh verir.",
               "Shoot it. When it flashes BLUE it's staggered: stop firing and hit TEAR IT "
               "APART! Gives health and armor.",
               "Dispárale. Si parpadea en AZUL está aturdido: deja de disparar y pulsa "
               "DESPEDAZAR. ¡Da vida y armadura!"),
        {{"FinisherButton", Dil::M("PARÇALA", "TEAR IT APART", "DESPEDAZAR"),
          Dil::M("Sendeleyen düşmanın yakınında çıkar", "Shows up near a staggered enemy",
                 "Aparece cerca de un enemigo aturdido")}},
        [this] {
            // Passes in two steps: first a finisher has to be seen running, then it has to be
            // over, so the next lesson does not begin in the middle of it. This comes before the
            // check for a dead victim; otherwise a victim that died in the finisher would be
            // replaced.
            if (fs && fs->Infazda())
                d.infazGoruldu = true;
            if (d.infazGoruldu)
                return !fs || !fs->Infazda();
            // The victim died without a finisher, so another one comes, with a reminder to stop
            // firing. This can repeat until the time limit.
            if (OlduMu(d.kurban)) {
                d.kurban = KurbanDogur();
                Ipucu(Dil::M("Sendeleyince ATEŞİ KES, PARÇALA'ya bas!",
                             "Once it staggers, STOP FIRING and hit TEAR IT APART!",
                             "¡Cuando se aturda, DEJA DE DISPARAR y pulsa DESPEDAZAR!"),
                      3.5f);
            }
            return false;
        },
        150);
    co_await Bekle(0.3f);
}

Sequence TutorialYonetici::Kombo()
{
    CephaneVer();
    StilHedefiKur();
    d.dalga.clear();
    for (int i = -2; i <= 2; ++i) {
        // Five spiders on a flattened arc, from -1.1 to 1.1 radians: the middle one gets the
        // offset (0, 0, 3), the outermost about (±8, 0, 1.4). KuzeyNokta turns the offsets into
        // spawn points.
        const float a = 0.55f * float(i);
        if (const Ref<EnemyAI> orumcek =
                Dogur(orumcekPrefab, KuzeyNokta({9 * std::sin(a), 0, 3 * std::cos(a)}), false))
            d.dalga.push_back(orumcek);
    }
    if (const Ref<EnemyAI> kosucu = Dogur(kosucuPrefab, KuzeyNokta({0, 0, 5}), false))
        d.dalga.push_back(kosucu);
    co_await Adim(
        12, Dil::M("KOMBO", "COMBO", "COMBO"),
        Dil::M("Stilli öldür: havada, kafadan, çakılarak, yumrukla, silah değiştirip. Rütbeyi B'ye "
               "çıkar!",
               "Kill with style: mid-air, headshots, slams, punches, weapon swaps. Reach rank B!",
               "Mata con estilo: en el aire, a la cabeza, con pisotón, puñetazo o cambiando de "
               "arma. ¡Llega al rango B!"),
        {{"StilHedef", Dil::M("STİL SAYACI", "STYLE METER", "MEDIDOR DE ESTILO"),
          Dil::M("D > C > B > A > S. Hasar alınca düşer",
                 "D > C > B > A > S. Drops when you get hit",
                 "D > C > B > A > S. Baja si te golpean")}},
        [this] { return StilSayaci::Rutbe() >= 2 || HepsiOldu(d.dalga); }, 150);
    // Asked again because Adim has waited since the condition held, and the rank may have changed.
    // Ranks count from 0 for D, so 2 is B; below that no rank is announced, as when the wave died
    // without it.
    const int rutbe = StilSayaci::Rutbe();
    if (rutbe > 1)
        Ipucu(Dil::M("RÜTBE: ", "RANK: ", "RANGO: ") + Dil::T(StilSayaci::RUTBE[rutbe]), 2);
    co_await Bekle(1.2f);
}

Sequence TutorialYonetici::Cikis()
{
    Temizle();
    KapiHazirla();
    co_await Adim(
        13, Dil::M("ÇIKIŞ", "EXIT", "SALIDA"),
        Dil::M("Parlayan kapıya git, ona bak ve AÇ tuşuna bas.",
               "Go to the glowing door, look at it and press OPEN.",
               "Ve a la puerta brillante, mírala y pulsa ABRIR."),
        {{"AcButton", Dil::M("AÇ", "OPEN", "ABRIR"),
          Dil::M("Kapıya bakınca çıkar", "Appears when you look at a door",
                 "Aparece al mirar una puerta")}},
        [this] { return kapiAcildi; }, 150);
}

// Strings, marks and condition are taken by value: the sequence lives on over many frames and
// keeps its own copies. `tavan` is the time limit in seconds.
Sequence TutorialYonetici::Adim(int no, std::string baslik, std::string aciklama,
                                std::vector<Isaret> isaretler, std::function<bool()> tamam,
                                float tavan)
{
    AtlaYerlestir();
    TusRehberi::Ac(isaretler, fmt::format("{}/{}  {}", no, TOPLAM, baslik), aciklama, false, {});
    bool yapildi = false;
    // Game time: the lesson's clock stands still while the game is paused.
    for (float t = 0; t < tavan && !yapildi;) {
        // The condition is asked before time is added, so it is tried at least once, and success
        // ends the loop without another frame.
        yapildi = tamam();
        t += clocks::delta();
        if (!yapildi)
            co_await nextFrame();
    }
    TusRehberi::KapatAktif();
    // Only a lesson that was done gets the sound and the praise; one that ran out of time moves on
    // after a short pause.
    if (yapildi)
        co_await Tamam();
    else
        co_await Bekle(0.3f);
}

Sequence TutorialYonetici::Tamam()
{
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ses->pickupWeapon, 0.55f, 0.08f);
    Flas(Dil::M("TAMAM!", "NICE!", "¡BIEN!"));
    co_await Bekle(0.75f);
}

Sequence TutorialYonetici::Bekle(float s)
{
    for (float t = 0; t < s;) {
        // Real time, so slow motion does not stretch the wait, but it stands still while the pause
        // menu is open.
        if (!PauseMenu::Acik())
            t += std::min(clocks::realDelta(), enUzunKare);
        co_await nextFrame();
    }
}

void TutorialYonetici::Ayril(bool tamamlandi)
{
    // The first call wins: a skip during the final card, or a second ending, changes nothing. The
    // flag also keeps the layer visible in onUpdate, and so the black cover.
    if (std::exchange(ayriliyor, true))
        return;
    // Stored for a skip as well, whereas KEY_KONTROL is stored only for a finished tutorial.
    // Saving comes before the fade, so closing the game during it loses nothing.
    prefs::setInt(KEY_BITTI, 1);
    if (tamamlandi)
        prefs::setInt(KEY_KONTROL, 1);
    prefs::save();
    start(AyrilAkis(tamamlandi));
}

Sequence TutorialYonetici::AyrilAkis(bool tamamlandi)
{
    TusRehberi::KapatAktif();
    if (tamamlandi)
        co_await Kart(
            Dil::M("HAZIRSIN!", "YOU'RE READY!", "¡ESTÁS LISTO!"),
            Dil::M("Şimdi gerçek iş başlıyor.", "Now for the real thing.", "Ahora va en serio."),
            2);
    for (float t = 0; t < karartmaSuresi;) {
        t += clocks::realDelta();
        if (karartma)
            karartma->color.a = clamp01(t / karartmaSuresi);
        // No frame is awaited once the cover is full, so the load follows in the same step.
        if (t < karartmaSuresi)
            co_await nextFrame();
    }
    // Whatever time scale is in force, the next scene starts at normal speed.
    clocks::setScale(1);
    // Reads the mark and clears it in one step, so a later run does not inherit the way back to
    // the menu.
    const bool menuden = std::exchange(MenudenAcildi, false);
    scenes::load(menuden ? anaMenu : SONRAKI);
}

void TutorialYonetici::AtlaBasildi()
{
    if (ayriliyor)
        return;
    // After a tap at 10.0, one at 12.0 leaves the tutorial, while one at 13.0 comes too late and
    // counts as a first tap again.
    if (clocks::realNow() - atlaOnay < atlaOnaySuresi) {
        // Has to come before Ayril, whose departure sequence would otherwise be stopped with the
        // lessons.
        stopAllSequences();
        Ayril(false);
        return;
    }
    atlaOnay = clocks::realNow();
    if (atlaYazi)
        atlaYazi->text =
            Dil::M("EMİN MİSİN? TEKRAR DOKUN", "SURE? TAP AGAIN", "¿SEGURO? TOCA OTRA VEZ");
    start(AtlaGeriAl(atlaOnay));
}

Sequence TutorialYonetici::AtlaGeriAl(float dokunus)
{
    while (clocks::realNow() - dokunus < atlaOnaySuresi)
        co_await nextFrame();
    // `dokunus` names the tap this wait belongs to. If a newer tap has moved `atlaOnay` on, the
    // question is left for that tap's own wait to withdraw.
    if (atlaOnay == dokunus && atlaYazi && !ayriliyor)
        atlaYazi->text = Dil::M("ATLA >>", "SKIP >>", "OMITIR >>");
}
