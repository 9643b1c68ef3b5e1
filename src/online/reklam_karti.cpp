/*
 * Stands in for an ad network by showing a card of the game's own. Ag hands out a network that
 * answers a load with a new ad without fetching anything, and showing that ad opens the card. A
 * card that runs out calls `rewarded`, if there is one, and then `closed`; the button calls
 * `closed` alone.
 */
#include "online/reklam_karti.h"

#include "hud/kanvas_olcegi.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"

namespace {

constexpr int SIRA = 31'800;  // Over every screen but the update screen.
constexpr Color ZEMIN{0.03f, 0.02f, 0.025f};
constexpr Color PANEL{0.09f, 0.07f, 0.08f};
constexpr Color KOYU{0.2f, 0.15f, 0.14f};
constexpr Color KOR{1, 0.55f, 0.12f};
constexpr Color YAZI{0.86f, 0.83f, 0.76f};

class KartReklami : public services::Ad {
public:
    // An ad can be shown once; a further showing needs a newly loaded one.
    bool canShow() const override { return !gosterildi; }

    void show(Listener dinleyici) override
    {
        gosterildi = true;
        ReklamKarti::Ac(std::move(dinleyici));
    }

private:
    bool gosterildi = false;
};

class KartAgi : public services::AdNetwork {
public:
    using Cevap = services::Reply<Shared<services::Ad>>;

    void initialise(const std::vector<std::string>&, std::function<void()> bitti) override
    {
        services::later(std::move(bitti));
    }

    void loadRewarded(const std::string&, Cevap cevap) override { Yukle(std::move(cevap)); }
    void loadInterstitial(const std::string&, Cevap cevap) override { Yukle(std::move(cevap)); }

private:
    static void Yukle(Cevap cevap)
    {
        const Shared<services::Ad> reklam = std::make_shared<KartReklami>();
        services::replyLater(std::move(cevap), reklam);
    }
};

ui::Builder<Label> Yazi(ui::Parent ust, std::string ad, const std::string& metin, int boy,
                        Color renk)
{
    return ui::label(ust, std::move(ad), metin).font(Font::pixel(), boy).color(renk);
}

std::string Aciklama(bool odullu)
{
    if (!odullu)
        return Dil::M("BU OYUNDA REKLAM YOK", "THIS GAME HAS NO ADS",
                      "ESTE JUEGO NO TIENE ANUNCIOS");
    return Dil::M("BU OYUNDA REKLAM YOK\nÖDÜL İÇİN SONUNA KADAR BEKLE",
                  "THIS GAME HAS NO ADS\nWAIT IT OUT FOR YOUR REWARD",
                  "ESTE JUEGO NO TIENE ANUNCIOS\nESPERA PARA RECIBIR TU PREMIO");
}

}  // namespace

Shared<services::AdNetwork> ReklamKarti::Ag()
{
    return std::make_shared<KartAgi>();
}

void ReklamKarti::Ac(services::Ad::Listener dinleyici)
{
    const Ref<Object> kart =
        ui::overlay("ReklamKarti", SIRA, {1920, 1080}, 1).touchable().with<KanvasOlcegi>();
    // The card must outlive a change of scene, or the listener would wait for a `closed` that does
    // not come.
    kart->makePersistent();
    // The listener has to be in place before onCreate, which reads it to choose the text.
    kart->add<ReklamKarti>([&](ReklamKarti& yeni) { yeni.dinleyici = std::move(dinleyici); });
}

void ReklamKarti::onCreate()
{
    // The backdrop covers the screen and is touchable, so that touches do not reach the game
    // beneath.
    ui::image(this, "Zemin", ZEMIN).stretch().touchable();
    const auto panel = ui::image(this, "Panel", PANEL).size(1200, 760).outline({4, -4}, KOR);

    const std::string baslik = Dil::M("REKLAM ARASI", "AD BREAK", "PAUSA PUBLICITARIA");
    Yazi(panel, "Baslik", baslik, 56, KOR).box(0, 56, 1200, 80);
    Yazi(panel, "Aciklama", Aciklama(dinleyici.rewarded != nullptr), 32, YAZI)
        .lineSpacing(1.6f)
        .box(40, 160, 1120, 120);
    sayac = Yazi(panel, "Sayac", "", 160, colors::white).box(0, 310, 1200, 200);

    const auto cubuk = ui::image(panel, "Cubuk", KOYU).box(200, 530, 800, 20);
    dolum = ui::image(cubuk, "Dolum", KOR).stretch().filled(0);

    const auto kapat = ui::button(panel, "ReklamKapat", KOYU).box(420, 606, 360, 96);
    kapat.onClick([this] { Kapat(); });
    Yazi(kapat, "Yazi", Dil::T("KAPAT"), 32, YAZI).stretch();
    SayaciYaz();
}

void ReklamKarti::onUpdate()
{
    kalan -= clocks::realDelta();
    if (kalan > 0)
        return SayaciYaz();
    // The reward goes out before the closing, so whoever waits for both already has it when
    // `closed` arrives.
    if (dinleyici.rewarded)
        dinleyici.rewarded();
    Kapat();
}

void ReklamKarti::SayaciYaz()
{
    // Rounding up keeps 0 off the card while time is left: at 2.4 seconds it shows 3, with the bar
    // at 1 - 2.4 / 3 = 0.2.
    sayac->text = std::to_string(static_cast<int>(std::ceil(kalan)));
    dolum->fillAmount = 1 - kalan / SURE;
}

void ReklamKarti::Kapat()
{
    object()->setActive(false);
    destroy(object());
    // Called without a test, so a listener needs a `closed`, whereas `rewarded` may be left out.
    dinleyici.closed();
}
