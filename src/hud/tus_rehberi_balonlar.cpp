// The controls guide's balloons kept clear: what they and their leaders keep off, and the
// search for an order in which each balloon moves off the controls and those moved before it.

#include "hud/tus_rehberi.h"

#include "hud/balon_kacisi.h"
#include "hud/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"
#include "platform/ui/label.h"

#include <limits>

namespace {

/// The controls that no balloon may cover, for the player may want any of them next: the HUD's
/// (besides its plain buttons, such as the weapon slots), and the tutorial's skip button.
constexpr std::string_view kontroller[] = {
    "DuraklatButonu", "ZiplaButton",  "AtilButonu",   "CakilButonu",    "FireButton",
    "ReloadButton",   "CarkButonu",   "YumrukButonu", "FinisherButton", "AcButton",
    "Joystickbg",     "MinimapFrame", "TutorialAtla",
};
/// The HUD's pictures beside its numbers, and the endless run's level bar, which no balloon may
/// cover either.
constexpr std::string_view sayiParcalari[] = {"Ikon_Can", "Ikon_Zirh", "Ikon_Cephane", "XPKutu"};
constexpr float liderPayi = 6;  ///< Half a leader's shadow, and a little.
/// The least that a leader starts from its balloon's top or bottom edge, clear of its frame.
constexpr float liderKenari = 22;

/// A balloon as something in the way of the next, which keeps its gap to it as stacked ones do.
/// A unit short of its edges, so that the balloons of a stack, as far apart as that, stay put.
Rect BalonAlani(Vec2 merkez, Vec2 boy)
{
    const Vec2 yari = boy / 2.0f - 1.0f;
    return Rect::between(merkez - yari, merkez + yari);
}

}  // namespace

/// What the balloons keep clear of: the controls, the HUD's numbers, the balloons that stand on
/// their own, the title band and the style meter's rank. And what their leaders keep clear of: the
/// same but the balloons, which they check themselves, and the HUD's texts besides.
TusRehberi::Engeller TusRehberi::BalonEngelleri(Vec2 boy) const
{
    Engeller engeller{.balonlara = KontrolAlanlari()};
    std::vector<Rect>& sabitler = engeller.balonlara;
    sabitler.insert(sabitler.end(), sayilar.begin(), sayilar.end());
    for (const Parca& parca : parcalar) {
        if (parca.ok)
            sabitler.push_back(BalonAlani(parca.balonPoz, boy));
    }
    // The title band, which no leader runs behind, and the style meter's rank and bar, which a
    // lesson may ask the player to watch. A unit short, so that balloons as close as their gap
    // stay.
    std::vector<Rect> ustler;
    if (bant) {
        const Rect alan = OrtadanAlan(bant->screenBounds());
        engeller.bant = Rect::between(alan.min() + 1.0f, alan.max() - 1.0f);
        ustler.push_back(*engeller.bant);
    }
    if (const std::optional<StilRutbesi> rutbe = rutbeGoruldu ? RutbeBul() : std::nullopt) {
        ustler.push_back(rutbe->harf);
        if (rutbe->cubuk)
            ustler.push_back(*rutbe->cubuk);
    }
    sabitler.insert(sabitler.end(), ustler.begin(), ustler.end());

    std::vector<Rect>& lidereEngeller = engeller.liderlere;
    lidereEngeller = KontrolAlanlari();
    lidereEngeller.insert(lidereEngeller.end(), sayilar.begin(), sayilar.end());
    lidereEngeller.insert(lidereEngeller.end(), yazilar.begin(), yazilar.end());
    lidereEngeller.insert(lidereEngeller.end(), ustler.begin(), ustler.end());
    return engeller;
}

/// All that the balloons' places are found from: the screen, the balloons' scale, how high they
/// may stand, each mark's first place and its ring, and what the balloons and their leaders keep
/// clear of. While none of it changes, neither do the places.
std::vector<float> TusRehberi::YerlesimGirdisi(Vec2 yarim, float tavan,
                                               std::span<const Rect> sabitler,
                                               std::span<const Rect> lidereEngeller) const
{
    std::vector<float> girdi{yarim.x, yarim.y, balonOlcek, tavan};
    for (const Parca& parca : parcalar) {
        const Vec2 yer = parca.gorunur ? parca.balonPoz : Vec2(infinity);
        girdi.insert(girdi.end(), {yer.x, yer.y, parca.merkez.x, parca.merkez.y, parca.yaricap,
                                   parca.dikeyYaricap});
    }
    for (const std::span<const Rect> alanlar : {sabitler, lidereEngeller}) {
        for (const Rect& alan : alanlar)
            girdi.insert(girdi.end(), {alan.x, alan.y, alan.width, alan.height});
    }
    return girdi;
}

