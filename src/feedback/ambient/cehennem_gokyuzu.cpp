/*
 * Builds one mesh of quads for the wisps and one for the embers at start, then rewrites only their
 * vertex positions in each late update. Texture coordinates and colours are settled while
 * building. Element k of `ruhlar` or `korlar` owns vertices 4k to 4k+3 of its mesh, so the lists
 * and the meshes must keep the same order and length. Motion is worked out afresh from game time
 * and each element's random base, so nothing accumulates from frame to frame.
 */
#include "feedback/ambient/cehennem_gokyuzu.h"

#include "feedback/effects/effect_kit.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"

namespace {

constexpr int RuhDokuBoyu = 64;
constexpr int KorDokuBoyu = 32;
constexpr float KorTavani = 48;
constexpr int SkyQueue = 3100;

/// Additive, with no depth written: the quads add light to what lies behind them.
Shared<Material> RuhMateryali(Shared<Texture> doku, std::string ad)
{
    const Shared<Material> mat = Material::particle(Blend::Additive, std::move(doku));
    mat->name = std::move(ad);
    mat->setColor(colors::white);
    mat->queue = SkyQueue;
    return mat;
}

// Paints a square picture that is white throughout, with `piksel` supplying the alpha alone.
// Clamping keeps filtering at one edge from blending in the opposite edge.
Shared<Texture> Doku(int boy, std::uint8_t (*piksel)(int, int))
{
    const Shared<Texture> doku = Texture::paint(
        boy, boy, [piksel](int x, int y) { return Color::grey(1, piksel(x, y) / 255.0f); });
    doku->wrap = Wrap::Clamp;
    doku->mipmaps = true;
    return doku;
}

/// Four vertices a quad, with the picture's corners, and two triangles.
Shared<Mesh> QuadMesh(std::string ad, int adet, float sinir)
{
    const Shared<Mesh> mesh = Mesh::create(std::move(ad));
    // All corners start at one point, so the quads have no area until the first late update places
    // them.
    mesh->positions.assign(4 * adet, Vec3(0));
    mesh->colors.assign(4 * adet, colors::white);
    mesh->uvs.reserve(4 * adet);
    Indices& ucgenler = mesh->triangles();
    for (int k = 0; k < adet; ++k) {
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
            mesh->uvs.push_back(uv);
        const int v = 4 * k;
        // Both triangles wind the same way round. With the corner order of `Quad`, that is
        // clockwise as the camera sees them.
        ucgenler.insert(ucgenler.end(), {v, v + 2, v + 1, v, v + 3, v + 2});
    }
    // The bounds are given by hand because the vertices start at zero and move every frame.
    // `sinir` is the full edge of the box: 3 * 95 = 285 reaches 142.5 each way from the origin.
    mesh->fixedBounds = Bounds::ofSize(Vec3(0), Vec3(sinir));
    return mesh;
}

void Goster(Ref<Object> sahibi, std::string ad, Shared<Mesh> mesh, Shared<Material> mat)
{
    const Ref<Object> parca = createModel(std::move(mesh), std::move(ad), sahibi, std::move(mat));
    if (const Ref<Renderer> r = parca->get<Renderer>()) {
        r->castsShadows = false;
        r->receivesShadows = false;
    }
}

// `yan` and `dik` are half extents. The corners go bottom left, bottom right, top right, top left,
// matching the texture coordinates of `QuadMesh`.
void Quad(std::vector<Vec3>& v, int k, Vec3 p, Vec3 yan, Vec3 dik)
{
    v[4 * k] = p - yan - dik;
    v[4 * k + 1] = p + yan - dik;
    v[4 * k + 2] = p + yan + dik;
    v[4 * k + 3] = p - yan + dik;
}

}  // namespace

float CehennemGokyuzu::RuhAlfasi(float r, float ic, float dis)
{
    // Equal radii would divide by zero, so they give t = 0 and the faintest value, 0.25. With
    // edges 26 and 95, a radius of 60.5 gives t = 0.5 and an opacity of 0.525.
    const float t = ic == dis ? 0 : clamp01((r - dis) / (ic - dis));
    return 0.25f + 0.55f * t;
}

