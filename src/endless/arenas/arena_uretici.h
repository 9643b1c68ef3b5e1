/// Arena generator: what the three arenas share. Each draws a new layout for every run, publishes
/// its ground height, and builds ground, walls and props under its object, which is at the origin.
#pragma once

#include "endless/arenas/dekor.h"
#include "endless/arenas/piksel_doku.h"
#include "platform/render/environment.h"

#include <optional>
#include <string_view>
#include <vector>

class ArenaUretici : public Component {
public:
    Shared<Material> zeminMat;  ///< May be null.
    float boyut = 400;          ///< The side of the square ground.
    int cozunurluk = 128;       ///< Its cells a side.

    /// The name of the ground's mesh and of the object that draws it.
    static constexpr std::string_view ZeminAdi = "SonsuzZeminMesh";

    /// Beyond, or too close to, the ring of walls: no altar or chest stands there.
    static bool SinirDisinda(Vec3 p);
    /// The height at (x, z) of the ground that the player sees: where an arena has drawn its
    /// ground, as its mesh lays it, and elsewhere that arena's height function, or where none has,
    /// the published one's. What stands on the ground stands at this height.
    static float GorunenYukseklik(float x, float z);
    /// `p` brought down or up onto that ground, while a height function is published; else `p`.
    static Vec3 Yerde(Vec3 p);

    /// The lines of the drawn ground's cells, the same along x and z. Its faces are flat within a
    /// cell's two triangles, which meet on the diagonal from its corner at the greater x to the
    /// one at the greater z.
    struct Izgara {
        float ilk = 0;    ///< Where the first line lies.
        float hucre = 1;  ///< The distance between lines.
        int sayi = 0;     ///< Cells a side.
    };
    /// Empty where no arena has drawn its ground.
    static std::optional<Izgara> CizilenIzgara();
    /// The height at (x, z) of the ground as the arena draws it. Its mesh samples the height
    /// function at its cells' corners, and between them its faces stand above or below the
    /// function, on the dunes by more than a metre. Empty off the drawn ground, and where no arena
    /// has drawn one.
    static std::optional<float> CizilenYukseklik(float x, float z);

protected:
    struct Atmosfer {
        Color sis;
        float yogunluk;
        Ambient ortam;
        Color gokTonu;
        float gokPozu;
        Color gunes;
        float gunesSiddeti;
    };

    explicit ArenaUretici(arazi::Yukseklik yukseklik) : yukseklik(yukseklik) {}

    /// Withdraws the ground height, unless another arena has published its own since.
    void onDestroy() override;

    /// A lit material that the pixel look takes for stone or rock.
    static Shared<Material> Isaretle(Shared<Material> mat, PikselDoku::Tur tur);
    static void AtmosferUygula(const Atmosfer& atmosfer);

    void YuksekligiYayinla() const;
    /// Builds the ground. `bolge` gives the index of the material for a cell's centre.
    Shared<Mesh> ZeminKur(std::vector<Shared<Material>> malzemeler,
                          int (*bolge)(float x, float z)) const;
    /// The walls, props and ruins stand on the ground as it is drawn, so they come after it.
    void SinirUret() const;
    /// Dresses the root of all props, which is made on first use.
    Dekor Props();
    /// Scatters the ruin kits, then merges and batches all props.
    void Bitir(arazi::GuvenliNokta guvenli, Shared<Material> tas, Shared<Material> koyuTas,
               Shared<Material> vurgu);
    /// Draws places as `arazi::GuvenliNokta` describes, until one is `serbest`.
    std::optional<Vec3> NoktaAra(float minR, float maxR, float sektorAci, int deneme,
                                 bool (*serbest)(arazi::Kutup)) const;

private:
    /// The drawn ground: the arena that drew it, and the heights of its cells' corners, row by row
    /// from the lowest z, as its mesh lays them.
    struct CizilenZemin {
        Ref<const ArenaUretici> arena;
        std::vector<float> koseler;
    };
    static inline CizilenZemin cizilen;

    arazi::Yukseklik yukseklik;
    Ref<Object> propsKok;
};

/// Empties a published function if it is still `benim`.
template <class Imza>
void YayiniGeriCek(std::function<Imza>& yayin, std::type_identity_t<Imza*> benim)
{
    if (const auto hedef = yayin.template target<Imza*>(); hedef && *hedef == benim)
        yayin = nullptr;
}
