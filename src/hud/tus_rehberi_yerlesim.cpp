// The controls guide's placement: every quarter second, and whenever the screen changes size, it
// sets the balloons in two columns beside their rings, between the title band above and the HUD's
// numbers below, shrinks them where the screen is too small for them, and draws rings and leaders.

#include "hud/balon_kacisi.h"
#include "hud/rehber_parcalari.h"
#include "hud/tus_rehberi.h"
#include "platform/ui/canvas.h"

using namespace rehber;

namespace {

constexpr float MESAFE = 64;  ///< Between a column of rings and its balloons.
/// The least that balloons shrink to on a narrow or crowded screen, where their texts stay legible.
constexpr float enKucukOlcek = 0.75f;

/// A balloon as the other column's balloons see it: less the gap that each keeps, so that the
/// columns count as meeting only where their balloons would touch.
Rect BalonEngeli(Vec2 merkez, Vec2 boy)
{
    const Vec2 yari = boy / 2.0f - TusRehberi::ARA;
    return Rect::between(merkez - yari, merkez + yari);
}

}  // namespace

/// Places every mark: measures the controls, sets the balloons in two columns beside their rings,
/// moves each off what it would cover, and draws them.
void TusRehberi::Yerlestir()
{
    const Vec2 yarim = kok->size() / 2.0f;
    if (yarim.x <= 1 || yarim.y <= 1)
        return;

    // The numbers first, for the rings keep off them.
    sayilar = SayiAlanlari();
    const Kenarlar kenarlar = HedefleriOlc();
    yazilar = YaziAlanlari();
    // The band first, for the balloons keep below it.
    BantSigdir(yarim);
    SutunlariKur(kenarlar, yarim, false);
    if (SutunlarCakisir())
        SutunlariKur(kenarlar, yarim, true);
    BalonlariKacir(yarim);
    for (const Parca& parca : parcalar)
        Ciz(parca);
}

/// Scales the balloons, sets each beside its ring and spreads each column apart.
///
/// On a narrow screen the two columns' balloons may meet in the middle, where the right column
/// has no room to spare. With `solUstte` the left column's then stand above their rings at the
/// screen's edge, all balloons shrunk as far as it takes for the two columns to pass each other.
void TusRehberi::SutunlariKur(Kenarlar kenarlar, Vec2 yarim, bool solUstte)
{
    balonOlcek = 1;
    if (solUstte) {
        const float room = kenarlar.sag - MESAFE + yarim.x - KENAR - 2 * ARA;
        balonOlcek = std::clamp(room / (2 * BALON_G), enKucukOlcek, 1.0f);
    }
    BalonlariDiz(kenarlar, yarim, solUstte);
    // A column too tall for the room above the HUD's numbers shrinks the balloons as well.
    const float fit = std::min(SigdiranOlcek(true, yarim), SigdiranOlcek(false, yarim));
    if (fit < balonOlcek) {
        balonOlcek = std::max(fit, enKucukOlcek);
        BalonlariDiz(kenarlar, yarim, solUstte);
    }
    for (const Parca& parca : parcalar)
        parca.balon->setScale(balonOlcek);
    BalonYazilariniSigdir();
    Sutun(true, yarim);
    Sutun(false, yarim);
}

void TusRehberi::BalonYazilariniSigdir()
{
    const Ref<Canvas> canvas = object()->get<Canvas>();
    if (!canvas || canvas->scaleFactor() <= 0)
        return;
    for (const Parca& parca : parcalar)
        rehber::BalonYazilariniSigdir(parca.balon, canvas->scaleFactor() * balonOlcek);
}

/// Sets each balloon at its first place, beside its ring (or above it, for the left column with
/// `solUstte`), and never past the screen's sides. The look area's stands on its own.
void TusRehberi::BalonlariDiz(Kenarlar kenarlar, Vec2 yarim, bool solUstte)
{
    const Vec2 boy = BalonBoyu();
    const float farthest = yarim.x - KENAR - boy.x / 2;
    for (Parca& parca : parcalar) {
        if (parca.ok)
            parca.balonPoz = yarim * Vec2(0.36f, 0.5f);
        else if (parca.sagSutun)
            parca.balonPoz = {kenarlar.sag - MESAFE - boy.x / 2, parca.merkez.y};
        else if (solUstte)
            parca.balonPoz = {-farthest, parca.merkez.y + parca.dikeyYaricap + ARA + boy.y / 2};
        else
            parca.balonPoz = {kenarlar.sol + MESAFE + boy.x / 2, parca.merkez.y + 30};
        parca.balonPoz.x = std::max(std::min(parca.balonPoz.x, farthest), -farthest);
    }
}

