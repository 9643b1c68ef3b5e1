/*
 * Grades a finished level, then builds a panel that reveals the grade and counts the figures up.
 * LevelOzetKur fills `sonuc` first, because the title, the rows and the animation read it, then
 * builds the parts unseen, at zero scale or opacity, and starts the sequence that brings them in
 * one after another. `rows` describes each line as data, and both the builder and the counter work
 * from it. The tweens run on real time, and the button sets the game clock's scale to 1 before it
 * asks for the next level.
 */
#include "hud/level_ozet.h"

#include "feedback/sound/audio_manager.h"
#include "hud/ekran_cikisi.h"
#include "platform/core/number_format.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/zivo_font.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr float pointsPerKill = 10;
constexpr float pointsForAllSecrets = 300;
// Time can add at most 0.6 * 300 = 180 points.
constexpr float pointsPerSecondSaved = 0.6f;
constexpr float parSeconds = 300;

// Must run from the highest threshold down, because the search takes the first one that the score
// reaches. The last threshold is minus infinity, so that a score too low for the others still
// finds a grade.
constexpr LevelDerecesi grades[] = {
    {.harf = "S", .enAzPuan = 520, .renk = {1, 0.85f, 0.25f}},
    {.harf = "A", .enAzPuan = 380, .renk = {1, 0.45f, 0.12f}},
    {.harf = "B", .enAzPuan = 240, .renk = {0.75f, 0.75f, 0.78f}},
    {.harf = "C", .enAzPuan = -infinity, .renk = {0.6f, 0.45f, 0.38f}},
};

constexpr Color ember{1, 0.45f, 0.12f};
constexpr Color muted{0.55f, 0.52f, 0.5f};
constexpr Color bone{0.93f, 0.9f, 0.86f};
constexpr Color gold{1, 0.82f, 0.28f};

struct Row {
    std::string_view label;
    Color color;
    float (*value)(const LevelSonucu&);
    // Gets the number on show, which may still be counting, and the whole result for what stays
    // fixed beside it, as the total of secrets does.
    std::string (*write)(int shown, const LevelSonucu&);
};

std::string plainly(int shown, const LevelSonucu&)
{
    return std::to_string(shown);
}

std::string asClock(int shown, const LevelSonucu&)
{
    return text::clock(shown);
}

std::string ofAllSecrets(int shown, const LevelSonucu& result)
{
    return fmt::format("{} / {}", shown, result.totalSecrets);
}

// Taking the field as a template argument makes each instance a plain function, so that int and
// float fields fit the same pointer in `Row`.
template <auto Field>
float read(const LevelSonucu& result)
{
    return static_cast<float>(result.*Field);
}

// Shown from top to bottom in this order. `satirSayisi` must match the number of entries, since
// the loops that index this table run up to it.
constexpr Row rows[] = {
    {"SÜRE", bone, read<&LevelSonucu::sure>, asClock},
    {"ÖLDÜRÜLEN DÜŞMAN", bone, read<&LevelSonucu::kills>, plainly},
    {"GİZLİ ALAN", bone, read<&LevelSonucu::secrets>, ofAllSecrets},
    {"KAZANILAN ALTIN", gold, read<&LevelSonucu::altin>, plainly},
};

ui::Builder<Label> caption(ui::Parent parent, std::string_view text, int size, Color color)
{
    return ui::label(parent, "t", text)
        .font(ZivoFont::Baslik(), size)
        .bestFit(size / 2)
        .color(color);
}

ui::Builder<Image> box(ui::Parent parent, Color color)
{
    return ui::image(parent, "box", color).untouchable();
}

/// Overshoots on its way to full size.
float popScale(float t)
{
    // Gives 0.65 at t = 0, about 1.26 at t = 0.5 and exactly 1 at t = 1.
    return clamp(0.35f * std::sin(pi * t) + 1 - 0.35f * square(1 - t), 0, 1.35f);
}

}  // namespace

LevelDerecesi DereceBul(const LevelSonucu& sonuc)
{
    // A level without secrets counts as fully searched, which also avoids dividing by zero.
    const float secretShare =
        sonuc.totalSecrets >= 1 ? float(sonuc.secrets) / float(sonuc.totalSecrets) : 1;
    // 12 kills, 1 of 2 secrets and 200 seconds give 120 + 150 + 60 = 330, a B. A time over par
    // adds nothing and takes nothing away.
    const float score = pointsPerKill * float(sonuc.kills) + pointsForAllSecrets * secretShare +
                        pointsPerSecondSaved * std::max(0.0f, parSeconds - sonuc.sure);
    return *std::ranges::find_if(grades, [&](const auto& it) { return score >= it.enAzPuan; });
}