float CehennemGokyuzu::KorYuksekligi(float tabanY, int sira, float t, float yukselisHizi)
{
    // `sira % 5` sorts the embers into five speeds, from 0.6 to 1.2 times `yukselisHizi`. For base
    // 10, index 2, t = 20 and speed 3.2, y is 10 + 0.9 * 20 * 3.2 = 67.6, which wraps to 19.6.
    const float y = tabanY + (0.6f + 0.15f * float(sira % 5)) * t * yukselisHizi;
    // Subtracting whole multiples by `floor` also wraps negative heights upwards. The clamp
    // catches rounding at either end.
    return std::clamp(y - KorTavani * std::floor(y / KorTavani), 0.0f, KorTavani);
}

std::uint8_t CehennemGokyuzu::RuhPikseli(int j, int i)
{
    // The half moves the sample to the middle of the pixel.
    const float u = (float(j) + 0.5f) / RuhDokuBoyu;
    const float v = (float(i) + 0.5f) / RuhDokuBoyu;
    const float c = clamp01(v);
    // A smooth step from 0 at the bottom to 1 at the top. It drives the brightness, so the tail
    // fades out downwards.
    const float s = 3 * c * c - 2 * c * c * c;
    const float e = 1 - 0.18f * s;
    const float f = 0.25f * s;
    // The tail's half width narrows from 0.075 at the bottom to 0.028 at the top.
    const float w = 0.075f - 0.047f * c;
    const float kuyruk = clamp01(1 - std::abs(u - 0.5f - 0.05f * std::sin(3.1f * v)) / w);
    // The head sits on the tail's own sine curve, taken at height 0.86, so changing the curve in
    // one place means changing it here too.
    const float u0 = 0.5f + 0.05f * std::sin(3.1f * 0.86f);
    const float bas = clamp01(1 - std::hypot(u - u0, v - 0.86f) / 0.075f);
    // Two arms rise from the middle in a V and fade out 0.22 to either side.
    const float kollar = clamp01(1 - std::abs(u - 0.5f) / 0.22f) *
                         clamp01(1 - std::abs(v - (0.7f + 0.85f * std::abs(u - 0.5f))) / 0.045f);
    // Taking the largest part, not the sum, keeps overlaps from brightening. `e * f` peaks at 0.82
    // * 0.25 = 0.205, so no pixel exceeds 52 of 255.
    return static_cast<std::uint8_t>(255 * clamp01(e * f * std::max({kuyruk, bas, kollar})));
}

std::uint8_t CehennemGokyuzu::KorPikseli(int j, int i)
{
    const Vec2 p{(float(j) + 0.5f) / KorDokuBoyu, (float(i) + 0.5f) / KorDokuBoyu};
    // Falls from 1 at the centre to 0 at the inscribed circle, so the corners stay clear. Cubing
    // tightens the glow: halfway out, 0.5 becomes 0.125, stored as 31.
    const float x = clamp01(1 - 2 * length(p - Vec2(0.5f)));
    return static_cast<std::uint8_t>(255 * x * x * x);
}

void CehennemGokyuzu::onStart()
{
    if (!merkez)
        merkez = object();
    kam = Camera::main();
    RuhlariKur();
    KorlariKur();
}

void CehennemGokyuzu::RuhlariKur()
{
    Random& zar = effects::dice();
    ruhMesh = QuadMesh("RuhBurgaciMesh", ruhSayisi, 3 * disYaricap);
    for (int k = 0; k < ruhSayisi; ++k) {
        Ruh ruh;
        ruh.taban.x = zar.range(0, 360);
        // The square root crowds wisps towards the outer edge, where the circle is longer. A draw
        // of 0.25 gives 26 + 69 * 0.5 = 60.5, not 43.25.
        ruh.taban.y = icYaricap + (disYaricap - icYaricap) * std::min(1.0f, std::sqrt(zar.value()));
        ruh.taban.z = zar.range(altYukseklik, ustYukseklik);
        ruh.faz = zar.range(0, tau);
        ruh.hiz = zar.range(0.75f, 1.5f);
        ruh.olcek = zar.range(0.7f, 1.5f);
        ruhlar.push_back(ruh);
        // The opacity comes from the base radius, once. The later swing of the radius doesn't
        // change it.
        const Color renk = ruhRengi.withAlpha(RuhAlfasi(ruh.taban.y, icYaricap, disYaricap));
        std::fill_n(ruhMesh->colors.begin() + 4 * k, 4, renk);
    }
    const Ref<Object> kok = Object::create("RuhBurgaci", object());
    kok->setLocalPosition(Vec3(0));
    Goster(kok, "RuhBurgaciModel", ruhMesh,
           RuhMateryali(Doku(RuhDokuBoyu, RuhPikseli), "matRuhBurgaci"));
}

