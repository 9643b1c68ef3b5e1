/*
 * Plays the ending as one coroutine on a black overlay: closing cards, title, rolling credits,
 * then buttons that each load a scene. Every step is awaited before the next, and waits use real
 * time because the level beneath is paused. The passing texts hang under one node, so the last
 * screen can switch them all off, while the buttons sit on the canvas itself. A successful choice
 * sets the clock running again.
 */
#include "campaign/story/oyun_finali.h"

#include "campaign/story/story_text.h"
#include "hud/ekran_cikisi.h"
#include "hud/krediler.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"

namespace {

struct Choice {
    std::string_view caption;
    float y;
    Color color;
    std::string_view scene;
};

constexpr Choice choices[] = {
    {"BÖLÜM 6: QEVDONALDS", 10, {0.62f, 0.1f, 0.06f, 0.96f}, "Level6"},
    {"SONSUZ MODA GİR", -110, {0.1f, 0.42f, 0.16f, 0.96f}, "SonsuzMod"},
    {"ANA MENÜ", -230, {0.16f, 0.16f, 0.2f, 0.95f}, "MainMenu"},
};

/// The roll starts this far below the middle of the screen, and ends as far above it.
constexpr float rollMargin = 620;

std::string JenerikMetni()
{
    std::string roll = "ZIVO!\n";
    for (const auto& [kind, line] : Krediler::Liste()) {
        // The line before already ends in a line break, so two more leave two blank rows above a
        // heading.
        roll += kind == Krediler::Tur::Baslik ? "\n\n" : "";
        // Names are printed as they are; other kinds of line go through translation.
        roll += (kind == Krediler::Tur::Ad ? std::string(line) : Dil::T(line)) + "\n";
    }
    return fmt::format("{}\n\n{}\n{}\n\n\n\n{}\n\n\n", roll, Dil::T("TESEKKURLER"),
                       Dil::T("Oynadigin icin."), Dil::T("Kadran hala donuyor."));
}

void Buton(Ref<Object> canvas, const Choice& choice)
{
    const std::string caption = Dil::T(choice.caption);
    const auto button =
        ui::button(canvas, "Buton_" + caption, choice.color).at(0, choice.y).size(620, 96);
    ui::label(button, "Yazi", caption).fontSize(34).color({0.95f, 0.95f, 0.92f}).stretch();
    button.onClick([canvas, scene = choice.scene] {
        // Time restarts only if the load is accepted; otherwise the level stays paused and the
        // buttons can be tapped again.
        if (scenes::load(scene)) {
            EkranCikisi::Sec(canvas);
            clocks::setScale(1);
        }
    });
}

}  // namespace

bool OyunFinali::KampanyaBitti()
{
    return prefs::getInt(ANAHTAR_BITTI) == 1;
}

void OyunFinali::KampanyaBitti(bool bitti)
{
    prefs::setInt(ANAHTAR_BITTI, bitti ? 1 : 0);
    prefs::save();
}

void OyunFinali::Baslat()
{
    if (!std::exchange(calisti, true))
        start(Akis());
}

Sequence OyunFinali::Akis()
{
    canvas = ui::overlay("FinalCanvas", 950).touchable();
    ui::image(canvas, "Perde", colors::black).stretch();
    texts = ui::node(canvas, "Metinler").stretch();
    co_await realSeconds(0.6f);
    co_await ShowClosingCards();
    co_await ShowTitle();
    co_await RollCredits();

    // Read before the flag is written, or the reward line in SecimEkrani would never be shown.
    const bool firstTime = !KampanyaBitti();
    KampanyaBitti(true);
    co_await SecimEkrani(firstTime);
}

