/*
 * Draws the minimap: a plan photographed once from above, a fog that clears around the player, and
 * markers on top. The map stays invisible until the bake succeeds; after that each frame picks the
 * storey, slides the window and places the markers, and now and then clears fog. Places pass
 * through three spaces: Haritada turns the world into map coordinates from 0 to 1, Pencerede turns
 * those into the visible window, and Koy sets the marker. The window must be moved before the
 * markers, because Pencerede reads `pencere`. `kat` indexes the fogs and the pictures alike.
 */
#include "hud/minimap_controller.h"

#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_sunak.h"
#include "hud/minimap_ikon.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"
#include "player/pickup_system.h"

namespace {

/// The picture waits for the scene to settle, and longer after each blank one: at least so long
/// in real time, and not before the scene's fifth frame.
constexpr float bakeDelay = 0.6f;
constexpr int firstBakeFrame = 5;
constexpr float retryDelay = 0.4f;
// After four blank pictures the fifth is accepted whatever it shows, so that a place of one colour
// still gets its map.
constexpr int retryLimit = 4;
constexpr Color bakeLight{0.85f, 0.85f, 0.9f};

// The fog's alpha, out of 255, where the player has not been.
constexpr int unrevealed = 245;
/// The share of the reveal radius that is wholly cleared.
constexpr float clearShare = 0.55f;

constexpr float smallestArrow = 20;
constexpr float targetMargin = 0.06f;
constexpr Color targetColor{1, 0.55f, 0.12f, 0.98f};
constexpr Color altarColor{0.3f, 0.95f, 0.42f};
constexpr Color cursedAltarColor{0.62f, 0.24f, 0.92f};
constexpr Color freeChestColor{1, 0.86f, 0.34f};

/// Whether the picture is all of one colour, near enough.
bool HaritaBos(const Texture& picture)
{
    // Every eighth pixel each way is enough: a picture of 512 by 512 takes 4096 tests. The
    // tolerance applies to the three channels' differences added up.
    constexpr int stride = 8;
    constexpr float tolerance = 0.08f;
    const Vec3 corner = picture.pixel(0, 0).rgb();
    for (int y = 0; y < picture.height(); y += stride) {
        for (int x = 0; x < picture.width(); x += stride) {
            const Vec3 difference = abs(picture.pixel(x, y).rgb() - corner);
            if (difference.r + difference.g + difference.b > tolerance)
                return false;
        }
    }
    return true;
}

/// The picture from above, inked as a plan: a dark, quiet ground with bright lines where its
/// height changes (walls, ledges, pillars, rocks), so that a room reads at a glance however close
/// the place's floor and walls are in colour. `depth` tells how far below the camera each pixel
/// lies, in metres; the ground keeps a faint trace of its colours.
void PlanaCevir(Texture& picture, std::span<const float> depth)
{
    constexpr Color ground{0.09f, 0.09f, 0.1f, 1};
    // Paler and cooler than the ember marker of the goal, which must stand out on them.
    constexpr Color wall{0.7f, 0.74f, 0.8f, 1};
    constexpr float groundDetail = 0.18f;
    /// Steps of height, in metres, that begin and complete a line: a kerb is no wall.
    constexpr float faintestStep = 1.6f;
    constexpr float fullStep = 3.2f;
    const int width = picture.width();
    const int height = picture.height();
    const auto at = [&](int x, int y) {
        // Beyond the border the edge pixel repeats, so that the picture's rim does not count as a
        // step.
        return depth[size_t(clamp(x, 0, width - 1) + clamp(y, 0, height - 1) * width)];
    };
    std::vector<Pixel> inked(size_t(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float step = 0;
            for (const Int2 around : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)})
                step = std::max(step, std::abs(at(x + around.x, y + around.y) - at(x, y)));
            // A pixel takes its largest height difference to the four neighbours: 2.4 m lies
            // midway between 1.6 and 3.2 and gives a line of half strength.
            const float line = inverseLerp(faintestStep, fullStep, step);
            const Color trace = lerp(ground, picture.pixel(x, y), groundDetail).withAlpha(1);
            inked[size_t(x + y * width)] = Pixel::from(lerp(trace, wall, line));
        }
    }
    std::ranges::copy(inked, picture.editPixels().begin());
}

/// The element at `index`, or an empty handle past the end.
template <class T>
Ref<T> elementAt(const std::vector<Ref<T>>& list, int index)
{
    return index < countOf(list) ? list[index] : nullptr;
}

}  // namespace