void CehennemGokyuzu::KorlariKur()
{
    Random& zar = effects::dice();
    korMesh = QuadMesh("KorZerreMesh", korSayisi, 400);
    for (int k = 0; k < korSayisi; ++k) {
        Kor kor;
        kor.taban.x = zar.range(-70, 70);
        // Bases spread below the wrap height of 48, so the embers fill the column from the first
        // frame.
        kor.taban.y = zar.range(0, 45);
        kor.taban.z = zar.range(-30, 200);
        kor.faz = zar.range(0, 10);
        korlar.push_back(kor);
        std::fill_n(korMesh->colors.begin() + 4 * k, 4, korRengi.withAlpha(zar.range(0.35f, 0.9f)));
    }
    const Ref<Object> kok = Object::create("KorZerreleri", object());
    kok->setLocalPosition(Vec3(0));
    Goster(kok, "KorZerreleriModel", korMesh,
           RuhMateryali(Doku(KorDokuBoyu, KorPikseli), "matKorZerre"));
}

void CehennemGokyuzu::onLateUpdate()
{
    // The camera may be missing at start or go later, so it is looked up again until there is one.
    if (!kam)
        kam = Camera::main();
    if (!kam || !ruhMesh || !korMesh)
        return;
    // Both meshes share the camera's axes for this frame, which makes all quads parallel to the
    // view instead of each turning to the camera's position.
    const Vec3 sag = kam->object()->right();
    const Vec3 yukari = kam->object()->up();
    const float t = clocks::now();
    RuhlariYerlestir(sag, yukari, merkez ? merkez->position() : position(), t);
    KorlariYerlestir(sag, yukari, t);
}

void CehennemGokyuzu::RuhlariYerlestir(Vec3 sag, Vec3 yukari, Vec3 c, float t)
{
    for (int k = 0; k < countOf(ruhlar); ++k) {
        const Ruh& ruh = ruhlar[k];
        // Degrees until here: a start of 90 after 10 seconds at 9 degrees a second and own speed
        // 1.5 gives 225.
        const float teta = glm::radians(ruh.taban.x + t * donusHizi * ruh.hiz);
        // The radius swings by 7 either way, so a wisp based at 26 comes in as far as 19.
        const float r = ruh.taban.y + 7 * std::sin(0.4f * t + ruh.faz);
        const Vec3 p{c.x + r * std::cos(teta),
                     c.y + ruh.taban.z + 9 * std::sin(0.55f * t + 1.7f * ruh.faz),
                     c.z + r * std::sin(teta)};
        // Only the side axis tilts while the up axis stays, so the wisp shears instead of turning.
        // Normalising keeps the sway from widening it, and the length test avoids dividing by
        // zero.
        Vec3 yan = sag + 0.35f * std::sin(1.3f * t + ruh.faz) * yukari;
        yan = length(yan) < 1e-5f ? Vec3(0) : normalize(yan);
        const float boy = ruhBoyu * ruh.olcek;
        Quad(ruhMesh->positions, k, p, 0.42f * boy * yan, 0.5f * boy * yukari);
    }
    ruhMesh->markChanged();
}

void CehennemGokyuzu::KorlariYerlestir(Vec3 sag, Vec3 yukari, float t)
{
    for (int k = 0; k < countOf(korlar); ++k) {
        const Kor& kor = korlar[k];
        const float y = KorYuksekligi(kor.taban.y, k, t, korYukselisHizi);
        // Half the ember's edge, shrinking as it climbs: 0.32 at the bottom, 0.24 at height 24 and
        // 0.16 at the top, where it wraps.
        const float a = 0.32f * (1 - 0.5f * y / KorTavani);
        const Vec3 q{kor.taban.x + 2.6f * std::sin(0.8f * t + kor.faz), y + 2,
                     kor.taban.z + 2.2f * std::cos(0.6f * t + kor.faz)};
        Quad(korMesh->positions, k, q, a * sag, a * yukari);
    }
    korMesh->markChanged();
}