Sequence OyunFinali::ShowClosingCards()
{
    const Ref<Label> card = MetinKur("", 46, {0.92f, 0.9f, 0.86f}, 0, {1250, 340});
    for (const std::string& thought : kapanisKartlari) {
        // The one label is reused, and its text changes only while it is fully transparent.
        card->text = storyText(thought);
        co_await Solum(card, 0, 1, 0.8f);
        co_await realSeconds(kartSuresi);
        co_await Solum(card, 1, 0, 0.7f);
        co_await realSeconds(0.35f);
    }
}

Sequence OyunFinali::ShowTitle()
{
    const Ref<Label> title = MetinKur("ZOOF, MIRVANE", 78, {1, 0.55f, 0.15f}, 40, {1400, 220});
    const Ref<Label> subtitle =
        MetinKur(Dil::T("OYUN TAMAMLANDI"), 34, {0.75f, 0.75f, 0.78f}, -70, {1400, 90});
    co_await Solum(title, 0, 1, 1);
    co_await Solum(subtitle, 0, 1, 0.8f);
    co_await realSeconds(2.6f);
    co_await Solum(title, 1, 0, 0.8f);
    co_await Solum(subtitle, 1, 0, 0.6f);
}

Sequence OyunFinali::RollCredits()
{
    const auto roll = ui::label(texts, "Jenerik", JenerikMetni())
                          .pivot(ui::top)
                          .at(0, -rollMargin)
                          .size(1200, 600)
                          .fontSize(30)
                          .lineSpacing(1.35f)
                          .align(ui::top)
                          .color({0.88f, 0.87f, 0.84f});
    // The roll hangs from its top edge, which starts at -620. Travelling height + 1240 brings its
    // bottom edge to +620: a roll 2000 high covers 3240 units, about 52 s at 62 units a second.
    const float height = std::max(600.0f, roll->preferredHeight());
    roll.size(1200, height);
    // The roll passes under the hint: a dark band keeps its lines from running through it.
    ui::image(texts, "IpucuZemin", colors::black).at(0, -470).size(560, 56).untouchable();
    const Ref<Label> hint =
        MetinKur(Dil::T("dokun -> atla"), 24, Color::grey(0.6f), -470, {500, 50});
    hint->color.a = 0.7f;
    co_await realSeconds(0.5f);

    float travelled = 0;
    while (travelled < height + 2 * rollMargin && !input::pressBegan()) {
        travelled += jenerikHizi * clocks::realDelta();
        roll.at(0, travelled - rollMargin);
        co_await nextFrame();
    }
    hint->text.clear();
    co_await realSeconds(0.6f);
}

Sequence OyunFinali::SecimEkrani(bool yeniOdul)
{
    // A tap can stop the roll anywhere, so what it left on the screen is hidden before the
    // headline is made. The parent stays active because the new texts go under it too.
    for (const Ref<Object>& earlier : texts->children())
        earlier->setActive(false);

    const Ref<Label> headline =
        MetinKur(Dil::T("KADRAN HÂLÂ BOZUK"), 56, {0.55f, 1, 0.45f}, 210, {1400, 110});
    co_await Solum(headline, 0, 1, 0.7f);
    if (yeniOdul) {
        const Ref<Label> reward = MetinKur(Dil::T("YENİ: SONSUZ MODDA +1 DAVRANIŞ SLOTU"), 30,
                                           {1, 0.82f, 0.35f}, 130, {1400, 70});
        co_await Solum(reward, 0, 1, 0.6f);
    }
    // The buttons are made after the fades, so a tap meant to skip the credits cannot land on one.
    for (const Choice& choice : choices)
        Buton(canvas, choice);
}

Ref<Label> OyunFinali::MetinKur(std::string_view yazi, int boyut, Color renk, float y,
                                Vec2 kutu) const
{
    // The colour's own alpha is dropped. The caller has to fade the label in with Solum or set the
    // alpha itself, as the credits hint does.
    return ui::label(texts, "Metin", yazi)
        .at(0, y)
        .size(kutu)
        .fontSize(boyut)
        .color(renk.withAlpha(0));
}
