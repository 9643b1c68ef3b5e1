/*
 * Builds the guide's pieces under the parent they are given and hands them back for the caller to
 * place. The ring and the arrowhead are painted in code, white inside a dark edge, so that one
 * picture can be tinted by the colour of its image. Two functions finish what others began:
 * BalonYazilariniSigdir finds a balloon's labels by the names that BalonKur gave them, and
 * CizgiYerlestir counts on the left pivot set by CizgiKur.
 */
#include "hud/rehber_parcalari.h"

#include "hud/hud_stil.h"
#include "hud/tus_rehberi.h"
#include "platform/render/texture.h"
#include "platform/ui/label.h"
#include "shell/zivo_font.h"

namespace rehber {
namespace {

constexpr Color edgeColor = Color::fromBytes(22, 12, 10, 235);
/// A balloon's title and line, their sizes, and the fewest pixels that each grows to on a window
/// so small that they would read smaller, where they still fit in the balloon.
constexpr int BALON_BASLIK = 26;
constexpr int BALON_ALT = 23;
// The floor for shrinking, in the canvas's units; BalonYazilariniSigdir raises only the ceiling
// and keeps this.
constexpr int BALON_YAZI_EN_AZ = 14;
constexpr float BALON_BASLIK_PIKSEL = 7;
constexpr float BALON_ALT_PIKSEL = 6;

// Matches the whole name exactly. A control that is not in the table gets null, and its balloon is
// then laid out without an icon.
Shared<Sprite> IkonBul(std::string_view hedef)
{
    using enum HudStil::Ikon;
    constexpr std::pair<std::string_view, HudStil::Ikon> icons[] = {
        {"AtilButonu", Atil},     {"CakilButonu", Cakil},       {"YumrukButonu", Yumruk},
        {"FireButton", Nisangah}, {"ZiplaButton", Zipla},       {"ReloadButton", Doldur},
        {"CarkButonu", Silah},    {"DuraklatButonu", Duraklat},
    };
    for (const auto& [name, icon] : icons) {
        if (name == hedef)
            return HudStil::IkonSprite(icon);
    }
    return nullptr;
}

// `colorAt` is a plain function pointer, so the painters passed here may capture nothing. Point
// filtering keeps the texels' edges hard when the sprite is scaled.
Shared<Sprite> pixelSprite(std::string name, int side, Color (*colorAt)(int, int))
{
    const Shared<Texture> texture = Texture::paint(side, side, colorAt);
    texture->name = std::move(name);
    texture->filter = Filter::Point;
    texture->wrap = Wrap::Clamp;
    return Sprite::create(texture, float(side));
}

Shared<Sprite> HalkaSprite()
{
    static const Shared<Sprite> sprite = pixelSprite("RehberHalka", 44, [](int x, int y) {
        // Measured from the texel's middle to the picture's centre at 22. Texel (40, 22) lies
        // about 18.5 away and is white; (38, 22), at about 16.5, falls in the dark inner edge.
        const float d = distance(Vec2(x, y) + 0.5f, Vec2(22));
        if (d >= 17 && d <= 20.6f)
            return colors::white;
        return d >= 15.9f && d <= 21.7f ? edgeColor : colors::clear;
    });
    return sprite;
}

bool inArrowhead(int x, int y)
{
    // Points right: ten rows high at x = 2, it narrows to two rows at x = 11. That leaves a texel
    // free on each side of the 14 for the dark edge.
    return x >= 2 && x <= 11 && std::abs(float(y) - 6.5f) <= float(11 - x) * 0.55f + 0.5f;
}

Shared<Sprite> UcSprite()
{
    static const Shared<Sprite> sprite = pixelSprite("RehberUc", 14, [](int x, int y) {
        if (inArrowhead(x, y))
            return colors::white;
        const bool borders = inArrowhead(x - 1, y) || inArrowhead(x + 1, y) ||
                             inArrowhead(x, y - 1) || inArrowhead(x, y + 1);
        return borders ? edgeColor : colors::clear;
    });
    return sprite;
}

}  // namespace

ui::Builder<Image> Img(ui::Parent parent, std::string name, Color color)
{
    return ui::image(parent, std::move(name), color).untouchable();
}

ui::Builder<Label> Yazi(ui::Parent parent, std::string name, std::string_view text, Color color)
{
    return ui::label(parent, std::move(name), text)
        .color(color)
        .truncate()
        .outline({2, -2}, {0, 0, 0, 0.9f});
}

void CerceveKur(ui::Parent parent)
{
    Img(parent, "Cerceve").sprite(HudStil::Cerceve(false)).sliced(1.42f).stretch();
}

Ref<UiRect> BalonKur(ui::Parent layer, std::string_view hedef, std::string_view baslik,
                     std::string_view alt)
{
    const auto balloon = ui::node(layer, "Balon").size(TusRehberi::BALON_G, TusRehberi::BALON_Y);
    Img(balloon, "Zemin", {0.06f, 0.045f, 0.06f, 0.93f}).stretch(5);
    CerceveKur(balloon);
    const Shared<Sprite> ikon = IkonBul(hedef);
    if (ikon)
        Img(balloon, "Ikon").sprite(ikon).keepAspect().pin(ui::left).at(18, 0).size(64, 64);

    // The icon spans 18 to 82, so texts beside it start at 96; without one they move left to 22.
    const float left = ikon ? 96 : 22;
    Yazi(balloon, "Baslik", baslik, ALTIN)
        .font(ZivoFont::Baslik(), BALON_BASLIK)
        .bestFit(BALON_YAZI_EN_AZ)
        .align(ui::topLeft)
        .anchors(ui::topLeft, ui::topRight)
        .offsets({left, -52}, {-16, -16});
    // With an empty `alt` no such label exists, and BalonYazilariniSigdir passes over it.
    if (!alt.empty()) {
        Yazi(balloon, "Alt", alt, YAZI_RENGI)
            .font(ZivoFont::Govde(), BALON_ALT)
            .bestFit(BALON_YAZI_EN_AZ)
            .align(ui::topLeft)
            .stretch()
            .offsets({left, 10}, {-16, -56});
    }
    return balloon;
}

void BalonYazilariniSigdir(const Ref<UiRect>& balon, float olcek)
{
    const auto sigdir = [olcek](const Ref<Object>& yazi, int boy, float piksel) {
        if (const Ref<Label> label = yazi ? yazi->get<Label>() : nullptr) {
            // `olcek` must be above 0, as it divides. At 0.25 the title may grow to 28 and the
            // line to 24; at 1 they keep 26 and 23. Starting from the constants, repeated calls do
            // not add up.
            label->bestFit = {.minSize = BALON_YAZI_EN_AZ,
                              .maxSize = std::max(boy, int(std::ceil(piksel / olcek)))};
        }
    };
    sigdir(balon->object()->findChild("Baslik"), BALON_BASLIK, BALON_BASLIK_PIKSEL);
    sigdir(balon->object()->findChild("Alt"), BALON_ALT, BALON_ALT_PIKSEL);
}

Ref<UiRect> OkKur(ui::Parent layer)
{
    const auto arrow = ui::node(layer, "Ok").size(300, 40);
    Img(arrow, "GovdeGolge", GOLGE).size(236, 18);
    Img(arrow, "Govde", ALTIN).size(228, 10);
    // The sprite points right, so a scale of -1 mirrors it for the left end. The body ends 114
    // from the middle, where the head's white part begins.
    for (const float side : {-1.0f, 1.0f}) {
        const auto head = Img(arrow, "Uc", ALTIN).sprite(UcSprite()).at(128 * side, 0).size(40, 40);
        head.object()->setLocalScale({side, 1, 1});
    }
    return arrow;
}

Ref<UiRect> HalkaKur(ui::Parent layer)
{
    return Img(layer, "Halka", ALTIN).sprite(HalkaSprite());
}

Ref<UiRect> CizgiKur(ui::Parent layer, std::string name, Color color)
{
    // With the pivot at the left end, a leader grows and turns about its start.
    return Img(layer, std::move(name), color).pivot(ui::left);
}

void CizgiYerlestir(const Ref<UiRect>& line, Vec2 from, Vec2 to, float thickness)
{
    // From (0, 0) to (30, 40) the leader is 50 long and turned by about 53 degrees.
    const Vec2 way = to - from;
    ui::edit(line).at(from).size(length(way), thickness).angle(std::atan2(way.y, way.x) * radToDeg);
}

}  // namespace rehber