void MinimapController::onStart()
{
    baslangic = clocks::realNow();
    if (!minimapCamera || !mapImage) {
        logWarning("[Minimap] kamera veya mapImage atanmamis - devre disi.");
        setEnabled(false);
        return;
    }
    if (!player)
        player = findByTag("Player");

    // The fogs come before `front()` below, and SisleriHazirla makes at least one even when no
    // storeys are set.
    katSisleri.clear();
    SisleriHazirla();
    kat = 0;
    fogTexture = katSisleri.front();
    if (fogImage) {
        fogImage->texture = fogTexture;
        fogImage->color = colors::white;
    }
    if (playerMarker)
        OkuKur();
    ResimBekle(true);
}

void MinimapController::SisleriHazirla()
{
    // Adds only the fogs still to be made, so that a second call, at the bake, keeps what was
    // already cleared.
    while (katSisleri.size() < std::max<std::size_t>(1, katlar.size())) {
        const Shared<Texture> fog =
            Texture::create(fogResolution, fogResolution, Color::fromBytes(4, 4, 7, unrevealed));
        fog->wrap = Wrap::Clamp;
        fog->mipmaps = false;
        katSisleri.push_back(fog);
    }
}

void MinimapController::ResimBekle(bool bekle)
{
    // Hides by opacity and leaves the object active, because this component's update still has the
    // bake to do.
    object()->getOrAdd<UiGroup>()->alpha = bekle ? 0.0f : 1.0f;
}

void MinimapController::OkuKur()
{
    if (const Ref<TextureImage> window = playerMarker->get<TextureImage>()) {
        window->texture = MinimapIkon::IkonAtlas();
        window->uvRect = MinimapIkon::UV_OK;
    } else if (const Ref<Image> image = playerMarker->get<Image>()) {
        image->sprite = MinimapIkon::IkonOkSprite();
        image->mode = Image::Mode::Simple;
        image->keepAspect = true;
    }
    if (std::min(playerMarker->width(), playerMarker->height()) < smallestArrow)
        playerMarker->setSize(Vec2(smallestArrow));
    playerMarker->object()->moveToLastSibling();
}

void MinimapController::onUpdate()
{
    const bool visible = clocks::scale() > 0;
    // Applied only when the state changes. A clock scale of zero hides the map and also stops the
    // work below.
    if (visible != std::exchange(gorunurSon, visible))
        GorunurlukUygula(visible);
    if (!visible)
        return;
    if (!baked) {
        if (clocks::realNow() - baslangic >= bakeDelay && scenes::frame() >= firstBakeFrame)
            BakeMap();
        return;
    }
    if (!player)
        return;

    KatSec();
    const Vec2 uv = Haritada(player->position());
    PencereyiKaydir(uv);
    if (playerMarker) {
        Koy(*playerMarker, Pencerede(uv));
        // Negated because the two angles grow in opposite directions.
        playerMarker->setAngle(-player->eulerAngles().y);
    }
    HedefMarkerGuncelle();
    SunakIsaretleri();
    KasaIsaretleri();

    fogTimer += clocks::delta();
    if (fogTimer >= fogUpdateInterval) {
        // Starts again from zero, so one long frame leads to one clearing and not to several.
        fogTimer = 0;
        Reveal(uv);
    }
}

void MinimapController::GorunurlukUygula(bool gorunur)
{
    const Ref<Graphic> arrow = playerMarker ? playerMarker->get<Graphic>() : nullptr;
    for (const Ref<Graphic>& graphic : {Ref<Graphic>(mapImage), Ref<Graphic>(fogImage), arrow}) {
        if (graphic)
            graphic->setEnabled(gorunur);
    }
    // The component's own object must stay active, or the update that shows the map again would
    // stop with it.
    if (frameObject && frameObject != object())
        frameObject->setActive(gorunur);
}

void MinimapController::BakeDisiTut(Ref<Object> kok)
{
    // Has no effect once the picture is taken, so objects to be left out must be named before the
    // bake.
    if (!kok || baked)
        return;
    for (const Ref<Renderer>& renderer : kok->getAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (std::ranges::find(bakeDisiRenderers, renderer) == bakeDisiRenderers.end())
            bakeDisiRenderers.push_back(renderer);
    }
}