/// The search for the order in which the balloons move, one after another, so that their leaders
/// run clear. It keeps the marks placed so far, in order, with what the next must keep clear of:
/// an order that begins as the last one tried did keeps the places of the marks that it shares
/// with it, for a mark's place depends only on those placed before it.
class TusRehberi::SiraArama {
public:
    SiraArama(TusRehberi& rehber, Vec2 yarim, float tavan, const Engeller& alanlar)
        : rehber(rehber), alanlar(alanlar), yarim(yarim), tavan(tavan), boy(rehber.BalonBoyu()),
          engeller(alanlar.balonlara)
    {
        for (size_t i = 0; i < rehber.parcalar.size(); ++i) {
            ilk.push_back(rehber.parcalar[i].balonPoz);
            if (rehber.parcalar[i].gorunur && !rehber.parcalar[i].ok)
                sira.push_back(i);
        }
    }

    /// Where the leaders cannot all start from the middles of their balloons' sides and run
    /// clear, as on a 4:3 screen, whose buttons stand close in a cluster under a column of five
    /// balloons, each may start higher or lower on its side, towards its ring, as long as that
    /// crosses less.
    void EnAzKesiseniKoy()
    {
        if (const auto [sira0, kesisme0] = Coz(0); kesisme0 > 0) {
            const float kayma = (BALON_Y / 2 - liderKenari) * rehber.balonOlcek;
            if (Coz(kayma).second >= kesisme0) {
                rehber.liderKaymasi = 0;
                yerlesen.clear();
                Koy(sira0, hepsi);
            }
        }
    }

private:
    static constexpr size_t enCokSira = 720;  ///< Every order of six marks.
    // Where no order runs clear, the search would try them all: on a tall screen, with six marks,
    // it weighs some 82,000 places for balloons, over 10 ms on a fast machine. It gives up after
    // this many, twice what any screen that has a clear order was seen to take (at most 9,200, on
    // a 16:10 one), and the marks keep their own order then.
    static constexpr size_t enCokTarti = 20'000;
    // Leaders that start up or down their balloons' sides are tried only where those from the
    // middles found no clear order: on a 4:3 screen the clear one was found after some 34,000.
    static constexpr size_t enCokKayarak = 2 * enCokTarti;
    static constexpr int hepsi = std::numeric_limits<int>::max();

    /// The first order that runs clear; else, where the search came to its end with work to
    /// spare, the order that crosses least that the rest of the work finds. With how often its
    /// leaders cross, once its marks are placed.
    std::pair<std::vector<size_t>, int> Coz(float kayma)
    {
        rehber.liderKaymasi = kayma;
        // The places kept from the last order tried stood for leaders that started elsewhere.
        yerlesen.clear();
        tartilan = 0;
        butce = kayma > 0 ? enCokKayarak : enCokTarti;
        std::optional<std::vector<size_t>> secilen = Ara(1);
        if (!secilen && tartilan <= butce)
            secilen = Ara(Koy(sira, hepsi).kesisme);
        const std::vector<size_t> kazanan = secilen.value_or(sira);
        return std::pair(kazanan, Koy(kazanan, hepsi).kesisme);
    }

    /// The orders whose leaders cross fewer than `sinir` times, as `EnAzKesisenSira` searches
    /// them, for as long as the work stays within its budget.
    std::optional<std::vector<size_t>> Ara(int sinir)
    {
        return rehber::EnAzKesisenSira(
            sira, enCokSira, sinir, [&](std::span<const size_t> hangiSira, int sinirda) {
                const rehber::Durak durak = Koy(hangiSira, sinirda);
                const bool surer = durak.duran == hangiSira.size() || tartilan <= butce;
                return surer ? std::optional(durak) : std::nullopt;
            });
    }

    /// Places the marks in this order until their leaders cross `sinir` times, or all of them.
    rehber::Durak Koy(std::span<const size_t> hangiSira, int sinir)
    {
        std::vector<Parca>& parcalar = rehber.parcalar;
        size_t ortak = 0;
        while (ortak < yerlesen.size() && ortak < hangiSira.size() &&
               yerlesen[ortak] == hangiSira[ortak])
            ++ortak;
        yerlesen.resize(ortak);
        engeller.resize(alanlar.balonlara.size() + ortak);
        liderler.resize(ortak);
        for (size_t i = 0; i < parcalar.size(); ++i) {
            if (std::ranges::find(yerlesen, i) == yerlesen.end())
                parcalar[i].balonPoz = ilk[i];
        }
        for (size_t n = ortak; n < hangiSira.size(); ++n) {
            Parca& parca = parcalar[hangiSira[n]];
            tartilan += rehber.Kacin(parca, engeller, liderler, EnUzak(parca), Taban());
            yerlesen.push_back(hangiSira[n]);
            const int kesisme = rehber.LiderKesismesi(alanlar.liderlere, hangiSira.first(n + 1));
            if (kesisme >= sinir)
                return rehber::Durak{n, kesisme};
        }
        // An order whose marks all stood already, as the last one tried, may cross as often.
        const int kesisme = rehber.LiderKesismesi(alanlar.liderlere, hangiSira);
        const bool az = kesisme < sinir || hangiSira.empty();
        return rehber::Durak{az ? hangiSira.size() : hangiSira.size() - 1, kesisme};
    }