void LevelOzet::LevelOzetKur(int kills, int secrets, int totalSecrets)
{
    const Ref<Object> canvas = findObject("Canvas");
    if (!canvas)
        return;
    const Ref<Object> veil = ui::image(canvas, "LevelOzet", {0.02f, 0.01f, 0.01f, 0.94f}).stretch();
    // The style meter's own layer stands above the HUD's canvas, and would cross the title.
    if (const Ref<Object> stil = findObject("StilHUD"))
        stil->setActive(false);
    const Ref<Object> panel = ui::node(veil, "Panel").size(640, 820);

    const Ref<LevelOzet> ozet = veil->add<LevelOzet>();
    // The gold row tells what this level brought in, not what the purse holds after it.
    const int earned = GameManager::Instance ? GameManager::Instance->KazanilanAltin() : 0;
    // In the order of the struct's fields. It must be set before BaslikKur, which works the grade
    // out from it.
    ozet->sonuc = {kills, secrets, totalSecrets, clocks::now(), earned};
    ozet->BaslikKur(panel);
    ozet->SatirlariKur(panel);
    ozet->ButonKur(panel);
    ozet->start(ozet->OzetAnimasyon());
}

void LevelOzet::BaslikKur(Ref<Object> panel)
{
    const LevelDerecesi grade = DereceBul(sonuc);
    caption(panel, Dil::T("BÖLÜM TAMAMLANDI"), 46, ember).bold().noWrap().at(0, 296).size(640, 60);
    box(panel, ember.withAlpha(0.55f)).at(0, 262).size(420, 3);
    box(panel, grade.renk.withAlpha(0.1f)).at(0, 168).size(150, 150);
    derece = caption(panel, grade.harf, 104, grade.renk).bold().at(0, 168).size(150, 150).scale(0);
    // Just below the grade's backdrop, which it would otherwise overlap.
    caption(panel, Dil::T("DERECE"), 20, muted).at(0, 78).size(300, 28);
}

void LevelOzet::SatirlariKur(Ref<Object> panel)
{
    std::array<Ref<Label>, satirSayisi> labels;
    for (int i = 0; i < satirSayisi; ++i) {
        // Rows are 64 apart and their boxes 60 high, which leaves a gap of 4: y runs 16, -48,
        // -112, -176.
        const float y = 16 - 64 * float(i);
        kutular[i] = box(panel, {1, 0.35f, 0.12f, 0.07f}).at(0, y).size(560, 60);
        // A long label shrinks to stand on one line, as the row's figure does beside it. It
        // begins inside its row's box, not before it.
        labels[i] = caption(panel, Dil::T(rows[i].label), 24, muted)
                        .noWrap()
                        .align(ui::left)
                        .at(-120, y)
                        .size(300, 60);
        satirlar[i] =
            caption(panel, "0", 34, rows[i].color).bold().align(ui::right).at(150, y).size(240, 60);
        // Hidden until SatiriSay reaches the row.
        kutular[i]->tint.a = satirlar[i]->tint.a = 0;
    }
    // And the others take its size, so that the column reads as one.
    const int size = std::ranges::min(labels | std::views::transform(&Label::drawnSize));
    // With the fit switched off, the common size set here is the size that is drawn.
    for (const Ref<Label>& label : labels) {
        label->fontSize = size;
        label->bestFit = {};
    }
}

void LevelOzet::ButonKur(Ref<Object> panel)
{
    btn = ui::button(panel, "Devam", {0.62f, 0.22f, 0.07f})
              .at(0, -252)
              .size(360, 84)
              .scale(0)
              .onClick([screen = object()] {
                  if (!EkranCikisi::Sec(screen))
                      return;
                  clocks::setScale(1);
                  if (GameManager::Instance)
                      GameManager::Instance->NextLevel();
              });
    caption(btn, Dil::T("DEVAM ET"), 30, colors::white).bold().stretch();
}

Sequence LevelOzet::OzetAnimasyon()
{
    co_await realTween(0.45f, [&](float t) { derece->setLocalScale(popScale(t)); });
    // Sets the exact end, so that the final scale does not hang on the tween's last step.
    derece->setLocalScale(1);
    for (int i = 0; i < satirSayisi; ++i)
        co_await SatiriSay(i);
    co_await realTween(0.3f, [&](float t) { btn->setLocalScale(ease::smooth(t)); });
}

Sequence LevelOzet::SatiriSay(int satir)
{
    const Row& row = rows[satir];
    const float value = row.value(sonuc);
    const Ref<Label> figure = satirlar[satir];

    // Started and not awaited, so that the box fades in while the figure counts. The lambda holds
    // its own handle to the box, since it runs on beyond this statement.
    start(realTween(0.18f, [kutu = kutular[satir]](float t) { kutu->tint.a = t; }));
    figure->tint.a = 1;
    co_await realTween(0.5f, [&](float t) {
        figure->text = row.write(roundToInt(ease::outCubic(t) * value), sonuc);
    });
    // The fraction is dropped at the end: 83.7 seconds settle at 83.
    figure->text = row.write(floorToInt(value), sonuc);
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->Play(audio->uiClick, 0.5f, 0.08f);
    co_await realSeconds(0.12f);
}