void MinimapController::BakeMap()
{
    if (!minimapCamera || !mapImage)
        return;
    const auto [picture, depth] = ResimCek();
    // The test looks at the raw picture, before it is inked.
    if (bakeDeneme < retryLimit && HaritaBos(*picture)) {
        ++bakeDeneme;
        // Sets the start ahead of now, and `bakeDelay` is added to it: the waits after blank
        // pictures are 1.0, 1.4, 1.8 and 2.2 seconds.
        baslangic = clocks::realNow() + retryDelay * float(bakeDeneme);
        return;
    }
    const auto finish = [](const Shared<Texture>& shot, std::span<const float> below) {
        shot->wrap = Wrap::Clamp;
        shot->mipmaps = false;
        PlanaCevir(*shot, below);
    };
    finish(picture, depth);
    // The storeys may be set until now, as the square may.
    SisleriHazirla();
    katResimleri = {picture};
    const Ref<Object> eye = minimapCamera->object();
    const Vec3 lowest = eye->position();
    for (std::size_t i = 1; i < katlar.size(); ++i) {
        // The camera rises by the storey's height over the first one: storeys at 0, 4 and 8 lift
        // it by 0, 4 and 8. Each floor is thus taken from the same distance.
        eye->setPosition(lowest + axis::up * (katlar[i] - katlar[0]));
        const auto [upper, upperDepth] = ResimCek();
        finish(upper, upperDepth);
        katResimleri.push_back(upper);
    }
    eye->setPosition(lowest);
    eye->setActive(false);
    // `kat` is still 0 here, because KatSec runs only once `baked` is set.
    mapImage->texture = katResimleri[std::size_t(kat)];
    mapImage->color = colors::white;
    baked = true;
    ResimBekle(false);
}

void MinimapController::KatSec()
{
    // A step's height below a floor still counts as on it, so that the storey does not flicker
    // as the player lands on it.
    constexpr float below = 0.5f;
    int on = 0;
    // The last floor reached wins, so `katlar` must rise from first to last. With floors at 0 and
    // 4, a player at 3.6 is on the upper one and at 3.4 on the lower. The limit by `katSisleri`
    // leaves out storeys that have no fog yet.
    for (int i = 1; i < countOf(katSisleri) && i < countOf(katlar); ++i) {
        if (player->position().y >= katlar[std::size_t(i)] - below)
            on = i;
    }
    if (on == kat)
        return;
    kat = on;
    fogTexture = katSisleri[std::size_t(kat)];
    if (fogImage)
        fogImage->texture = fogTexture;
    if (kat < countOf(katResimleri))
        mapImage->texture = katResimleri[std::size_t(kat)];
}

// Takes the picture and measures the depth under each pixel from two more renders. The scene is
// changed for the time of the call and put back by the guard at its end.
std::pair<Shared<Texture>, std::vector<float>> MinimapController::ResimCek() const
{
    std::vector<Ref<Renderer>> hidden = bakeDisiRenderers;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>())
        std::ranges::copy(pickup->getAllInChildren<Renderer>(), std::back_inserter(hidden));
    // Renderers that are gone or already off leave the list, since the guard switches on whatever
    // is in it.
    std::erase_if(hidden, [](const Ref<Renderer>& it) { return !it || !it->isEnabled(); });

    // Made before the first change, so that each way out of the method restores the renderers and
    // the environment.
    const ScopeGuard restore([&hidden, before = environment()] {
        environment() = before;
        for (const Ref<Renderer>& renderer : hidden)
            renderer->setEnabled(true);
    });
    for (const Ref<Renderer>& renderer : hidden)
        renderer->setEnabled(false);
    // No fog and even light, so that the plan does not depend on the scene's mood.
    environment().fog.enabled = false;
    environment().ambient = Ambient::flat(bakeLight);

    const int side = clamp(haritaCozunurluk, 128, 1024);
    const Shared<Texture> picture = minimapCamera->renderToTexture(side, side);

    // Fog that thickens with the distance from the camera, once white and once black: where a
    // surface is, the two pictures differ by just the fog's share, whatever its colour. That
    // share tells the distance, and the distance with the pixel's place the depth below.
    // It runs over the heights that a place holds, so that its 256 steps stay fine.
    constexpr float tallest = 60;
    const float above = minimapCamera->object()->position().y;
    const float nearest = std::max(0.0f, above - tallest);
    // The farthest point is a bottom corner. Half the square's diagonal is about 0.71 of its side,
    // which 0.75 covers: a camera at 100 over a square of 80 gives hypot(100, 60), about 117.
    const float reach = std::hypot(above, worldSize * 0.75f);
    Fog& fog = environment().fog;
    fog = {.enabled = true, .mode = FogMode::Linear, .start = nearest, .end = reach};
    fog.color = colors::white;
    const Shared<Texture> white = minimapCamera->renderToTexture(side, side);
    fog.color = colors::black;
    const Shared<Texture> black = minimapCamera->renderToTexture(side, side);
    std::vector<float> depth(size_t(side * side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float share = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Int2 texel = glm::clamp(Int2(x + dx, y + dy), 0, side - 1);
                    const Vec3 gap =
                        white->pixel(texel.x, texel.y).rgb() - black->pixel(texel.x, texel.y).rgb();
                    // The mean over nine texels and three channels, hence 27. It smooths the
                    // coarse steps of the colour values.
                    share += (gap.r + gap.g + gap.b) / 27;
                }
            }
            // How far the pixel lies sideways from the picture's centre, in metres.
            const Vec2 off = ((Vec2(x, y) + 0.5f) / float(side) - 0.5f) * worldSize;
            const float distanceAway = lerp(nearest, reach, share);
            // By Pythagoras: a surface 50 m away and 30 m to the side lies 40 m below. The `max`
            // keeps rounding from asking for the root of a negative number.
            depth[size_t(x + y * side)] =
                share > 0 ? std::sqrt(std::max(0.0f, square(distanceAway) - dot(off, off))) : 0;
        }
    }
    return {picture, std::move(depth)};
}

