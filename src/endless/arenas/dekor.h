/// Dressing: puts an arena's props and landmarks together from simple solids.
#pragma once

#include "endless/arenas/arazi.h"
#include "platform/render/shapes.h"

/// Adds children to one object. Adding a part gives the `Dekor` of that part, for its own details:
///
///     dekor.Kutu("SE_Kule", tas, {.yer = p, .boy = {3, 9, 3}}).Sus("SE_Serit", kor, {...});
class Dekor {
public:
    /// Position, size and rotation in the parent's space.
    struct Poz {
        Vec3 yer{0};
        Vec3 boy{1};
        Quat donus{};
    };

    /// The proportions of a cluster of ruined columns.
    struct Harabe {
        std::string onEk;  ///< Begins the parts' names.
        float cap;
        float enKisa;
        float enUzun;
        float merkezOrani;  ///< How high a column's middle is, as a share of its length.
    };

    using Mat = const Shared<Material>&;

    Dekor(Ref<Object> kok, arazi::Yukseklik yukseklik) : kok(kok), yukseklik(yukseklik) {}

    Ref<Object> Nesne() const { return kok; }
    /// The world point `pay` above the ground at a place.
    Vec3 Yerde(Vec3 yer, float pay = 0) const { return withY(yer, yukseklik(yer.x, yer.z) + pay); }

    Dekor Grup(std::string ad, Vec3 yer = Vec3(0), Quat donus = {}) const;
    /// A cube and a cylinder that block the way. A cylinder is twice as high as its `boy` says.
    Dekor Kutu(std::string ad, Mat mat, const Poz& poz) const;
    Dekor Silindir(std::string ad, Mat mat, const Poz& poz) const;
    /// The same two with no collider.
    Dekor Sus(std::string ad, Mat mat, const Poz& poz) const;
    Dekor SusSilindir(std::string ad, Mat mat, const Poz& poz) const;
    /// A flat ring, seen from both sides: a one-sided material is copied for it.
    Dekor Halka(std::string ad, Mat mat, float icOran, float zikzak, const Poz& poz) const;
    void Isik(std::string ad, Vec3 yer, Color renk, float siddet, float menzil) const;
    /// Shows the modelled shape at `yol` in place of this part's solid, where there is one. The
    /// shape fills the same cube, and the collider stays as it was.
    const Dekor& Sekil(std::string_view yol) const;
    /// Bends a copy of this part's mesh so that it lies along the ground under it where the ground
    /// bends, as a mark laid on it does, its underside `gomme` deeper. The part must stand upright.
    const Dekor& ZemineSer(float gomme) const;

    // These stand on the ground, so the parent must be at the world's origin.

    void Catlak(std::string ad, Mat mat, Vec3 yer, float enKisa = 2.5f, float enUzun = 6.5f) const;
    /// Two to four columns; the first two may carry a lintel.
    void HarabeKumesi(const Harabe& harabe, Mat mat, Vec3 merkez) const;
    /// A standing stone that leans back from `merkez` by an angle within `egim`.
    Dekor YaslananDikit(std::string ad, Mat mat, Vec3 yer, Vec3 merkez, Vec3 boy, Vec2 egim,
                        float yalpa = 8, float merkezOrani = 0.32f) const;
    /// Two ribs that arch over a point of a spine that runs along `aci`.
    void KaburgaCifti(const std::string& ad, Mat mat, Vec3 omur, float aci, Vec3 boy,
                      float egim) const;
    void Kulceler(const std::string& ad, Mat mat, Vec3 merkez, int adet, float yayilma,
                  float pay) const;

private:
    Dekor Yerlestir(Ref<Object> nesne, const Poz& poz) const;

    Ref<Object> kok;
    arazi::Yukseklik yukseklik;
};