    /// The farthest that a mark's balloon may go from the middle. A ring above the band's foot,
    /// such as the style meter's on a tall screen, may have its balloon up beside it, rather than
    /// below the band with its leader behind it.
    Vec2 EnUzak(const Parca& parca) const
    {
        const bool ustte = alanlar.bant && parca.merkez.y > alanlar.bant->min().y;
        return Vec2(yarim.x - KENAR - boy.x / 2, ustte ? yarim.y - KENAR - boy.y / 2 : tavan);
    }

    /// The lowest that a balloon's middle may stand.
    float Taban() const { return -(yarim.y - KENAR - boy.y / 2); }

    TusRehberi& rehber;
    const Engeller& alanlar;
    Vec2 yarim;
    float tavan;
    Vec2 boy;
    /// The marks to move, in their own order, and the places that all the balloons started from.
    std::vector<size_t> sira;
    std::vector<Vec2> ilk;
    size_t butce = enCokTarti;
    size_t tartilan = 0;
    std::vector<size_t> yerlesen;
    std::vector<Rect> engeller;
    std::vector<std::pair<Vec2, Vec2>> liderler;
};

/// Moves each ringed control's balloon, in turn, off the controls, the HUD's numbers, the look
/// area's balloon and the balloons moved before it, keeping within the screen.
///
/// A balloon keeps off the leaders drawn before it, but a leader drawn later may find no way past
/// a balloon that took its place first. Where a leader still runs over another balloon, a control
/// or a text, the marks are tried in other orders, and the first order whose leaders all run clear
/// is kept. Where none does, nor where they already did, nothing changes. The places depend on
/// nothing but the screen, the rings, the balloons' first places and what they keep clear of:
/// while none of those has changed since the last placement, its places stand.
void TusRehberi::BalonlariKacir(Vec2 yarim)
{
    const Engeller engeller = BalonEngelleri(BalonBoyu());
    const float tavan = Tavan(yarim);
    std::vector<float> girdi =
        YerlesimGirdisi(yarim, tavan, engeller.balonlara, engeller.liderlere);
    if (girdi == sonGirdi && sonYerler.size() == parcalar.size()) {
        for (size_t i = 0; i < parcalar.size(); ++i)
            parcalar[i].balonPoz = sonYerler[i];
        liderKaymasi = sonKayma;
        return;
    }
    SiraArama(*this, yarim, tavan, engeller).EnAzKesiseniKoy();
    sonKayma = liderKaymasi;
    sonGirdi = std::move(girdi);
    sonYerler.clear();
    for (const Parca& parca : parcalar)
        sonYerler.push_back(parca.balonPoz);
}

/// How many times the leader of one of the marks `yerlesen` runs over another's balloon or the look
/// area's, or over a control or a text of the HUD's in `engeller` other than those of the control
/// that it rings.
int TusRehberi::LiderKesismesi(std::span<const Rect> engeller,
                               std::span<const size_t> yerlesen) const
{
    const auto duruyor = [&](size_t i) {
        return parcalar[i].gorunur &&
               (parcalar[i].ok || std::ranges::find(yerlesen, i) != yerlesen.end());
    };
    int sayi = 0;
    for (const size_t l : yerlesen) {
        const Parca& lider = parcalar[l];
        const Vec2 yaricap(lider.yaricap, lider.dikeyYaricap);
        const auto [from, to] =
            rehber::Lider(lider.balonPoz, YanUzaklik(), lider.merkez, yaricap, liderKaymasi);
        for (size_t b = 0; b < parcalar.size(); ++b) {
            if (b != l && duruyor(b) &&
                rehber::Kesisir(from, to, BalonAlani(parcalar[b].balonPoz, BalonBoyu())))
                ++sayi;
        }
        // Its shadow, too, would run over a control that it passes close by.
        const Rect halka = Rect::between(lider.merkez - yaricap, lider.merkez + yaricap);
        for (const Rect& alan : engeller) {
            const Rect payli = Rect::between(alan.min() - liderPayi, alan.max() + liderPayi);
            if (!halka.contains(alan.center()) && rehber::Kesisir(from, to, payli))
                ++sayi;
        }
    }
    return sayi;
}