void MinimapController::Reveal(Vec2 uv)
{
    const auto side = float(fogResolution);
    const Int2 centre(roundToInt(uv.x * side), roundToInt(uv.y * side));
    // At least 1, because the distances below are divided by it. A radius of 10 in a square of 80
    // covers 16 of 128 texels.
    const int radius = std::max(1, ceilToInt(revealRadius / worldSize * side));
    // Cut to the texture, so a player near or beyond the border writes nothing outside it.
    const Int2 low = glm::max(centre - radius, 0);
    const Int2 high = glm::min(centre + radius, fogResolution - 1);

    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const float out = length(Vec2(Int2(x, y) - centre)) / float(radius);
            // Zero out to 0.55 of the radius, then rising to 245 at its rim: at 0.775 it is 122.
            const auto darkness = std::uint8_t(inverseLerp(clearShare, 1, out) * unrevealed);
            // Asking to edit uploads the texture again, so ask only for a real change.
            const int index = x + y * fogResolution;
            // Only ever lowers the alpha, so that a place once seen stays seen.
            if (darkness < fogTexture->pixels()[index].a)
                fogTexture->editPixels()[index].a = darkness;
        }
    }
}

// Gives one byte a texel, storey after storey. GorulenVer reads the same order back.
std::vector<std::uint8_t> MinimapController::Gorulen() const
{
    std::vector<std::uint8_t> karanlik;
    for (const Shared<Texture>& fog : katSisleri) {
        for (const auto& pixel : fog->pixels())
            karanlik.push_back(pixel.a);
    }
    return karanlik;
}

void MinimapController::GorulenVer(const std::vector<std::uint8_t>& karanlik)
{
    std::size_t cells = 0;
    for (const Shared<Texture>& fog : katSisleri)
        cells += fog->pixels().size();
    // Data for another fog resolution or number of storeys does not fit and is ignored whole. The
    // same holds before the fogs exist.
    if (katSisleri.empty() || karanlik.size() != cells)
        return;
    std::size_t next = 0;
    for (const Shared<Texture>& fog : katSisleri) {
        const auto pixels = fog->editPixels();
        // Keeps the clearer of the two values, so that loading does not cover what was seen since
        // the start.
        for (auto& pixel : pixels)
            pixel.a = std::min(pixel.a, karanlik[next++]);
    }
}

Vec2 MinimapController::Haritada(Vec3 dunya) const
{
    // With the corner at (-40, -40) and a side of 80, the world's x 0 and z 20 become (0.5, 0.75).
    // Places outside the square fall outside 0 to 1.
    return (Vec2(dunya.x, dunya.z) - worldMin) / worldSize;
}

Vec2 MinimapController::Pencerede(Vec2 uv) const
{
    return (uv - pencere.min()) / pencere.size();
}

void MinimapController::PencereyiKaydir(Vec2 oyuncuUv)
{
    const bool local = yerelGorunum && gorusAlani > 0 && gorusAlani < worldSize;
    const float side = local ? gorusAlani / worldSize : 1;
    // The window stops at the map's border and the player's arrow leaves its centre instead: with
    // a side of 0.25 and the player at 0.05, the window begins at 0 and the arrow stands at 0.2.
    // The whole map has side 1 and begins at 0.
    const Vec2 origin = glm::clamp(oyuncuUv - side / 2, 0.0f, 1 - side);
    pencere = {origin.x, origin.y, side, side};
    // The picture and the fog take the same window, or the cleared area would slide off the rooms.
    mapImage->uvRect = pencere;
    if (fogImage)
        fogImage->uvRect = pencere;
}