/// Whether a balloon of the left column lies over one of the right's.
bool TusRehberi::SutunlarCakisir() const
{
    for (const Parca& sol : parcalar) {
        if (!sol.gorunur || sol.ok || sol.sagSutun)
            continue;
        for (const Parca& sag : parcalar) {
            if (sag.gorunur && !sag.ok && sag.sagSutun &&
                BalonEngeli(sol.balonPoz, BalonBoyu())
                    .overlaps(BalonEngeli(sag.balonPoz, BalonBoyu())))
                return true;
        }
    }
    return false;
}

Vec2 TusRehberi::BalonBoyu() const
{
    return Vec2(BALON_G, BALON_Y) * balonOlcek;
}

float TusRehberi::YanUzaklik() const
{
    return (BALON_G / 2 - 4) * balonOlcek;
}

/// The highest that a balloon's middle may stand: below the title band, the tap prompt and the look
/// area's arrow, when there are.
float TusRehberi::Tavan(Vec2 yarim) const
{
    const float yari = BalonBoyu().y / 2;
    const float sag = sagAlanVar ? 170.0f : 0.0f;
    float tavan = yarim.y - KENAR - yari - (baslikVar ? 210.0f : 0.0f) - sag;
    // Under a band that stands lower than its own place, the balloons keep below it.
    if (bant)
        tavan =
            std::min(tavan, yarim.y + bant->anchoredPosition.y - bant->size().y - ARA - yari - sag);
    return tavan;
}

/// The lowest that a balloon's middle may stand in a column: clear of the screen's bottom edge, and
/// of the HUD's numbers in the lower half where the column lies over them.
float TusRehberi::Taban(bool sag, Vec2 yarim) const
{
    const Vec2 boy = BalonBoyu();
    float taban = -(yarim.y - KENAR - boy.y / 2);
    float sol = infinity;
    float sagKenar = -infinity;
    for (const Parca& parca : parcalar) {
        if (parca.gorunur && !parca.ok && parca.sagSutun == sag) {
            sol = std::min(sol, parca.balonPoz.x - boy.x / 2);
            sagKenar = std::max(sagKenar, parca.balonPoz.x + boy.x / 2);
        }
    }
    for (const Rect& sayi : sayilar) {
        if (sayi.max().y < 0 && sayi.max().x > sol && sayi.min().x < sagKenar)
            taban = std::max(taban, sayi.max().y + ARA + boy.y / 2);
    }
    return taban;
}

/// The largest balloon scale at which a column's stack fits between its floor and its ceiling.
float TusRehberi::SigdiranOlcek(bool sag, Vec2 yarim) const
{
    const auto count = float(std::ranges::count_if(parcalar, [sag](const Parca& parca) {
        return parca.gorunur && !parca.ok && parca.sagSutun == sag;
    }));
    if (count == 0)
        return 1;
    const float half = BalonBoyu().y / 2;
    const float room = (Tavan(yarim) + half) - (Taban(sag, yarim) - half);
    return (room - (count - 1) * ARA) / (count * BALON_Y);
}

/// Spreads one column's balloons apart. Too many overlap at the top rather than leave the screen.
void TusRehberi::Sutun(bool sag, Vec2 yarim)
{
    std::vector<Vec2*> sirali;
    for (Parca& parca : parcalar) {
        if (parca.gorunur && !parca.ok && parca.sagSutun == sag)
            sirali.push_back(&parca.balonPoz);
    }
    std::ranges::stable_sort(sirali, std::greater(), [](const Vec2* place) { return place->y; });

    float lowest = infinity;
    for (Vec2* place : sirali)
        lowest = place->y = std::min(place->y, lowest - BalonBoyu().y - ARA);

    const float lift = std::max(Taban(sag, yarim) - lowest, 0.0f);
    for (Vec2* place : sirali)
        place->y = std::min(place->y + lift, Tavan(yarim));
}

void TusRehberi::Ciz(const Parca& parca) const
{
    for (const Ref<UiRect>& part : {parca.balon, parca.halka, parca.cizgi, parca.cizgiGolge}) {
        if (part)
            part->object()->setActive(parca.gorunur);
    }
    if (!parca.gorunur)
        return;
    parca.balon->anchoredPosition = parca.balonPoz;
    if (parca.ok)
        return;

    ui::edit(parca.halka).at(parca.merkez).size(2 * parca.yaricap, 2 * parca.dikeyYaricap);
    const auto [from, to] = rehber::Lider(parca.balonPoz, YanUzaklik(), parca.merkez,
                                          Vec2(parca.yaricap, parca.dikeyYaricap), liderKaymasi);
    CizgiYerlestir(parca.cizgiGolge, from, to, 10);
    CizgiYerlestir(parca.cizgi, from, to, 4);
}