/// Where the controls that can be seen lie, measured from the middle of the screen.
std::vector<Rect> TusRehberi::KontrolAlanlari() const
{
    std::vector<Ref<UiRect>> kontrolRt;
    for (const std::string_view ad : kontroller) {
        if (const Ref<Object> kontrol = findObject(ad))
            kontrolRt.push_back(kontrol->get<UiRect>());
    }
    if (const Ref<Object> hud = findObject("Canvas")) {
        for (const Ref<Button>& buton : hud->getAllInChildren<Button>())
            kontrolRt.push_back(buton->get<UiRect>());
    }
    return GorunenAlanlar(kontrolRt);
}

/// Where the HUD's health, armour, ammunition and weapon name lie, with their pictures, and the
/// endless run's level bar.
std::vector<Rect> TusRehberi::SayiAlanlari() const
{
    std::vector<Ref<UiRect>> sayiRt;
    if (const Ref<UIManager> hud = UIManager::Instance) {
        for (const Ref<Label>& sayi :
             {hud->healthText, hud->armorText, hud->ammoText, hud->weaponNameText}) {
            if (sayi && sayi->object()->isActive())
                sayiRt.push_back(sayi->get<UiRect>());
        }
    }
    for (const std::string_view ad : sayiParcalari) {
        if (const Ref<Object> parca = findObject(ad); parca && parca->isActive())
            sayiRt.push_back(parca->get<UiRect>());
    }
    return GorunenAlanlar(sayiRt);
}

/// Where the HUD's texts lie, such as the counters on its buttons.
std::vector<Rect> TusRehberi::YaziAlanlari() const
{
    std::vector<Rect> alanlar;
    const Vec2 orta = kok->localRect().center();
    const int katman = object()->get<Canvas>() ? object()->get<Canvas>()->sortOrder : 0;
    for (const ui::SeenArea& alan : ui::seenAreas()) {
        if (alan.control || alan.sortOrder >= katman)
            continue;
        const Rect yerel =
            Rect::between(kok->toLocal(alan.bounds.min()), kok->toLocal(alan.bounds.max()));
        alanlar.push_back(Rect::between(yerel.min() - orta, yerel.max() - orta));
    }
    return alanlar;
}

std::vector<Rect> TusRehberi::GorunenAlanlar(const std::vector<Ref<UiRect>>& rects) const
{
    std::vector<Rect> alanlar;
    const Vec2 orta = kok->localRect().center();
    for (const Ref<UiRect>& rt : rects) {
        if (!rt)
            continue;
        if (const Ref<UiGroup> group = rt->get<UiGroup>(); group && group->alpha <= 0.1f)
            continue;
        const Rect sinir = rt->screenBounds();
        const Rect alan = Rect::between(kok->toLocal(sinir.min()), kok->toLocal(sinir.max()));
        alanlar.push_back(Rect::between(alan.min() - orta, alan.max() - orta));
    }
    return alanlar;
}

/// Moves a balloon off every control, and every balloon placed before it with its leader, that it
/// would cover: away from its ring, up or down, as little as it can, to where its leader crosses
/// neither those nor the HUD's texts, such as a neighbour's counter. Where no such place is free,
/// it takes the nearest free place whatever its leader crosses; where none is, it stays. Returns
/// how many places it weighed.
size_t TusRehberi::Kacin(Parca& parca, std::vector<Rect>& engeller,
                         std::vector<std::pair<Vec2, Vec2>>& liderler, Vec2 enUzak, float taban)
{
    std::vector<Rect> lidereEngel;
    for (const std::vector<Rect>* alanlar : {&engeller, &yazilar}) {
        for (const Rect& alan : *alanlar)
            lidereEngel.push_back(Rect::between(alan.min() - liderPayi, alan.max() + liderPayi));
    }
    rehber::Kacis kacis{.engeller = engeller,
                        .yari = BalonBoyu() / 2.0f + ARA,
                        .enUzak = enUzak,
                        .taban = taban,
                        .yon = parca.sagSutun ? -1.0f : 1.0f,
                        .ilk = parca.balonPoz,
                        .lidereEngel = &lidereEngel,
                        .yanUzaklik = YanUzaklik(),
                        .kayma = liderKaymasi,
                        .merkez = parca.merkez,
                        .yaricap = Vec2(parca.yaricap, parca.dikeyYaricap),
                        .liderler = liderler};
    kacis.Ara(parca.balonPoz);
    if (!kacis.enIyi) {
        kacis.lidereEngel = nullptr;
        kacis.Ara(parca.balonPoz);
    }
    if (kacis.enIyi)
        parca.balonPoz = *kacis.enIyi;
    engeller.push_back(BalonAlani(parca.balonPoz, BalonBoyu()));
    liderler.push_back(rehber::Lider(parca.balonPoz, YanUzaklik(), parca.merkez,
                                     Vec2(parca.yaricap, parca.dikeyYaricap), liderKaymasi));
    return kacis.tartilan;
}