void MinimapController::Koy(UiRect& isaret, Vec2 pencerede) const
{
    // Measured from the map's middle, so 0.5 becomes 0.
    isaret.anchoredPosition = (pencerede - 0.5f) * mapImage->rect()->size();
}

void MinimapController::HedefAyarla(Vec3 dunya, bool goster)
{
    hedefDunya = dunya;
    hedefVar = goster;
    HedefMarkerGuncelle();
}

void MinimapController::HedefMarkerKur()
{
    if (!hedefMarker && mapImage)
        hedefMarker =
            ui::image(mapImage, "MinimapHedef", targetColor).size(13, 13).angle(45).untouchable();
}

void MinimapController::HedefMarkerGuncelle()
{
    if (hedefVar)
        HedefMarkerKur();
    if (!hedefMarker)
        return;
    hedefMarker->object()->setActive(hedefVar);
    // A goal outside the window is held 6% inside its border and so still shows the way, unlike
    // altars and chests, which are hidden there.
    Koy(*hedefMarker, glm::clamp(Pencerede(Haritada(hedefDunya)), targetMargin, 1 - targetMargin));
}

void MinimapController::SunakIsaretleri()
{
    NoktalariHazirla(sunakNoktalari, countOf(SonsuzSunak::Aktifler), "SunakNokta",
                     MinimapIkon::UV_ELMAS);
    // Goes over the dots and not the altars: dots left over from altars that are gone find no
    // altar and are hidden.
    for (int i = 0; i < countOf(sunakNoktalari); ++i) {
        const Ref<SonsuzSunak> altar = elementAt(SonsuzSunak::Aktifler, i);
        bool shown = false;
        if (altar && altar->Kesfedildi()) {
            const bool cursed = altar->Pazarlik();
            shown = NoktaKoy(*sunakNoktalari[i], altar->position(),
                             cursed ? cursedAltarColor : altarColor, cursed ? 15 : 13);
        }
        sunakNoktalari[i]->object()->setActive(shown);
    }
}

void MinimapController::KasaIsaretleri()
{
    NoktalariHazirla(kasaNoktalari, countOf(SonsuzKasa::Aktifler), "KasaNokta",
                     MinimapIkon::UV_SANDIK);
    for (int i = 0; i < countOf(kasaNoktalari); ++i) {
        bool shown = false;
        if (const Ref<SonsuzKasa> chest = elementAt(SonsuzKasa::Aktifler, i)) {
            const int rarity = static_cast<int>(chest->Nadirligi());
            const Color color =
                chest->Bedava() ? freeChestColor : SonsuzNadirlikVeri::Parlak(rarity);
            // Grows by 2 with each step of rarity, from 9 at rarity 0. A free chest has 18
            // whatever its rarity.
            const float size = chest->Bedava() ? 18 : 9 + 2 * float(rarity);
            shown = NoktaKoy(*kasaNoktalari[i], chest->position(), color, size);
        }
        kasaNoktalari[i]->object()->setActive(shown);
    }
}

void MinimapController::NoktalariHazirla(std::vector<Ref<TextureImage>>& noktalar, int adet,
                                         const char* ad, Rect hucre)
{
    // The dots are a pool that grows and does not shrink; its callers hide the spare ones.
    while (countOf(noktalar) < adet) {
        noktalar.push_back(ui::textureImage(mapImage, ad, MinimapIkon::IkonAtlas())
                               .set(&TextureImage::uvRect, hucre)
                               .untouchable());
        // A new dot becomes the last child and would cover the player's arrow, so the arrow is
        // moved behind it in the order again.
        if (playerMarker)
            playerMarker->object()->moveToLastSibling();
    }
}

bool MinimapController::NoktaKoy(TextureImage& nokta, Vec3 dunya, Color renk, float boy) const
{
    // A place outside the map is first pulled to the map's border, and is then shown only if the
    // window reaches that border.
    const Vec2 place = Pencerede(glm::clamp(Haritada(dunya), 0.0f, 1.0f));
    // A place on the square's edge must not flicker with the rounding of the window.
    constexpr float slack = 1e-4f;
    // The window runs from 0 to 1, so anything more than half from its middle is outside. The
    // caller hides the dot on false.
    if (any(greaterThan(abs(place - 0.5f), Vec2(0.5f + slack))))
        return false;
    Koy(*nokta.rect(), place);
    nokta.rect()->sizeDelta = Vec2(boy);
    nokta.color = renk;
    return true;
}
